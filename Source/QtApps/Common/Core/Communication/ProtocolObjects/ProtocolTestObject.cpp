/*
 * Provokes protocol errors and time-outs in both directions and reports how each side reacts. One
 * group of methods sends the device a Get that is spoiled in one field or aimed at an attribute
 * that goes unanswered. The other group uses a valid Get as a trigger, after which the device
 * sends a faulty request of its own. Both kinds of reply arrive in HandleMessage: answers to our
 * requests become protocolAck or protocolResponse, while the device's requests go to
 * HandleDeviceRequest, which answers them and emits protocolTestResult. The sends share mRequest,
 * so each fills and sends it under mSendLock.
 */
#include "ProtocolTestObject.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// Stands in for an object, instance, attribute or operation alike; it is the highest value a
// one-byte field can hold.
constexpr std::uint8_t kInvalid = 255;

// Attributes the device understands on 0/1.
enum TestAttribute : std::uint8_t {
    PumpSendsInvalidObject = 0,
    PumpSendsInvalidInstance = 1,
    PumpSendsInvalidAttribute = 2,
    PumpSendsInvalidOperation = 3,
    Unanswered = 4,
    PumpSendsRequestThatTimesOut = 5,
};

// Attributes of the device's requests to us.
enum DeviceRequestAttribute : std::uint8_t {
    // 5 is also PumpSendsRequestThatTimesOut, but the two enums describe opposite directions: that
    // one is what we ask for, this one is what then comes in.
    LeaveUnanswered = 5,
    Acknowledge = 6,
    RefuseAttribute = kInvalid,
};

} // namespace

ProtocolTestObject::ProtocolTestObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Protocol, 1)
    , mSendLock(sendLock)
{
    // The type is set just here; PresetGet does not restore it, so no send may change it.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

// Call with the send lock held. Object and instance are rewritten for every request because an
// earlier invalid-field test may have left 255 in them.
void ProtocolTestObject::PresetGet()
{
    mRequest.object = object;
    mRequest.instance = instance;
    mRequest.operation = bp::Get;
    mRequest.payloadLength = 0;
}

bool ProtocolTestObject::SendGetOfAttribute(std::uint8_t attribute)
{
    // Held from the preset to the Send, so that another send through this object cannot change the
    // shared message in between.
    communication::SendGuard guard(mSendLock);
    PresetGet();
    mRequest.attribute = attribute;
    return mProtocol->Send(mRequest);
}

bool ProtocolTestObject::SendRequestThatTimesOut()
{
    return SendGetOfAttribute(Unanswered);
}

bool ProtocolTestObject::SendRequestWithInvalidAttribute()
{
    return SendGetOfAttribute(kInvalid);
}

bool ProtocolTestObject::SendRequestWithInvalidInstance()
{
    communication::SendGuard guard(mSendLock);
    PresetGet();
    // Must follow PresetGet, which would otherwise put the valid instance back. The same order
    // holds for the object and operation tests.
    mRequest.instance = kInvalid;
    return mProtocol->Send(mRequest);
}

bool ProtocolTestObject::SendRequestWithInvalidObject()
{
    communication::SendGuard guard(mSendLock);
    PresetGet();
    mRequest.object = kInvalid;
    return mProtocol->Send(mRequest);
}

bool ProtocolTestObject::SendRequestWithInvalidOperation()
{
    communication::SendGuard guard(mSendLock);
    PresetGet();
    mRequest.operation = kInvalid;
    return mProtocol->Send(mRequest);
}

bool ProtocolTestObject::RequestPumpSendsRequestThatTimesOut()
{
    return SendGetOfAttribute(PumpSendsRequestThatTimesOut);
}

bool ProtocolTestObject::RequestPumpSendsInvalidAttribute()
{
    return SendGetOfAttribute(PumpSendsInvalidAttribute);
}

bool ProtocolTestObject::RequestPumpSendsInvalidInstance()
{
    return SendGetOfAttribute(PumpSendsInvalidInstance);
}

bool ProtocolTestObject::RequestPumpSendsInvalidObject()
{
    return SendGetOfAttribute(PumpSendsInvalidObject);
}

bool ProtocolTestObject::RequestPumpSendsInvalidOperation()
{
    return SendGetOfAttribute(PumpSendsInvalidOperation);
}

bool ProtocolTestObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::Request:
        return HandleDeviceRequest(message);
    case msg::AckStatus:
        emit protocolAck(static_cast<msg::Status>(message.status));
        return true;
    // The type goes out with the status so that a receiver can tell a Nak from a NakStatus.
    case msg::Nak:
    case msg::NakStatus:
        emit protocolResponse(static_cast<msg::Type>(message.type), static_cast<msg::Status>(message.status));
        return true;
    default:
        return false;
    }
}

bool ProtocolTestObject::HandleDeviceRequest(bp::ProtocolMessage& message)
{
    // Checked before the attribute: a Set of attribute 6, for example, is refused as an invalid
    // operation and is not acknowledged.
    if (message.operation != bp::Get) {
        emit protocolTestResult(msg::InvalidOperation);
        return SendNakInvalidOperation(message);
    }
    switch (message.attribute) {
    // Emits no signal, unlike the two attributes below.
    case LeaveUnanswered:
        return true; // the device's request is meant to time out on its side
    case Acknowledge:
        emit protocolTestResult(msg::Success);
        return SendAck(message);
    case RefuseAttribute:
        emit protocolTestResult(msg::InvalidAttribute);
        return SendNakInvalidAttribute(message);
    default:
        return false;
    }
}

} // namespace objects
} // namespace communication
