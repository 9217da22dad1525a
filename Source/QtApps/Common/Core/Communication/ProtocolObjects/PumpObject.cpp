/*
 * Turns calls into requests to the pump and the pump's messages into Qt signals. The request
 * methods check their arguments where a table exists, then fill the shared mRequest through the
 * RequestSender helpers, which take mSendLock. Their result tells only how the sending went; the
 * pump's answer comes later through HandleMessage. That method sorts messages by type into
 * time-outs, refusals, acknowledgements and the pump's own Update requests. Answers to a Get and
 * Updates carry payloads that are decoded before a signal is emitted, and an Update is also
 * answered with an Ack or a Nak.
 */
#include "PumpObject.h"

#include <climits>

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

// RequestSetApplicationSpeed casts an int to a 32-bit word; with a wider int the cast would
// silently drop the upper bits.
static_assert(sizeof(int) * CHAR_BIT == 32, "the application speed travels as a 32-bit integer");

namespace {

// Takes any nonzero byte as true, so 2 reads as true as well. If the byte is missing, value keeps
// what it held and the result is false.
bool ReadBool(bp::ProtocolMessageReader& reader, bool& value)
{
    std::uint8_t byte = 0;
    if (!reader.ReadU8(byte))
        return false;
    value = byte != 0;
    return true;
}

} // namespace

PumpObject::PumpObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Pump, 1)
    , mSendLock(sendLock)
{
    // These three fields stay fixed for the life of the object; the plain sends fill in just
    // attribute, operation and payload.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

// Ack is the operation of this request, not the type of a reply. The pump's answer carries the
// same operation and attribute, by which the handlers below recognise it and emit ackFaultsResult
// or ackFaultsTimeout.
bool PumpObject::RequestAckFaults()
{
    return SendWithoutPayload(FaultAcknowledge, bp::Ack);
}

// Writes one byte, the fault type, to the same attribute whose Updates carry a 32-bit word. The
// check comes first, so an unknown type sends nothing.
bool PumpObject::RequestSetPumpFault(PumpFaultType type)
{
    if (!IsValidPumpFaultType(type))
        return false;
    return SendU8(Faults, static_cast<std::uint8_t>(type));
}

// sentId may be null. Otherwise it receives the request's id after a successful send, for matching
// with the id in ackSetResult, nakSetResult or setTimeout; on failure it is left untouched.
bool PumpObject::RequestSetControlInput(baltrin::pump::ControlInput controlInput, std::uint8_t* sentId)
{
    if (!baltrin::pump::IsValidControlInput(controlInput))
        return false;
    return SendU8(ControlInputAttribute, static_cast<std::uint8_t>(controlInput), sentId);
}

// Negative speeds are allowed: -100 goes out as 4294967196 (0xFFFFFF9C), and SignedSpeedDrpm turns
// that word back into -100. No range is checked here.
bool PumpObject::RequestSetApplicationSpeed(int applicationSpeedDrpm)
{
    // Two's complement on the wire; int is 32 bits (asserted above).
    return SendRequestValue(mSendLock, mProtocol, mRequest, ApplicationSpeed, bp::Set,
                            static_cast<std::uint32_t>(applicationSpeedDrpm), OV_HERE);
}

bool PumpObject::RequestSetApplicationSpeedEnable(bool enable)
{
    return SendU8(ApplicationSpeedEnable, enable ? 1 : 0);
}

bool PumpObject::RequestSetApplicationOverrideActive(bool active)
{
    return SendU8(ApplicationOverrideActive, active ? 1 : 0);
}

bool PumpObject::RequestGetControlInput()
{
    return SendWithoutPayload(ControlInputAttribute, bp::Get);
}

bool PumpObject::RequestGetApplicationSpeed()
{
    return SendWithoutPayload(ApplicationSpeed, bp::Get);
}

bool PumpObject::RequestGetApplicationSpeedEnable()
{
    return SendWithoutPayload(ApplicationSpeedEnable, bp::Get);
}

bool PumpObject::RequestGetApplicationOverrideActive()
{
    return SendWithoutPayload(ApplicationOverrideActive, bp::Get);
}

bool PumpObject::RequestGetMaxApplicationSpeed()
{
    return SendWithoutPayload(MaxApplicationSpeed, bp::Get);
}

// Lists the same attributes that UpdateHandler decodes; keep the two in step. An attribute added
// only here could be subscribed to, but its Updates would be refused as invalid.
bool PumpObject::IsSubscribable(std::uint8_t attribute)
{
    switch (attribute) {
    case Faults:
    case ApplicationSpeed:
    case ApplicationOverrideActive:
    case MaxApplicationSpeed:
    case CoverOpen:
    case DirectionAttribute:
    case PowerUsage:
    case EnableState:
        return true;
    default:
        return false;
    }
}

// Refuses an unknown attribute before the shared request is touched. The outcome arrives later as
// ackSubscribeResult.
bool PumpObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    if (!IsSubscribable(attribute))
        return false;
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool PumpObject::Unsubscribe(std::uint8_t attribute)
{
    if (!IsSubscribable(attribute))
        return false;
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool PumpObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, operation);
}

