#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// Payload streams (object 0, instance 2) for measuring the link's throughput in both
// directions. Every payload byte is its index modulo 256.
class ProtocolBandwidthObject : public QObject, public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    ProtocolBandwidthObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // Sizes and the period travel as u16: only their low 16 bits are sent.
    bool DeviceSendsPayload(std::uint64_t size);
    bool AppSendsPayload(std::uint64_t size);
    bool AppSendsSubscribeRequest(bool subscribe, std::uint64_t size, std::uint64_t period);

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void protocolRxError(baltrin::protocol::message::Type type, baltrin::protocol::message::Status status);
    void protocolRxResult(bool success, int size = 0, QString error = QString());
    void protocolTxError(baltrin::protocol::message::Type type, baltrin::protocol::message::Status status);
    void protocolTxResult(bool success, int size = 0, QString error = QString());
    void protocolSubscribeAck();
    void protocolSubscribeResult(bool success, int size = 0, QString error = QString());

private:
    bool HandleSubscribedPayload(baltrin::protocol::ProtocolMessage& message);
    bool HandleDevicePayload(baltrin::protocol::ProtocolMessage& message);
    bool HandleAppPayloadSize(baltrin::protocol::ProtocolMessage& message);

    baltrin::protocol::ProtocolMessagingInterface* mProtocol;
    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
