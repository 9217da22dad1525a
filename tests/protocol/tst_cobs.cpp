/*
 * Tests the COBS encoder and decoder, the ring buffer and the transport that joins them into a
 * framed byte stream. The codec is checked against hand-worked rows, random round trips and a slow
 * reference decoder, the ring against a deque. The transport tests feed bytes in with DataIn and
 * take messages out with ReadFrame, which gives a length, 0 when nothing is complete and -1 for
 * lost or broken data. A frame is the encoded message followed by 01 00, and the ring keeps one
 * zero in front of the next frame.
 */
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "Protocol/Cobs.h"
#include "Protocol/CobsTransport.h"
#include "Protocol/ProtocolMessage.h"
#include "Protocol/RingBuffer.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Default size of the ring, the scratch buffer and the read destination. A ring of 2048 holds 2047
// bytes, and the transport's leading zero takes one of them, which leaves 2046 for received data.
constexpr std::size_t kSystemSize = 2048;

Bytes hex(const char* text)
{
    // fromHex skips characters that are not hex digits, so the test rows can separate bytes with
    // spaces.
    const QByteArray bytes = QByteArray::fromHex(text);
    return Bytes(bytes.begin(), bytes.end());
}

QByteArray toQt(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

QByteArray toQt(const std::uint8_t* bytes, int length)
{
    // Takes a codec or transport result as it is: 0 and -1 both give an empty array, so callers
    // need no check of their own but must compare the result itself to tell the two apart.
    return length > 0 ? QByteArray(reinterpret_cast<const char*>(bytes), length) : QByteArray();
}

// Non-zero bytes 1, 2, ... 255, 1, ...; a zero where asked.
Bytes pattern(std::size_t length, int zeroAt = -1)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Index 254 gets 255 and index 255 starts again at 1, so a run of any length stays free of
        // zeros.
        bytes[i] = static_cast<std::uint8_t>(i % 255 + 1);
    }
    if (zeroAt >= 0) {
        bytes[static_cast<std::size_t>(zeroAt)] = 0;
    }
    return bytes;
}

QByteArray ringContent(const bp::RingBuffer& ring)
{
    QByteArray content;
    std::uint8_t byte = 0;
    // Peek fails at the first offset past the stored bytes, which ends the loop. Nothing is
    // consumed, so a test can look at the ring between two reads.
    for (std::size_t i = 0; ring.Peek(byte, i); ++i) {
        content.append(static_cast<char>(byte));
    }
    return content;
}

// A transport over its own storage.
struct Receiver {
    explicit Receiver(std::size_t ringSize = kSystemSize, std::size_t scratchSize = kSystemSize)
        : scratch(scratchSize)
        , ring(ringSize)
        , transport(scratch.data(), scratch.size(), ring.data(), ring.size())
    {
    }

    // Returns how many bytes were taken, which can be fewer than offered when the ring is full of
    // waiting frames.
    std::size_t feed(const Bytes& bytes) { return transport.DataIn(bytes.data(), bytes.size()); }

    // One ReadFrame: the message, or an empty array with the result.
    int read(QByteArray& message, std::size_t capacity = kSystemSize)
    {
        // The destination has exactly the requested capacity, which lets a test provoke the error
        // for a message that is too long.
        Bytes destination(capacity);
        const int result = transport.ReadFrame(destination.data(), destination.size());
        message = toQt(destination.data(), result);
        return result;
    }

    // The order of these members matters: they are built as declared, and the transport's
    // constructor takes pointers into both vectors, so it has to come last.
    Bytes scratch;
    Bytes ring;
    bp::CobsTransport transport;
};

Bytes frameOf(const Bytes& message)
{
    // Room for the worst case. The encoding needs at most n + n/254 + 1 bytes and the tail two
    // more, but the encoder also insists on n + 2 for itself, which with the tail makes n + 4.
    Bytes frame(message.size() + message.size() / 254 + 4);
    Receiver sender;
    const int length = sender.transport.DataOut(frame.data(), frame.size(), message.data(), message.size());
    // An empty message or a failure gives an empty frame, so callers that need a real frame must
    // pass a message of at least one byte.
    frame.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return frame;
}

// Byte-at-a-time decoder, kept as simple as possible, to check the fast one against.
int stepwiseDecode(Bytes& output, const Bytes& input)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < input.size()) {
        const std::uint8_t code = input[in++];
        // A code of n announces n - 1 bytes. Zero is tested first because 0 - 1 would turn into a
        // huge unsigned number in the comparison.
        if (code == 0 || input.size() - in < std::size_t(code - 1)) {
            return -1;
        }
        for (int i = 1; i < code; ++i) {
            if (input[in] == 0 || out == output.size()) {
                return -1;
            }
            output[out++] = input[in++];
        }
        // A code below FF stands for its bytes plus a zero, unless the input ends there. In 03 11
        // 22 02 33 the first run gives 11 22 and a zero, the second gives 33 and stops: four
        // bytes. FF means 254 bytes with no zero after them.
        if (code != 0xFF) {
            if (in == input.size()) {
                break;
            }
            if (out == output.size()) {
                return -1;
            }
            output[out++] = 0;
        }
    }
    return int(out);
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. The tests build
// their own buffers and transports, so none relies on what another left behind.
class TestCobs : public QObject {
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void runBoundaries_data();
    void runBoundaries();
    void randomRoundTrip();
    void decodeMatchesStepwiseDecoder();

