/*
 * Publishes the priming speed, whether it comes as the answer to a Get or as a subscribed report,
 * through one signal. A Set is followed by its request id, and when the base class emits
 * setAnswered the speed is read again. Listeners thus learn the speed the pump reports, which need
 * not be the one asked for.
 */
#include "PumpPrimeSpeed.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/PrimeObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::PrimeObject;

namespace {

constexpr std::uint16_t kPeriodMs = 1000;

} // namespace

PumpPrimeSpeed::PumpPrimeSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(PrimeObject::PrimeSpeed, QStringLiteral("PrimeSpeed"), comms->protocolObjects()->primeObject(),
                    kPeriodMs, true)
    , mPrimeObject(comms->protocolObjects()->primeObject())
{
    moveToThread(comms->thread());

    connect(mPrimeObject, &PrimeObject::getPrimeSpeedResponse, this, &PumpPrimeSpeed::onGetPrimeSpeedResponse);
    // Joined to the same slot as the Get answer above, so listeners cannot tell a report from an
    // answer.
    connect(mPrimeObject, &PrimeObject::updatePrimeSpeed, this, &PumpPrimeSpeed::onGetPrimeSpeedResponse);
    connect(mPrimeObject, &PrimeObject::setTimeout, this, &PumpPrimeSpeed::onSetTimeoutOfId);
    connect(mPrimeObject, &PrimeObject::ackSetResult, this, &PumpPrimeSpeed::onAckSetOfId);
    connect(mPrimeObject, &PrimeObject::nakSetResult, this, &PumpPrimeSpeed::onNakSetOfId);
    connect(this, &PumpPrimeSpeed::setAnswered, this, &PumpPrimeSpeed::getPrimeSpeed);
    connect(mPrimeObject, &PrimeObject::getTimeout, this, &PumpPrimeSpeed::onGetValueTimeout);
    // This result goes to the refusal slot, since the speed itself arrives through
    // getPrimeSpeedResponse.
    connect(mPrimeObject, &PrimeObject::ackGetResult, this, &PumpPrimeSpeed::onNakGetValue);
    connect(this, &PumpPrimeSpeed::retryGetValue, this, &PumpPrimeSpeed::getPrimeSpeed);
}

void PumpPrimeSpeed::getPrimeSpeed()
{
    if (!mPrimeObject->GetPrimeSpeed())
        logInfo(QStringLiteral("getPrimeSpeed, can't send GetPrimeSpeed"));
}

void PumpPrimeSpeed::setPrimeSpeed(std::uint32_t speedDrpm)
{
    // The lambda keeps its own copy of the speed and passes on the id pointer, by which
    // onAckSetOfId, onNakSetOfId and onSetTimeoutOfId can tell this Set from another.
    if (!sendSetById([this, speedDrpm](std::uint8_t* id) { return mPrimeObject->SetPrimeSpeed(speedDrpm, id); }))
        logInfo(QStringLiteral("setPrimeSpeed, can't send SetPrimeSpeed"));
}

void PumpPrimeSpeed::onGetPrimeSpeedResponse(std::uint32_t speedDrpm)
{
    // Runs for periodic reports as well, so the base is told of a Get answer even when no Get was
    // sent.
    onAckGetValue(attribute());
    logInfo(QStringLiteral("onGetPrimeSpeedResponse %1").arg(speedDrpm));
    emit getPrimeSpeedResponse(speedDrpm);
}

} // namespace communication
