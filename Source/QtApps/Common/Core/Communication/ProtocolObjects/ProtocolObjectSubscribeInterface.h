#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/SendLock.h"
#include "Logger/Logger.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// Base of the protocol objects whose attributes the pump can send as updates.
class ProtocolObjectSubscribeInterface : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ProtocolObjectSubscribeInterface() override = default;

    // Asks for updates every periodMs, or on change; false when refused or not sent.
    virtual bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) = 0;
    virtual bool Unsubscribe(std::uint8_t attribute) = 0;

signals:
    void subscribeTimeout(std::uint8_t attribute);
    void unsubscribeTimeout(std::uint8_t attribute);
    void ackSubscribeResult(bool success, std::uint8_t attribute);

protected:
    // The requests behind Subscribe and Unsubscribe, on the object's request message and
    // under the send lock; the object checks the attribute first. A failed payload write
    // is logged with the caller's location (pass OV_HERE).
    static bool SendSubscribe(communication::SendLock& sendLock, baltrin::protocol::ProtocolMessagingInterface* protocol,
                              baltrin::protocol::ProtocolMessage& request, std::uint8_t attribute, std::uint16_t periodMs,
                              bool onChange, const logger::SourceLocation& location);
    static bool SendUnsubscribe(communication::SendLock& sendLock, baltrin::protocol::ProtocolMessagingInterface* protocol,
                                baltrin::protocol::ProtocolMessage& request, std::uint8_t attribute);
};

// Reports a request's time-out as the object's getTimeout, setTimeout, subscribeTimeout or
// unsubscribeTimeout, by the request's operation (a Set's with the request's id); other
// operations are the caller's.
template <class Object>
void EmitRequestTimeout(Object& object, const baltrin::protocol::ProtocolMessage& message)
{
    namespace bp = baltrin::protocol;
    switch (message.operation) {
    case bp::Get:
        emit object.getTimeout(message.attribute);
        break;
    case bp::Set:
        emit object.setTimeout(message.attribute, message.id);
        break;
    case bp::Sub:
        emit object.subscribeTimeout(message.attribute);
        break;
    case bp::Unsub:
        emit object.unsubscribeTimeout(message.attribute);
        break;
    default:
        break;
    }
}

// Reports the pump's refusal (NakStatus) of a Get, Set or Sub as the object's ackGetResult,
// nakSetResult (with the request's id) or ackSubscribeResult(false); other operations are the
// caller's.
template <class Object>
void EmitRequestRefused(Object& object, const baltrin::protocol::ProtocolMessage& message)
{
    namespace bp = baltrin::protocol;
    switch (message.operation) {
    case bp::Get:
        emit object.ackGetResult(message.attribute);
        break;
    case bp::Set:
        emit object.nakSetResult(message.attribute, message.id);
        break;
    case bp::Sub:
        emit object.ackSubscribeResult(false, message.attribute);
        break;
    default:
        break;
    }
}

} // namespace objects
} // namespace communication
