/*
 * Turns protocol messages into their byte form and back, and maps numeric codes to names.
 * Serialize and Deserialize run on the same bounded cursors that GetReader and GetWriter hand out
 * for the payload, so numbers have one byte order throughout, low byte first. Writing a payload
 * takes GetWriter, the writes, then CommitWriter, because the writes alone leave payloadLength as
 * it was. Each message holds its own payload with both cursors pointing into it, so a copy has to
 * rebind them.
 */
#include "ProtocolMessage.h"

#include <cstring>

namespace baltrin {
namespace protocol {

const char* const kTypeNames[message::TypeCount] = {
    "Request", "AckStatus", "Nak", "NakStatus",
};

// The extra entry means that 13, OperationCount itself, still finds a text, while 14 and
// OperationUnknown (128) give null.
const char* const kOperationNames[OperationCount + 1] = {
    "Get", "GetAll", "Set", "SetAll", "SetDef", "Reset", "Sub",
    "Unsub", "Update", "Ack", "Verify", "Start", "Stop", "",
};

// Must keep the order of message::Status, as the value is the index. StatusUnknown (128) lies
// outside, so its look-up gives null.
const char* const kStatusNames[message::StatusCount] = {
    "Success",
    "Failed",
    "InvalidObject",
    "InvalidInstance",
    "InvalidAttribute",
    "InvalidOperation",
    "InvalidMessage",
    "InvalidMessageId",
    "InvalidMessageData",
    "NakReceived",
    "RequestAckTimeout",
    "MaxSubscriptionsExceeded",
    "NoSubscription",
    "InvalidSubscribeRequest",
};

// Same order and length as kStatusNames; a new status needs an entry in both, or its look-up
// returns a null pointer.
const char* const kStatusShortNames[message::StatusCount] = {
    "Success", "Failed", "InvObj", "InvInst", "InvAtt", "InvOp", "InvMsg",
    "InvMsgId", "InvMsgData", "NakRecv", "ReqAckTimeOut", "MaxSubsExcd", "NoSub", "InvSubReq",
};

const char* const kObjectNames[ProtocolObjectId::ObjectCount] = {
    "Protocol", "Device", "Pump", "Motor", "AnalogIn", "SpeedComm", "Network", "Logger", "BusV",
};

namespace {

// N is deduced from the array itself, so the bound follows each table's declared size.
template <std::size_t N>
const char* Lookup(const char* const (&table)[N], std::uint8_t value)
{
    return value < N ? table[value] : nullptr;
}

} // namespace

const char* TypeName(std::uint8_t type)
{
    return Lookup(kTypeNames, type);
}

const char* OperationName(std::uint8_t operation)
{
    return Lookup(kOperationNames, operation);
}

const char* StatusName(std::uint8_t status)
{
    return Lookup(kStatusNames, status);
}

const char* StatusShortName(std::uint8_t status)
{
    return Lookup(kStatusShortNames, status);
}

const char* ObjectName(std::uint8_t object)
{
    return Lookup(kObjectNames, object);
}

std::size_t BoundedStringLength(const char* text, std::size_t maximum)
{
    if (text == nullptr) {
        return 0;
    }
    // A plain loop: the text may be shorter than maximum and must not be read past its zero.
    std::size_t length = 0;
    // The limit is tested first, so text[maximum] is never read.
    while (length < maximum && text[length] != '\0') {
        ++length;
    }
    return length;
}

// ---------------------------------------------------------------------------
// Reader

ProtocolMessageReader::ProtocolMessageReader(const std::uint8_t* buffer, std::size_t end)
    : mBuffer(buffer)
    , mEnd(end)
{
}

// A null buffer counts as empty, which makes any read of one byte or more fail whatever mEnd says.
std::size_t ProtocolMessageReader::Remaining() const
{
    if (mBuffer == nullptr || mPosition >= mEnd) {
        return 0;
    }
    return mEnd - mPosition;
}

// The cursor moves only on success, so a failed read can be followed by a shorter one from the
// same place.
const std::uint8_t* ProtocolMessageReader::Take(std::size_t count)
{
    if (Remaining() < count) {
        return nullptr;
    }
    const std::uint8_t* at = mBuffer + mPosition;
    mPosition += count;
    return at;
}

bool ProtocolMessageReader::ReadU8(std::uint8_t& value)
{
    const std::uint8_t* at = Take(1);
    if (at == nullptr) {
        return false;
    }
    value = at[0];
    return true;
}

bool ProtocolMessageReader::ReadU16(std::uint16_t& value)
{
    const std::uint8_t* at = Take(2);
    if (at == nullptr) {
        return false;
    }
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    value = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    return true;
}

bool ProtocolMessageReader::ReadU32(std::uint32_t& value)
{
    const std::uint8_t* at = Take(4);
    if (at == nullptr) {
        return false;
    }
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    value = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8)
          | (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return true;
}

bool ProtocolMessageReader::ReadFloat(float& value)
{
    static_assert(sizeof(float) == sizeof(std::uint32_t), "the wire carries 32-bit floats");
    std::uint32_t bits = 0;
    if (!ReadU32(bits)) {
        return false;
    }
    // Copies the bit pattern rather than converting the number; value keeps its old content when
    // the read fails.
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ProtocolMessageReader::ReadBytes(void* destination, std::size_t count)
{
    // Tested before Take, so that a null destination does not move the cursor.
    if (destination == nullptr || Remaining() < count) {
        return false;
    }
    const std::uint8_t* at = Take(count);
    // With a count of 0 the pointer from Take may be null, which memcpy must not be given.
    if (count != 0) {
        std::memcpy(destination, at, count);
    }
    return true;
}

bool ProtocolMessageReader::ReadString(char* destination, std::size_t& length, std::size_t capacity)
{
    const std::size_t remaining = Remaining();
    if (destination == nullptr || remaining == 0) {
        return false;
    }
    const std::uint8_t* start = mBuffer + mPosition;
    // The search stops at the end of the payload; a text without its zero there is refused and the
    // cursor stays put.
    const void* zero = std::memchr(start, 0, remaining);
    if (zero == nullptr) {
        return false;
    }
    const std::size_t textLength = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - start);
    // Leaves room for the zero: a text of 2 bytes needs a capacity of 3. A capacity of 0 refuses
    // even an empty text.
    if (textLength >= capacity) {
        return false;
    }
    std::memcpy(destination, start, textLength + 1);
    mPosition += textLength + 1;
    length = textLength;
    return true;
}

// ---------------------------------------------------------------------------
// Writer

ProtocolMessageWriter::ProtocolMessageWriter(std::uint8_t* buffer, std::size_t end)
    : mBuffer(buffer)
    , mEnd(end)
{
}

// A null buffer offers no room, so Serialize with a null output ends as SerializeOutputTooSmall.
std::size_t ProtocolMessageWriter::Remaining() const
{
    if (mBuffer == nullptr || mPosition >= mEnd) {
        return 0;
    }
    return mEnd - mPosition;
}

std::uint8_t* ProtocolMessageWriter::Take(std::size_t count)
{
    if (Remaining() < count) {
        return nullptr;
    }
    std::uint8_t* at = mBuffer + mPosition;
    mPosition += count;
    return at;
}

bool ProtocolMessageWriter::WriteU8(std::uint8_t value)
{
    std::uint8_t* at = Take(1);
    if (at == nullptr) {
        return false;
    }
    at[0] = value;
    return true;
}

bool ProtocolMessageWriter::WriteU16(std::uint16_t value)
{
    std::uint8_t* at = Take(2);
    if (at == nullptr) {
        return false;
    }
    // Low byte first, the order ReadU16 expects.
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    return true;
}

bool ProtocolMessageWriter::WriteU32(std::uint32_t value)
{
    std::uint8_t* at = Take(4);
    if (at == nullptr) {
        return false;
    }
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
    return true;
}

bool ProtocolMessageWriter::WriteFloat(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteU32(bits);
}

bool ProtocolMessageWriter::WriteBytes(const void* source, std::size_t count)
{
    if (source == nullptr || Remaining() < count) {
        return false;
    }
    std::uint8_t* at = Take(count);
    if (count != 0) {
        std::memcpy(at, source, count);
    }
    return true;
}

bool ProtocolMessageWriter::WriteString(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    const std::size_t remaining = Remaining();
    // The count is capped at the room left, so a result equal to remaining means that the zero
    // cannot fit. With 4 bytes left, "abc" is written and "abcd" is refused.
    const std::size_t length = BoundedStringLength(text, remaining);
    if (length >= remaining) {
        return false; // no room left for the zero
    }
    std::uint8_t* at = Take(length + 1);
    std::memcpy(at, text, length);
    at[length] = 0;
    return true;
}

// ---------------------------------------------------------------------------
// Message

ProtocolMessage::ProtocolMessage()
    : mReader(payload, kMaxPayloadLength)
    , mWriter(payload, kMaxPayloadLength)
{
    // The payload has no initializer of its own, and copying a message copies the whole array,
    // used or not.
    std::memset(payload, 0, sizeof payload);
}

ProtocolMessage::ProtocolMessage(const ProtocolMessage& other)
{
    *this = other;
}

ProtocolMessage& ProtocolMessage::operator=(const ProtocolMessage& other)
{
    if (this == &other) {
        return *this;
    }
    id = other.id;
    type = other.type;
    object = other.object;
    instance = other.instance;
    attribute = other.attribute;
    operation = other.operation;
    rawOperation = other.rawOperation;
    status = other.status;
    rawStatus = other.rawStatus;
    payloadLength = other.payloadLength;
    // All of the storage is copied, not just payloadLength bytes, since the writer may have put
    // down bytes that are not committed yet.
    std::memcpy(payload, other.payload, sizeof payload);

    // The cursors must never point into the other message's payload.
    mReader.mBuffer = payload;
    mReader.mEnd = other.mReader.mEnd;
    mReader.mPosition = other.mReader.mPosition;
    mWriter.mBuffer = payload;
    mWriter.mEnd = other.mWriter.mEnd;
    mWriter.mPosition = other.mWriter.mPosition;
    return *this;
}

ProtocolMessageReader& ProtocolMessage::GetReader()
{
    // A payloadLength set out of range by hand must not open reads past the storage.
    const std::size_t end = payloadLength <= kMaxPayloadLength ? payloadLength : kMaxPayloadLength;
    // There is one reader per message: another call rewinds it, also for whoever holds the earlier
    // reference.
    mReader = ProtocolMessageReader(payload, end);
    return mReader;
}

ProtocolMessageWriter& ProtocolMessage::GetWriter()
{
    // payloadLength stays as it was until CommitWriter, even while the old payload is being
    // overwritten.
    mWriter = ProtocolMessageWriter(payload, kMaxPayloadLength);
    return mWriter;
}

void ProtocolMessage::CommitWriter()
{
    // The position cannot pass kMaxPayloadLength (1280), so the cast loses nothing.
    payloadLength = static_cast<std::uint16_t>(mWriter.Position());
}

// The header depends on the type: an AckStatus with id 5 and no payload is the three bytes 5, 1,
// 0, while a Request has six header bytes. A payload adds its u16 length and its bytes, so a
// Request with 2 payload bytes takes 10. On failure the output may already hold part of the
// message, though written stays 0.
int ProtocolMessage::Serialize(std::uint8_t* output, std::size_t& written, std::size_t capacity) const
{
    written = 0;
    ProtocolMessageWriter out(output, capacity);
    // Checked before the type so that an unset message leaves the output untouched.
    if (out.Remaining() < 1) {
        return SerializeOutputTooSmall;
    }
    if (type == message::TypeUnset) {
        return SerializeTypeUnset;
    }

    bool fits = out.WriteU8(id) && out.WriteU8(type);
    if (type == message::AckStatus || type == message::NakStatus) {
        // A status that Deserialize did not know goes out again with the number it came in with,
        // not as 128.
        fits = fits && out.WriteU8(status == message::StatusUnknown ? rawStatus : status);
    } else if (type == message::Request) {
        fits = fits && out.WriteU8(object) && out.WriteU8(instance) && out.WriteU8(attribute)
            && out.WriteU8(operation == OperationUnknown ? rawOperation : operation);
    }
    if (!fits) {
        return SerializeOutputTooSmall;
    }

    // An empty payload has no length field at all; Deserialize accepts a message that ends after
    // the header.
    if (payloadLength != 0) {
        // payloadLength is a public field, so it is checked before it bounds a read from payload.
        if (payloadLength > kMaxPayloadLength) {
            return SerializePayloadTooLong;
        }
        if (!out.WriteU16(payloadLength) || !out.WriteBytes(payload, payloadLength)) {
            return SerializeOutputTooSmall;
        }
    }
    written = out.Position();
    return SerializeOk;
}

// On failure the fields read so far keep their new values, but payloadLength is still 0.
int ProtocolMessage::Deserialize(const std::uint8_t* input, std::size_t length)
{
    id = 0;
    type = message::TypeUnset;
    object = 0;
    instance = 0;
    attribute = 0;
    operation = 0;
    rawOperation = 0;
    status = 0;
    rawStatus = 0;
    payloadLength = 0;
    mReader = ProtocolMessageReader(payload, kMaxPayloadLength);
    mWriter = ProtocolMessageWriter(payload, kMaxPayloadLength);

    ProtocolMessageReader in(input, length);
    std::uint8_t wireType = 0;
    if (!in.ReadU8(id) || !in.ReadU8(wireType)) {
        return DeserializeTruncated;
    }
    // type is assigned only after this check, so a refused message stays TypeUnset.
    if (wireType >= message::TypeCount) {
        return DeserializeBadType;
    }
    type = wireType;

    if (type == message::AckStatus || type == message::NakStatus) {
        if (!in.ReadU8(rawStatus)) {
            return DeserializeTruncated;
        }
        // An unknown code, say 200, becomes StatusUnknown, and rawStatus keeps the 200.
        status = rawStatus < message::StatusCount ? rawStatus : std::uint8_t{message::StatusUnknown};
    } else if (type == message::Request) {
        if (!in.ReadU8(object) || !in.ReadU8(instance) || !in.ReadU8(attribute) || !in.ReadU8(rawOperation)) {
            return DeserializeTruncated;
        }
        operation = rawOperation < OperationCount ? rawOperation : std::uint8_t{OperationUnknown};
    }

    if (in.Remaining() == 0) {
        return DeserializeOk;
    }
    std::uint16_t wireLength = 0;
    if (!in.ReadU16(wireLength)) {
        return DeserializeTruncated;
    }
    // The length must match exactly, so both missing and trailing bytes are refused. This comes
    // before the size limit: a length of 1281 gives DeserializePayloadTooLong only if 1281 bytes
    // really follow.
    if (in.Remaining() != wireLength) {
        return DeserializeLengthMismatch;
    }
    if (wireLength > kMaxPayloadLength) {
        return DeserializePayloadTooLong;
    }
    // Cannot fail here: exactly wireLength bytes remain and they fit the storage.
    in.ReadBytes(payload, wireLength);
    payloadLength = wireLength;
    return DeserializeOk;
}

// The object, instance, attribute and operation fields keep the request's values, but Serialize
// leaves them out for this type.
void ProtocolMessage::SetAck()
{
    type = message::AckStatus;
    status = message::Success;
    rawStatus = message::Success;
    // Drops the request's payload, which would otherwise go out with the reply.
    payloadLength = 0;
}

void ProtocolMessage::SetNak(std::uint8_t nakStatus)
{
    type = message::NakStatus;
    status = nakStatus;
    // Kept equal to status, because Serialize sends rawStatus when status is StatusUnknown.
    rawStatus = nakStatus;
    payloadLength = 0;
}

} // namespace protocol
} // namespace baltrin
