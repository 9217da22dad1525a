#pragma once

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class SpeedCommanderObject;
}

// The fixed speed the pump runs at while the enable line is asserted (speed commander
// object, attribute 9): read, written and restored to the pump's default. A Set ends in
// setSuccess or, when refused, setValueAborted; a restore in setDefaultValueSuccess.
// Either is followed by a Get, whose answer shows what the pump now holds.
class PumpEnableLineSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpEnableLineSpeed(ProtocolCommsInterface* comms);

signals:
    void getEnableLineSpeedResponse(std::uint32_t speedDrpm);

public slots:
    void getEnableLineSpeed();
    void setEnableLineSpeed(std::uint32_t EnableLineSpeed);
    void setDefaultEnableLineSpeed();

private slots:
    void onSetEnableLineSpeedAck(std::uint8_t attribute);
    void onGetEnableLineSpeedResponse(std::uint32_t speedDrpm);

private:
    objects::SpeedCommanderObject* mSpeedCommander;
};

// The bounds of the enable-line speed (attribute 10), read only: the pump's first
// limit is the lower, its second the upper.
class PumpEnableLineSpeedLimits : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpEnableLineSpeedLimits(ProtocolCommsInterface* comms);

signals:
    void onGetEnableLineSpeedLimitsResponse(std::uint32_t lowerLimitDrpm, std::uint32_t upperLimitDrpm);

public slots:
    void getEnableLineSpeedLimits();

private slots:
    void forwardLimits(std::uint32_t minSpeedDrpm, std::uint32_t maxSpeedDrpm);

private:
    objects::SpeedCommanderObject* mSpeedCommander;
};

} // namespace communication
