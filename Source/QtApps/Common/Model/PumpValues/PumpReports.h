#pragma once

#include "Definitions/Direction.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// What the pump and prime objects report once subscribed; each update is passed on
// unchanged. These values send no requests of their own.

// Whether the pumphead cover is open (pump attribute 7, every second and on change).
class PumpCoverStatus : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpCoverStatus(ProtocolCommsInterface* comms);
signals:
    void coverStatusChanged(bool coverOpen);
};

// The running direction (pump attribute 8, every second and on change).
class PumpDirection : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpDirection(ProtocolCommsInterface* comms);
signals:
    void directionChanged(baltrin::Direction direction);
};

// The power drawn, watts (pump attribute 9, every second and on change).
class PumpPowerUsage : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpPowerUsage(ProtocolCommsInterface* comms);
signals:
    void powerUsageChanged(float powerUsageW);
};

// Whether the pump is enabled to run (pump attribute 10, every second and on change).
class PumpEnableState : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpEnableState(ProtocolCommsInterface* comms);
signals:
    void enableStateChanged(bool enableState);
};

// Whether the prime input is active (prime attribute 1, every 100 ms and on change).
class PumpPrimeInputState : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpPrimeInputState(ProtocolCommsInterface* comms);
signals:
    void primeInputStateChanged(bool state);
};

} // namespace communication
