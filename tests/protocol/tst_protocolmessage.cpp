/*
 * Checks how protocol messages are turned into bytes and back, and how the cursors that fill and
 * read their payload behave. The table-driven tests state exact wire bytes and result codes, and
 * each frame that decodes is encoded again and compared with its input. The cursor tests go
 * through GetWriter, the Write calls and CommitWriter, which sets the payload length, then
 * GetReader, which sees only that length. Many cases sit on a boundary: one byte too few against
 * exactly enough, or 1280 payload bytes against 1281. Several buffers are sized to the byte so
 * that a sanitizer can catch an overrun.
 */
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "Protocol/ProtocolMessage.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using bp::ProtocolMessage;

// Lets whole messages be cells of a test table. The table copies them on the way in and out, so
// the rows depend on the copying that copiesAreIndependent checks.
Q_DECLARE_METATYPE(ProtocolMessage)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text); // spaces are skipped
}

QByteArray filled(int count, char value)
{
    return QByteArray(count, value);
}

// Takes payloadLength bytes, not the whole array, so leftovers behind the valid part do not affect
// a comparison.
QByteArray payloadOf(const ProtocolMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.payload), message.payloadLength);
}

// Does not check the size: the caller must keep within the payload array, which holds 1280 bytes.
// The writer is bypassed, so CommitWriter is not needed.
void setPayload(ProtocolMessage& message, const QByteArray& bytes)
{
    std::memcpy(message.payload, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    message.payloadLength = static_cast<std::uint16_t>(bytes.size());
}

// Sets operation and rawOperation alike. A row that needs an operation outside the known range
// passes OperationUnknown and then puts the wire byte into rawOperation itself.
ProtocolMessage request(std::uint8_t id, std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                        std::uint8_t operation, const QByteArray& payload = {})
{
    ProtocolMessage m;
    m.id = id;
    m.type = msg::Request;
    m.object = object;
    m.instance = instance;
    m.attribute = attribute;
    m.operation = operation;
    m.rawOperation = operation;
    setPayload(m, payload);
    return m;
}

// Object, instance, attribute and operation keep their defaults, because a reply frame does not
// carry them. A decoded reply must therefore show these defaults too.
ProtocolMessage reply(std::uint8_t id, std::uint8_t type, std::uint8_t status = 0, const QByteArray& payload = {})
{
    ProtocolMessage m;
    m.id = id;
    m.type = type;
    m.status = status;
    m.rawStatus = status;
    setPayload(m, payload);
    return m;
}

// Every field the wire defines, and the valid payload bytes.
void compareMessages(const ProtocolMessage& actual, const ProtocolMessage& expected)
{
    // A failing QCOMPARE leaves this function only. The test is marked as failed, but the caller
    // carries on with its next statement. The casts to int make a failure print numbers instead of
    // characters.
    QCOMPARE(int(actual.id), int(expected.id));
    QCOMPARE(int(actual.type), int(expected.type));
    QCOMPARE(int(actual.object), int(expected.object));
    QCOMPARE(int(actual.instance), int(expected.instance));
    QCOMPARE(int(actual.attribute), int(expected.attribute));
    QCOMPARE(int(actual.operation), int(expected.operation));
    QCOMPARE(int(actual.rawOperation), int(expected.rawOperation));
    QCOMPARE(int(actual.status), int(expected.status));
    QCOMPARE(int(actual.rawStatus), int(expected.rawStatus));
    QCOMPARE(payloadOf(actual), payloadOf(expected));
}

} // namespace

// The first group of slots covers whole messages, the second the payload cursors and the text
// helpers. A slot ending in _data supplies the rows for the one named without it.
class TestProtocolMessage : public QObject {
    Q_OBJECT

private slots:
    void serialize_data();
    void serialize();
    void deserialize_data();
    void deserialize();
    void setAckAndSetNakKeepTheRequestHeader();
    void copiesAreIndependent();

    void writerAndReaderRoundTripLittleEndian();
    void cursorsAreAllOrNothing();
    void cursorsWithoutBufferRefuseEverything();
    void readerStopsAtPayloadLength();
    void readString_data();
    void readString();
    void writeString_data();
    void writeString();
    void boundedStringLength_data();
    void boundedStringLength();
    void nameTables();
};

