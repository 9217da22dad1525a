#pragma once

#include <cstddef>
#include <cstdint>

#include "ProtocolMessage.h"

namespace baltrin {
namespace protocol {

// Receives the messages addressed to one (object, instance) pair.
class ProtocolMessageHandler {
public:
    explicit ProtocolMessageHandler(std::uint8_t objectId = 0, std::uint8_t instanceId = 0)
        : object(objectId)
        , instance(instanceId)
    {
    }
    virtual ~ProtocolMessageHandler() = default;

    // True when the message was understood; the engine reports false as Failed.
    virtual bool HandleMessage(ProtocolMessage& message) = 0;

    std::uint8_t object;   // a ProtocolObjectId
    std::uint8_t instance;
};

// Takes encoded messages on their way to the wire.
class PayloadOutHandler {
public:
    virtual ~PayloadOutHandler() = default;

    // True when the bytes were queued for transmission.
    virtual bool PayloadOut(const std::uint8_t* bytes, std::size_t length) = 0;
};

// The engine as protocol objects and the object set see it.
class ProtocolMessagingInterface {
public:
    virtual ~ProtocolMessagingInterface() = default;

    virtual bool Send(ProtocolMessage& message) = 0;
    // Returns the number of registered handlers, this one included.
    virtual std::size_t RegisterMessageHandler(ProtocolMessageHandler* messageHandler) = 0;
};

// The engine as the link and the request log see it.
class ProtocolInterface {
public:
    virtual ~ProtocolInterface() = default;

    virtual bool Send(ProtocolMessage& message) = 0;
    virtual message::Status HandleIncoming(ProtocolMessage& message) = 0;
    virtual void SetPayloadOutHandler(PayloadOutHandler* handler) = 0;
    virtual std::size_t RegisterMessageHandler(ProtocolMessageHandler* messageHandler) = 0;
    virtual message::Status ReceivePayload(const std::uint8_t* bytes, std::size_t length) = 0;
    virtual void ClearPendingRequests() = 0;
};

} // namespace protocol
} // namespace baltrin
