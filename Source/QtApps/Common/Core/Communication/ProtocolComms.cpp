#include "ProtocolComms.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/LinkRequestLog.h"
#include "Core/Communication/ProtocolTransmit.h"
#include "Core/Communication/QtSerialWrapper.h"

namespace communication {

namespace {

constexpr int kFinalWriteMs = 100;

} // namespace

ProtocolComms::ProtocolComms(LinkRequestLog* requestLog)
    : ProtocolCommsInterface(nullptr)
    , mSerial(new wrappers::QtSerialWrapper(this))
    , mRequestLog(requestLog)
    , mEngine(mTransmitBuffer, kBufferSize, requestLog)
    , mTransport(mFrameScratchBuffer, kBufferSize, mReceiveRingStorage, kBufferSize)
    , mTransmit(new ProtocolTransmit(&mTransport, mSerial, &mSendLock, this))
    , mObjects(&mEngine, mSendLock)
    , mTimeoutTimer(new QTimer(this))
{
    // Queued signals of the link and the objects carry custom types.
    registerMetaTypes();

    std::memset(mTransmitBuffer, 0, sizeof(mTransmitBuffer));
    std::memset(mReceiveFrameBuffer, 0, sizeof(mReceiveFrameBuffer));
    std::memset(mReceiveRingStorage, 0, sizeof(mReceiveRingStorage));
    std::memset(mFrameScratchBuffer, 0, sizeof(mFrameScratchBuffer));
    mEngine.SetPayloadOutHandler(mTransmit);
    // Seeds the opener of the first frame.
    mTransport.ResetReceive();

    // Once, not per open: a failed port must not collect one handler per retry.
    connect(mSerial, &QSerialPort::errorOccurred, this, &ProtocolComms::onPortError);
}

ProtocolComms::~ProtocolComms()
{
    // Runs in the link's own thread, where nothing fires while the members go.
    mTimeoutTimer->stop();

    // The children the application added (session, firmware model, zip reader) use the
    // link and its objects: they go first, in the order they came, while all is whole.
    QList<QPointer<QObject>> added;
    for (QObject* child : children()) {
        if (child != mSerial && child != mTransmit && child != mTimeoutTimer) {
            added << child;
        }
    }
    for (const QPointer<QObject>& child : added) {
        delete child.data();
    }

    // What was sent last (the session's stop request) still leaves before the port closes.
    if (mSerial->isOpen()) {
        mTransmit->drain();
        if (mSerial->bytesToWrite() > 0) {
            mSerial->waitForBytesWritten(kFinalWriteMs);
        }
    }
    disconnect(mSerial, nullptr, this, nullptr);
    mSerial->closePort();
}

bool ProtocolComms::open(const QString& portName)
{
    if (!mSerial->openPort(portName)) {
        return false;
    }
    changeConnection(false);
    // No request of an earlier port may time out, and be sent again, on this one.
    clearPendingRequests();
    emit connectionStarted(mPortGeneration.load());
    // Nothing of an earlier device, in the ring or in the port's buffers, may join the first frame.
    mTransport.ResetReceive();
    mSerial->clear(QSerialPort::AllDirections);

    connect(mSerial, &QSerialPort::readyRead, this, &ProtocolComms::onReadyRead, Qt::UniqueConnection);
    connect(mTimeoutTimer, &QTimer::timeout, this, &ProtocolComms::onRequestTimeoutTimer, Qt::UniqueConnection);
    mTimeoutTimer->start(static_cast<int>(mRequestLog->GetTimeoutMs()));
    return true;
}

void ProtocolComms::close()
{
    disconnect(mSerial, &QSerialPort::readyRead, this, &ProtocolComms::onReadyRead);
    disconnect(mTimeoutTimer, &QTimer::timeout, this, &ProtocolComms::onRequestTimeoutTimer);
    mTimeoutTimer->stop();
    const bool wasOpen = mSerial->isOpen();
    mSerial->closePort();
    if (wasOpen) {
        changeConnection(true);
    }
}

void ProtocolComms::changeConnection(bool portWasOpen)
{
    std::uint64_t ended = 0;
    {
        SendGuard guard(mSendLock);
        ended = mPortGeneration.fetch_add(1);
        mTransmit->discard();
    }
    if (portWasOpen) {
        emit connectionEnded(ended);
    }
}

std::uint64_t ProtocolComms::connection() const
{
    return mPortGeneration.load();
}

bool ProtocolComms::sendOn(std::uint64_t connection, const std::function<void()>& send)
{
    SendGuard guard(mSendLock);
    if (connection != mPortGeneration.load()) {
        return false;
    }
    send();
    return true;
}

bool ProtocolComms::resendOn(std::uint64_t connection, const std::function<void()>& send)
{
    SendGuard guard(mSendLock);
    if (connection != mPortGeneration.load()) {
        return false;
    }
    mRequestLog->setEnteringResends(true);
    send();
    mRequestLog->setEnteringResends(false);
    return true;
}

void ProtocolComms::clearPendingRequests()
{
    SendGuard guard(mSendLock);
    // Every request but the session layer's ends with a time-out now, rather than never: its
    // connection has ended (a value gives it up then). The session starts afresh by itself.
    mRequestLog->TimeOutPending(
        mEngine, [](std::uint8_t object) { return object == baltrin::protocol::ProtocolObjectId::Protocol; });
    mEngine.ClearPendingRequests();
}

objects::ProtocolObjects* ProtocolComms::protocolObjects()
{
    return &mObjects;
}

bool ProtocolComms::isPortOpen() const
{
    return mSerial->isOpen();
}

void ProtocolComms::onReadyRead()
{
    const QByteArray received = mSerial->readAll();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(received.constData());
    std::size_t remaining = static_cast<std::size_t>(received.size());
    const std::uint64_t generation = mPortGeneration;

    // The ring is fed no more than it can take; frames are read out between the
    // pieces, so a chunk larger than the ring loses nothing.
    while (remaining > 0) {
        const std::size_t piece = std::min(remaining, mTransport.ReceiveFreeSpace());
        const std::size_t stored = mTransport.DataIn(bytes, piece);
        bytes += stored;
        remaining -= stored;
        const bool portUnchanged = dispatchFrames(generation);
        if (!portUnchanged || (stored == 0 && mTransport.ReceiveFreeSpace() == 0)) {
            return;
        }
    }
}

bool ProtocolComms::dispatchFrames(std::uint64_t portGeneration)
{
    for (;;) {
        const int length = mTransport.ReadFrame(mReceiveFrameBuffer, kBufferSize);
        if (length == baltrin::protocol::TransportInterface::kNoFrame) {
            return true;
        }
        if (length < 0) {
            emit transportError(QStringLiteral("Receive transport error"));
        } else {
            baltrin::protocol::message::Status status = baltrin::protocol::message::Success;
            {
                SendGuard guard(mSendLock);
                status = mEngine.ReceivePayload(mReceiveFrameBuffer, static_cast<std::size_t>(length));
            }
            if (status != baltrin::protocol::message::Success) {
                emit protocolError(status);
            }
        }
        // A handler may have closed the port; what is left belonged to it.
        if (portGeneration != mPortGeneration) {
            return false;
        }
    }
}

void ProtocolComms::onRequestTimeoutTimer()
{
    SendGuard guard(mSendLock);
    mRequestLog->CheckTimeouts(mEngine);
}

void ProtocolComms::onPortError(QSerialPort::SerialPortError error)
{
    // A vanished device (pty peer gone, adapter pulled) reports the error over and
    // over while the port stays open. Close only the port: the time-out timer keeps
    // running, so the pending requests time out and the session looks again.
    if ((error == QSerialPort::ReadError || error == QSerialPort::ResourceError) && mSerial->isOpen()) {
        mSerial->closePort();
        changeConnection(true);
    }
}

} // namespace communication
