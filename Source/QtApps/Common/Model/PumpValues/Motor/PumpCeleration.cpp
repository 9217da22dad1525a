/*
 * Reads and sets the motor's acceleration and deceleration, and reads the limits for both. The two
 * rates share one base class, which holds pointers to the motor object's Get and Set methods and
 * connects the response signal it is given. A response runs through onGetResponse to the virtual
 * publish, where the derived class emits its own typed signal. A Set goes through sendSet, and its
 * answer leads back to sendGet, so receivers end up with the value the pump reports.
 */
#include "PumpCeleration.h"

#include <QThread>

#include <cmath>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::MotorObject;

PumpCelerationValue::PumpCelerationValue(ProtocolCommsInterface* comms, std::uint8_t attribute,
                                         const QString& quantity, Request get, SetRequest set, Response response)
    : PumpValueBase(attribute, quantity)
    , mMotorObject(comms->protocolObjects()->motorObject())
    , mQuantity(quantity)
    , mGet(get)
    , mSet(set)
{
    moveToThread(comms->thread());

    connect(mMotorObject, response, this, &PumpCelerationValue::onGetResponse);
    // Set results are matched by request id: these slots pair with the id that the Set method
    // writes in sendSet.
    connect(mMotorObject, &MotorObject::setTimeout, this, &PumpCelerationValue::onSetTimeoutOfId);
    connect(mMotorObject, &MotorObject::ackSetResult, this, &PumpCelerationValue::onAckSetOfId);
    connect(mMotorObject, &MotorObject::nakSetResult, this, &PumpCelerationValue::onNakSetOfId);
    // After setSuccess or setValueAborted: read back what the pump now holds.
    connect(this, &PumpCelerationValue::setAnswered, this, &PumpCelerationValue::sendGet);
    connect(mMotorObject, &MotorObject::getTimeout, this, &PumpCelerationValue::onGetValueTimeout);
    // ackGetResult is handled as the refusal of a Get; a value arrives through the response signal
    // instead.
    connect(mMotorObject, &MotorObject::ackGetResult, this, &PumpCelerationValue::onNakGetValue);
    connect(this, &PumpCelerationValue::retryGetValue, this, &PumpCelerationValue::sendGet);
}

void PumpCelerationValue::sendGet()
{
    if (!(mMotorObject->*mGet)())
        logInfo(QStringLiteral("get%1, can't send Get%1").arg(mQuantity));
}

void PumpCelerationValue::sendSet(float rpmPerSec)
{
    // Checked before a request is made, so an unusable rate takes no id; setValueAborted is
    // emitted before this method returns.
    if (!MotorObject::IsValidCeleration(rpmPerSec)) {
        logInfo(QStringLiteral("set%1, refused %2 rpm/s").arg(mQuantity).arg(double(rpmPerSec)));
        emit setValueAborted();
        return;
    }
    // The lambda copies the rate, so it can still be called after this method has returned.
    if (!sendSetById([this, rpmPerSec](std::uint8_t* id) { return (mMotorObject->*mSet)(rpmPerSec, id); }))
        logInfo(QStringLiteral("set%1, can't send Set%1").arg(mQuantity));
}

void PumpCelerationValue::onGetResponse(float rpmPerSec)
{
    // The pump has answered even if the value is unusable, so the Get is closed first. NaN or
    // infinity is then logged and dropped, and publish is not called.
    onAckGetValue(attribute());
    if (!std::isfinite(rpmPerSec)) {
        logWarning(QStringLiteral("%1 answer dropped: not a finite number").arg(name()));
        return;
    }
    publish(rpmPerSec);
}

PumpAcceleration::PumpAcceleration(ProtocolCommsInterface* comms)
    : PumpCelerationValue(comms, MotorObject::Acceleration, QStringLiteral("Acceleration"), &MotorObject::GetAcceleration,
                          &MotorObject::SetAcceleration, &MotorObject::getAccelerationResponse)
{
}

void PumpAcceleration::getAcceleration()
{
    sendGet();
}

void PumpAcceleration::setAcceleration(float acceleration)
{
    sendSet(acceleration);
}

// Called from onGetResponse after the finite check, so NaN or infinity does not reach the
// receivers.
void PumpAcceleration::publish(float rpmPerSec)
{
    emit getAccelerationResponse(rpmPerSec);
}

PumpDeceleration::PumpDeceleration(ProtocolCommsInterface* comms)
    : PumpCelerationValue(comms, MotorObject::Deceleration, QStringLiteral("Deceleration"), &MotorObject::GetDeceleration,
                          &MotorObject::SetDeceleration, &MotorObject::getDecelerationResponse)
{
}

void PumpDeceleration::getDeceleration()
{
    sendGet();
}

void PumpDeceleration::setDeceleration(float deceleration)
{
    sendSet(deceleration);
}

void PumpDeceleration::publish(float rpmPerSec)
{
    emit getDecelerationResponse(rpmPerSec);
}

// One Get brings the bounds for both rates, so a single attribute id stands for the whole request
// in time-outs and refusals.
PumpCelerationLimits::PumpCelerationLimits(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::AccelerationLimits, QStringLiteral("CelerationLimits"))
    , mMotorObject(comms->protocolObjects()->motorObject())
{
    moveToThread(comms->thread());

    connect(mMotorObject, &MotorObject::getCelerationLimitsResponse, this,
            &PumpCelerationLimits::onGetCelerationLimitsResponse);
    connect(mMotorObject, &MotorObject::getTimeout, this, &PumpCelerationLimits::onGetValueTimeout);
    connect(mMotorObject, &MotorObject::ackGetResult, this, &PumpCelerationLimits::onNakGetValue);
    connect(this, &PumpCelerationLimits::retryGetValue, this, &PumpCelerationLimits::getLimits);
}

void PumpCelerationLimits::getLimits()
{
    if (!mMotorObject->GetCelerationLimits())
        logInfo(QStringLiteral("getLimits, can't send request"));
}

void PumpCelerationLimits::onGetCelerationLimitsResponse(communication::objects::CelerationLimits limits)
{
    onAckGetValue(attribute());
    emit getLimitsResponse(limits);
}

} // namespace communication
