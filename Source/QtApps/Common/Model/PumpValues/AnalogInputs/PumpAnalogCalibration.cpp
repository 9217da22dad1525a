/*
 * Passes calibration requests to the shared protocol object and turns its answers and time-outs
 * into signals. Gets and Sets run side by side, each with its own attribute and retry count, so a
 * new request replaces only the last one of its own kind. A Set also keeps its slope and offset,
 * because a resend has to repeat them.
 */
#include "PumpAnalogCalibration.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/AnalogCalibrationObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"

namespace communication {

using objects::AnalogCalibrationObject;

namespace {

// Counts the first send as well: time-outs 1 and 2 resend, time-out 3 reports the error.
constexpr std::size_t kSendsPerRequest = 3;

} // namespace

PumpAnalogCalibration::PumpAnalogCalibration(ProtocolCommsInterface* comms)
    : mCalibrationObject(comms->protocolObjects()->analogCalibrationObject())
{
    // Slots reached through the automatic connections below then run in the comms thread; a direct
    // call still runs in the caller's.
    moveToThread(comms->thread());

    connect(mCalibrationObject, &AnalogCalibrationObject::ackSetCalibration, this,
            &PumpAnalogCalibration::onSetCalibrationAckResult);
    connect(mCalibrationObject, &AnalogCalibrationObject::setTimeout, this, &PumpAnalogCalibration::onSetCalibrationTimeout);
    connect(mCalibrationObject, &AnalogCalibrationObject::ackGetCalibration, this,
            &PumpAnalogCalibration::onGetCalibrationAckResult);
    connect(mCalibrationObject, &AnalogCalibrationObject::getTimeout, this, &PumpAnalogCalibration::onGetCalibrationTimeout);
}

void PumpAnalogCalibration::onGetCalibration(std::uint8_t attribute)
{
    // Checked before any member changes, so a rejected request leaves the retries of the previous
    // one as they were.
    if (attribute >= AnalogCalibrationObject::kCalibrationCount) {
        emit error(QStringLiteral("Invalid onGetCalibration attribute"));
        return;
    }
    mGetRetryCount = 0;
    mGetAttribute = attribute;
    // Not sent, it never times out: nothing more would come of it.
    (void)mCalibrationObject->GetCalibration(attribute);
}

void PumpAnalogCalibration::onGetCalibrationAckResult(std::uint8_t attribute, float slope, float offset)
{
    emit getCalibrationResult(attribute, slope, offset);
    mGetRetryCount = 0;
}

void PumpAnalogCalibration::onGetCalibrationTimeout(std::uint8_t attribute)
{
    // An empty optional equals no attribute, so a time-out before the first request is ignored
    // too.
    if (mGetAttribute != attribute)
        return;
    if (++mGetRetryCount < kSendsPerRequest)
        (void)mCalibrationObject->GetCalibration(attribute);
    else
        emit error(QStringLiteral("Error retrying AnalogCalibrationObject.GetCalibration"));
}

void PumpAnalogCalibration::onSetCalibration(std::uint8_t attribute, float slope, float offset)
{
    if (attribute >= AnalogCalibrationObject::kCalibrationCount) {
        emit error(QStringLiteral("Invalid onSetCalibration attribute"));
        return;
    }
    mSlope = slope;
    mOffset = offset;
    mSetRetryCount = 0;
    mSetAttribute = attribute;
    sendSet();
}

void PumpAnalogCalibration::onSetCalibrationAckResult(bool success, std::uint8_t attribute)
{
    // A nak is final for the request: it is reported here and not resent.
    if (!success) {
        emit error(QStringLiteral("Pump returned nak for set"));
        return;
    }
    emit setCalibrationResult(attribute);
    mSetRetryCount = 0;
}

void PumpAnalogCalibration::onSetCalibrationTimeout(std::uint8_t attribute)
{
    if (mSetAttribute != attribute)
        return;
    if (++mSetRetryCount < kSendsPerRequest)
        sendSet();
    else
        emit error(QStringLiteral("Error retrying AnalogCalibrationObject.SetCalibration"));
}

void PumpAnalogCalibration::sendSet()
{
    // Both callers make sure that mSetAttribute holds a value: onSetCalibration assigns it first,
    // and the time-out slot gets here only after it compared equal.
    if (!mCalibrationObject->SetCalibration(*mSetAttribute, mSlope, mOffset))
        emit error(QStringLiteral("Error calling AnalogCalibrationObject.SetCalibration"));
}

} // namespace communication
