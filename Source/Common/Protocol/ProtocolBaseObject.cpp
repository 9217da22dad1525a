/*
 * Answers a received message by rewriting its type and status and passing it to the engine; the
 * named refusals differ only in the status they give SendNak.
 */
#include "ProtocolBaseObject.h"

namespace baltrin {
namespace protocol {

ProtocolBaseObject::ProtocolBaseObject(ProtocolMessagingInterface* protocol)
    : mProtocol(protocol)
{
}

bool ProtocolBaseObject::SendAck(ProtocolMessage& message)
{
    // Converted before the engine is checked, so with a null mProtocol the message is changed all
    // the same.
    message.SetAck();
    return mProtocol != nullptr && mProtocol->Send(message);
}

bool ProtocolBaseObject::SendNakInvalidAttribute(ProtocolMessage& message)
{
    return SendNak(message, message::InvalidAttribute);
}

bool ProtocolBaseObject::SendNakInvalidMessageData(ProtocolMessage& message)
{
    return SendNak(message, message::InvalidMessageData);
}

bool ProtocolBaseObject::SendNakInvalidOperation(ProtocolMessage& message)
{
    return SendNak(message, message::InvalidOperation);
}

bool ProtocolBaseObject::SendNak(ProtocolMessage& message, message::Status status)
{
    message.SetNak(status);
    return mProtocol != nullptr && mProtocol->Send(message);
}

} // namespace protocol
} // namespace baltrin
