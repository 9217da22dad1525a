#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "Protocol/ProtocolInterface.h"
#include "Protocol/RingBuffer.h"
#include "Protocol/TransportInterface.h"
#include "SendLock.h"

class QTimerEvent;

namespace communication {

class QtDeviceInterface;

// Transmit queue: frames outgoing messages from any thread and drains them to the
// device every millisecond in its own thread, all frames queued since the last tick
// in one write.
class ProtocolTransmit : public QObject, public baltrin::protocol::PayloadOutHandler {
    Q_OBJECT
public:
    static constexpr std::size_t kBufferSize = 2048;
    static constexpr int kDrainIntervalMs = 1;

    // Transport, device and lock are not owned. The lock guards the queue between
    // the senders and the drain.
    ProtocolTransmit(baltrin::protocol::TransportInterface* transport, QtDeviceInterface* device,
                     SendLock* sendLock, QObject* parent = nullptr);
    ~ProtocolTransmit() override;

    // Queues the whole frame or nothing; reports why not through protocolTransmitError.
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override;
    // Writes out everything queued, as each tick of the timer does.
    void drain();

signals:
    void protocolTransmitError(QString error);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    baltrin::protocol::TransportInterface* mTransport;
    QtDeviceInterface* mDevice;
    SendLock* mSendLock;
    std::uint8_t mStaging[kBufferSize] = {};
    std::uint8_t mQueueStorage[kBufferSize] = {};
    baltrin::protocol::RingBuffer mQueue;
    QBasicTimer mTimer;
};

} // namespace communication
