/*
 * Reads, writes and watches the pump's control input through the shared PumpObject. Sets are sent
 * through the base's sendSetById and settled by request id, while Gets are settled by attribute.
 * An answered Set leads to a Get, whose response carries the input to the listeners.
 */
#include "PumpControlInput.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::PumpObject;

namespace {

constexpr std::uint16_t kPeriodMs = 1000;

} // namespace

PumpControlInput::PumpControlInput(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::ControlInputAttribute, QStringLiteral("ControlInput"),
                    comms->protocolObjects()->pumpObject(), kPeriodMs, true)
    , mPumpObject(comms->protocolObjects()->pumpObject())
{
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::getControlInputResponse, this, &PumpControlInput::onGetControlInputResponse);
    // Time-out, acknowledgement and refusal all go to the base's slots by id, so that each belongs
    // to its own Set even when several are under way. No retry of a Set is connected here.
    connect(mPumpObject, &PumpObject::setTimeout, this, &PumpControlInput::onSetTimeoutOfId);
    connect(mPumpObject, &PumpObject::ackSetResult, this, &PumpControlInput::onAckSetOfId);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpControlInput::onNakSetOfId);
    connect(this, &PumpControlInput::setAnswered, this, &PumpControlInput::getControlInput);
    connect(mPumpObject, &PumpObject::getTimeout, this, &PumpControlInput::onGetValueTimeout);
    connect(mPumpObject, &PumpObject::ackGetResult, this, &PumpControlInput::onNakGetValue);
    connect(this, &PumpControlInput::retryGetValue, this, &PumpControlInput::getControlInput);
}

void PumpControlInput::getControlInput()
{
    if (!mPumpObject->RequestGetControlInput())
        logInfo(QStringLiteral("getControlInput, can't send GetControlInput"));
}

void PumpControlInput::setControlInput(baltrin::pump::ControlInput controlInput)
{
    // The input is captured by value, so the function stays valid if the base calls it again after
    // this method has returned. The id pointer lets the request hand back the id its answer will
    // carry.
    if (!sendSetById([this, controlInput](std::uint8_t* id) {
            return mPumpObject->RequestSetControlInput(controlInput, id);
        }))
        logInfo(QStringLiteral("setControlInput, can't send SetControlInput"));
}

void PumpControlInput::onGetControlInputResponse(baltrin::pump::ControlInput controlInput)
{
    onAckGetValue(attribute());
    emit getControlInputResponse(controlInput);
}

} // namespace communication
