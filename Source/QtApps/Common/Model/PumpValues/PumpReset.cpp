/*
 * Sends a restart request and uses one busy flag to let a single reset out at a time. reset claims
 * the flag, the device object's answers pass through the onReset slots to the base class, and the
 * base's setFinished or lateSetFinished leads to finished. A refusal, a failed send, the end of
 * the wait for a late answer or the end of the connection frees the flag.
 */
#include "PumpReset.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Logger/Logger.h"

namespace communication {

namespace {
constexpr std::uint8_t kAttribute = 0;
}

PumpReset::PumpReset(ProtocolCommsInterface* comms)
    : PumpValueBase(kAttribute, QStringLiteral("Reset"))
    , mDeviceObject(comms->protocolObjects()->deviceObject())
{
    moveToThread(comms->thread());
    // The once-only rule is asked of the log wrapper and not repeated here, so the two cannot
    // drift apart.
    setSentOnce(ProtocolRequestLogWrapper::isOnceOnly(baltrin::protocol::ProtocolObjectId::Device, kAttribute,
                                                      baltrin::protocol::Reset));

    using objects::DeviceObject;
    connect(mDeviceObject, &DeviceObject::receivedResetAck, this, &PumpReset::onResetAck);
    connect(mDeviceObject, &DeviceObject::resetTimedOut, this, &PumpReset::onResetTimeout);
    connect(mDeviceObject, &DeviceObject::resetRefused, this, &PumpReset::onResetRefused);
    qRegisterMetaType<Asker>();
    connect(this, &PumpValueBase::setFinished, this, &PumpReset::finished);
    connect(this, &PumpValueBase::lateSetFinished, this, &PumpReset::finished);
    connect(this, &PumpValueBase::lateAnswerWaitEnded, this, [this] { setBusy(false); });
    connect(comms, &ProtocolCommsInterface::connectionEnded, this, [this] { setBusy(false); });
}

void PumpReset::setBusy(bool busy)
{
    // exchange returns the old value, so busyChanged marks real changes only: a second
    // setBusy(false) in a row emits nothing.
    if (mBusy.exchange(busy) != busy)
        emit busyChanged(busy);
}

void PumpReset::finished(SetOutcome::Value outcome)
{
    // An acknowledged reset stays busy until its session is over; an unanswered one until
    // its late wait ends.
    if (outcome == SetOutcome::Refused)
        setBusy(false);
    const Asker asker = mAsker.load();
    emit resetFinished(asker, outcome);
    if (outcome == SetOutcome::Accepted)
        emit acknowledged();
}

bool PumpReset::reset(Asker asker)
{
    // Tests and claims the flag in one atomic step. If two threads call at once, one gets false
    // back and sends, while the other gets true and leaves.
    if (mBusy.exchange(true)) {
        logInfo(QStringLiteral("reset, a reset awaits its answer or its restart, nothing sent"));
        emit resetNotSent(asker);
        return false;
    }
    // Stored before the request goes out, so that even an immediate answer finds its asker.
    mAsker.store(asker);
    emit busyChanged(true);
    if (!mDeviceObject->Reset()) {
        logInfo(QStringLiteral("reset, can't send request"));
        setBusy(false);
        emit resetNotSent(asker);
        return false;
    }
    emit resetSent(asker);
    return true;
}

void PumpReset::onResetAck()
{
    onAckSetValue(kAttribute);
}

void PumpReset::onResetTimeout()
{
    onSetValueTimeout(kAttribute);
}

void PumpReset::onResetRefused()
{
    onNakSetValue(kAttribute);
}

} // namespace communication