    void ringEdgeCases();
    void ringMatchesAQueueAcrossWraps();

    void dataOut_data();
    void dataOut();
    void receive_data();
    void receive();
    void messageSurvivesFramingSplitAnywhere_data();
    void messageSurvivesFramingSplitAnywhere();

    void fullRingWithoutFrameIsDroppedOnRead();
    void noiseIsDroppedWhileTakingBytes();
    void refusedBytesAreReportedAfterWaitingFrames();
    void feedingAtMostFreeSpaceLosesNothing();
    void noiseNeverStallsAndReaderResynchronises();
};

void TestCobs::encode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("empty") << QByteArray() << 8 << 0 << QByteArray();
    // The code counts itself and the bytes up to the next zero: 03 covers 11 22 and replaces the
    // zero behind them, 02 covers 33 up to the end.
    QTest::newRow("11 22 00 33") << toQt(hex("11 22 00 33")) << 8 << 5 << toQt(hex("03 11 22 02 33"));
    // The first 01 stands for the zero, the second for the empty run after it. Without that second
    // code the input would decode to nothing.
    QTest::newRow("single zero") << toQt(hex("00")) << 8 << 2 << toQt(hex("01 01"));
    QTest::newRow("two zeros") << toQt(hex("00 00")) << 8 << 3 << toQt(hex("01 01 01"));
    QTest::newRow("trailing zero") << toQt(hex("11 00")) << 8 << 3 << toQt(hex("02 11 01"));
    // The result would fit into five bytes, yet the encoder demands length + 2 = 6 before it
    // starts; the next row has just that.
    QTest::newRow("capacity below length + 2") << toQt(hex("11 22 00 33")) << 5 << -1 << QByteArray();
    QTest::newRow("capacity length + 2") << toQt(hex("11 22 00 33")) << 6 << 5 << toQt(hex("03 11 22 02 33"));
    QTest::newRow("254 non-zero bytes")
        << toQt(pattern(254)) << 256 << 256 << toQt(hex("FF")) + toQt(pattern(254)) + toQt(hex("01"));
    QTest::newRow("254 non-zero bytes, final code does not fit") << toQt(pattern(254)) << 255 << -1 << QByteArray();
    // 510 bytes meet the length + 2 demand, but two full runs take 2 * 255 and the closing 01 is
    // byte 511, so the failure has to be found at the very end.
    QTest::newRow("508 non-zero bytes, final code does not fit") << toQt(pattern(508)) << 510 << -1 << QByteArray();
}

void TestCobs::encode()
{
    QFETCH(QByteArray, input);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, output);

    const Bytes in(input.begin(), input.end());
    Bytes out(static_cast<std::size_t>(capacity)); // exact size: overruns show under ASan
    const int length = bp::CobsEncode(out.data(), out.size(), in.data(), in.size());
    QCOMPARE(length, result);
    QCOMPARE(toQt(out.data(), length), output);
}

void TestCobs::decode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("empty") << QByteArray() << 8 << 0 << QByteArray();
    QTest::newRow("03 11 22 02 33") << toQt(hex("03 11 22 02 33")) << 8 << 4 << toQt(hex("11 22 00 33"));
    QTest::newRow("01 01") << toQt(hex("01 01")) << 8 << 1 << toQt(hex("00"));
    // An empty run that ends the input: no bytes, and no zero because nothing follows. Success
    // with length 0, not an error.
    QTest::newRow("01 alone") << toQt(hex("01")) << 8 << 0 << QByteArray();
    QTest::newRow("code promises more than follows") << toQt(hex("05 11 22")) << 8 << -1 << QByteArray();
    // 02 covers 05 and the next code is then 00, which is never valid, whereas the row below has
    // its zero inside a run.
    QTest::newRow("zero inside the body") << toQt(hex("02 05 00 11")) << 8 << -1 << QByteArray();
    QTest::newRow("zero among run bytes") << toQt(hex("03 11 00")) << 8 << -1 << QByteArray();
    QTest::newRow("zero code") << toQt(hex("00")) << 8 << -1 << QByteArray();
    // The closing 01 after a full run is optional for the decoder: this row and the next give the
    // same 254 bytes, and neither gains a zero.
    QTest::newRow("254-byte run without final code")
        << toQt(hex("FF")) + toQt(pattern(254)) << 254 << 254 << toQt(pattern(254));
    QTest::newRow("254-byte run with final code")
        << toQt(hex("FF")) + toQt(pattern(254)) + toQt(hex("01")) << 254 << 254 << toQt(pattern(254));
    QTest::newRow("exact capacity") << toQt(hex("03 11 22 02 33")) << 4 << 4 << toQt(hex("11 22 00 33"));
    QTest::newRow("no room for the zero") << toQt(hex("03 11 22 02 33")) << 3 << -1 << QByteArray();
    QTest::newRow("no room for run bytes") << toQt(hex("02 11")) << 0 << -1 << QByteArray();
}

void TestCobs::decode()
{
    QFETCH(QByteArray, input);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, output);

    const Bytes in(input.begin(), input.end());
    Bytes out(static_cast<std::size_t>(capacity));
    const int length = bp::CobsDecode(out.data(), out.size(), in.data(), in.size());
    QCOMPARE(length, result);
    QCOMPARE(toQt(out.data(), length), output);
}