void TestProtocolMessage::serialize_data()
{
    QTest::addColumn<ProtocolMessage>("message");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");

    // The type stays at its default, which is not one of the four wire types, so Serialize has
    // nothing it could encode.
    ProtocolMessage unset;
    unset.id = 5;
    // The decoded value says only that the status is not known. The byte itself, 14, is kept in
    // rawStatus, and Serialize sends that one.
    ProtocolMessage unknownStatus = reply(4, msg::NakStatus, msg::StatusUnknown);
    unknownStatus.rawStatus = 14;
    ProtocolMessage unknownOperation = request(2, bp::ProtocolObjectId::Pump, 1, 3, bp::OperationUnknown);
    unknownOperation.rawOperation = 200;
    ProtocolMessage tooLong = request(1, 0, 0, 1, bp::Get);
    tooLong.payloadLength = bp::kMaxPayloadLength + 1;
    const ProtocolMessage withPayload = request(1, bp::ProtocolObjectId::Pump, 1, 3, bp::Set, hex("AA BB"));
    // 1280 is the largest payload. As a length field it is 0x0500, sent low byte first as 00 05.
    const ProtocolMessage largest = request(3, bp::ProtocolObjectId::Network, 1, 2, bp::Set, filled(1280, '\x5A'));

    QTest::newRow("unset type writes nothing") << unset << 16 << 2 << QByteArray();
    // With no room at all the result is 1 instead of 2, so the check for space comes before the
    // check of the type.
    QTest::newRow("unset type, no room") << unset << 0 << 1 << QByteArray();
    // An empty payload has no length field: the frame ends after the status, or after the
    // operation in a request.
    QTest::newRow("ack success") << reply(9, msg::AckStatus, msg::Success) << 16 << 0 << hex("09 01 00");
    QTest::newRow("request get") << request(5, bp::ProtocolObjectId::Protocol, 0, 1, bp::Get) << 16 << 0 << hex("05 00 00 00 01 00");
    QTest::newRow("request one-byte payload")
        << request(1, bp::ProtocolObjectId::Pump, 1, 3, bp::Set, hex("AA")) << 16 << 0 << hex("01 00 02 01 03 02 01 00 AA");
    QTest::newRow("nak") << reply(3, msg::Nak) << 16 << 0 << hex("03 02");
    // A plain Nak has no status byte, so the length follows directly after the type.
    QTest::newRow("nak with payload") << reply(3, msg::Nak, 0, hex("11 22")) << 16 << 0 << hex("03 02 02 00 11 22");
    QTest::newRow("nakstatus") << reply(6, msg::NakStatus, msg::InvalidAttribute) << 16 << 0 << hex("06 03 04");
    QTest::newRow("unknown status sends raw byte") << unknownStatus << 16 << 0 << hex("04 03 0E");
    QTest::newRow("unknown operation sends raw byte") << unknownOperation << 16 << 0 << hex("02 00 02 01 03 C8");
    // 2048 bytes would hold even this message, so result 4 is about the payload limit and not
    // about the room.
    QTest::newRow("payload length above 1280") << tooLong << 2048 << 4 << QByteArray();
    // A request header takes six bytes: id, type, object, instance, attribute and operation.
    QTest::newRow("header does not fit") << request(5, 0, 0, 1, bp::Get) << 5 << 1 << QByteArray();
    // The frame needs 6 header bytes, 2 for the length and 2 of payload, 10 in all. Nine must fail
    // and ten must do.
    QTest::newRow("payload does not fit") << withPayload << 9 << 1 << QByteArray();
    QTest::newRow("payload fits exactly") << withPayload << 10 << 0 << hex("01 00 02 01 03 02 02 00 AA BB");
    // 6 + 2 + 1280 = 1288 bytes, the largest frame.
    QTest::newRow("largest message")
        << largest << 1288 << 0 << hex("03 00 06 01 02 02 00 05") + filled(1280, '\x5A');
    QTest::newRow("largest message, one byte short") << largest << 1287 << 1 << QByteArray();
}