// The value's type picks the one-byte write in SendRequestValue, so callers must cast enums and
// flags to std::uint8_t before they come here.
bool PumpObject::SendU8(std::uint8_t attribute, std::uint8_t value, std::uint8_t* sentId)
{
    return SendRequestValue(mSendLock, mProtocol, mRequest, attribute, bp::Set, value, OV_HERE, sentId);
}

bool PumpObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::NakStatus:
        // A time-out arrives as a NakStatus with this status, so it has to be split off before the
        // refusals; otherwise an unanswered request would be reported as refused.
        if (message.status == msg::RequestAckTimeout)
            return HandleTimeout(message);
        return HandleNak(message);
    case msg::Request:
        // The pump's requests to us may only be Updates; another operation is refused before its
        // payload is read.
        if (message.operation != bp::Update)
            return SendNakInvalidOperation(message);
        return UpdateHandler(message);
    case msg::AckStatus:
        return HandleAck(message);
    default:
        return false;
    }
}

bool PumpObject::HandleTimeout(const bp::ProtocolMessage& message)
{
    // The fault acknowledgement has its own signals, so it is picked out before the shared helper
    // sees the message. HandleNak does the same.
    if (message.operation == bp::Ack && message.attribute == FaultAcknowledge) {
        emit ackFaultsTimeout();
        return true;
    }
    EmitRequestTimeout(*this, message);
    return true;
}

bool PumpObject::HandleNak(const bp::ProtocolMessage& message)
{
    if (message.operation == bp::Ack && message.attribute == FaultAcknowledge) {
        emit ackFaultsResult(false);
        return true;
    }
    EmitRequestRefused(*this, message);
    return true;
}

bool PumpObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        return HandleGetAck(message);
    case bp::Set:
        // The answer to a fault simulation echoes the fault type in its payload and has to be
        // decoded. Other Sets are reported by attribute and id, the id being the one handed out
        // through sentId.
        if (message.attribute == Faults)
            return SetFaultResponseHandler(message);
        emit ackSetResult(message.attribute, message.id);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(true, message.attribute);
        return true;
    case bp::Ack:
        // An Ack operation on another attribute is still taken as handled, but without a signal.
        if (message.attribute == FaultAcknowledge)
            emit ackFaultsResult(true);
        return true;
    case bp::Unsub:
        return true;
    default:
        return false;
    }
}

// Covers fewer attributes than UpdateHandler in one respect and more in another: faults, cover,
// direction and power are not decoded from a Get, while control input and speed enable are decoded
// only here.
bool PumpObject::HandleGetAck(bp::ProtocolMessage& message)
{
    switch (message.attribute) {
    case ControlInputAttribute:
        return GetControlInputResponseHandler(message);
    case ApplicationSpeed:
        return GetApplicationSpeedResponseHandler(message);
    case ApplicationSpeedEnable:
        return GetApplicationSpeedEnableResponseHandler(message);
    case ApplicationOverrideActive:
        return GetApplicationOverrideActiveResponseHandler(message);
    case MaxApplicationSpeed:
        return GetMaxApplicationSpeedResponseHandler(message);
    case EnableState:
        return GetEnableStateResponseHandler(message);
    default:
        return false;
    }
}

