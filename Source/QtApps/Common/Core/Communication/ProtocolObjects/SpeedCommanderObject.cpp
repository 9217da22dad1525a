/*
 * Reads and changes the device's speed ranges for current, voltage and frequency inputs and its
 * enable-line speed, and passes on the target speeds it reports. Requests are built in the shared
 * mRequest under mSendLock, and a true result means only that the sending succeeded. HandleMessage
 * receives what follows: acknowledgements, refusals and time-outs of our requests, and the
 * device's own Updates, which are answered with an Ack or a Nak. A range travels as five unsigned
 * 32-bit words in the field order of QSpeedRangeProfile, and writing and reading must keep to that
 * order.
 */
#include "SpeedCommanderObject.h"

#include <limits>

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
namespace sc = baltrin::protocol::speedcommander::object;

namespace {

// Names the three writable ranges. Their limits are separate attributes and are left out, so they
// can be read but neither written as a profile nor reset to a default.
bool IsSpeedRange(std::uint8_t attribute)
{
    return attribute == sc::CurrentSpeedRange || attribute == sc::VoltageSpeedRange
        || attribute == sc::FrequencySpeedRange;
}

// Accepts 0 to 2147483647. A larger word such as 0x80000000 does not fit the signed field and
// fails like a missing one, instead of turning negative. The field is written only on success.
bool ReadProfileField(bp::ProtocolMessageReader& reader, std::int32_t& field)
{
    std::uint32_t raw = 0;
    if (!reader.ReadU32(raw) || raw > std::uint32_t(std::numeric_limits<std::int32_t>::max()))
        return false;
    field = std::int32_t(raw);
    return true;
}

} // namespace

SpeedCommanderObject::SpeedCommanderObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::SpeedComm, 1)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool SpeedCommanderObject::Get(Attribute attribute)
{
    return SendWithoutPayload(attribute, bp::Get);
}

// Sends no value, only the operation; besides the three ranges, the enable-line speed is the one
// attribute that can be reset.
bool SpeedCommanderObject::SetDefault(Attribute attribute)
{
    if (!IsSpeedRange(attribute) && attribute != sc::EnableLineSpeed)
        return false;
    return SendWithoutPayload(attribute, bp::SetDef);
}

// Sends the whole profile or nothing. Despite its name it also sends the request, and on success
// it stores the id in sentId unless that is null. Signs are checked, but not whether a minimum
// lies below its maximum.
bool SpeedCommanderObject::WriteProfileToRequest(Attribute attribute, const QSpeedRangeProfile& profile,
                                                 std::uint8_t* sentId)
{
    if (!IsSpeedRange(attribute))
        return false;
    const std::int32_t fields[] = {profile.MinimumSpeedDrpm, profile.MaximumSpeedDrpm, profile.MinimumInput,
                                   profile.MaximumInput, profile.Hysteresis};
    // The wire fields are unsigned: a negative one would arrive as a huge value.
    for (const std::int32_t field : fields) {
        if (field < 0) {
            logWarning(QStringLiteral("Protocol message data write failure"));
            return false;
        }
    }
    // Taken after the checks, so a refused profile neither waits for the lock nor touches the
    // shared message. It is held until the id has been read, as a later send could replace it.
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = attribute;
    mRequest.operation = bp::Set;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    for (const std::int32_t field : fields) {
        // A failure part way returns before CommitWriter and Send, so a profile with only some of
        // its five fields does not go out.
        if (!writer.WriteU32(std::uint32_t(field))) {
            logWarning(QStringLiteral("Protocol message data write failure"));
            return false;
        }
    }
    mRequest.CommitWriter();
    if (!mProtocol->Send(mRequest))
        return false;
    if (sentId != nullptr)
        *sentId = mRequest.id;
    return true;
}

bool SpeedCommanderObject::SetEnableLineSpeed(std::uint32_t speedDrpm, std::uint8_t* sentId)
{
    return SendU32(sc::EnableLineSpeed, speedDrpm, sentId);
}

bool SpeedCommanderObject::SetHysteresis(Attribute attribute, std::uint32_t hysteresis, std::uint8_t* sentId)
{
    return SendU32(attribute, hysteresis, sentId);
}

// Checks just the upper bound; whether the device offers Updates for the attribute shows in its
// answer, reported by ackSubscribeResult.
bool SpeedCommanderObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    if (attribute > kLastAttribute)
        return false;
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool SpeedCommanderObject::Unsubscribe(std::uint8_t attribute)
{
    if (attribute > kLastAttribute)
        return false;
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool SpeedCommanderObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, operation);
}

// The std::uint32_t argument selects the four-byte write in SendRequestValue; changing its type
// would change the payload's size.
bool SpeedCommanderObject::SendU32(std::uint8_t attribute, std::uint32_t value, std::uint8_t* sentId)
{
    return SendRequestValue(mSendLock, mProtocol, mRequest, attribute, bp::Set, value, OV_HERE, sentId);
}

bool SpeedCommanderObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::Request:
        return HandleDeviceRequest(message);
    case msg::AckStatus:
        // An acknowledgement that carries an error status is no acceptance.
        if (message.status != msg::Success)
            return HandleNak(message);
        return HandleAck(message);
    case msg::NakStatus:
        if (message.status == msg::RequestAckTimeout)
            return HandleTimeout(message);
        return HandleNak(message);
    default:
        return false;
    }
}

bool SpeedCommanderObject::HandleTimeout(const bp::ProtocolMessage& message)
{
    // A reset has a time-out signal of its own; the other operations go through the shared helper.
    if (message.operation == bp::SetDef)
        emit setDefaultTimeout(message.attribute);
    else
        EmitRequestTimeout(*this, message);
    return true;
}