void TestProtocolMessage::serialize()
{
    QFETCH(ProtocolMessage, message);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);

    // Exactly sized, so that a write past the capacity shows under ASan.
    std::vector<std::uint8_t> output(static_cast<std::size_t>(capacity), 0xEE);
    // A value Serialize would not produce here, so the check for 0 after a failure shows that it
    // was really written.
    std::size_t written = 99;
    QCOMPARE(message.Serialize(output.data(), written, output.size()), result);
    if (result != ProtocolMessage::SerializeOk) {
        QCOMPARE(written, std::size_t(0));
        // Only the unset type is held to leaving the buffer untouched. For the other failures just
        // the written count is checked, so a caller must go by that and ignore the buffer.
        if (result == ProtocolMessage::SerializeTypeUnset) {
            QVERIFY(std::all_of(output.begin(), output.end(), [](std::uint8_t b) { return b == 0xEE; }));
        }
        return;
    }
    // Compares the written bytes only. The rest of the buffer may still hold the 0xEE filling.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(output.data()), static_cast<int>(written)), bytes);
}

void TestProtocolMessage::deserialize_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("result");
    QTest::addColumn<ProtocolMessage>("expected");

    // A placeholder for the failing rows. The test does not compare the message when decoding
    // fails.
    ProtocolMessage failed;
    ProtocolMessage unknownStatus = reply(7, msg::AckStatus, msg::StatusUnknown);
    unknownStatus.rawStatus = 14;
    ProtocolMessage unknownOperation = request(5, bp::ProtocolObjectId::Pump, 1, 3, bp::OperationUnknown);
    unknownOperation.rawOperation = 200;

    QTest::newRow("empty") << QByteArray() << 1 << failed;
    QTest::newRow("id only") << hex("07") << 1 << failed;
    // The type is judged before the frame is checked for completeness: with nothing after it, type
    // 5 still gives 2 and not 1.
    QTest::newRow("type above 3") << hex("07 05") << 2 << failed;
    QTest::newRow("type FF") << hex("07 FF 00") << 2 << failed;
    QTest::newRow("ack without status") << hex("07 01") << 1 << failed;
    QTest::newRow("nakstatus without status") << hex("07 03") << 1 << failed;
    QTest::newRow("request cut in header") << hex("05 00 00 00 01") << 1 << failed;
    // After id and type a single byte is left, which is too short for the two-byte length field.
    QTest::newRow("payload length cut") << hex("07 02 01") << 1 << failed;
    // The length must match the number of remaining bytes exactly. Too few and too many are both
    // refused with 4.
    QTest::newRow("length 2, one byte follows") << hex("07 02 02 00 AA") << 4 << failed;
    QTest::newRow("length 1, two bytes follow") << hex("07 02 01 00 AA BB") << 4 << failed;
    // 01 05 is 1281. When that many bytes really follow, the limit is what fails and the result is
    // 3. In the next row only 1280 follow and the result is 4, so the match is tested before the
    // limit.
    QTest::newRow("length 1281, 1281 bytes follow") << hex("07 02 01 05") + filled(1281, 'x') << 3 << failed;
    QTest::newRow("length 1281, 1280 bytes follow") << hex("07 02 01 05") + filled(1280, 'x') << 4 << failed;
    QTest::newRow("length FFFF, one byte follows") << hex("07 02 FF FF 00") << 4 << failed;

    QTest::newRow("ack") << hex("09 01 00") << 0 << reply(9, msg::AckStatus, msg::Success);
    QTest::newRow("last known status") << hex("07 03 0D") << 0 << reply(7, msg::NakStatus, 13);
    // 0x0D is the highest known status, so 0x0E decodes to StatusUnknown with the byte kept in
    // rawStatus. Operations work likewise: 0x0C is known, 0xC8 is not.
    QTest::newRow("unknown status") << hex("07 01 0E") << 0 << unknownStatus;
    QTest::newRow("nak") << hex("07 02") << 0 << reply(7, msg::Nak);
    QTest::newRow("request get") << hex("05 00 00 00 01 00") << 0 << request(5, 0, 0, 1, bp::Get);
    QTest::newRow("last known operation") << hex("05 00 02 01 03 0C") << 0 << request(5, 2, 1, 3, bp::Stop);
    QTest::newRow("unknown operation") << hex("05 00 02 01 03 C8") << 0 << unknownOperation;
    // An explicit length of zero is accepted and gives the same message as leaving the field out.
    QTest::newRow("zero length, nothing after") << hex("07 02 00 00") << 0 << reply(7, msg::Nak);
    QTest::newRow("request with payload")
        << hex("01 00 02 01 03 02 01 00 AA") << 0 << request(1, 2, 1, 3, bp::Set, hex("AA"));
    // The payload starts with a zero byte, which must count as data.
    QTest::newRow("ack with payload") << hex("08 01 00 02 00 00 11") << 0 << reply(8, msg::AckStatus, 0, hex("00 11"));
    QTest::newRow("largest payload")
        << hex("03 00 06 01 02 02 00 05") + filled(1280, 'z') << 0 << request(3, 6, 1, 2, bp::Set, filled(1280, 'z'));
}

