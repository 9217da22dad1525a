/*
 * Turns each fault word from the pump object into a full list of fault states, and sends two kinds
 * of request: the acknowledgement of latched faults and a simulated fault. The acknowledgement
 * keeps its own connection and send count here: ackFaults starts it, and onAckFaultsResult or
 * onAckFaultsTimeout ends it. A send count of zero means that none is open. The simulated fault
 * uses the base class's set handling instead, with its kind kept in mFaultType for a resend.
 */
#include "PumpFaults.h"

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

PumpFaults::PumpFaults(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::Faults, QStringLiteral("Faults"), comms->protocolObjects()->pumpObject(), kPeriodMs,
                    true)
    , mLink(comms)
    , mPumpObject(comms->protocolObjects()->pumpObject())
{
    // Qt must know these types before a queued connection can carry them to a receiver in another
    // thread.
    qRegisterMetaType<SetOutcome::Value>();
    qRegisterMetaType<FaultStatus>();
    qRegisterMetaType<QList<FaultStatus>>();
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::updateFaults, this, &PumpFaults::onUpdateFaults);
    connect(mPumpObject, &PumpObject::setTimeout, this, &PumpFaults::onSetValueTimeout);
    connect(mPumpObject, &PumpObject::ackSetFaultResult, this, &PumpFaults::onAckSet);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpFaults::onNakSetValue);
    connect(this, &PumpFaults::retrySetValue, this, &PumpFaults::retrySet);
    connect(mPumpObject, &PumpObject::ackFaultsResult, this, &PumpFaults::onAckFaultsResult);
    connect(mPumpObject, &PumpObject::ackFaultsTimeout, this, &PumpFaults::onAckFaultsTimeout);
}

// For the word 0x06 the shift gives 0x03, so indexes 0 and 1 are active and the others are not.
// The word 0x01 gives a full list with nothing active.
QList<PumpFaults::FaultStatus> PumpFaults::faultList(std::uint32_t faults)
{
    // Bit 0 and bits 8 to 31 carry no fault.
    const std::uint32_t flags = faults >> 1;
    QList<FaultStatus> list;
    list.reserve(qsizetype(kPumpFaultCount));
    for (std::uint64_t index = 0; index < kPumpFaultCount; ++index)
        list.append(FaultStatus{index, ((flags >> index) & 1U) != 0});
    return list;
}

void PumpFaults::ackFaults()
{
    // Taken before the first send, so that this send and its resends are tied to the same
    // connection.
    mAckConnection = mLink->connection();
    mAckSends = 0;
    if (!sendAck())
        emit ackFaultsNotSent();
}

bool PumpFaults::sendAck(bool again)
{
    // Stays false if the link does not run the lambda, which then counts as a failed send. The
    // lambda writes to this local by reference, so it must have run before the link call returns.
    bool sent = false;
    const auto send = [this, &sent] { sent = mPumpObject->RequestAckFaults(); };
    if (again)
        mLink->resendOn(mAckConnection, send);
    else
        mLink->sendOn(mAckConnection, send);
    if (!sent) {
        logError(QStringLiteral("ackFaults: Could not send request"));
        return false;
    }
    ++mAckSends;
    return true;
}

void PumpFaults::onAckFaultsResult(bool accepted)
{
    if (mAckSends == 0)
        return;
    // Cleared before the signal, so that a directly connected receiver can call ackFaults again
    // without its new count being wiped.
    mAckSends = 0;
    emit ackFaultsFinished(accepted ? SetOutcome::Accepted : SetOutcome::Refused);
}

// Sent again on the same connection only: taken twice, the acknowledgement does no harm.
void PumpFaults::onAckFaultsTimeout()
{
    if (mAckSends == 0)
        return;
    // The first send counts towards the limit: if it were 3, two resends could follow. A resend
    // that fails falls through and ends as timed out.
    if (mAckSends < kSendsPerRequest && sendAck(true))
        return;
    logInfo(QStringLiteral("ackFaults: no answer, given up"));
    mAckSends = 0;
    emit ackFaultsFinished(SetOutcome::TimedOut);
}

void PumpFaults::set(PumpFaultType type)
{
    // Stored before sending, because retrySet takes no argument and reads the kind from here.
    mFaultType = type;
    if (!mPumpObject->RequestSetPumpFault(mFaultType))
        logError(QStringLiteral("set: Could not send request"));
}

void PumpFaults::retrySet()
{
    if (!mPumpObject->RequestSetPumpFault(mFaultType))
        logError(QStringLiteral("retrySet: Could not send request"));
}

void PumpFaults::onUpdateFaults(std::uint32_t faults)
{
    emit faultsChanged(faultList(faults));
}

void PumpFaults::onAckSet(PumpFaultType type)
{
    // The acknowledgement carries a fault kind and no attribute number, so the base is given this
    // value's own.
    onAckSetValue(attribute());
    emit setFaultAck(type);
}

} // namespace communication
