#include "ProtocolTransmit.h"

#include <QTimerEvent>

#include "QtDeviceInterface.h"

namespace communication {

ProtocolTransmit::ProtocolTransmit(baltrin::protocol::TransportInterface* transport, QtDeviceInterface* device,
                                   SendLock* sendLock, QObject* parent)
    : QObject(parent)
    , mTransport(transport)
    , mDevice(device)
    , mSendLock(sendLock)
    , mQueue(mQueueStorage, kBufferSize)
{
    // Runs whether a port is open or not; a queued request reaches the port within about 1 ms.
    mTimer.start(kDrainIntervalMs, Qt::PreciseTimer, this);
}

ProtocolTransmit::~ProtocolTransmit()
{
    mTimer.stop();
}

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
    return true;
}

void ProtocolTransmit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimer.timerId()) {
        drain();
        return;
    }
    QObject::timerEvent(event);
}

void ProtocolTransmit::drain()
{
    std::uint8_t outgoing[kBufferSize];
    std::size_t queued = 0;
    std::size_t taken = 0;
    {
        // Only the hand-over from the ring; the device write runs unlocked.
        SendGuard guard(*mSendLock);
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