void TestProtocolMessage::deserialize()
{
    QFETCH(QByteArray, input);
    QFETCH(int, result);
    QFETCH(ProtocolMessage, expected);

    // Whatever the message held before must not show through.
    ProtocolMessage message = request(0x77, 0x77, 0x77, 0x77, 0x77, filled(10, 'q'));
    // The message is filled with 0x77 before decoding, so a reply row, where the frame sets no
    // object or attribute, fails if Deserialize does not reset those fields.
    message.status = message.rawStatus = 0x77;
    // A copy of exactly the input size, so reading beyond the frame leaves the allocation. For the
    // empty row data() may be null, and Deserialize must cope with a null pointer and length 0.
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    QCOMPARE(message.Deserialize(bytes.data(), bytes.size()), result);
    // A rejected type leaves 0xFF in the message, so what it held before cannot pass for a valid
    // type.
    if (result == ProtocolMessage::DeserializeBadType) {
        QCOMPARE(int(message.type), 0xFF);
    }
    if (result == ProtocolMessage::DeserializeOk) {
        compareMessages(message, expected);
        // And what was read is what goes out again, unless the length field was redundant.
        std::uint8_t output[bp::kMaxMessageLength];
        std::size_t written = 0;
        QCOMPARE(message.Serialize(output, written, sizeof output), 0);
        // Serialize omits the length of an empty payload, so 07 02 00 00 goes out again as 07 02.
        if (input != hex("07 02 00 00")) {
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(output), static_cast<int>(written)), input);
        }
    }
}

void TestProtocolMessage::setAckAndSetNakKeepTheRequestHeader()
{
    // The payload is there to show that both calls drop it: the expected messages are built
    // without one.
    const ProtocolMessage received = request(12, bp::ProtocolObjectId::Motor, 1, 4, bp::Update, hex("01 02 03"));

    ProtocolMessage ack = received;
    ack.SetAck();
    ProtocolMessage expectedAck = request(12, bp::ProtocolObjectId::Motor, 1, 4, bp::Update);
    // The address, attribute and operation stay as received. Only type, status and payload change.
    expectedAck.type = msg::AckStatus;
    compareMessages(ack, expectedAck);

    ProtocolMessage nak = received;
    nak.SetNak(msg::InvalidMessageData);
    ProtocolMessage expectedNak = expectedAck;
    expectedNak.type = msg::NakStatus;
    expectedNak.status = expectedNak.rawStatus = msg::InvalidMessageData;
    compareMessages(nak, expectedNak);

    std::uint8_t output[16];
    std::size_t written = 0;
    QCOMPARE(ack.Serialize(output, written, sizeof output), 0);
    // The kept address does not reach the wire. A reply is just id 12, the type and the status.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(output), static_cast<int>(written)), hex("0C 01 00"));
    QCOMPARE(nak.Serialize(output, written, sizeof output), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(output), static_cast<int>(written)), hex("0C 03 08"));
}

