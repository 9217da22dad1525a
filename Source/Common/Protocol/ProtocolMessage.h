#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace protocol {

constexpr std::uint16_t kMaxPayloadLength = 1280;
// id, type, object, instance, attribute, operation, u16 payload length, payload
constexpr std::size_t kMaxMessageLength = 6 + 2 + kMaxPayloadLength;

namespace message {

enum Type : std::uint8_t {
    Request = 0,
    AckStatus = 1,
    Nak = 2,
    NakStatus = 3,
    TypeCount = 4,
    TypeUnset = 0xFF,
};

enum Status : std::uint8_t {
    Success = 0,
    Failed = 1,
    InvalidObject = 2,
    InvalidInstance = 3,
    InvalidAttribute = 4,
    InvalidOperation = 5,
    InvalidMessage = 6,
    InvalidMessageId = 7,
    InvalidMessageData = 8,
    NakReceived = 9,
    RequestAckTimeout = 10,
    MaxSubscriptionsExceeded = 11,
    NoSubscription = 12,
    InvalidSubscribeRequest = 13,
    StatusCount = 14,
    StatusUnknown = 128,
};

} // namespace message

enum MessageOperation : std::uint8_t {
    Get = 0,
    GetAll = 1,
    Set = 2,
    SetAll = 3,
    SetDef = 4,
    Reset = 5,
    Sub = 6,
    Unsub = 7,
    Update = 8,
    Ack = 9,
    Verify = 10,
    Start = 11,
    Stop = 12,
    OperationCount = 13,
    OperationUnknown = 128,
};

// In a namespace of their own, so that the enumerators (Protocol among them) do
// not hide the engine class of the same name.
namespace object {
enum ProtocolObjectId : std::uint8_t {
    Protocol = 0,
    Device = 1,
    Pump = 2,
    Motor = 3,
    AnalogIn = 4,
    SpeedComm = 5,
    Network = 6,
    Logger = 7,
    BusV = 8,
    ObjectCount = 9,
};
} // namespace object
using object::ProtocolObjectId;

// Name tables, indexed by value. Look-ups outside a table give nullptr.
extern const char* const kTypeNames[message::TypeCount];
extern const char* const kOperationNames[OperationCount + 1]; // last entry is ""
extern const char* const kStatusNames[message::StatusCount];
extern const char* const kStatusShortNames[message::StatusCount];
extern const char* const kObjectNames[ProtocolObjectId::ObjectCount];

const char* TypeName(std::uint8_t type);
const char* OperationName(std::uint8_t operation);
const char* StatusName(std::uint8_t status);
const char* StatusShortName(std::uint8_t status);
const char* ObjectName(std::uint8_t object);

// Counts the bytes of text before its first zero, never more than maximum.
std::size_t BoundedStringLength(const char* text, std::size_t maximum);

// Read cursor over a payload. Every read is all or nothing.
class ProtocolMessageReader {
public:
    ProtocolMessageReader() = default;
    ProtocolMessageReader(const std::uint8_t* buffer, std::size_t end);

    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadFloat(float& value);
    bool ReadBytes(void* destination, std::size_t count);
    // Reads a zero-terminated text into destination (capacity includes the zero);
    // length receives the text's length without the zero.
    bool ReadString(char* destination, std::size_t& length, std::size_t capacity);
    std::size_t Remaining() const;
    std::size_t Position() const { return mPosition; }

private:
    friend class ProtocolMessage; // rebinds the cursor when a message is copied

    // Pointer to the next count bytes, or null when fewer remain.
    const std::uint8_t* Take(std::size_t count);

    const std::uint8_t* mBuffer = nullptr;
    std::size_t mEnd = 0;
    std::size_t mPosition = 0;
};

// Write cursor over payload storage. Every write is all or nothing.
class ProtocolMessageWriter {
public:
    ProtocolMessageWriter() = default;
    ProtocolMessageWriter(std::uint8_t* buffer, std::size_t end);

    bool WriteU8(std::uint8_t value);
    bool WriteByte(std::uint8_t value) { return WriteU8(value); }
    bool WriteU16(std::uint16_t value);
    bool WriteU32(std::uint32_t value);
    bool WriteFloat(float value);
    bool WriteBytes(const void* source, std::size_t count);
    bool WriteString(const char* text);
    std::size_t Remaining() const;
    std::size_t Position() const { return mPosition; }

private:
    friend class ProtocolMessage; // rebinds the cursor when a message is copied

    // Pointer to room for the next count bytes, or null when less remains.
    std::uint8_t* Take(std::size_t count);

    std::uint8_t* mBuffer = nullptr;
    std::size_t mEnd = 0;
    std::size_t mPosition = 0;
};

// One protocol message, held by value; nothing is allocated.
class ProtocolMessage {
public:
    enum SerializeResult : int {
        SerializeOk = 0,
        SerializeOutputTooSmall = 1,
        SerializeTypeUnset = 2,
        SerializePayloadTooLong = 4,
    };
    enum DeserializeResult : int {
        DeserializeOk = 0,
        DeserializeTruncated = 1,
        DeserializeBadType = 2,
        DeserializePayloadTooLong = 3,
        DeserializeLengthMismatch = 4,
    };

    ProtocolMessage();
    // A copy gets the same cursor positions, over its own payload.
    ProtocolMessage(const ProtocolMessage& other);
    ProtocolMessage& operator=(const ProtocolMessage& other);

    std::uint8_t id = 0;
    std::uint8_t type = message::TypeUnset;
    std::uint8_t object = 0;
    std::uint8_t instance = 0;
    std::uint8_t attribute = 0;
    std::uint8_t operation = 0;
    std::uint8_t rawOperation = 0;
    std::uint8_t status = 0;
    std::uint8_t rawStatus = 0;
    std::uint16_t payloadLength = 0;
    std::uint8_t payload[kMaxPayloadLength];

    // Reader over the valid payload, from its start.
    ProtocolMessageReader& GetReader();
    // Writer over the whole payload storage, from its start.
    ProtocolMessageWriter& GetWriter();
    // Makes the writer's position the payload length.
    void CommitWriter();

    // Writes the wire form into output; written is 0 unless the result is SerializeOk.
    // An unset type writes nothing at all.
    int Serialize(std::uint8_t* output, std::size_t& written, std::size_t capacity) const;
    // Reads the wire form. The header fields and payloadLength are reset first, so
    // the result never depends on what the message held before; payload bytes past
    // the new payloadLength are left as they were.
    int Deserialize(const std::uint8_t* input, std::size_t length);

    void SetAck();
    void SetNak(std::uint8_t status);

private:
    ProtocolMessageReader mReader;
    ProtocolMessageWriter mWriter;
};

} // namespace protocol
} // namespace baltrin
