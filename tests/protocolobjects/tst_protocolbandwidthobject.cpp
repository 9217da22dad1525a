/*
 * Runs ProtocolBandwidthObject against a fake engine that records each send as a text line.
 * Request rows carry a callable, the lines it must send and the warnings it must log, so a single
 * test body serves them; an empty list of lines also means that the call must return false.
 * Message rows give an incoming message with the expected handler result, signals, reply and log.
 * The last test makes the engine refuse the acknowledgement, to separate the emitted signal from
 * the handled result.
 */
#include <QtTest>

#include <functional>

#include "Core/Communication/ProtocolObjects/ProtocolBandwidthObject.h"
#include "ObjectTestSupport.h"

using communication::objects::ProtocolBandwidthObject;
using namespace support;

using Call = std::function<bool(ProtocolBandwidthObject&)>;
// Makes the callable known to Qt's meta-type system so that a QTest data column can hold it; the
// macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Call)

namespace {

// count bytes, each its index modulo 256, as hex.
QByteArray Pattern(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(i);
    // Spaces between the bytes match the bracketed payloads in the expected lines: Pattern(3)
    // gives "00 01 02".
    return bytes.toHex(' ');
}

const QStringList kWriteFailure{QStringLiteral("WARN Protocol message data write failure")};

} // namespace

class TestProtocolBandwidthObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests_data();
    void requests();
    void handleMessage_data();
    void handleMessage();
    void refusedAcknowledgement();
};

// A sent line shows object/instance, attribute, operation and payload bytes. 16-bit values go low
// byte first.
void TestProtocolBandwidthObject::requests_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("logged");

    // Only the size travels here, because the payload itself is to come from the device.
    QTest::newRow("device sends 4") << Call([](ProtocolBandwidthObject& o) { return o.DeviceSendsPayload(4); })
                                    << QStringList{"Request 0/2 att=0 op=0 [04 00]"} << kNothing;
    // 0x12345 is cut to 0x2345, sent as 45 23.
    QTest::newRow("device size keeps its low 16 bits")
        << Call([](ProtocolBandwidthObject& o) { return o.DeviceSendsPayload(0x12345); })
        << QStringList{"Request 0/2 att=0 op=0 [45 23]"} << kNothing;
    // The app direction sends the count, 03 00, and then that many pattern bytes, 00 01 02.
    QTest::newRow("app sends 3") << Call([](ProtocolBandwidthObject& o) { return o.AppSendsPayload(3); })
                                 << QStringList{"Request 0/2 att=1 op=0 [03 00 00 01 02]"} << kNothing;
    // 1278 is 0x04FE, hence fe 04. With the two count bytes the payload is 1280 bytes, the largest
    // that fits; one more byte is refused in the next row.
    QTest::newRow("app sends 1278 in a full payload")
        << Call([](ProtocolBandwidthObject& o) { return o.AppSendsPayload(1278); })
        << QStringList{"Request 0/2 att=1 op=0 [fe 04 " + QString::fromLatin1(Pattern(1278)) + "]"} << kNothing;
    QTest::newRow("app sends 1279: too large")
        << Call([](ProtocolBandwidthObject& o) { return o.AppSendsPayload(1279); }) << kNothing << kWriteFailure;
    // The low 16 bits of 2^40 are zero, so a size check made after narrowing would take this for
    // an empty payload and send it. The full 64-bit value must be rejected before any pattern is
    // written.
    QTest::newRow("app sends 2^40: too large, and quickly")
        << Call([](ProtocolBandwidthObject& o) { return o.AppSendsPayload(std::uint64_t(1) << 40); }) << kNothing
        << kWriteFailure;
    // The period comes first although it is the last argument: 1000 is e8 03, then a zero byte,
    // then the size 300 as 2c 01.
    QTest::newRow("subscribe") << Call([](ProtocolBandwidthObject& o) { return o.AppSendsSubscribeRequest(true, 300, 1000); })
                               << QStringList{"Request 0/2 att=2 op=6 [e8 03 00 2c 01]"} << kNothing;
    // Same layout as subscribing, but with operation 7: period 20 is 14 00, and 0x10001 keeps only
    // its low 16 bits, 01 00.
    QTest::newRow("unsubscribe keeps the payload")
        << Call([](ProtocolBandwidthObject& o) { return o.AppSendsSubscribeRequest(false, 0x10001, 20); })
        << QStringList{"Request 0/2 att=2 op=7 [14 00 00 01 00]"} << kNothing;
}

