/*
 * Builds and sends the Sub and Unsub requests for the protocol objects that offer subscriptions.
 * Both helpers are static and work on the lock, engine and request message passed in by the
 * object, so this base holds no protocol state itself.
 */
#include "ProtocolObjectSubscribeInterface.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;

bool ProtocolObjectSubscribeInterface::SendSubscribe(communication::SendLock& sendLock,
                                                     bp::ProtocolMessagingInterface* protocol,
                                                     bp::ProtocolMessage& request, std::uint8_t attribute,
                                                     std::uint16_t periodMs, bool onChange,
                                                     const logger::SourceLocation& location)
{
    // Covers both filling and sending, since the caller's request message is reused for its other
    // requests.
    communication::SendGuard guard(sendLock);
    request.attribute = attribute;
    request.operation = bp::Sub;
    bp::ProtocolMessageWriter& writer = request.GetWriter();
    // The payload is the period as a u16, then 1 or 0 for onChange: 500 ms without onChange is
    // written as 500, 0. If either write fails, nothing is sent.
    if (!writer.WriteU16(periodMs) || !writer.WriteU8(onChange ? 1 : 0)) {
        logMessage(QStringLiteral("Protocol message data write failure"), Log4Qt::Level::WARN_INT, location);
        return false;
    }
    request.CommitWriter();
    return protocol->Send(request);
}

bool ProtocolObjectSubscribeInterface::SendUnsubscribe(communication::SendLock& sendLock,
                                                       bp::ProtocolMessagingInterface* protocol,
                                                       bp::ProtocolMessage& request, std::uint8_t attribute)
{
    // An Unsub needs only the attribute, so it has no payload that could fail to be written.
    return SendRequestWithoutPayload(sendLock, protocol, request, attribute, bp::Unsub);
}

} // namespace objects
} // namespace communication