void TestCobs::runBoundaries_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("zeroAt");
    QTest::addColumn<int>("encodedLength");

    // 253 bytes fit one run with code FE, which makes 254. One byte more fills the run to FF and
    // adds a closing code, so the length jumps to 256.
    QTest::newRow("253") << 253 << -1 << 254;
    QTest::newRow("254") << 254 << -1 << 256;
    QTest::newRow("255") << 255 << -1 << 257;
    QTest::newRow("508") << 508 << -1 << 511;
    QTest::newRow("509") << 509 << -1 << 512;
    // 1288 is five full runs of 254 and 18 bytes more: 5 * 255 + 19 = 1294.
    QTest::newRow("largest message, 1288") << 1288 << -1 << 1294;
    // Here the zero is part of the length: FE with its 253 bytes, then 01 for the empty run after
    // the zero, 255 in all.
    QTest::newRow("253 then zero") << 254 << 253 << 255;
    QTest::newRow("254 then zero") << 255 << 254 << 257;
    QTest::newRow("zero then 254") << 255 << 0 << 257;
    // FF and 254 bytes, 01 for the zero, FF and 254 bytes again, and the closing 01: 255 + 1 + 255
    // + 1 = 512.
    QTest::newRow("254, zero, 254") << 509 << 254 << 512;
}

void TestCobs::runBoundaries()
{
    QFETCH(int, length);
    QFETCH(int, zeroAt);
    QFETCH(int, encodedLength);

    const Bytes input = pattern(static_cast<std::size_t>(length), zeroAt);
    // The encoder never works with less than length + 2, whatever the result needs.
    const std::size_t capacity = std::max<std::size_t>(static_cast<std::size_t>(encodedLength), input.size() + 2);
    QVERIFY(bp::CobsEncodedCapacity(input.size()) >= capacity);

    Bytes encoded(capacity);
    QCOMPARE(bp::CobsEncode(encoded.data(), encoded.size(), input.data(), input.size()), encodedLength);
    // Cuts off the unused tail before the search for zeros. With 253 bytes the buffer has 255 and
    // the encoding 254, so the zero the vector was filled with would otherwise be found.
    encoded.resize(static_cast<std::size_t>(encodedLength));
    QVERIFY(std::find(encoded.begin(), encoded.end(), 0) == encoded.end());
    // One byte below the smallest working capacity must fail, whether the length + 2 demand or the
    // encoding itself sets that limit.
    Bytes tooSmall(capacity - 1);
    QCOMPARE(bp::CobsEncode(tooSmall.data(), tooSmall.size(), input.data(), input.size()), -1);

    Bytes decoded(input.size());
    QCOMPARE(bp::CobsDecode(decoded.data(), decoded.size(), encoded.data(), encoded.size()), length);
    QVERIFY(decoded == input);
    // One byte short of the decoded length must be an error and not a shortened message.
    QCOMPARE(bp::CobsDecode(decoded.data(), decoded.size() - 1, encoded.data(), encoded.size()), -1);
}

void TestCobs::randomRoundTrip()
{
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t length = random() % 1400;
        // At 1 the input is nothing but zeros; near 300 zeros are rare enough for runs to pass the
        // 254-byte limit.
        const unsigned zeroOdds = 1 + random() % 300; // from mostly zeros to long runs
        Bytes input(length);
        for (auto& byte : input) {
            byte = random() % zeroOdds == 0 ? 0 : static_cast<std::uint8_t>(1 + random() % 255);
        }
        Bytes encoded(bp::CobsEncodedCapacity(length));
        const int n = bp::CobsEncode(encoded.data(), encoded.size(), input.data(), input.size());
        // Only an empty input may encode to length 0; for anything else 0 is as wrong as -1.
        QVERIFY(n >= 0 && (n > 0) == (length > 0));
        encoded.resize(static_cast<std::size_t>(n));
        QVERIFY(std::find(encoded.begin(), encoded.end(), 0) == encoded.end());

        Bytes decoded(length);
        QCOMPARE(bp::CobsDecode(decoded.data(), decoded.size(), encoded.data(), encoded.size()), int(length));
        QVERIFY(decoded == input);

        // A corrupted encoding may decode or not, but never outside its buffer.
        if (n > 0) {
            // The new byte can equal the old one or be a valid code, so no exact result can be
            // expected. The buffer holds only length bytes, which makes length the upper bound.
            encoded[random() % encoded.size()] = static_cast<std::uint8_t>(random());
            Bytes out(length);
            const int result = bp::CobsDecode(out.data(), out.size(), encoded.data(), encoded.size());
            QVERIFY(result >= -1 && result <= int(length));
        }
    }
}

