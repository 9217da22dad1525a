#pragma once

#include <cstdint>

#include "Core/Communication/SendLock.h"
#include "Logger/Logger.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The plain requests of a protocol object: its one request message, sent under the send lock
// with no payload or with one value. A failed payload write is logged with the caller's
// location (pass OV_HERE) and sends nothing. With sentId, the id the request went out with is
// written there (read under the lock, before another send can take the message).

bool SendRequestWithoutPayload(communication::SendLock& sendLock, baltrin::protocol::ProtocolMessagingInterface* protocol,
                               baltrin::protocol::ProtocolMessage& request, std::uint8_t attribute,
                               std::uint8_t operation, std::uint8_t* sentId = nullptr);

namespace detail {
inline bool WriteValue(baltrin::protocol::ProtocolMessageWriter& writer, std::uint8_t value) { return writer.WriteU8(value); }
inline bool WriteValue(baltrin::protocol::ProtocolMessageWriter& writer, std::uint16_t value) { return writer.WriteU16(value); }
inline bool WriteValue(baltrin::protocol::ProtocolMessageWriter& writer, std::uint32_t value) { return writer.WriteU32(value); }
inline bool WriteValue(baltrin::protocol::ProtocolMessageWriter& writer, float value) { return writer.WriteFloat(value); }

void LogWriteFailure(const logger::SourceLocation& location);
} // namespace detail

// T is one of std::uint8_t, std::uint16_t, std::uint32_t and float; convert anything else first.
template <typename T>
bool SendRequestValue(communication::SendLock& sendLock, baltrin::protocol::ProtocolMessagingInterface* protocol,
                      baltrin::protocol::ProtocolMessage& request, std::uint8_t attribute, std::uint8_t operation,
                      T value, const logger::SourceLocation& location, std::uint8_t* sentId = nullptr)
{
    communication::SendGuard guard(sendLock);
    request.attribute = attribute;
    request.operation = operation;
    if (!detail::WriteValue(request.GetWriter(), value)) {
        detail::LogWriteFailure(location);
        return false;
    }
    request.CommitWriter();
    if (!protocol->Send(request))
        return false;
    if (sentId != nullptr)
        *sentId = request.id;
    return true;
}

} // namespace objects
} // namespace communication
