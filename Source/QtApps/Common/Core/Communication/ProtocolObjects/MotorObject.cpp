/*
 * Sends the motor's reads, writes and subscriptions to the pump and turns what comes back into Qt
 * signals. The sending methods go through the helpers of RequestSender.h with one shared request
 * message, mRequest, and the send lock. Results arrive later in HandleMessage, which sorts by
 * message type: updates the pump sends by itself are read, signalled and then acknowledged, while
 * acks and naks answer earlier requests. A new readable attribute therefore needs a sending
 * method, a case in HandleAck and a response handler.
 */
#include "MotorObject.h"

#include <cmath>
#include <cstring>

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// Bit n set: attribute n can be subscribed.
constexpr std::uint32_t kSubscribableMask = 0x50C;

// The limits are signed 32-bit numbers of rpm per second: nothing at or above 2^31 can lie within them.
constexpr float kCelerationCeiling = 2147483648.0F;

// Copies the bits instead of converting the number, so 0xFFFFFFFF read from the message becomes
// -1. On a short payload value keeps what it held.
bool ReadI32(bp::ProtocolMessageReader& reader, std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!reader.ReadU32(raw))
        return false;
    std::memcpy(&value, &raw, sizeof value);
    return true;
}

} // namespace

bool MotorObject::IsValidCeleration(float rpmPerSec)
{
    // The finite test turns away NaN and infinity. Zero passes; 2147483648 does not, and the
    // largest float that does is 2147483520.
    return std::isfinite(rpmPerSec) && rpmPerSec >= 0.0F && rpmPerSec < kCelerationCeiling;
}

bool MotorObject::IsSubscribable(std::uint8_t attribute)
{
    // The range test must come first, because shifting a 32-bit number by 32 or more is undefined.
    // Attribute 8 gives 0x50C >> 8 = 5, which is odd, so it is accepted; attribute 5 gives 0x28,
    // which is even, so it is refused.
    return attribute < 32 && ((kSubscribableMask >> attribute) & 1U) != 0;
}

MotorObject::MotorObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Motor, 1)
    , mSendLock(sendLock)
{
    // These three fields are the same for all requests of this object, so they are set once here.
    // The base classes are already built at this point, which makes object and instance usable.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool MotorObject::GetEncoderData()
{
    // The record comes back through GetEncoderDataResponseHandler, not through the return value.
    return SendGet(EncoderDiagnostics);
}

bool MotorObject::GetAcceleration()
{
    return SendGet(Acceleration);
}

bool MotorObject::GetDeceleration()
{
    return SendGet(Deceleration);
}

bool MotorObject::GetCelerationLimits()
{
    return SendGet(AccelerationLimits);
}

bool MotorObject::SetAcceleration(float accelerationRpmPerSec, std::uint8_t* sentId)
{
    return SendSetFloat(Acceleration, accelerationRpmPerSec, sentId);
}

bool MotorObject::SetDeceleration(float decelerationRpmPerSec, std::uint8_t* sentId)
{
    return SendSetFloat(Deceleration, decelerationRpmPerSec, sentId);
}

bool MotorObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    // The && stops before the helper for an attribute outside the mask, so nothing is sent and the
    // caller gets false.
    return IsSubscribable(attribute)
        && SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool MotorObject::Unsubscribe(std::uint8_t attribute)
{
    return IsSubscribable(attribute) && SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool MotorObject::SendGet(std::uint8_t attribute)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, bp::Get);
}

bool MotorObject::SendSetFloat(std::uint8_t attribute, float value, std::uint8_t* sentId)
{
    // Both setters pass through this check, and it runs before the shared request is touched.
    if (!IsValidCeleration(value))
        return false;
    return SendRequestValue(mSendLock, mProtocol, mRequest, attribute, bp::Set, value, OV_HERE, sentId);
}

bool MotorObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::Request:
        return HandleDeviceRequest(message);
    case msg::AckStatus:
        return HandleAck(message);
    case msg::NakStatus:
        // A request that went unanswered also arrives as a NakStatus and differs only in its
        // status. Without this test a time-out would be reported as a refusal by the pump.
        if (message.status == msg::RequestAckTimeout) {
            EmitRequestTimeout(*this, message);
            return true;
        }
        EmitRequestRefused(*this, message);
        return true;
    default:
        return false;
    }
}