void TestCobs::decodeMatchesStepwiseDecoder()
{
    // Valid encodings with a few bytes changed, cut or added, and capacities
    // around the decoded length, built from the bytes that matter to the decoder.
    std::mt19937 random(4321);
    // As codes these cover the cases that the decoder treats differently: 00 is invalid, 01 an
    // empty run, FE the longest run followed by a zero, FF the full run without one.
    const std::uint8_t alphabet[] = {0x00, 0x01, 0x02, 0x03, 0x05, 0xFE, 0xFF, 0x41};
    for (int round = 0; round < 20000; ++round) {
        Bytes plain(random() % 700);
        for (auto& b : plain) {
            b = random() % 8 == 0 ? 0 : static_cast<std::uint8_t>(1 + random() % 255);
        }
        Bytes input(bp::CobsEncodedCapacity(plain.size()));
        // The encoder runs while the buffer still has its full size, and only then is the buffer
        // cut. The max keeps a -1 from becoming a gigantic size.
        input.resize(static_cast<std::size_t>(
            std::max(0, bp::CobsEncode(input.data(), input.size(), plain.data(), plain.size()))));
        // A cut can leave nothing, and the remaining changes would then compute a remainder by
        // zero, so the loop also stops on empty input.
        for (unsigned change = random() % 3; change > 0 && !input.empty(); --change) {
            switch (random() % 3) {
            case 0: input[random() % input.size()] = alphabet[random() % 8]; break;
            case 1: input.resize(random() % input.size()); break;
            default: input.push_back(alphabet[random() % 8]); break;
            }
        }
        // From three bytes more than the plain text to three fewer. The min keeps very short texts
        // from going below zero: with 2 bytes the smallest capacity is 2 + 3 - 2 = 3.
        const std::size_t capacity = plain.size() + 3 - std::min<std::size_t>(plain.size(), random() % 7);
        // Filled with a value other than zero, so that a zero the decoder forgot to write shows up
        // as a difference.
        Bytes fast(capacity, 0xEE);
        Bytes stepwise(capacity, 0xEE);
        const int result = bp::CobsDecode(fast.data(), fast.size(), input.data(), input.size());
        QCOMPARE(result, stepwiseDecode(stepwise, input));
        if (result > 0) {
            // Only the decoded bytes are compared. After an error the buffers may hold different
            // leftovers, since just the result has to agree.
            QVERIFY(std::equal(fast.begin(), fast.begin() + result, stepwise.begin()));
        }
    }
}

void TestCobs::ringEdgeCases()
{
    Bytes storage(kSystemSize);
    bp::RingBuffer ring(storage.data(), storage.size());
    const Bytes fill = pattern(2047);
    // One slot of the storage stays unused, so 2048 bytes of storage take 2047.
    QCOMPARE(ring.Write(fill.data(), fill.size()), std::size_t(2047));
    QCOMPARE(ring.FreeSpace(), std::size_t(0));
    QCOMPARE(ring.Write(fill.data(), 1), std::size_t(0));

    const Bytes hundred = pattern(100);
    ring.Clear();
    QCOMPARE(ring.Write(fill.data(), 1997), std::size_t(1997));
    QCOMPARE(ring.FreeSpace(), std::size_t(50));
    // A write that does not fit is not refused as a whole: the first 50 bytes go in and the return
    // value says so. Dropping the 1997 older bytes then leaves exactly those 50 to read back.
    QCOMPARE(ring.Write(hundred.data(), hundred.size()), std::size_t(50));
    QCOMPARE(ring.Discard(1997), std::size_t(1997));
    Bytes out(100);
    QCOMPARE(ring.Read(out.data(), out.size()), std::size_t(50));
    QVERIFY(std::equal(out.begin(), out.begin() + 50, hundred.begin()));

    std::uint8_t byte = 0;
    // The ring is empty from here on. None of these calls may move anything, and the write from a
    // null pointer must take nothing although it names a length.
    QCOMPARE(ring.Discard(1), std::size_t(0));
    QCOMPARE(ring.Write(hundred.data(), 0), std::size_t(0));
    QCOMPARE(ring.Write(nullptr, 5), std::size_t(0));
    QVERIFY(!ring.Peek(byte, 0));
    QCOMPARE(ring.Find(0x01, 0), std::ptrdiff_t(-1));

    // A ring without storage holds nothing and refuses everything.
    bp::RingBuffer none;
    QCOMPARE(none.Size(), std::size_t(0));
    // Capacity minus one would wrap round to the largest number here, so a ring without storage
    // has to be a case of its own.
    QCOMPARE(none.FreeSpace(), std::size_t(0));
    QCOMPARE(none.Write(hundred.data(), 1), std::size_t(0));
    QCOMPARE(none.Read(out.data(), 1), std::size_t(0));
    QCOMPARE(none.Discard(1), std::size_t(0));
    QCOMPARE(none.Find(0, 0), std::ptrdiff_t(-1));
}

