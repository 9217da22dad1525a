#pragma once

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class PumpObject;
}

// The speed the application asks of the pump, drpm, negative for anticlockwise (pump
// attribute 3, every second and on change). A Set is answered by setSuccess or
// setValueAborted and then read back; the new speed arrives only as an answer.
class PumpApplicationSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpApplicationSpeed(ProtocolCommsInterface* comms);

public slots:
    void getApplicationSpeed();
    void setApplicationSpeed(std::int32_t applicationSpeed);

signals:
    void getApplicationSpeedResponse(std::int32_t applicationSpeed);

private slots:
    void onGetApplicationSpeedResponse(std::int32_t applicationSpeed);
    void onUpdateApplicationSpeed(std::uint32_t speedWord);
    void retrySetApplicationSpeed();

private:
    objects::PumpObject* mPumpObject;
    std::int32_t mApplicationSpeed = 0;
};

// Whether the pump follows the application speed (pump attribute 4). Read back after
// every answered Set.
class PumpApplicationSpeedEnable : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpApplicationSpeedEnable(ProtocolCommsInterface* comms);

public slots:
    void getApplicationSpeedEnable();
    void setApplicationSpeedEnable(bool enable);

signals:
    void getApplicationSpeedEnableResponse(bool enable);

private slots:
    void onGetApplicationSpeedEnableResponse(bool enable);
    void retrySetApplicationSpeedEnable();

private:
    objects::PumpObject* mPumpObject;
    bool mEnable = false;
};

// Whether the application overrides the pump's control input (pump attribute 5, every
// 100 ms and on change). A Set without an answer is not resent: its first time-out ends it
// in setFinished(TimedOut), so that the screen can say so; the flag's reports show the
// pump's state. A refused Set is a failure and read back.
class PumpApplicationOverrideActive : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpApplicationOverrideActive(ProtocolCommsInterface* comms);

public slots:
    void getApplicationOverrideActive();
    void setApplicationOverrideActive(bool active);

signals:
    void getApplicationOverrideActiveResponse(bool active);

private slots:
    void onGetApplicationOverrideActiveResponse(bool active);
    void onSetApplicationOverrideActiveTimeout(std::uint8_t attribute);

private:
    objects::PumpObject* mPumpObject;
};

// The highest application speed the pump takes, drpm (pump attribute 6, every second
// and on change). Read-only; a word above the int32 range is reported as its maximum.
class PumpMaxApplicationSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpMaxApplicationSpeed(ProtocolCommsInterface* comms);

public slots:
    void getMaxApplicationSpeed();

signals:
    void getMaxApplicationSpeedResponse(std::int32_t maxApplicationSpeed);

private slots:
    void onGetMaxApplicationSpeedResponse(std::uint32_t maxApplicationSpeed);
    void onUpdateMaxApplicationSpeed(std::uint32_t maxApplicationSpeed);

private:
    objects::PumpObject* mPumpObject;
};

} // namespace communication