void TestProtocolBandwidthObject::requests()
{
    QFETCH(Call, call);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, logged);

    communication::SendLock lock;
    FakeEngine engine;
    // Gives the engine the lock to watch, so that it can note for each send whether the lock was
    // held.
    engine.lock = &lock;
    ProtocolBandwidthObject object(&engine, lock);
    LogCapture log;

    QCOMPARE(call(object), !sent.isEmpty());
    QCOMPARE(engine.take(), sent);
    QCOMPARE(log.takeMessages(), logged);
    // One true is expected per sent line; a row that sends nothing expects an empty vector.
    QCOMPARE(engine.lockHeld, std::vector<bool>(std::size_t(sent.size()), true));

    // Rows rejected for their size return false anyway, so only rows that do send can show that an
    // engine refusal reaches the caller.
    if (!sent.isEmpty()) {
        engine.accept = false;
        QVERIFY(!call(object));
    }
}

void TestProtocolBandwidthObject::handleMessage_data()
{
    AddHandlerColumns();
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList sent = {},
                        QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << sent << logged;
    };

    row("subscribed 00 01 02 03", DeviceRequest(bp::Update, 2, "00010203"), true,
        {"protocolSubscribeResult(true, 4, \"\")"}, Reply("AckStatus Success"));
    // Byte 256 of the pattern is 00 again, so the comparison has to wrap at 256 while the reported
    // size still reaches 257.
    row("subscribed 257 bytes wrap", DeviceRequest(bp::Update, 2, Pattern(257)), true,
        {"protocolSubscribeResult(true, 257, \"\")"}, Reply("AckStatus Success"));
    // Index 2 holds 05 instead of 02. The result is a failure with size 0, and no acknowledgement
    // goes out.
    row("subscribed 00 01 05", DeviceRequest(bp::Update, 2, "000105"), false,
        {"protocolSubscribeResult(false, 0, \"Response Data Value error\")"});

    row("device payload of 3", Ack(bp::Get, 0, "0300000102"), true, {"protocolRxResult(true, 3, \"\")"});
    // The count is 0, so the trailing ff is neither compared nor treated as an error.
    row("device payload with a byte more", Ack(bp::Get, 0, "0000ff"), true, {"protocolRxResult(true, 0, \"\")"});
    row("device payload without count", Ack(bp::Get, 0, "03"), false,
        {"protocolRxResult(false, 0, \"ResponseSize error\")"}, {}, kReadFailure);
    // The count says 3 but two bytes follow. Running out of data logs a read failure, whereas the
    // wrong byte in the next row is read without trouble and logs nothing.
    row("device payload a byte short", Ack(bp::Get, 0, "03000001"), false,
        {"protocolRxResult(false, 0, \"Response Data error\")"}, {}, kReadFailure);
    row("device payload with a wrong byte", Ack(bp::Get, 0, "0300000103"), false,
        {"protocolRxResult(false, 0, \"Response Data Value error\")"});
    row("app payload size", Ack(bp::Get, 1, "fe04"), true, {"protocolTxResult(true, 1278, \"\")"});
    row("app payload size missing", Ack(bp::Get, 1, "fe"), false, {"protocolTxResult(false, 0, \"Size error\")"}, {},
        kReadFailure);

    // On attribute 2 the operation does not matter among Get, Sub and Unsub: each acknowledgement
    // gives the same signal.
    row("get of attribute 2", Ack(bp::Get, 2), true, {"protocolSubscribeAck()"});
    row("subscribed", Ack(bp::Sub, 2), true, {"protocolSubscribeAck()"});
    row("unsubscribed", Ack(bp::Unsub, 2), true, {"protocolSubscribeAck()"});
    row("ack of a set", Ack(bp::Set, 0), false, {});

    row("device payload timed out", Timeout(bp::Get, 0), true, {"protocolRxError(NakStatus, RequestAckTimeout)"});
    row("app payload refused", NakStatus(msg::Failed, bp::Get, 1), true, {"protocolTxError(NakStatus, Failed)"});
    row("subscribe timed out", Timeout(bp::Sub, 2), false, {});
    // The error signal passes on the message's own type and status, here Request and Success,
    // although no status reported a failure.
    row("device request on attribute 0", DeviceRequest(bp::Get, 0), true, {"protocolRxError(Request, Success)"});
    row("device request on attribute 3", DeviceRequest(bp::Update, 3), false, {});
}

void TestProtocolBandwidthObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    ProtocolBandwidthObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

// The subscribed payload counts as handled only when its acknowledgement goes out.
void TestProtocolBandwidthObject::refusedAcknowledgement()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.accept = false;
    ProtocolBandwidthObject object(&engine, lock);
    // The bytes 00 01 match the pattern, so the signal still reports success with 2 bytes; only
    // the return value tells that the acknowledgement was refused.
    const Outcome outcome = Handle(object, engine, DeviceRequest(bp::Update, 2, "0001"));
    QCOMPARE(outcome.emitted, QStringList{"protocolSubscribeResult(true, 2, \"\")"});
    QVERIFY(!outcome.handled);
}

QTEST_GUILESS_MAIN(TestProtocolBandwidthObject)
#include "tst_protocolbandwidthobject.moc"