void TestCobs::ringMatchesAQueueAcrossWraps()
{
    // Small capacities make nearly every operation cross the wrap.
    std::mt19937 random(77);
    // With a capacity of 2 the ring holds a single byte, the smallest that can work at all.
    for (std::size_t capacity : {std::size_t(2), std::size_t(7), std::size_t(16)}) {
        Bytes storage(capacity);
        bp::RingBuffer ring(storage.data(), storage.size());
        std::deque<std::uint8_t> model;
        for (int step = 0; step < 20000; ++step) {
            // Runs up to capacity + 1, two more than can ever be stored, so that requests beyond
            // the content and the free space come up too.
            const std::size_t count = random() % (capacity + 2);
            switch (random() % 5) {
            case 0: {
                Bytes in(count);
                for (auto& b : in) {
                    b = static_cast<std::uint8_t>(random() % 4); // few values, so Find hits often
                }
                const std::size_t stored = ring.Write(in.data(), in.size());
                QCOMPARE(stored, std::min(count, capacity - 1 - model.size()));
                model.insert(model.end(), in.begin(), in.begin() + static_cast<std::ptrdiff_t>(stored));
                break;
            }
            case 1: {
                // One byte more than asked for, filled with a marker: the check on out[taken]
                // shows that Read stops right behind what it reports.
                Bytes out(count + 1, 0xEE);
                const std::size_t taken = ring.Read(out.data(), count);
                QCOMPARE(taken, std::min(count, model.size()));
                QVERIFY(std::equal(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(taken), model.begin()));
                QCOMPARE(int(out[taken]), 0xEE);
                model.erase(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(taken));
                break;
            }
            case 2: {
                const std::size_t dropped = ring.Discard(count);
                QCOMPARE(dropped, std::min(count, model.size()));
                model.erase(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(dropped));
                break;
            }
            case 3: {
                std::uint8_t byte = 0;
                // Offsets count from the oldest stored byte, not from the start of the storage,
                // exactly like indices into the model. Peek must fail from the model's size
                // onwards.
                QCOMPARE(ring.Peek(byte, count), count < model.size());
                if (count < model.size()) {
                    QCOMPARE(int(byte), int(model[count]));
                }
                break;
            }
            default: {
                const auto value = static_cast<std::uint8_t>(random() % 4);
                std::ptrdiff_t expected = -1;
                // The search starts at the given offset, but the position found is still counted
                // from the oldest byte. A start past the end finds nothing.
                for (std::size_t i = count; i < model.size(); ++i) {
                    if (model[i] == value) {
                        expected = static_cast<std::ptrdiff_t>(i);
                        break;
                    }
                }
                QCOMPARE(ring.Find(value, count), expected);
                break;
            }
            }
            // Compared after each operation, so a wrong index is caught at the step that caused it
            // and not many steps later.
            QCOMPARE(ring.Size(), model.size());
            QCOMPARE(ring.FreeSpace(), capacity - 1 - model.size());
        }
    }
}

void TestCobs::dataOut_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("frame");

    // The encoding as in the encoder's rows, then 01 and the delimiter 00. The encoding has no
    // zeros of its own, so a zero can only be a delimiter.
    QTest::newRow("11 22 00 33") << toQt(hex("11 22 00 33")) << 64 << 7 << toQt(hex("03 11 22 02 33 01 00"));
    QTest::newRow("single zero") << toQt(hex("00")) << 64 << 4 << toQt(hex("01 01 01 00"));
    // An empty message makes no frame at all, not even a delimiter, and is no error.
    QTest::newRow("empty message") << QByteArray() << 64 << 0 << QByteArray();
    QTest::newRow("capacity length + 2") << toQt(hex("11 22 00 33")) << 6 << -1 << QByteArray();
    // The encoder asks length + 2 for itself, so the 7-byte frame needs 8 bytes of room.
    QTest::newRow("capacity length + 3") << toQt(hex("11 22 00 33")) << 7 << -1 << QByteArray();
    QTest::newRow("capacity length + 4") << toQt(hex("11 22 00 33")) << 8 << 7 << toQt(hex("03 11 22 02 33 01 00"));
    // 254 bytes encode to 256 and the tail needs two more, so 258 is the smallest size; here the
    // encoding leaves room for only one of them.
    QTest::newRow("254 bytes, encoding does not fit") << toQt(pattern(254)) << 257 << -1 << QByteArray();
    QTest::newRow("254 bytes, exact fit")
        << toQt(pattern(254)) << 258 << 258 << toQt(hex("FF")) + toQt(pattern(254)) + toQt(hex("01 01 00"));
    QTest::newRow("no output") << toQt(hex("11")) << 0 << -1 << QByteArray();
}

void TestCobs::dataOut()
{
    QFETCH(QByteArray, message);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, frame);

    Receiver link;
    const Bytes in(message.begin(), message.end());
    Bytes out(static_cast<std::size_t>(capacity));
    const int length = link.transport.DataOut(out.data(), out.size(), in.data(), in.size());
    QCOMPARE(length, result);
    QCOMPARE(toQt(out.data(), length), frame);
}

