/*
 * Turns calls for the pump's prime values into protocol requests, and the messages that come back
 * into Qt signals. The public methods only send; a result arrives later through HandleMessage,
 * which sorts messages by type. Naks become time-out or refusal signals, acks go on to HandleAck,
 * and requests started by the pump go to UpdateHandler, which has to answer them. Every send
 * reuses the one mRequest under the shared send lock.
 */
#include "PrimeObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

PrimeObject::PrimeObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Pump, 2)
    , mSendLock(sendLock)
{
    // These three fields stay the same for every request, so they are filled once; each send
    // supplies only the attribute, operation and payload.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool PrimeObject::GetPrimeSpeed()
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, PrimeSpeed, bp::Get);
}

bool PrimeObject::SetPrimeSpeed(std::uint32_t speedDrpm, std::uint8_t* sentId)
{
    return SendRequestValue(mSendLock, mProtocol, mRequest, PrimeSpeed, bp::Set, speedDrpm, OV_HERE, sentId);
}

bool PrimeObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    // The bound is inclusive: 3 passes, while 4 returns false before the lock is taken or anything
    // is sent.
    if (attribute > kLastSubscribable)
        return false;
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool PrimeObject::Unsubscribe(std::uint8_t attribute)
{
    if (attribute > kLastSubscribable)
        return false;
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool PrimeObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::NakStatus:
        // A time-out also comes as a NakStatus, so its status is tested first; otherwise it would
        // be reported as a refusal by the pump.
        if (message.status == msg::RequestAckTimeout) {
            EmitRequestTimeout(*this, message);
            return true;
        }
        EmitRequestRefused(*this, message);
        return true;
    case msg::Request:
        // From the pump, a request may only be an Update; any other operation is answered with a
        // nak.
        if (message.operation != bp::Update)
            return SendNakInvalidOperation(message);
        return UpdateHandler(message);
    case msg::AckStatus:
        return HandleAck(message);
    default:
        return false;
    }
}

bool PrimeObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        if (message.attribute == PrimeInputState)
            return GetPrimeInputStateResponseHandler(message);
        if (message.attribute == PrimeSpeed)
            return GetPrimeSpeedResponseHandler(message);
        return false;
    case bp::Set:
        emit ackSetResult(message.attribute, message.id);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(true, message.attribute);
        return true;
    // Consumed without a signal: a successful Unsub is not reported to listeners.
    case bp::Unsub:
        return true;
    default:
        return false;
    }
}

// Reads the value before emitting, so a payload that is too short gets a nak and no signal. The
// ack goes out last, after directly connected slots have run.
bool PrimeObject::UpdateHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    switch (message.attribute) {
    case PrimeInputState: {
        std::uint8_t state = 0;
        if (!reader.ReadU8(state)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        // Any nonzero byte counts as true, so 1 and 2 both give true.
        emit updatePrimeInputState(state != 0);
        break;
    }
    case PrimeSpeed: {
        std::uint32_t speed = 0;
        if (!reader.ReadU32(speed)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        emit updatePrimeSpeed(speed);
        break;
    }
    default:
        return SendNakInvalidAttribute(message);
    }
    return SendAck(message);
}

bool PrimeObject::GetPrimeInputStateResponseHandler(bp::ProtocolMessage& message)
{
    std::uint8_t state = 0;
    // This message is already an answer, so a failed read is only logged and returned as false,
    // with no nak as in UpdateHandler.
    if (!message.GetReader().ReadU8(state)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getPrimeInputStateResponse(state != 0);
    return true;
}

bool PrimeObject::GetPrimeSpeedResponseHandler(bp::ProtocolMessage& message)
{
    std::uint32_t speed = 0;
    if (!message.GetReader().ReadU32(speed)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getPrimeSpeedResponse(speed);
    return true;
}

} // namespace objects
} // namespace communication
