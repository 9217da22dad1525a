#include "ProtocolTransmit.h"

#include <QCoreApplication>
#include <QEvent>

#include "QtDeviceInterface.h"

namespace communication {

namespace {

QEvent::Type drainEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

ProtocolTransmit::ProtocolTransmit(baltrin::protocol::TransportInterface* transport, QtDeviceInterface* device,
                                   SendLock* sendLock, QObject* parent)
    : QObject(parent)
    , mTransport(transport)
    , mDevice(device)
    , mSendLock(sendLock)
    , mQueue(mQueueStorage, kBufferSize)
{
}

ProtocolTransmit::~ProtocolTransmit() = default;

bool ProtocolTransmit::PayloadOut(const std::uint8_t* bytes, std::size_t length)
{
    // Callers of Send already hold the lock; taking it again costs nothing and
    // keeps the queue safe for anyone who does not.
    SendGuard guard(*mSendLock);

    const int framed = mTransport->DataOut(mStaging, kBufferSize, bytes, length);
    if (framed == 0) {
        emit protocolTransmitError(QStringLiteral("nothing to transmit"));
        return false;
    }
    if (framed < 0) {
        emit protocolTransmitError(QStringLiteral("error mTransport.DataOut"));
        return false;
    }
    const auto frameLength = static_cast<std::size_t>(framed);
    if (frameLength > mQueue.FreeSpace()) {
        emit protocolTransmitError(QStringLiteral("error insufficient queue space"));
        return false;
    }
    if (mQueue.Write(mStaging, frameLength) != frameLength) {
        emit protocolTransmitError(QStringLiteral("error enqueueing"));
        return false;
    }
    // An event rather than a timer: it can be posted from any thread, it wakes the
    // queue's thread only when there is something to send, and it is handled once
    // the current turn of that thread's event loop is over, so all frames queued in
    // that turn go out in one write.
    if (!mDrainPosted) {
        mDrainPosted = true;
        QCoreApplication::postEvent(this, new QEvent(drainEventType()));
    }
    return true;
}

bool ProtocolTransmit::event(QEvent* event)
{
    if (event->type() == drainEventType()) {
        drain();
        return true;
    }
    return QObject::event(event);
}

void ProtocolTransmit::discard()
{
    SendGuard guard(*mSendLock);
    mQueue.Clear();
}

void ProtocolTransmit::drain()
{
    std::uint8_t outgoing[kBufferSize];
    std::size_t queued = 0;
    std::size_t taken = 0;
    {
        // Only the hand-over from the ring; the device write runs unlocked.
        SendGuard guard(*mSendLock);
        // A frame queued after this point posts a drain of its own.
        mDrainPosted = false;
        queued = mQueue.Size();
        if (queued == 0) {
            return;
        }
        taken = mQueue.Read(outgoing, queued);
    }
    if (taken != queued) {
        emit protocolTransmitError(QStringLiteral("error dequeueing"));
    }
    if (taken == 0) {
        return;
    }
    // What was taken out is gone, written or not: a lost request ends as a time-out.
    const qint64 written = mDevice->write(reinterpret_cast<const char*>(outgoing), static_cast<qint64>(taken));
    if (written != static_cast<qint64>(taken)) {
        emit protocolTransmitError(QStringLiteral("error writing to device"));
        return;
    }
    if (!mDevice->flush()) {
        emit protocolTransmitError(QStringLiteral("error flush on transmit"));
    }
}

} // namespace communication