// Steps: "<hex" feeds bytes (all must be taken), ">hex" reads that message,
// ">" reads nothing (0), ">!" reads an error (-1), "=hex" is the ring content.
void TestCobs::receive_data()
{
    QTest::addColumn<int>("ringSize");
    QTest::addColumn<int>("scratchSize");
    QTest::addColumn<int>("destinationSize");
    QTest::addColumn<QStringList>("steps");

    const int s = int(kSystemSize);
    // A new transport already has one zero in its ring, as if a frame had just ended, so the first
    // frame needs no delimiter before it.
    QTest::newRow("seed only") << s << s << s << QStringList{">", "=00"};
    QTest::newRow("one frame") << s << s << s << QStringList{"<03 11 22 02 33 01 00", ">11 22 00 33", ">", "=00"};
    QTest::newRow("two frames in one piece")
        << s << s << s << QStringList{"<03 11 22 02 33 01 00 02 AA 01 00", ">11 22 00 33", ">AA", ">", "=00"};
    // An incomplete frame reads as 0 and stays in the ring untouched, ready for the rest of it.
    QTest::newRow("frame in two pieces")
        << s << s << s << QStringList{"<03 11 22", ">", "=00 03 11 22", "<02 33 01 00", ">11 22 00 33", ">"};
    QTest::newRow("delimiter arrives last") << s << s << s << QStringList{"<02 AA 01", ">", "<00", ">AA", "=00"};
    QTest::newRow("leading zeros") << s << s << s
                                   << QStringList{"<00 00 00 03 11 22 02 33 01 00", ">11 22 00 33", ">", "=00"};
    QTest::newRow("one-byte message 00") << s << s << s << QStringList{"<01 01 01 00", ">00", ">"};
    QTest::newRow("message ending in 01") << s << s << s << QStringList{"<03 11 01 01 00", ">11 01", ">"};
    // Returning 0 for the empty frame would tell the caller that nothing is left, so it has to be
    // skipped within the same read.
    QTest::newRow("empty frame does not hide the next")
        << s << s << s << QStringList{"<01 00 02 AA 01 00", ">AA", ">", "=00"};
    QTest::newRow("body decoding to nothing is skipped")
        << s << s << s << QStringList{"<01 01 00 02 BB 01 00", ">BB", ">", "=00"};
    QTest::newRow("only empty frames") << s << s << s << QStringList{"<01 00 01 00 01 00", ">", "=00"};
    // The zero after 33 has no 01 before it, so the first frame never ends properly. It and the
    // frame behind it are given up with a single error, and reading goes on with what arrives
    // later.
    QTest::newRow("lost end marker drops both frames once")
        << s << s << s << QStringList{"<03 11 22 02 33 00 02 AA 01 00", ">!", ">", "=00", "<02 BB 01 00", ">BB"};
    // 05 announces four bytes and two follow. The frame's end is intact, so only this message is
    // lost.
    QTest::newRow("invalid body") << s << s << s << QStringList{"<05 11 22 01 00 02 AA 01 00", ">!", ">AA", ">"};
    QTest::newRow("message larger than destination")
        << s << s << 3 << QStringList{"<03 11 22 02 33 01 00 02 AA 01 00", ">!", ">AA", ">"};
    // The six-byte body exceeds the four-byte scratch buffer. The failed read takes only the
    // leading zero, and the next one passes over the rest of the oversized frame to reach AA.
    QTest::newRow("body larger than scratch buffer")
        << s << 4 << s
        << QStringList{"<06 11 22 33 44 55 01 00 02 AA 01 00", ">!", "=06 11 22 33 44 55 01 00 02 AA 01 00", ">AA", ">"};
    QTest::newRow("body as large as scratch buffer") << s << 4 << s << QStringList{"<04 11 22 33 01 00", ">11 22 33"};
    // 16 bytes of storage hold 15, the leading zero included. Three frames of seven bytes pass
    // through, so the later ones must cross the end of the storage.
    QTest::newRow("frames across the wrap of a small ring")
        << 16 << s << s
        << QStringList{"<03 11 22 02 33 01 00", ">11 22 00 33", "<03 11 22 02 33 01 00", ">11 22 00 33",
                       "<03 11 22 02", "<33 01 00", ">11 22 00 33", ">", "=00"};
}

void TestCobs::receive()
{
    QFETCH(int, ringSize);
    QFETCH(int, scratchSize);
    QFETCH(int, destinationSize);
    QFETCH(QStringList, steps);

    Receiver link(static_cast<std::size_t>(ringSize), static_cast<std::size_t>(scratchSize));
    for (const QString& step : steps) {
        // Strips the one-character marker, or two for >!, and leaves the hex digits. A bare >
        // leaves nothing, which makes both the expected message empty and the expected length 0.
        const QByteArray argument = step.mid(step.startsWith(">!") ? 2 : 1).toLatin1();
        const Bytes bytes = hex(argument.constData());
        if (step.startsWith('<')) {
            QCOMPARE(link.feed(bytes), bytes.size());
        } else if (step.startsWith('=')) {
            QCOMPARE(ringContent(link.transport.ReceiveRing()), toQt(bytes));
        } else {
            QByteArray message;
            const int expected = step.startsWith(">!") ? -1 : int(bytes.size());
            // A row has many steps but Qt names only the row, so the step's text goes into the
            // failure message.
            QVERIFY2(link.read(message, static_cast<std::size_t>(destinationSize)) == expected, qPrintable(step));
            QCOMPARE(message, toQt(bytes));
        }
    }
}

void TestCobs::messageSurvivesFramingSplitAnywhere_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("payloadSize");

    for (int type : {msg::Request, msg::AckStatus, msg::Nak, msg::NakStatus}) {
        for (int size : {0, 1, 1280}) {
            QTest::addRow("%s, payload %d", bp::TypeName(static_cast<std::uint8_t>(type)), size) << type << size;
        }
    }
}

