/*
 * Reads and sets the stepper's torque index and reads the torque targets it selects from.
 * setTorqueIndexAndReboot stores the index and sends it; an acknowledgement leads to a reset
 * through PumpReset, a refusal to a fresh Get. A time-out can come back as retrySetValue, which
 * sends the stored index again. The targets class has only the reading half of this pattern.
 */
#include "PumpTorque.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/MotorStepperObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpReset.h"

namespace communication {

using objects::MotorStepperObject;

// The PumpReset is kept as a plain pointer and not owned, so it must still exist when a Set is
// acknowledged.
PumpTorqueIndex::PumpTorqueIndex(ProtocolCommsInterface* comms, PumpReset* reset)
    : PumpValueBase(MotorStepperObject::TorqueIndex, QStringLiteral("TorqueIndex"))
    , mReset(reset)
    , mStepperObject(comms->protocolObjects()->motorStepperObject())
{
    moveToThread(comms->thread());

    connect(mStepperObject, &MotorStepperObject::getTorqueIndexResponse, this,
            &PumpTorqueIndex::onGetTorqueIndexResponse);
    connect(mStepperObject, &MotorStepperObject::setTimeout, this, &PumpTorqueIndex::onSetValueTimeout);
    // Both results have two slots, and Qt runs them in the order connected: the base class handles
    // the result first, then the follow-up Get or reset starts. Swapping the lines would start the
    // follow-up before the base class has seen the answer.
    connect(mStepperObject, &MotorStepperObject::nakSetResult, this, &PumpTorqueIndex::onNakSetValue);
    connect(mStepperObject, &MotorStepperObject::nakSetResult, this, &PumpTorqueIndex::onSetTorqueIndexRefused);
    connect(mStepperObject, &MotorStepperObject::ackSetResult, this, &PumpTorqueIndex::onAckSetValue);
    connect(mStepperObject, &MotorStepperObject::ackSetResult, this, &PumpTorqueIndex::onSetTorqueIndexAck);
    connect(this, &PumpTorqueIndex::retrySetValue, this, &PumpTorqueIndex::retrySetTorqueIndex);
    connect(mStepperObject, &MotorStepperObject::getTimeout, this, &PumpTorqueIndex::onGetValueTimeout);
    connect(mStepperObject, &MotorStepperObject::ackGetResult, this, &PumpTorqueIndex::onNakGetValue);
    connect(this, &PumpTorqueIndex::retryGetValue, this, &PumpTorqueIndex::getTorqueIndex);
}

void PumpTorqueIndex::getTorqueIndex()
{
    if (!mStepperObject->GetTorqueIndex())
        logInfo(QStringLiteral("getTorqueIndex, can't send request"));
}

void PumpTorqueIndex::setTorqueIndexAndReboot(std::uint8_t index)
{
    // Stored because retrySetTorqueIndex takes no arguments. A second call before the answer
    // overwrites it, so a retry then sends the newer index.
    mIndex = index;
    if (!mStepperObject->SetTorqueIndex(mIndex))
        logInfo(QStringLiteral("setTorqueIndex, can't send request"));
}

void PumpTorqueIndex::retrySetTorqueIndex()
{
    if (!mStepperObject->SetTorqueIndex(mIndex))
        logInfo(QStringLiteral("retrySetTorqueIndex, can't send request"));
}

void PumpTorqueIndex::onGetTorqueIndexResponse(std::uint8_t index)
{
    onAckGetValue(attribute());
    logInfo(QStringLiteral("onGetTorqueIndexResponse %1").arg(index));
    emit getTorqueIndexResponse(index);
}

void PumpTorqueIndex::onSetTorqueIndexAck(std::uint8_t attribute)
{
    // The acknowledgement signal names the attribute; without this check, a Set of another stepper
    // value would also ask for a reset.
    if (attribute == MotorStepperObject::TorqueIndex)
        mReset->reset(PumpReset::Asker::TorqueIndex);
}

void PumpTorqueIndex::onSetTorqueIndexRefused(std::uint8_t attribute)
{
    // No reset after a refusal: the Get tells receivers which index the pump still holds.
    if (attribute == MotorStepperObject::TorqueIndex)
        getTorqueIndex();
}

PumpTorqueTargets::PumpTorqueTargets(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorStepperObject::TorqueTargets, QStringLiteral("TorqueTargets"))
    , mStepperObject(comms->protocolObjects()->motorStepperObject())
{
    moveToThread(comms->thread());

    connect(mStepperObject, &MotorStepperObject::getTorqueTargetsResponse, this,
            &PumpTorqueTargets::onGetTorqueTargetsResponse);
    connect(mStepperObject, &MotorStepperObject::getTimeout, this, &PumpTorqueTargets::onGetValueTimeout);
    connect(mStepperObject, &MotorStepperObject::ackGetResult, this, &PumpTorqueTargets::onNakGetValue);
    connect(this, &PumpTorqueTargets::retryGetValue, this, &PumpTorqueTargets::getTorqueTargets);
}

void PumpTorqueTargets::getTorqueTargets()
{
    if (!mStepperObject->GetTorqueTargets())
        logInfo(QStringLiteral("getTorqueTargets, can't send request"));
}

void PumpTorqueTargets::onGetTorqueTargetsResponse(QList<float> targets)
{
    // Closes the Get; the list is then passed on as received, even if it is empty.
    onAckGetValue(attribute());
    emit getTorqueTargetsResponse(targets);
}

} // namespace communication
