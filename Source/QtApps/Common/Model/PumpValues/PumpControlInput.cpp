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
    connect(mPumpObject, &PumpObject::setTimeout, this, &PumpControlInput::onSetValueTimeout);
    connect(mPumpObject, &PumpObject::ackSetResult, this, &PumpControlInput::onAckSetValue);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpControlInput::onNakSetValue);
    connect(this, &PumpControlInput::setAnswered, this, &PumpControlInput::getControlInput);
    connect(this, &PumpControlInput::retrySetValue, this, &PumpControlInput::retrySetControlInput);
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
    mControlInput = controlInput;
    if (!mPumpObject->RequestSetControlInput(mControlInput))
        logInfo(QStringLiteral("setControlInput, can't send SetControlInput"));
}

void PumpControlInput::retrySetControlInput()
{
    if (!mPumpObject->RequestSetControlInput(mControlInput))
        logInfo(QStringLiteral("retrySetControlInput, can't send SetControlInput"));
}

void PumpControlInput::onGetControlInputResponse(baltrin::pump::ControlInput controlInput)
{
    onAckGetValue(attribute());
    emit getControlInputResponse(controlInput);
}

} // namespace communication