void TestCobs::messageSurvivesFramingSplitAnywhere()
{
    QFETCH(int, type);
    QFETCH(int, payloadSize);

    // The seed depends on type and payload size, so each row has its own data and still repeats.
    // Sizes stay below 10000, so no two rows share a seed.
    std::mt19937 random(static_cast<unsigned>(type * 10000 + payloadSize));
    bp::ProtocolMessage sent;
    sent.id = static_cast<std::uint8_t>(random());
    sent.type = static_cast<std::uint8_t>(type);
    // Only the fields this type uses get random values. The comparison further down covers the
    // others as well, so they must come back with the values they had before sending.
    if (type == msg::Request) {
        sent.object = static_cast<std::uint8_t>(random() % bp::ProtocolObjectId::ObjectCount);
        sent.instance = static_cast<std::uint8_t>(random());
        sent.attribute = static_cast<std::uint8_t>(random());
        sent.operation = sent.rawOperation = static_cast<std::uint8_t>(random() % bp::OperationCount);
    } else if (type != msg::Nak) {
        sent.status = sent.rawStatus = static_cast<std::uint8_t>(random() % msg::StatusCount);
    }
    auto& writer = sent.GetWriter();
    for (int i = 0; i < payloadSize; ++i) {
        writer.WriteU8(static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random())); // plenty of zeros
    }
    // Comes after the last write and before Serialize; the received payload length is later
    // compared with the number of bytes written here.
    sent.CommitWriter();

    Bytes encoded(kSystemSize);
    std::size_t encodedLength = 0;
    QCOMPARE(sent.Serialize(encoded.data(), encodedLength, encoded.size()), 0);
    Bytes frame(kSystemSize);
    Receiver sender;
    const int frameLength = sender.transport.DataOut(frame.data(), frame.size(), encoded.data(), encodedLength);
    QVERIFY(frameLength > 0);
    frame.resize(static_cast<std::size_t>(frameLength));

    // Both ends are included: at 0 and at the full size one of the two pieces is empty, which
    // DataIn must accept by taking 0 bytes.
    for (std::size_t split = 0; split <= frame.size(); ++split) {
        Receiver link;
        QByteArray message;
        QCOMPARE(link.transport.DataIn(frame.data(), split), split);
        // With any byte missing, even just the final 00, the read must report nothing yet and no
        // error. At the full size the frame is already complete, so this check does not apply.
        if (split < frame.size()) {
            QCOMPARE(link.read(message), 0);
        }
        QCOMPARE(link.transport.DataIn(frame.data() + split, frame.size() - split), frame.size() - split);
        QCOMPARE(link.read(message), int(encodedLength));
        QByteArray nothing;
        QCOMPARE(link.read(nothing), 0);
        QCOMPARE(ringContent(link.transport.ReceiveRing()), toQt(hex("00")));

        // The fields are compared for one split only. For the others it is enough that the same
        // serialized bytes come out.
        if (split == 0) {
            Bytes bytes(message.begin(), message.end());
            bp::ProtocolMessage received;
            QCOMPARE(received.Deserialize(bytes.data(), bytes.size()), 0);
            QCOMPARE(int(received.id), int(sent.id));
            QCOMPARE(int(received.type), int(sent.type));
            QCOMPARE(int(received.object), int(sent.object));
            QCOMPARE(int(received.instance), int(sent.instance));
            QCOMPARE(int(received.attribute), int(sent.attribute));
            QCOMPARE(int(received.operation), int(sent.operation));
            QCOMPARE(int(received.status), int(sent.status));
            QCOMPARE(int(received.payloadLength), payloadSize);
            QVERIFY(std::equal(sent.payload, sent.payload + payloadSize, received.payload));
        } else {
            QCOMPARE(message, toQt(encoded.data(), int(encodedLength)));
        }
    }
}

void TestCobs::fullRingWithoutFrameIsDroppedOnRead()
{
    Receiver link;
    // 2046 bytes and the leading zero fill all 2047 places. There is no room left for a delimiter,
    // so waiting would never complete a frame.
    const Bytes noise(kSystemSize - 2, 0xAA); // with the seed, exactly full
    QCOMPARE(link.feed(noise), noise.size());
    QCOMPARE(link.transport.ReceiveFreeSpace(), std::size_t(0));

    QByteArray message;
    QCOMPARE(link.read(message), -1);
    // The read throws the noise away and leaves one zero, so the next frame is received whole.
    QCOMPARE(ringContent(link.transport.ReceiveRing()), toQt(hex("00")));
    QCOMPARE(link.read(message), 0);
    QCOMPARE(link.feed(hex("03 11 22 02 33 01 00")), std::size_t(7));
    QCOMPARE(link.read(message), 4);
}

void TestCobs::noiseIsDroppedWhileTakingBytes()
{
    // A device that is not a pump talks without zeros; the ring must keep taking bytes.
    Receiver link;
    const Bytes noise(5000, 'A');
    // 5000 bytes go into a ring of 2047 and are still all reported as taken: without any frame
    // waiting, old bytes are dropped to make room.
    QCOMPARE(link.feed(noise), noise.size());
    QVERIFY(link.transport.ReceiveFreeSpace() > 0);
    QByteArray message;
    QCOMPARE(link.read(message), -1); // the dropped bytes, reported once
    QCOMPARE(link.read(message), 0);

    // Noise still in the ring spoils the next frame only.
    const Bytes twoFrames = hex("03 11 22 02 33 01 00 02 AA 01 00");
    QCOMPARE(link.feed(twoFrames), twoFrames.size());
    // What is left of the noise runs into the first frame and ruins it, but that frame's delimiter
    // marks where the second one starts.
    QCOMPARE(link.read(message), -1);
    QCOMPARE(link.read(message), 1);
    QCOMPARE(message, toQt(hex("AA")));
    QCOMPARE(link.read(message), 0);

    // Resetting when another port opens spares even that frame.
    QCOMPARE(link.feed(noise), noise.size());
    // Clears the stored noise and the pending error as well: the next read returns the first
    // message, not -1.
    link.transport.ResetReceive();
    QCOMPARE(link.feed(twoFrames), twoFrames.size());
    QCOMPARE(link.read(message), 4);
    QCOMPARE(link.read(message), 1);
    QCOMPARE(link.read(message), 0);
}

