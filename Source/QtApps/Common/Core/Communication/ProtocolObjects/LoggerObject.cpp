/*
 * Asks the pump for its log one entry at a time, or to clear it, and reports the outcomes as
 * signals. No reading position is kept here, so the pump has to know which entry comes next. The
 * requests reuse one stored message whose type and address are set once, in the constructor.
 */
#include "LoggerObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

LoggerObject::LoggerObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Logger, 1)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool LoggerObject::ClearLog()
{
    return SendWithoutPayload(WholeLog, bp::Reset);
}

bool LoggerObject::GetFirstLogEntry()
{
    return SendWithoutPayload(FirstEntry, bp::Get);
}

bool LoggerObject::GetNextLogEntry()
{
    return SendWithoutPayload(NextEntry, bp::Get);
}

bool LoggerObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation)
{
    // mRequest is shared by the three public methods, so the lock goes along with it to the
    // function that sends it.
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, operation);
}

bool LoggerObject::HandleMessage(bp::ProtocolMessage& message)
{
    // Tested before the other NakStatus cases: otherwise a time-out would come out as getNak or
    // clearLogRefused.
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        if (message.operation == bp::Get)
            emit getTimeout(message.attribute);
        else if (message.operation == bp::Reset)
            emit clearLogTimeout();
        return true;
    }

    if (message.type == msg::AckStatus) {
        switch (message.operation) {
        case bp::Get:
            // Lets only these two through, so that GetLogEntryResponseHandler may treat whatever
            // is not FirstEntry as NextEntry.
            if (message.attribute != FirstEntry && message.attribute != NextEntry)
                return SendNakInvalidAttribute(message);
            return GetLogEntryResponseHandler(message);
        case bp::Reset:
            emit ackClearLog();
            return true;
        default:
            return SendNakInvalidOperation(message);
        }
    }

    if (message.type == msg::NakStatus) {
        switch (message.operation) {
        case bp::Get:
            emit getNak(message.attribute);
            return true;
        case bp::Reset:
            emit clearLogRefused();
            return true;
        default:
            return false;
        }
    }

    // Requests from the pump are neither served nor answered.
    return false;
}

bool LoggerObject::GetLogEntryResponseHandler(bp::ProtocolMessage& message)
{
    LogEntry entry;
    if (!message.GetReader().ReadString(entry.text, entry.length, sizeof entry.text)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // Both replies are decoded alike; the attribute alone says which of the two requests is
    // answered.
    if (message.attribute == FirstEntry)
        emit getFirstLogEntryResponse(entry.toString());
    else
        emit getNextLogEntryResponse(entry.toString());
    return true;
}

} // namespace objects
} // namespace communication