void TestProtocolMessage::copiesAreIndependent()
{
    ProtocolMessage original = request(1, bp::ProtocolObjectId::Pump, 1, 2, bp::Set);
    // Moves the writer's cursor to 2 while payloadLength stays 0 until CommitWriter is called.
    original.GetWriter().WriteU16(0xBEEF); // written, not yet committed

    // The copy commits the original's cursor position into its own payload.
    ProtocolMessage copy(original);
    copy.CommitWriter();
    QCOMPARE(payloadOf(copy), hex("EF BE"));
    QCOMPARE(int(original.payloadLength), 0);

    ProtocolMessage assigned;
    assigned = copy;
    // GetWriter starts again at the beginning of the payload. The result is therefore the single
    // byte 11 and not EF BE 11, and copy must not change with it.
    assigned.GetWriter().WriteU8(0x11);
    assigned.CommitWriter();
    QCOMPARE(payloadOf(assigned), hex("11"));
    QCOMPARE(payloadOf(copy), hex("EF BE"));

    {
        ProtocolMessage temporary(copy);
        copy = temporary; // temporary dies next; copy must not point into it
    }
    std::uint16_t value = 0;
    // If the assignment had taken over a pointer to the temporary's payload, this read would go
    // into memory that is no longer alive.
    QVERIFY(copy.GetReader().ReadU16(value));
    QCOMPARE(value, std::uint16_t(0xBEEF));

    // Assigning a message to itself must keep payload and length. The reference spares the
    // compiler warning that copy = copy would draw.
    ProtocolMessage& self = copy;
    copy = self;
    QCOMPARE(payloadOf(copy), hex("EF BE"));
}

// Writes one value of each kind, commits, compares the bytes and reads them back in the same
// order. The payload holds no type marks, so reader and writer must agree on the order.
void TestProtocolMessage::writerAndReaderRoundTripLittleEndian()
{
    ProtocolMessage m;
    auto& w = m.GetWriter();
    QVERIFY(w.WriteU8(0x01));
    QVERIFY(w.WriteByte(0x02));
    QVERIFY(w.WriteU16(0x1234));
    QVERIFY(w.WriteU32(0x12345678));
    QVERIFY(w.WriteFloat(-2.5f));
    QVERIFY(w.WriteBytes("xy", 2));
    // A null source is refused even for zero bytes, while a valid pointer with zero bytes succeeds
    // and adds nothing.
    QVERIFY(w.WriteBytes(nullptr, 0) == false);
    QVERIFY(w.WriteBytes("", 0));
    QVERIFY(w.WriteString("ok"));
    m.CommitWriter();
    // 17 bytes: 1 + 1 + 2 + 4 + 4 + 2 + 3. The float -2.5 is 0xC0200000, hence 00 00 20 C0, and
    // the string brings its closing zero while the raw bytes xy do not.
    QCOMPARE(payloadOf(m), hex("01 02 34 12 78 56 34 12 00 00 20 C0 78 79 6F 6B 00"));

    auto& r = m.GetReader();
    std::uint8_t a = 0, b = 0;
    std::uint16_t c = 0;
    std::uint32_t d = 0;
    float e = 0;
    char f[2] = {};
    // Exactly large enough for the two letters and the closing zero. The length reported by
    // ReadString leaves the zero out.
    char g[3] = {};
    std::size_t length = 99;
    // && evaluates from left to right and stops at the first failure, so the reads happen in the
    // order the values were written.
    QVERIFY(r.ReadU8(a) && r.ReadU8(b) && r.ReadU16(c) && r.ReadU32(d) && r.ReadFloat(e));
    QVERIFY(r.ReadBytes(f, 2) && r.ReadString(g, length, sizeof g));
    QCOMPARE(int(a), 1);
    QCOMPARE(int(b), 2);
    QCOMPARE(c, std::uint16_t(0x1234));
    QCOMPARE(d, std::uint32_t(0x12345678));
    QCOMPARE(e, -2.5f);
    QCOMPARE(QByteArray(f, 2), QByteArray("xy"));
    QCOMPARE(QByteArray(g), QByteArray("ok"));
    QCOMPARE(length, std::size_t(2));
    QCOMPARE(r.Remaining(), std::size_t(0));
    QVERIFY(!r.ReadU8(a));
}