bool MotorObject::HandleDeviceRequest(bp::ProtocolMessage& message)
{
    if (message.operation != bp::Update)
        return SendNakInvalidOperation(message);
    // Stays false unless a handler could read its payload; the answer at the end, ack or
    // invalid-data nak, depends on it. The handlers emit their signal before the ack is sent, so a
    // slow directly connected slot delays the answer.
    bool read = false;
    switch (message.attribute) {
    case TargetSpeed:
        read = TargetSpeedUpdateHandler(message);
        break;
    case ActualSpeed:
        read = ActualSpeedUpdateHandler(message);
        break;
    case IsAligned:
    case IsEnergized:
        read = FlagUpdateHandler(message);
        break;
    default:
        return SendNakInvalidAttribute(message);
    }
    return read ? SendAck(message) : SendNakInvalidMessageData(message);
}

bool MotorObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        switch (message.attribute) {
        case EncoderDiagnostics:
            return GetEncoderDataResponseHandler(message);
        case Acceleration:
            return GetAccelerationResponseHandler(message);
        case Deceleration:
            return GetDecelerationResponseHandler(message);
        case AccelerationLimits:
            return GetCelerationLimitsResponseHandler(message);
        default:
            return SendNakInvalidAttribute(message);
        }
    case bp::Set:
        // The id lets a caller match this ack with the sentId it got from SetAcceleration or
        // SetDeceleration when several Sets are under way.
        emit ackSetResult(message.attribute, message.id);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(true, message.attribute);
        return true;
    // Consumed without a signal: a successful unsubscribe is not reported to anyone.
    case bp::Unsub:
        return true;
    default:
        return false;
    }
}

bool MotorObject::TargetSpeedUpdateHandler(bp::ProtocolMessage& message)
{
    // The speed is signed, so it is read through ReadI32. Returning false makes
    // HandleDeviceRequest answer with an invalid-data nak.
    std::int32_t speedDrpm = 0;
    if (!ReadI32(message.GetReader(), speedDrpm)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit updateTargetSpeed(speedDrpm);
    return true;
}

bool MotorObject::ActualSpeedUpdateHandler(bp::ProtocolMessage& message)
{
    std::int32_t speedDrpm = 0;
    if (!ReadI32(message.GetReader(), speedDrpm)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit updateActualSpeed(speedDrpm);
    return true;
}

// The two flags are refused without a log line.
bool MotorObject::FlagUpdateHandler(bp::ProtocolMessage& message)
{
    // Serves two attributes with the same one-byte payload. Any non-zero byte counts as true.
    // HandleDeviceRequest lets only IsAligned and IsEnergized in; a further attribute routed here
    // would be signalled as energised.
    std::uint8_t flag = 0;
    if (!message.GetReader().ReadU8(flag))
        return false;
    if (message.attribute == IsAligned)
        emit updateIsAligned(flag != 0);
    else
        emit updateIsEnergized(flag != 0);
    return true;
}

bool MotorObject::GetEncoderDataResponseHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    baltrin::encoder::EncoderData data;
    std::uint8_t flags[4] = {};
    // The length is tested first, so a record of 11 or 13 bytes is refused before anything is
    // read. The reads then follow the wire order, 4 + 4 + 4 = 12 bytes, and must not be reordered.
    if (message.payloadLength != kEncoderRecordSize || !reader.ReadU32(data.timeMs)
        || !reader.ReadFloat(data.absoluteAngleDeg) || !reader.ReadBytes(flags, sizeof flags)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    data.offsetCompensationFinished = flags[0] != 0;
    data.cordicOverflow = flags[1] != 0;
    data.linearityAlarm = flags[2] != 0;
    data.magneticField = flags[3]; // kept raw; unknown states have a name of their own
    emit getEncoderDataResponse(data);
    return true;
}

bool MotorObject::GetAccelerationResponseHandler(bp::ProtocolMessage& message)
{
    float acceleration = 0.0F;
    // Unlike the encoder record, the payload's length is not compared here: a float that can be
    // read is enough.
    if (!message.GetReader().ReadFloat(acceleration)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getAccelerationResponse(acceleration);
    return true;
}

bool MotorObject::GetDecelerationResponseHandler(bp::ProtocolMessage& message)
{
    float deceleration = 0.0F;
    if (!message.GetReader().ReadFloat(deceleration)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getDecelerationResponse(deceleration);
    return true;
}

bool MotorObject::GetCelerationLimitsResponseHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    CelerationLimits limits;
    // Two signed 32-bit numbers, minimum first. The signal goes out only when both were read, so
    // receivers never see half a pair.
    if (!ReadI32(reader, limits.minimumRpmPerSec) || !ReadI32(reader, limits.maximumRpmPerSec)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getCelerationLimitsResponse(limits);
    return true;
}

} // namespace objects
} // namespace communication
