#pragma once

#include <QSerialPort>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/CobsTransport.h"
#include "Protocol/Protocol.h"

class QTimer;

namespace wrappers {
class QtSerialWrapper;
}

namespace communication {

class LinkRequestLog;
class ProtocolTransmit;

// The serial link: opens the port, receives and dispatches frames, checks request
// time-outs and holds the protocol objects. Built in the GUI thread, then moved to
// its own thread, where it must also be deleted: not by a deleteLater posted from
// another thread, which would run inside any nested event processing there.
//
// Sends come from both threads. Everything a send touches (engine, request log,
// request messages, transmit queue) is guarded by one recursive lock, which the
// protocol objects take around each request and the link takes around each
// dispatch, the time-out scan and the hand-over to the drain.
class ProtocolComms : public ProtocolCommsInterface {
    Q_OBJECT
public:
    static constexpr std::size_t kBufferSize = 2048;

    // The request log is not owned and must outlive the link.
    explicit ProtocolComms(LinkRequestLog* requestLog);
    ~ProtocolComms() override;

    ProtocolComms(const ProtocolComms&) = delete;
    ProtocolComms& operator=(const ProtocolComms&) = delete;

    // False also while a port is open: close it first.
    bool open(const QString& portName) override;
    void close() override;
    void clearPendingRequests() override;
    objects::ProtocolObjects* protocolObjects() override;
    std::uint64_t connection() const override;
    bool sendOn(std::uint64_t connection, const std::function<void()>& send) override;
    bool resendOn(std::uint64_t connection, const std::function<void()>& send) override;

    // The lock to hold around any direct use of the engine. Handlers run under it, so
    // nothing reached directly from a handler may wait for the GUI thread.
    SendLock& sendLock() { return mSendLock; }
    // For tests and tools that register a handler of their own (the objects use 16 of 20 places)
    // or send through the engine directly, under sendLock().
    baltrin::protocol::Protocol* protocolEngine() { return &mEngine; }
    // In the link's thread. False also after the port failed and the link closed it.
    bool isPortOpen() const;

private:
    void onReadyRead();
    void onRequestTimeoutTimer();
    void onPortError(QSerialPort::SerialPortError error);
    // Frames read from the ring are dispatched; returns false when the port was
    // closed or reopened meanwhile, so the rest of that port's data is dropped.
    bool dispatchFrames(std::uint64_t portGeneration);
    // A new connection number, under the send lock so that no sendOn runs across the change;
    // what was queued for the old port is dropped. Announces the end of an open port's connection.
    void changeConnection(bool portWasOpen);

    // Declared first: the objects use it until they are gone.
    SendLock mSendLock;
    wrappers::QtSerialWrapper* mSerial;
    LinkRequestLog* mRequestLog;
    baltrin::protocol::Protocol mEngine;
    baltrin::protocol::CobsTransport mTransport;
    ProtocolTransmit* mTransmit;
    objects::ProtocolObjects mObjects;
    QTimer* mTimeoutTimer;
    // The connection number: counts opens and closes, so data read from one port is never fed
    // in after another opened, and no request of one connection goes out on a later one.
    // Changed under the send lock; read from any thread.
    std::atomic<std::uint64_t> mPortGeneration{0};

    std::uint8_t mTransmitBuffer[kBufferSize];
    std::uint8_t mReceiveFrameBuffer[kBufferSize];
    std::uint8_t mReceiveRingStorage[kBufferSize];
    std::uint8_t mFrameScratchBuffer[kBufferSize];
};

} // namespace communication
