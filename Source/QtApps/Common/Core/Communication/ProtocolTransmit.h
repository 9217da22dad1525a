#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "Protocol/ProtocolInterface.h"
#include "Protocol/RingBuffer.h"
#include "Protocol/TransportInterface.h"
#include "SendLock.h"

class QEvent;

namespace communication {

class QtDeviceInterface;

// Transmit queue: frames outgoing messages from any thread and drains them to the
// device in its own thread as soon as its event loop is free, all frames queued
// since the last drain in one write. Nothing runs while the queue is empty.
class ProtocolTransmit : public QObject, public baltrin::protocol::PayloadOutHandler {
    Q_OBJECT
public:
    static constexpr std::size_t kBufferSize = 2048;

    // Transport, device and lock are not owned. The lock guards the queue between
    // the senders and the drain.
    ProtocolTransmit(baltrin::protocol::TransportInterface* transport, QtDeviceInterface* device,
                     SendLock* sendLock, QObject* parent = nullptr);
    ~ProtocolTransmit() override;

    // Queues the whole frame or nothing; reports why not through protocolTransmitError.
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override;
    // Writes out everything queued, as each posted drain does.
    void drain();
    // Drops what is queued and not yet written: it was framed for a port that is gone.
    void discard();

signals:
    void protocolTransmitError(QString error);

protected:
    bool event(QEvent* event) override;

private:
    baltrin::protocol::TransportInterface* mTransport;
    QtDeviceInterface* mDevice;
    SendLock* mSendLock;
    std::uint8_t mStaging[kBufferSize] = {};
    std::uint8_t mQueueStorage[kBufferSize] = {};
    baltrin::protocol::RingBuffer mQueue;
    // Guarded by the send lock: one drain event waits at a time, so the frames of
    // one event-loop turn leave together.
    bool mDrainPosted = false;
};

} // namespace communication
