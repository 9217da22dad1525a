#pragma once

#include <cstddef>
#include <cstdint>

#include "ProtocolInterface.h"
#include "ProtocolMessage.h"
#include "ProtocolRequestLog.h"

namespace baltrin {
namespace protocol {

// The protocol engine: logs and encodes outgoing messages, decodes and
// dispatches incoming ones. Not thread-safe; callers serialise access.
class Protocol : public ProtocolInterface, public ProtocolMessagingInterface {
public:
    static constexpr std::size_t kMaxMessageHandlers = 20;

    // The transmit buffer and the request log are not owned and must outlive the engine.
    Protocol(std::uint8_t* transmitBuffer, std::size_t transmitBufferSize,
             ProtocolRequestLogInterface* requestLog);
    ~Protocol() override = default;

    Protocol(const Protocol&) = delete;
    Protocol& operator=(const Protocol&) = delete;

    // Requests are entered in the request log first, which assigns their id.
    bool Send(ProtocolMessage& message) override;
    message::Status HandleIncoming(ProtocolMessage& message) override;
    void SetPayloadOutHandler(PayloadOutHandler* handler) override;
    // Throws std::runtime_error for a null handler or a full table.
    std::size_t RegisterMessageHandler(ProtocolMessageHandler* messageHandler) override;
    message::Status ReceivePayload(const std::uint8_t* bytes, std::size_t length) override;
    void ClearPendingRequests() override;

private:
    // First handler for the message's object and instance, or null; objectServed
    // tells whether any handler serves the object at all.
    ProtocolMessageHandler* FindHandler(const ProtocolMessage& message, bool& objectServed) const;
    message::Status Dispatch(ProtocolMessage& message);
    bool Transmit(const ProtocolMessage& message);

    ProtocolRequestLogInterface* mRequestLog;
    std::uint8_t* mTransmitBuffer;
    std::size_t mTransmitBufferSize;
    PayloadOutHandler* mPayloadOutHandler = nullptr;
    ProtocolMessageHandler* mHandlers[kMaxMessageHandlers] = {};
    std::size_t mHandlerCount = 0;
};

} // namespace protocol
} // namespace baltrin
