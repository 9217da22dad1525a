/*
 * Sends a request without payload through a message shared by its owner's other sends, and logs
 * failed payload writes for the template in the header.
 */
#include "RequestSender.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;

bool SendRequestWithoutPayload(communication::SendLock& sendLock, bp::ProtocolMessagingInterface* protocol,
                               bp::ProtocolMessage& request, std::uint8_t attribute, std::uint8_t operation,
                               std::uint8_t* sentId)
{
    communication::SendGuard guard(sendLock);
    request.attribute = attribute;
    request.operation = operation;
    // Drops the payload length left by an earlier request in this message; without it a Get could
    // carry an old value.
    request.payloadLength = 0;
    if (!protocol->Send(request))
        return false;
    if (sentId != nullptr)
        *sentId = request.id;
    return true;
}

namespace detail {
void LogWriteFailure(const logger::SourceLocation& location)
{
    logMessage(QStringLiteral("Protocol message data write failure"), Log4Qt::Level::WARN_INT, location);
}
} // namespace detail

} // namespace objects
} // namespace communication