bool SpeedCommanderObject::HandleDeviceRequest(bp::ProtocolMessage& message)
{
    if (message.operation != bp::Update)
        return SendNakInvalidOperation(message);
    // Tells whether the payload could be decoded, and so decides between the Ack and the
    // invalid-data Nak at the end. The handlers emit their signal before that answer is sent.
    bool read = false;
    switch (message.attribute) {
    case sc::CurrentTargetSpeed:
    case sc::VoltageTargetSpeed:
    case sc::FrequencyTargetSpeed:
        read = UpdateTargetSpeedHandler(message);
        break;
    case sc::EnableLineAsserted:
        read = UpdateEnableLineAssertedHandler(message);
        break;
    default:
        return SendNakInvalidAttribute(message);
    }
    return read ? SendAck(message) : SendNakInvalidMessageData(message);
}

bool SpeedCommanderObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        return GetHandler(message);
    case bp::Set:
        // The id lets a caller match this with the one it got through sentId when several Sets of
        // one attribute are under way.
        emit setAck(message.attribute, message.id);
        return true;
    case bp::SetDef:
        emit setDefaultAck(message.attribute);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(true, message.attribute);
        return true;
    case bp::Unsub:
        return true;
    default:
        return false;
    }
}

// Reached by a NakStatus other than a time-out and by an AckStatus with an error status, so both
// are reported as the same refusal.
bool SpeedCommanderObject::HandleNak(const bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        // In spite of its name, getAck reports a refused Get; a successful one emits the response
        // signal of its attribute in GetHandler.
        emit getAck(message.attribute);
        return true;
    case bp::Set:
        emit nakSetResult(message.attribute, message.id);
        return true;
    case bp::SetDef:
        emit nakSetDefaultResult(message.attribute);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(false, message.attribute);
        return true;
    case bp::Unsub:
        return true;
    default:
        return false;
    }
}

// The payload's layout depends on the attribute: one word for the enable-line speed, two for its
// limits and five for a range or its limits. The two short layouts must be handled first, because
// the code after them reads five words.
bool SpeedCommanderObject::GetHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    if (message.attribute == sc::EnableLineSpeed) {
        std::uint32_t speed = 0;
        if (!reader.ReadU32(speed)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return false;
        }
        emit getEnableLineSpeedResponse(speed);
        return true;
    }
    if (message.attribute == sc::EnableLineSpeedLimits) {
        std::uint32_t minimum = 0;
        std::uint32_t maximum = 0;
        if (!reader.ReadU32(minimum) || !reader.ReadU32(maximum)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return false;
        }
        emit getEnableLineSpeedLimitsResponse(minimum, maximum);
        return true;
    }
    // The profile is decoded before the attribute is examined, so an attribute unknown to the
    // switch ends in false either way, with a logged read failure if its payload is too short.
    QSpeedRangeProfile profile;
    if (!ReadProfileFromMessage(message, profile))
        return false;
    switch (message.attribute) {
    case sc::CurrentSpeedRange:
        emit getCurrentSpeedRangeResponse(profile);
        return true;
    case sc::CurrentSpeedRangeLimits:
        emit getCurrentSpeedRangeLimitsResponse(profile);
        return true;
    case sc::VoltageSpeedRange:
        emit getVoltageSpeedRangeResponse(profile);
        return true;
    case sc::VoltageSpeedRangeLimits:
        emit getVoltageSpeedRangeLimitsResponse(profile);
        return true;
    case sc::FrequencySpeedRange:
        emit getFrequencySpeedRangeResponse(profile);
        return true;
    case sc::FrequencySpeedRangeLimits:
        emit getFrequencySpeedRangeLimitsResponse(profile);
        return true;
    default:
        return false;
    }
}

// The || chain reads the fields in wire order and stops at the first failure. The profile may then
// be partly filled, so a caller must discard it when the result is false.
bool SpeedCommanderObject::ReadProfileFromMessage(bp::ProtocolMessage& message, QSpeedRangeProfile& profile)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    if (!ReadProfileField(reader, profile.MinimumSpeedDrpm) || !ReadProfileField(reader, profile.MaximumSpeedDrpm)
        || !ReadProfileField(reader, profile.MinimumInput) || !ReadProfileField(reader, profile.MaximumInput)
        || !ReadProfileField(reader, profile.Hysteresis)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    return true;
}

bool SpeedCommanderObject::UpdateTargetSpeedHandler(bp::ProtocolMessage& message)
{
    std::uint32_t speed = 0;
    if (!message.GetReader().ReadU32(speed)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    switch (message.attribute) {
    case sc::CurrentTargetSpeed:
        emit updateCurrentTargetSpeed(speed);
        break;
    case sc::VoltageTargetSpeed:
        emit updateVoltageTargetSpeed(speed);
        break;
    // HandleDeviceRequest lets just three attributes through to here, so this is the frequency. A
    // fourth target speed would need its own case, or it would be reported as this one.
    default:
        emit updateFrequencyTargetSpeed(speed);
        break;
    }
    return true;
}

bool SpeedCommanderObject::UpdateEnableLineAssertedHandler(bp::ProtocolMessage& message)
{
    std::uint8_t asserted = 0;
    if (!message.GetReader().ReadU8(asserted)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // A nonzero byte counts as asserted, not just 1.
    emit updateEnableLineAsserted(asserted != 0);
    return true;
}

} // namespace objects
} // namespace communication
