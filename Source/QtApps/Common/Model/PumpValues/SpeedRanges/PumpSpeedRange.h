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

// The speed range of one control input (speed commander object, attribute 1, 5 or 12):
// read, written and restored to the pump's default. A Set ends in setSuccess or, when
// the pump refuses it, setValueAborted; a restore in setDefaultValueSuccess. Either is
// followed by a Get, whose answer shows what the pump now holds.
class PumpSpeedRangeBase : public PumpValueBase {
    Q_OBJECT
public:
    PumpSpeedRangeBase(std::uint8_t attribute, const QString& name, objects::SpeedCommanderObject* speedCommander);

signals:
    void getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);

public slots:
    void getSpeedRange();
    void setSpeedRange(const communication::objects::QSpeedRangeProfile& profile);
    void setSpeedRangeDefault();
    // The pump answered a Set or a restore of the attribute: read the range again.
    void setSpeedRangeAck(std::uint8_t attribute);

protected:
    // For the input's answer slot: the answer ends the Get's count.
    void publishSpeedRange(const objects::QSpeedRangeProfile& profile);

private slots:

private:
    objects::SpeedCommanderObject* mSpeedCommander;
};

class PumpCurrentSpeedRange : public PumpSpeedRangeBase {
    Q_OBJECT
public:
    explicit PumpCurrentSpeedRange(ProtocolCommsInterface* comms);

private slots:
    void onGetCurrentSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
};

class PumpVoltageSpeedRange : public PumpSpeedRangeBase {
    Q_OBJECT
public:
    explicit PumpVoltageSpeedRange(ProtocolCommsInterface* comms);

private slots:
    void onGetVoltageSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
};

class PumpFrequencySpeedRange : public PumpSpeedRangeBase {
    Q_OBJECT
public:
    explicit PumpFrequencySpeedRange(ProtocolCommsInterface* comms);

private slots:
    void onGetFrequencySpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
};

} // namespace communication
