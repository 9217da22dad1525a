#pragma once

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// What the pump reports by subscription (every 1000 ms and on change): the target
// speed it derives from each input (speed commander object, attributes 3, 7, 14) and
// whether the enable line is asserted (attribute 11). Every update is passed on,
// equal to the last one or not; subscribe() and unsubscribe() start and stop them.
class PumpCurrentTargetSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpCurrentTargetSpeed(ProtocolCommsInterface* comms);

signals:
    void currentTargetSpeedChanged(std::uint32_t speedDrpm);

private slots:
    void onUpdateCurrentTargetSpeed(std::uint32_t speedDrpm);
};

class PumpVoltageTargetSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpVoltageTargetSpeed(ProtocolCommsInterface* comms);

signals:
    void voltageTargetSpeedChanged(std::uint32_t speedDrpm);

private slots:
    void onUpdateVoltageTargetSpeed(std::uint32_t speedDrpm);
};

class PumpFrequencyTargetSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpFrequencyTargetSpeed(ProtocolCommsInterface* comms);

signals:
    void frequencyTargetSpeedChanged(std::uint32_t speedDrpm);

private slots:
    void onUpdateFrequencyTargetSpeed(std::uint32_t speedDrpm);
};

class PumpEnableLineAsserted : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpEnableLineAsserted(ProtocolCommsInterface* comms);

signals:
    void enableLineAssertedChanged(bool asserted);

private slots:
    void onUpdateEnableLineAsserted(bool asserted);
};

} // namespace communication