void TestProtocolMessage::cursorsAreAllOrNothing()
{
    // Each operation with its size, tried with one byte too few and with exactly enough.
    struct WriteCase {
        const char* name;
        // The bytes the operation needs. For WriteString this includes the closing zero, so "ab"
        // needs 3.
        std::size_t size;
        std::function<bool(bp::ProtocolMessageWriter&)> op;
    };
    const WriteCase writes[] = {
        {"WriteU8", 1, [](auto& w) { return w.WriteU8(0xA1); }},
        {"WriteByte", 1, [](auto& w) { return w.WriteByte(0xA1); }},
        {"WriteU16", 2, [](auto& w) { return w.WriteU16(0xA1A2); }},
        {"WriteU32", 4, [](auto& w) { return w.WriteU32(0xA1A2A3A4); }},
        {"WriteFloat", 4, [](auto& w) { return w.WriteFloat(1.5f); }},
        {"WriteBytes", 3, [](auto& w) { return w.WriteBytes("abc", 3); }},
        {"WriteString", 3, [](auto& w) { return w.WriteString("ab"); }},
    };
    for (const WriteCase& c : writes) {
        for (std::size_t room : {c.size - 1, c.size}) {
            // WriteU32, for example, is tried with storage of 4 and of 5 bytes. One is taken by
            // the WriteU8 below, which leaves 3 and then 4.
            std::vector<std::uint8_t> storage(room + 1, 0); // the first byte is already used
            bp::ProtocolMessageWriter w(storage.data(), storage.size());
            QVERIFY(w.WriteU8(0));
            const bool ok = c.op(w);
            QVERIFY2(ok == (room == c.size), c.name);
            // On failure the cursor stays at 1, behind the byte already used, so the caller can go
            // on with something shorter.
            QCOMPARE(w.Position(), ok ? storage.size() : std::size_t(1));
            if (!ok) {
                // A write that does not fit may not leave a part of its bytes behind either.
                QVERIFY2(std::all_of(storage.begin(), storage.end(), [](std::uint8_t v) { return v == 0; }), c.name);
            }
        }
    }

    struct ReadCase {
        const char* name;
        std::size_t size;
        std::function<bool(bp::ProtocolMessageReader&)> op;
    };
    const ReadCase reads[] = {
        {"ReadU8", 1, [](auto& r) { std::uint8_t v; return r.ReadU8(v); }},
        {"ReadU16", 2, [](auto& r) { std::uint16_t v; return r.ReadU16(v); }},
        {"ReadU32", 4, [](auto& r) { std::uint32_t v; return r.ReadU32(v); }},
        {"ReadFloat", 4, [](auto& r) { float v; return r.ReadFloat(v); }},
        {"ReadBytes", 3, [](auto& r) { char v[3]; return r.ReadBytes(v, 3); }},
    };
    for (const ReadCase& c : reads) {
        for (std::size_t room : {c.size - 1, c.size}) {
            std::vector<std::uint8_t> storage(room + 1, 0x41);
            bp::ProtocolMessageReader r(storage.data(), storage.size());
            std::uint8_t first = 0;
            QVERIFY(r.ReadU8(first));
            const bool ok = c.op(r);
            QVERIFY2(ok == (room == c.size), c.name);
            QCOMPARE(r.Position(), ok ? storage.size() : std::size_t(1));
            // Remaining must be unchanged after a failed read, so no bytes are lost to the next
            // one.
            QCOMPARE(r.Remaining(), ok ? std::size_t(0) : room);
        }
    }
    char destination[4];
    std::uint8_t source[4] = {1, 2, 3, 4};
    bp::ProtocolMessageReader r(source, sizeof source);
    QVERIFY(!r.ReadBytes(nullptr, 1));
    // Five bytes are asked for and four are there. Nothing may be copied, and the destination
    // could not hold it.
    QVERIFY(!r.ReadBytes(destination, 5));
    QCOMPARE(r.Position(), std::size_t(0));
}

void TestProtocolMessage::cursorsWithoutBufferRefuseEverything()
{
    // A null buffer counts as empty even when a size of 8 is claimed. Trusting the size would make
    // the first access go through the null pointer.
    for (std::size_t end : {std::size_t(0), std::size_t(8)}) {
        bp::ProtocolMessageReader r(nullptr, end);
        bp::ProtocolMessageWriter w(nullptr, end);
        std::uint8_t u8 = 0;
        std::uint16_t u16 = 0;
        std::uint32_t u32 = 0;
        float f = 0;
        char text[8];
        std::size_t length = 0;
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(w.Remaining(), std::size_t(0));
        QVERIFY(!r.ReadU8(u8) && !r.ReadU16(u16) && !r.ReadU32(u32) && !r.ReadFloat(f));
        QVERIFY(!r.ReadBytes(text, 1) && !r.ReadString(text, length, sizeof text));
        QVERIFY(!w.WriteU8(1) && !w.WriteByte(1) && !w.WriteU16(1) && !w.WriteU32(1) && !w.WriteFloat(1));
        QVERIFY(!w.WriteBytes("a", 1) && !w.WriteString(""));
    }
}

