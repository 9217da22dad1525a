/*
 * Asks the device for its identity or a reset and reports the outcome by signals. GetAll and Reset
 * share mRequest and send it without a payload while holding the send lock. HandleMessage tells
 * time-outs, acknowledgements and refusals apart, in that order, and returns false for what it
 * does not handle.
 */
#include "DeviceObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

DeviceObject::DeviceObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Device, 1)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
    mRequest.attribute = 0;
}

bool DeviceObject::GetAll()
{
    communication::SendGuard guard(mSendLock);
    return SendWithoutPayload(bp::GetAll);
}

bool DeviceObject::Reset()
{
    communication::SendGuard guard(mSendLock);
    return SendWithoutPayload(bp::Reset);
}

bool DeviceObject::SendWithoutPayload(std::uint8_t operation)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, 0, operation);
}

bool DeviceObject::HandleMessage(bp::ProtocolMessage& message)
{
    // Get and GetAll share the time-out and refusal signals, but only an acknowledged GetAll is
    // unpacked; an acknowledged Get returns false.
    const bool isGet = message.operation == bp::Get || message.operation == bp::GetAll;
    const bool isReset = message.operation == bp::Reset;

    // Tested before the plain NakStatus branch, which would otherwise report a missing answer as a
    // refusal.
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        if (isGet)
            emit getTimedOut(message.attribute);
        else if (isReset)
            emit resetTimedOut();
        return true;
    }

    if (message.type == msg::AckStatus) {
        if (message.operation == bp::GetAll)
            return HandleDetailsResponse(message);
        if (isReset) {
            emit receivedResetAck();
            return true;
        }
        return false;
    }

    if (message.type == msg::NakStatus) {
        if (isGet) {
            emit getRefused(message.attribute);
            return true;
        }
        if (isReset) {
            emit resetRefused();
            return true;
        }
    }
    return false;
}

bool DeviceObject::HandleDetailsResponse(bp::ProtocolMessage& message)
{
    std::uint8_t bytes[4] = {};
    // All four bytes are read in one go, so a short answer emits no details. The bytes 1, 2, 3, 4
    // mean product type 1 and version 2.3.4.
    if (!message.GetReader().ReadBytes(bytes, sizeof bytes)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    DeviceDetails details;
    details.productType = bytes[0];
    details.appVersionMajor = bytes[1];
    details.appVersionMinor = bytes[2];
    details.appVersionPatch = bytes[3];
    emit receivedDeviceDetails(details);
    return true;
}

} // namespace objects
} // namespace communication
