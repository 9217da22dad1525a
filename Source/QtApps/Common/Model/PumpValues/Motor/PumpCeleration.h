#pragma once

#include <QString>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class MotorObject;
}

// A rate of the motor object in rpm per second, read and set as a float. Every answer
// to a Set is followed by a fresh Get: setSuccess when the pump took the value,
// setValueAborted when it refused it. A value the motor object cannot send (not
// finite, negative, beyond the limits' range) fails at once with setValueAborted.
// An answer that is not a finite number is dropped.
class PumpCelerationValue : public PumpValueBase {
    Q_OBJECT
protected:
    using Request = bool (objects::MotorObject::*)();
    using SetRequest = bool (objects::MotorObject::*)(float, std::uint8_t*);
    using Response = void (objects::MotorObject::*)(float);

    // quantity names the rate in the log texts, as in "getAcceleration, can't send GetAcceleration".
    PumpCelerationValue(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& quantity,
                        Request get, SetRequest set, Response response);

    void sendGet();
    void sendSet(float rpmPerSec);
    virtual void publish(float rpmPerSec) = 0;

private slots:
    void onGetResponse(float rpmPerSec);

private:
    objects::MotorObject* mMotorObject;
    QString mQuantity;
    Request mGet;
    SetRequest mSet;
};

// Attribute 5.
class PumpAcceleration : public PumpCelerationValue {
    Q_OBJECT
public:
    explicit PumpAcceleration(ProtocolCommsInterface* comms);

public slots:
    void getAcceleration();
    void setAcceleration(float acceleration);

signals:
    void getAccelerationResponse(float acceleration);

private:
    void publish(float rpmPerSec) override;
};

// Attribute 6.
class PumpDeceleration : public PumpCelerationValue {
    Q_OBJECT
public:
    explicit PumpDeceleration(ProtocolCommsInterface* comms);

public slots:
    void getDeceleration();
    void setDeceleration(float deceleration);

signals:
    void getDecelerationResponse(float deceleration);

private:
    void publish(float rpmPerSec) override;
};

// The bounds the pump accepts for both rates (attribute 7), read only.
class PumpCelerationLimits : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpCelerationLimits(ProtocolCommsInterface* comms);

public slots:
    void getLimits();

signals:
    void getLimitsResponse(communication::objects::CelerationLimits limits);

private slots:
    void onGetCelerationLimitsResponse(communication::objects::CelerationLimits limits);

private:
    objects::MotorObject* mMotorObject;
};

} // namespace communication
