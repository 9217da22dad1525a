/*
 * Moves messages between the program's objects and the byte transport. Outgoing messages are
 * encoded into one shared transmit buffer and passed to the payload-out handler; incoming bytes
 * are decoded and dispatched by object and instance. Requests enter the request log before they
 * are sent, and status replies must get through that log before a handler sees them. Sending fails
 * until a payload-out handler is set.
 */
#include "Protocol.h"

#include "ProtocolAssert.h"

namespace baltrin {
namespace protocol {

Protocol::Protocol(std::uint8_t* transmitBuffer, std::size_t transmitBufferSize,
                   ProtocolRequestLogInterface* requestLog)
    : mRequestLog(requestLog)
    , mTransmitBuffer(transmitBuffer)
    , mTransmitBufferSize(transmitBuffer != nullptr ? transmitBufferSize : 0)
{
}

bool Protocol::Send(ProtocolMessage& message)
{
    if (message.type == message::Request) {
        if (mRequestLog == nullptr
            || mRequestLog->AddRequestHeader(message) != ProtocolRequestLogInterface::RequestAdded) {
            return false;
        }
    }
    // A logged request that fails from here on is reported later as a time-out.
    return Transmit(message);
}

message::Status Protocol::HandleIncoming(ProtocolMessage& message)
{
    switch (message.type) {
    case message::Request: {
        const message::Status result = Dispatch(message);
        // Only a request that found no handler is answered here. When a handler returns false the
        // result is Failed, and no Nak is sent from this method.
        if (result == message::InvalidObject || result == message::InvalidInstance) {
            message.SetNak(result);
            // Best effort: the result already tells the caller why the request failed.
            (void)Transmit(message);
        }
        return result;
    }
    case message::AckStatus:
    case message::NakStatus:
        // True from the log means it did not accept the reply, which then stops here and reaches
        // no handler.
        if (mRequestLog == nullptr || mRequestLog->RetrieveRequestHeader(message)) {
            return message::InvalidMessageId;
        }
        return Dispatch(message);
    case message::Nak:
        // No handler sees a plain Nak, so its request stays in the log: the time-out
        // reply then tells the object, which retries or gives up by its own rules.
        return message::NakReceived;
    default:
        return message::NakReceived;
    }
}

void Protocol::SetPayloadOutHandler(PayloadOutHandler* handler)
{
    mPayloadOutHandler = handler;
}

std::size_t Protocol::RegisterMessageHandler(ProtocolMessageHandler* messageHandler)
{
    BALTRIN_ASSERT(messageHandler != nullptr);
    // The macro puts this variable's name into the thrown text, so renaming it changes the
    // message. At a count of 20 the check throws before the write, leaving the table unchanged.
    const bool spaceAvailableForNewMessageHandler = mHandlerCount < kMaxMessageHandlers;
    BALTRIN_ASSERT(spaceAvailableForNewMessageHandler);
    mHandlers[mHandlerCount] = messageHandler;
    ++mHandlerCount;
    return mHandlerCount;
}

message::Status Protocol::ReceivePayload(const std::uint8_t* bytes, std::size_t length)
{
    if (bytes == nullptr && length != 0) {
        return message::InvalidMessage;
    }
    ProtocolMessage message;
    if (message.Deserialize(bytes, length) != ProtocolMessage::DeserializeOk) {
        return message::InvalidMessage;
    }
    return HandleIncoming(message);
}

void Protocol::ClearPendingRequests()
{
    if (mRequestLog != nullptr) {
        mRequestLog->ClearRequestHeaders();
    }
}

ProtocolMessageHandler* Protocol::FindHandler(const ProtocolMessage& message, bool& objectServed) const
{
    objectServed = false;
    for (std::size_t i = 0; i < mHandlerCount; ++i) {
        ProtocolMessageHandler* handler = mHandlers[i];
        if (handler->object != message.object) {
            continue;
        }
        // Set even when the instance differs, so Dispatch can tell the two errors apart: with only
        // object 5, instance 0 registered, a message for 5/1 gives InvalidInstance and one for 6/0
        // gives InvalidObject.
        objectServed = true;
        if (handler->instance == message.instance) {
            return handler;
        }
    }
    return nullptr;
}

message::Status Protocol::Dispatch(ProtocolMessage& message)
{
    bool objectServed = false;
    ProtocolMessageHandler* handler = FindHandler(message, objectServed);
    if (handler == nullptr) {
        return objectServed ? message::InvalidInstance : message::InvalidObject;
    }
    return handler->HandleMessage(message) ? message::Success : message::Failed;
}

bool Protocol::Transmit(const ProtocolMessage& message)
{
    if (mTransmitBuffer == nullptr) {
        return false;
    }
    std::size_t written = 0;
    if (message.Serialize(mTransmitBuffer, written, mTransmitBufferSize) != ProtocolMessage::SerializeOk) {
        return false;
    }
    if (mPayloadOutHandler == nullptr) {
        return false;
    }
    // The next message overwrites this buffer, so the bytes passed on hold this message only until
    // then.
    return mPayloadOutHandler->PayloadOut(mTransmitBuffer, written);
}

} // namespace protocol
} // namespace baltrin