void TestProtocolMessage::readerStopsAtPayloadLength()
{
    ProtocolMessage m;
    std::memset(m.payload, 0x7F, sizeof m.payload);
    // The bytes are 7F 7F 7F 00 and so on, with three of them valid. ReadU32 would need the
    // fourth, and ReadString would find its zero only there.
    m.payload[3] = 0;
    m.payloadLength = 3;
    std::uint32_t u32 = 0;
    char text[8];
    std::size_t length = 0;
    QVERIFY(!m.GetReader().ReadU32(u32));
    QVERIFY(!m.GetReader().ReadString(text, length, sizeof text)); // the zero lies past the end

    m.payloadLength = 0xFFFF; // set by hand beyond the storage
    // The reader limits itself to the 1280 bytes of storage, whatever payloadLength says.
    QCOMPARE(m.GetReader().Remaining(), std::size_t(bp::kMaxPayloadLength));
}

void TestProtocolMessage::readString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("text");

    // The size is given because a QByteArray made from the literal alone would end before the
    // zero. Capacity counts the closing zero: AB needs 3.
    QTest::newRow("AB, capacity 2") << QByteArray("AB\0", 3) << 2 << false << QByteArray();
    QTest::newRow("AB, capacity 3") << QByteArray("AB\0", 3) << 3 << true << QByteArray("AB");
    QTest::newRow("empty text") << QByteArray("\0", 1) << 1 << true << QByteArray();
    QTest::newRow("empty text, capacity 0") << QByteArray("\0", 1) << 0 << false << QByteArray();
    QTest::newRow("no zero") << QByteArray("AB") << 8 << false << QByteArray();
    QTest::newRow("nothing left") << QByteArray() << 8 << false << QByteArray();
    // Reading stops at the first zero, leaving CD for the next call.
    QTest::newRow("first of two") << QByteArray("AB\0CD\0", 6) << 8 << true << QByteArray("AB");
}

void TestProtocolMessage::readString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, capacity);
    QFETCH(bool, ok);
    QFETCH(QByteArray, text);

    const std::vector<std::uint8_t> storage(bytes.begin(), bytes.end());
    bp::ProtocolMessageReader r(storage.data(), storage.size());
    // One byte more than the capacity passed on. The last # must survive a failed read.
    std::vector<char> destination(static_cast<std::size_t>(capacity) + 1, '#');
    std::size_t length = 99;
    QCOMPARE(r.ReadString(destination.data(), length, static_cast<std::size_t>(capacity)), ok);
    if (!ok) {
        // A failed read changes neither the position nor the caller's length.
        QCOMPARE(r.Position(), std::size_t(0));
        QCOMPARE(length, std::size_t(99));
        QCOMPARE(destination.back(), '#');
        return;
    }
    QCOMPARE(length, std::size_t(text.size()));
    // The closing zero is consumed as well, so the next read starts at the value behind it.
    QCOMPARE(r.Position(), length + 1);
    QCOMPARE(QByteArray(destination.data(), static_cast<int>(length) + 1), text + QByteArray(1, '\0'));

    std::size_t unused = 0;
    // In the row with two strings CD is still waiting and would fit, so there the null destination
    // alone explains the refusal.
    QVERIFY(!r.ReadString(nullptr, unused, 8));
}

void TestProtocolMessage::writeString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("ok");

    QTest::newRow("five characters, five left") << QByteArray("ABCDE") << 5 << false;
    QTest::newRow("five characters, six left") << QByteArray("ABCDE") << 6 << true;
    QTest::newRow("empty text, nothing left") << QByteArray() << 0 << false;
    QTest::newRow("empty text, one left") << QByteArray() << 1 << true;
    // 2000 characters exceed even an unused payload, while 1279 plus the closing zero fill its
    // 1280 bytes exactly.
    QTest::newRow("longer than the whole payload") << filled(2000, 'L') << 1280 << false;
    QTest::newRow("fills the whole payload") << filled(1279, 'L') << 1280 << true;
}

