#pragma once

#include <QString>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class SpeedCommanderObject;
}

// The bounds within which the pump accepts one input's speed range (speed commander
// object, attribute 2, 6 or 13), in the same five fields as the range. Read only.
class PumpSpeedRangeLimitsBase : public PumpValueBase {
    Q_OBJECT
public:
    PumpSpeedRangeLimitsBase(std::uint8_t attribute, const QString& name,
                             objects::SpeedCommanderObject* speedCommander);

signals:
    void getSpeedRangeLimitsResponse(const communication::objects::QSpeedRangeProfile& limits);

public slots:
    void getSpeedRangeLimits();

protected:
    // For the input's answer slot: the answer ends the Get's count.
    void publishLimits(const objects::QSpeedRangeProfile& limits);

private:
    objects::SpeedCommanderObject* mSpeedCommander;
};

class PumpCurrentSpeedRangeLimits : public PumpSpeedRangeLimitsBase {
    Q_OBJECT
public:
    explicit PumpCurrentSpeedRangeLimits(ProtocolCommsInterface* comms);

private slots:
    void onGetCurrentSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);
};

class PumpVoltageSpeedRangeLimits : public PumpSpeedRangeLimitsBase {
    Q_OBJECT
public:
    explicit PumpVoltageSpeedRangeLimits(ProtocolCommsInterface* comms);

private slots:
    void onGetVoltageSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);
};

class PumpFrequencySpeedRangeLimits : public PumpSpeedRangeLimitsBase {
    Q_OBJECT
public:
    explicit PumpFrequencySpeedRangeLimits(ProtocolCommsInterface* comms);

private slots:
    void onGetFrequencySpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);
};

} // namespace communication