// Each case reads its value, emits it and breaks to the common Ack at the end. A payload that is
// too short returns early with a Nak and emits nothing. Slots connected directly have therefore
// run before the Ack is sent, so a slow one delays the answer to the pump.
bool PumpObject::UpdateHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    switch (message.attribute) {
    case Faults: {
        // A word of 32 bits, not the single fault type that RequestSetPumpFault sends.
        std::uint32_t faults = 0;
        if (!reader.ReadU32(faults)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        emit updateFaults(faults);
        break;
    }
    case ApplicationSpeed: {
        std::uint32_t speed = 0;
        if (!reader.ReadU32(speed))
            return SendNakInvalidMessageData(message);
        // Passed on as the raw word, unlike the answer to a Get: -100 arrives as 4294967196, and
        // the receiver must apply SignedSpeedDrpm.
        emit updateApplicationSpeed(speed);
        break;
    }
    case ApplicationOverrideActive: {
        bool active = false;
        if (!ReadBool(reader, active)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        emit updateApplicationOverrideActive(active);
        break;
    }
    case MaxApplicationSpeed: {
        std::uint32_t speed = 0;
        if (!reader.ReadU32(speed))
            return SendNakInvalidMessageData(message);
        emit updateMaxApplicationSpeed(speed);
        break;
    }
    case CoverOpen: {
        bool open = false;
        if (!ReadBool(reader, open)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        emit updateCoverStatus(open);
        break;
    }
    case DirectionAttribute: {
        std::uint8_t direction = 0;
        if (!reader.ReadU8(direction)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        // Any byte is a direction (0 forward, others reverse).
        emit updateDirection(static_cast<baltrin::Direction>(direction));
        break;
    }
    case PowerUsage: {
        float power = 0.0F;
        if (!reader.ReadFloat(power))
            return SendNakInvalidMessageData(message);
        emit updatePowerUsage(power);
        break;
    }
    case EnableState: {
        bool enabled = false;
        if (!ReadBool(reader, enabled))
            return SendNakInvalidMessageData(message);
        emit updateEnableState(enabled);
        break;
    }
    // Also reached by attributes that exist but cannot be subscribed to, such as
    // ControlInputAttribute.
    default:
        return SendNakInvalidAttribute(message);
    }
    return SendAck(message);
}

bool PumpObject::GetControlInputResponseHandler(bp::ProtocolMessage& message)
{
    std::uint8_t byte = 0;
    const bool read = message.GetReader().ReadU8(byte);
    // If the read failed, byte is still 0, which might pass for an input; that is why read is
    // tested first below.
    const auto controlInput = static_cast<baltrin::pump::ControlInput>(byte);
    // An input the table does not name is as unreadable as a missing byte.
    if (!read || !baltrin::pump::IsValidControlInput(controlInput)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getControlInputResponse(controlInput);
    return true;
}

bool PumpObject::GetApplicationSpeedResponseHandler(bp::ProtocolMessage& message)
{
    std::uint32_t speed = 0;
    if (!message.GetReader().ReadU32(speed)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // Converted here, so receivers of this signal get the sign directly: 0xFFFFFF9C is emitted as
    // -100.
    emit getApplicationSpeedResponse(SignedSpeedDrpm(speed));
    return true;
}

bool PumpObject::GetApplicationSpeedEnableResponseHandler(bp::ProtocolMessage& message)
{
    bool enable = false;
    if (!ReadBool(message.GetReader(), enable)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getApplicationSpeedEnableResponse(enable);
    return true;
}

bool PumpObject::GetApplicationOverrideActiveResponseHandler(bp::ProtocolMessage& message)
{
    bool active = false;
    if (!ReadBool(message.GetReader(), active)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getApplicationOverrideActiveResponse(active);
    return true;
}

// The maximum stays unsigned, without the sign conversion that the application speed gets.
bool PumpObject::GetMaxApplicationSpeedResponseHandler(bp::ProtocolMessage& message)
{
    std::uint32_t speed = 0;
    if (!message.GetReader().ReadU32(speed)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getMaxApplicationSpeedResponse(speed);
    return true;
}

bool PumpObject::GetEnableStateResponseHandler(bp::ProtocolMessage& message)
{
    bool enabled = false;
    if (!ReadBool(message.GetReader(), enabled)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getEnableStateResponse(enabled);
    return true;
}

// The signal reports the type the pump echoes, not the one that was requested, since the request
// is not remembered here.
bool PumpObject::SetFaultResponseHandler(bp::ProtocolMessage& message)
{
    std::uint8_t byte = 0;
    const bool read = message.GetReader().ReadU8(byte);
    const auto type = static_cast<PumpFaultType>(byte);
    // The echo must name a fault; the fault list is indexed by it.
    if (!read || !IsValidPumpFaultType(type)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit ackSetFaultResult(type);
    return true;
}

} // namespace objects
} // namespace communication