void TestCobs::refusedBytesAreReportedAfterWaitingFrames()
{
    // Ring over 32 bytes: the seed and 30 bytes of six 7-byte frames fit, four of them whole.
    Receiver link(32);
    Bytes sixFrames;
    for (int i = 0; i < 6; ++i) {
        const Bytes frame = hex("03 11 22 02 33 01 00");
        sixFrames.insert(sixFrames.end(), frame.begin(), frame.end());
    }
    // 42 bytes are offered and 30 taken. Complete frames are waiting this time, so the transport
    // refuses new bytes where it dropped old ones in the noise test.
    QCOMPARE(link.feed(sixFrames), std::size_t(30));

    QByteArray message;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(link.read(message), 4);
    }
    // The error comes after the four good messages, in the order of the stream. The two bytes of
    // the fifth frame go with it, since their continuation was refused.
    QCOMPARE(link.read(message), -1); // the refused rest, and the broken fifth frame with it
    QCOMPARE(ringContent(link.transport.ReceiveRing()), toQt(hex("00")));
    QCOMPARE(link.read(message), 0);
    QCOMPARE(link.feed(hex("02 AA 01 00")), std::size_t(4));
    QCOMPARE(link.read(message), 1);
}

void TestCobs::feedingAtMostFreeSpaceLosesNothing()
{
    std::mt19937 random(5);
    Bytes stream;
    std::vector<QByteArray> sent;
    for (int i = 0; i < 300; ++i) {
        // At least one byte, because an empty message makes no frame and would be missing from
        // what is received. At most 40, which makes a frame of 43 bytes and fits the ring of 64.
        Bytes m(1 + random() % 40);
        for (auto& b : m) {
            b = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random());
        }
        const Bytes frame = frameOf(m);
        stream.insert(stream.end(), frame.begin(), frame.end());
        sent.push_back(toQt(m));
    }

    Receiver link(64);
    std::vector<QByteArray> received;
    std::size_t fed = 0;
    while (fed < stream.size()) {
        // The random size goes up to 70, more than the ring holds, so free space is often the
        // limit. It cannot be 0 here: after reading, at most 42 bytes of an unfinished frame and
        // the leading zero remain, which leaves 20 of 63.
        const std::size_t piece = std::min({stream.size() - fed, link.transport.ReceiveFreeSpace(),
                                            std::size_t(1 + random() % 70)});
        QCOMPARE(link.transport.DataIn(stream.data() + fed, piece), piece);
        fed += piece;
        QByteArray message;
        int result = 0;
        while ((result = link.read(message)) != 0) {
            // A sender that respects the free space must never see an error, not only get its
            // messages through.
            QVERIFY(result > 0);
            received.push_back(message);
        }
    }
    QVERIFY(received == sent);
}

void TestCobs::noiseNeverStallsAndReaderResynchronises()
{
    // Noise rich in the framing bytes, fed the way the link does: everything
    // at once, then read until nothing is left.
    std::mt19937 random(99);
    const std::uint8_t alphabet[] = {0x00, 0x01, 0x02, 0xFF, 0x41};
    for (int round = 0; round < 200; ++round) {
        Receiver link;
        for (int chunk = 0; chunk < 5; ++chunk) {
            Bytes noise(random() % 3000);
            for (auto& b : noise) {
                b = random() % 2 ? alphabet[random() % 5] : static_cast<std::uint8_t>(random());
            }
            // The return value is left unchecked on purpose: a chunk can exceed the ring, and
            // refused bytes are allowed here.
            link.feed(noise);
            QByteArray message;
            int reads = 0;
            while (link.read(message) != 0) {
                // Each read that does not return 0 has to use something up, so their number is
                // bounded by the bytes that can be there. A reader stuck on one spot fails here
                // instead of looping forever.
                QVERIFY(++reads <= int(noise.size() + kSystemSize) + 2);
            }
            // Without free space after reading to the end, no further byte could get in and the
            // link would stay stuck.
            QVERIFY(link.transport.ReceiveFreeSpace() > 0);
        }
        // Every frame's delimiter closes whatever came before, so the frames after the first get through.
        std::vector<QByteArray> received;
        for (const char* frame : {"02 A1 01 00", "02 A2 01 00", "02 A3 01 00"}) {
            QCOMPARE(link.feed(hex(frame)), std::size_t(4));
            QByteArray message;
            int result = 0;
            while ((result = link.read(message)) != 0) {
                if (result > 0) {
                    received.push_back(message);
                }
            }
        }
        // A1 may be lost to the noise before it, and that noise may itself yield a message, so
        // only the last two are certain. The check returns on failure, which protects the index
        // below.
        QVERIFY(received.size() >= 2);
        QCOMPARE(received[received.size() - 2], toQt(hex("A2")));
        QCOMPARE(received.back(), toQt(hex("A3")));
    }
}

// Nothing here needs an event loop, so this main creates no application object. The moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestCobs)
#include "tst_cobs.moc"
