#pragma once

#include <cstdint>

#include "ProtocolInterface.h"
#include "ProtocolMessage.h"

namespace baltrin {
namespace protocol {

// Base of the protocol objects: holds the engine and the standard replies.
// Each reply helper converts the received message in place, so the reply
// keeps its id, and returns whether it was sent.
class ProtocolBaseObject {
public:
    explicit ProtocolBaseObject(ProtocolMessagingInterface* protocol);
    virtual ~ProtocolBaseObject() = default;

    ProtocolBaseObject(const ProtocolBaseObject&) = delete;
    ProtocolBaseObject& operator=(const ProtocolBaseObject&) = delete;

    bool SendAck(ProtocolMessage& message);
    bool SendNakInvalidAttribute(ProtocolMessage& message);
    bool SendNakInvalidMessageData(ProtocolMessage& message);
    bool SendNakInvalidOperation(ProtocolMessage& message);

protected:
    bool SendNak(ProtocolMessage& message, message::Status status);

    ProtocolMessagingInterface* mProtocol;
};

} // namespace protocol
} // namespace baltrin
