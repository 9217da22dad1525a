/*
 * Subscribes to and unsubscribes from the converter readings of the shared AnalogInputObject and
 * passes its updates on as signals. One request is tracked at a time: onSubscribe or onUnsubscribe
 * stores its parameters and sends it, and the time-out handlers resend from those stored fields. A
 * new request replaces the one before it, together with its retry count.
 */
#include "PumpAdcValues.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/AnalogInputObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"

namespace communication {

using objects::AnalogInputObject;

namespace {

// The first send is included. The count goes to 1 and 2 on the first two time-outs, which resend,
// and to 3 on the third, which does not.
constexpr std::size_t kSendsPerRequest = 3;

// Relies on the ADC attributes having consecutive numbers, 5 to 7, so 4 and 8 are refused.
bool IsAdcAttribute(std::uint8_t attribute)
{
    return attribute >= AnalogInputObject::AdcCurrent && attribute <= AnalogInputObject::AdcBusVoltage;
}

} // namespace

PumpAdcValues::PumpAdcValues(ProtocolCommsInterface* comms)
    : mAnalogInputObject(comms->protocolObjects()->analogInputObject())
{
    // The slots then run in the communication thread when reached through automatic or queued
    // connections. The fields have no lock, so code on other threads must not call the slots
    // directly. Qt moves only objects without a parent, so none is set.
    moveToThread(comms->thread());

    connect(mAnalogInputObject, &AnalogInputObject::updateAdcVoltage, this, &PumpAdcValues::onUpdateAdcVoltage);
    connect(mAnalogInputObject, &AnalogInputObject::updateAdcCurrent, this, &PumpAdcValues::onUpdateAdcCurrent);
    connect(mAnalogInputObject, &AnalogInputObject::updateAdcBusVoltage, this, &PumpAdcValues::onUpdateAdcBusVoltage);
    connect(mAnalogInputObject, &AnalogInputObject::ackResult, this, &PumpAdcValues::onAckSubscribe);
    connect(mAnalogInputObject, &AnalogInputObject::subscribeTimeout, this, &PumpAdcValues::onSubscribeTimeout);
    connect(mAnalogInputObject, &AnalogInputObject::unsubscribeTimeout, this, &PumpAdcValues::onUnsubscribeTimeout);
}

void PumpAdcValues::onSubscribe(std::uint8_t attribute, std::uint16_t perdiodMs, bool onChange)
{
    // A refused request returns before any field changes, so the request tracked so far keeps its
    // retries.
    if (!IsAdcAttribute(attribute)) {
        emit error(QStringLiteral("Invalid subscribe attribute"));
        return;
    }
    // All fields are set before sending, since sendSubscribe and a later resend read the request
    // from them.
    mAttribute = attribute;
    mPeriodMs = perdiodMs;
    mOnChange = onChange;
    mRetryCount = 0;
    mSubscribeWanted = true;
    sendSubscribe();
}

void PumpAdcValues::onUnsubscribe(std::uint8_t attribute)
{
    if (!IsAdcAttribute(attribute)) {
        emit error(QStringLiteral("Invalid unsubscribe attribute"));
        return;
    }
    mAttribute = attribute;
    mRetryCount = 0;
    mSubscribeWanted = false;
    sendUnsubscribe();
}

void PumpAdcValues::onUpdateAdcVoltage(float voltageMv)
{
    emit adcVoltageChanged(voltageMv);
}

void PumpAdcValues::onUpdateAdcCurrent(float voltageMv)
{
    emit adcCurrentChanged(voltageMv);
}

void PumpAdcValues::onUpdateAdcBusVoltage(float voltageMv)
{
    emit adcBusVoltageChanged(voltageMv);
}

// The object acknowledges every attribute through the same signal; any answer counts.
void PumpAdcValues::onAckSubscribe(bool success, std::uint8_t)
{
    // A nak is reported but leaves the retry count as it is.
    if (success)
        mRetryCount = 0;
    else
        emit error(QStringLiteral("Pump returned (Un)subscribe nak"));
}

void PumpAdcValues::onSubscribeTimeout(std::uint8_t attribute)
{
    // Skips time-outs for another attribute, and those of a subscription that has since been
    // cancelled.
    if (!isTracked(attribute) || !mSubscribeWanted)
        return;
    if (++mRetryCount < kSendsPerRequest)
        sendSubscribe();
}

void PumpAdcValues::onUnsubscribeTimeout(std::uint8_t attribute)
{
    if (!isTracked(attribute))
        return;
    if (++mRetryCount < kSendsPerRequest)
        sendUnsubscribe();
    else
        emit error(QStringLiteral("Error retrying AnalogInputObject.Subscribe"));
}

bool PumpAdcValues::isTracked(std::uint8_t attribute) const
{
    // False until the first request has set an attribute, so an early time-out is ignored.
    return mAttribute && *mAttribute == attribute;
}

void PumpAdcValues::sendSubscribe()
{
    // The attribute must be set here: onSubscribe has just stored it, and the time-out handler
    // checks it through isTracked. A send that fails at once is reported without being repeated
    // here.
    if (!mAnalogInputObject->Subscribe(*mAttribute, mPeriodMs, mOnChange))
        emit error(QStringLiteral("Error calling AnalogInputObject.Subscribe"));
}

void PumpAdcValues::sendUnsubscribe()
{
    if (!mAnalogInputObject->Unsubscribe(*mAttribute))
        emit error(QStringLiteral("Error calling AnalogInputObject.Unsubscribe"));
}

} // namespace communication
