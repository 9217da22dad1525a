/*
 * Asks the device for keep-alives, its protocol version and the start or stop of a session, and
 * reports each outcome as a Qt signal. Requests share mRequest, whose address fields are set in
 * the constructor. Answers come in through HandleMessage, which deals with time-outs first, then
 * with Get answers, and last with accepted or refused Sets.
 */
#include "ProtocolObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

ProtocolObject::ProtocolObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolMessageHandler(bp::ProtocolObjectId::Protocol, 0)
    , mProtocol(protocol)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool ProtocolObject::RequestKeepAlive()
{
    communication::SendGuard guard(mSendLock);
    return SendWithoutPayload(KeepAlive, bp::Get);
}

bool ProtocolObject::RequestVersion()
{
    communication::SendGuard guard(mSendLock);
    return SendWithoutPayload(Version, bp::Get);
}

// Sends value as the payload of a Set. The outcome comes later as setStartSessionResponse,
// setStartSessionRefused or sessionStartTimeout.
bool ProtocolObject::RequestStartSession(std::uint16_t value)
{
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = StartSession;
    mRequest.operation = bp::Set;
    if (!mRequest.GetWriter().WriteU16(value))
        logWarning(QStringLiteral("Protocol message data write failure"));
    mRequest.CommitWriter();
    return mProtocol->Send(mRequest);
}

bool ProtocolObject::RequestStopSession()
{
    communication::SendGuard guard(mSendLock);
    return SendWithoutPayload(StopSession, bp::Set);
}

bool ProtocolObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, operation);
}

bool ProtocolObject::HandleMessage(bp::ProtocolMessage& message)
{
    // Has to come first: a time-out carries the operation of its request, so a KeepAlive time-out
    // would otherwise reach the Get branch and pass for a sign of life.
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        switch (message.attribute) {
        case KeepAlive:
            emit keepAliveTimeout();
            break;
        case StartSession:
            emit sessionStartTimeout();
            break;
        case StopSession:
            emit sessionStopTimeout();
            break;
        // A Version time-out has no signal of its own, yet it still counts as handled.
        default:
            break;
        }
        return true;
    }

    // Any answer to the keep-alive, even a refusal, shows the device is there.
    if (message.operation == bp::Get) {
        switch (message.attribute) {
        case KeepAlive:
            emit getKeepAliveResponse();
            return true;
        case Version:
            return HandleVersionResponse(message);
        default:
            return false;
        }
    }

    // The type is checked so that a Set requested by the device is not mistaken for an answer;
    // such a message falls through to false.
    if (message.operation == bp::Set && (message.type == msg::AckStatus || message.type == msg::NakStatus)) {
        const bool accepted = message.type == msg::AckStatus;
        switch (message.attribute) {
        case StartSession:
            if (accepted)
                emit setStartSessionResponse();
            else
                emit setStartSessionRefused();
            return true;
        case StopSession:
            if (accepted)
                emit setStopSessionResponse();
            else
                emit setStopSessionRefused();
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool ProtocolObject::HandleVersionResponse(bp::ProtocolMessage& message)
{
    // The payload is major, minor and patch, one byte each: 2, 5, 1 means version 2.5.1. mVersion
    // is written only after all three were read, so a short payload keeps the previous version and
    // emits nothing.
    std::uint8_t bytes[3] = {};
    if (!message.GetReader().ReadBytes(bytes, sizeof bytes)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    mVersion.major = bytes[0];
    mVersion.minor = bytes[1];
    mVersion.patch = bytes[2];
    emit getVersionResponse(mVersion);
    return true;
}

} // namespace objects
} // namespace communication