void TestProtocolMessage::writeString()
{
    QFETCH(QByteArray, text);
    QFETCH(int, room);
    QFETCH(bool, ok);

    ProtocolMessage m;
    auto& w = m.GetWriter();
    // Uses up the payload until room bytes are left: for 5 the vector has 1276 bytes and 1275 are
    // written. The extra byte keeps the vector from being empty when room is 1280, since its
    // data() might then be null and WriteBytes refuses null.
    const std::vector<std::uint8_t> used(bp::kMaxPayloadLength + 1 - static_cast<std::size_t>(room), 0x2E);
    QVERIFY(w.WriteBytes(used.data(), used.size() - 1));
    const std::size_t before = w.Position();
    QCOMPARE(w.WriteString(text.constData()), ok);
    // Success moves the cursor by the text and its closing zero, for ABCDE by 6. Failure does not
    // move it.
    QCOMPARE(w.Position(), before + (ok ? static_cast<std::size_t>(text.size()) + 1 : 0));
    QVERIFY(!w.WriteString(nullptr));
}

void TestProtocolMessage::boundedStringLength_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("length");

    QTest::newRow("shorter than maximum") << QByteArray("abc") << 10 << 3;
    QTest::newRow("stops at maximum") << QByteArray("abcdef") << 4 << 4;
    QTest::newRow("maximum 0") << QByteArray("abc") << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 5 << 0;
}

void TestProtocolMessage::boundedStringLength()
{
    QFETCH(QByteArray, text);
    QFETCH(int, maximum);
    QFETCH(int, length);

    // Without a terminator inside the maximum, nothing past it may be read (ASan).
    std::vector<char> exact(text.begin(), text.end());
    // A terminator is added only where the scan is allowed to reach it: abc with maximum 10 gets
    // one, abcdef with maximum 4 does not.
    if (static_cast<int>(exact.size()) < maximum) {
        exact.push_back('\0');
    }
    QCOMPARE(bp::BoundedStringLength(exact.data(), static_cast<std::size_t>(maximum)), std::size_t(length));
    // A null pointer counts as a text of length 0.
    QCOMPARE(bp::BoundedStringLength(nullptr, 10), std::size_t(0));
}

void TestProtocolMessage::nameTables()
{
    // Joins the first count names in index order. The index is the value used on the wire, so a
    // swapped, missing or renamed entry shows up as a different line.
    auto names = [](const char* (*lookup)(std::uint8_t), int count) {
        QStringList list;
        for (int i = 0; i < count; ++i) {
            list << QString::fromLatin1(lookup(static_cast<std::uint8_t>(i)));
        }
        return list.join(' ');
    };
    QCOMPARE(names(bp::TypeName, 4), QString("Request AckStatus Nak NakStatus"));
    QCOMPARE(names(bp::OperationName, 13),
             QString("Get GetAll Set SetAll SetDef Reset Sub Unsub Update Ack Verify Start Stop"));
    QCOMPARE(names(bp::StatusName, 14),
             QString("Success Failed InvalidObject InvalidInstance InvalidAttribute InvalidOperation "
                     "InvalidMessage InvalidMessageId InvalidMessageData NakReceived RequestAckTimeout "
                     "MaxSubscriptionsExceeded NoSubscription InvalidSubscribeRequest"));
    // The short names use the same indices as the full ones, so both tables have to grow together.
    QCOMPARE(names(bp::StatusShortName, 14),
             QString("Success Failed InvObj InvInst InvAtt InvOp InvMsg InvMsgId InvMsgData NakRecv "
                     "ReqAckTimeOut MaxSubsExcd NoSub InvSubReq"));
    QCOMPARE(names(bp::ObjectName, 9), QString("Protocol Device Pump Motor AnalogIn SpeedComm Network Logger BusV"));

    QCOMPARE(QString(bp::OperationName(13)), QString()); // the empty fourteenth entry
    // Past the end of a table the lookups return null instead of a text, so a caller that prints a
    // name has to handle null.
    QVERIFY(bp::TypeName(4) == nullptr);
    QVERIFY(bp::TypeName(0xFF) == nullptr);
    QVERIFY(bp::OperationName(14) == nullptr);
    QVERIFY(bp::OperationName(bp::OperationUnknown) == nullptr);
    QVERIFY(bp::StatusName(14) == nullptr);
    QVERIFY(bp::StatusShortName(msg::StatusUnknown) == nullptr);
    QVERIFY(bp::ObjectName(9) == nullptr);
}

// Generates a main that runs the tests without creating an application object. The moc output is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestProtocolMessage)
#include "tst_protocolmessage.moc"
