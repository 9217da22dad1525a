#pragma once

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// What the motor object reports once subscribed; each update is passed on unchanged.

// The speed the motor is driven towards, drpm (attribute 2, every 100 ms).
class PumpTargetSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpTargetSpeed(ProtocolCommsInterface* comms);
signals:
    void targetSpeedChanged(std::int32_t speedDrpm);
};

// The speed the motor turns at, drpm (attribute 3, every 100 ms).
class PumpActualSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpActualSpeed(ProtocolCommsInterface* comms);
signals:
    void actualSpeedChanged(std::int32_t speedDrpm);
};

// Whether the rotor is aligned (attribute 8, every second and on change).
class PumpIsAligned : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpIsAligned(ProtocolCommsInterface* comms);
signals:
    void isAlignedChanged(bool isAligned);
};

// Whether the motor is energised (attribute 10, every second and on change).
class MotorIsEnergized : public PumpValueBase {
    Q_OBJECT
public:
    explicit MotorIsEnergized(ProtocolCommsInterface* comms);
signals:
    void isEnergizedChanged(bool isEnergized);
};

} // namespace communication
