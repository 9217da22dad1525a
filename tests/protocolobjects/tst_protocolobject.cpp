/*
 * Runs ProtocolObject, which handles keep-alive, version and session start and stop, against a
 * fake engine. Request rows hold a callable and the exact lines it must send, and the test body
 * repeats each call with a refusing engine. Message rows feed in time-outs, answers, refusals and
 * device requests, and compare the handler result, the signals and the log. The rows fix which
 * messages are handled silently and which are left unhandled.
 */
#include <QtTest>

#include <functional>

#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "ObjectTestSupport.h"

using communication::objects::ProtocolObject;
using namespace support;

using Call = std::function<bool(ProtocolObject&)>;
// Needed for the QTest column that holds the callable.
Q_DECLARE_METATYPE(Call)

class TestProtocolObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests_data();
    void requests();
    void handleMessage_data();
    void handleMessage();
};

void TestProtocolObject::requests_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("keep-alive") << Call([](ProtocolObject& o) { return o.RequestKeepAlive(); })
                                << QStringList{"Request 0/0 att=0 op=0 []"};
    QTest::newRow("version") << Call([](ProtocolObject& o) { return o.RequestVersion(); })
                             << QStringList{"Request 0/0 att=1 op=0 []"};
    // The argument travels as 16 bits, low byte first: 1000 is 0x03E8, sent as e8 03.
    QTest::newRow("start session") << Call([](ProtocolObject& o) { return o.RequestStartSession(1000); })
                                   << QStringList{"Request 0/0 att=2 op=2 [e8 03]"};
    // Starting first puts ef be into a request payload. The stop request must then go out with
    // empty brackets, which fails if bytes from the start are carried over.
    QTest::newRow("stop after start clears the payload")
        << Call([](ProtocolObject& o) { return o.RequestStartSession(0xBEEF) && o.RequestStopSession(); })
        << QStringList{"Request 0/0 att=2 op=2 [ef be]", "Request 0/0 att=3 op=2 []"};
}

// Each request goes out under the send lock; an engine refusal is the caller's false.
void TestProtocolObject::requests()
{
    QFETCH(Call, call);
    QFETCH(QStringList, sent);

    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    ProtocolObject object(&engine, lock);

    QVERIFY(call(object));
    QCOMPARE(engine.take(), sent);
    // The start-and-stop row sends two lines and so expects two entries.
    QCOMPARE(engine.lockHeld, std::vector<bool>(std::size_t(sent.size()), true));

    engine.accept = false;
    // In the start-and-stop row the && ends the call at the refused start, so the stop is not
    // attempted.
    QVERIFY(!call(object));
}

void TestProtocolObject::handleMessage_data()
{
    AddHandlerColumns();
    // There is no parameter for replies: each row expects kNothing in that column.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };

    row("keep-alive time-out", Timeout(bp::Get, 0), true, {"keepAliveTimeout()"});
    row("start time-out", Timeout(bp::Set, 2), true, {"sessionStartTimeout()"});
    row("stop time-out", Timeout(bp::Set, 3), true, {"sessionStopTimeout()"});
    // Counts as handled although no signal tells the caller about it.
    row("version time-out emits nothing", Timeout(bp::Get, 1), true, {});

    row("keep-alive answer", Ack(bp::Get, 0), true, {"getKeepAliveResponse()"});
    // A refusal proves that the pump is reachable just as an acknowledgement does, so it gives the
    // same signal.
    row("refused keep-alive still shows the pump", NakStatus(msg::Failed, bp::Get, 0), true, {"getKeepAliveResponse()"});
    row("version 01 02 03", Ack(bp::Get, 1, "010203"), true, {"getVersionResponse(1.2.3)"});
    // Three bytes are read as 1.2.3 and the fourth is ignored; with only two bytes, as in the next
    // row, the read fails and no signal is emitted.
    row("version with a byte more", Ack(bp::Get, 1, "01020309"), true, {"getVersionResponse(1.2.3)"});
    row("version 01 02 is short", Ack(bp::Get, 1, "0102"), false, {}, kReadFailure);
    // The refusal is read like an answer, and its empty payload ends in the same read failure as a
    // short one.
    row("refused version has no payload", NakStatus(msg::Failed, bp::Get, 1), false, {}, kReadFailure);
    row("get of an unknown attribute", Ack(bp::Get, 4), false, {});

    row("session started", Ack(bp::Set, 2), true, {"setStartSessionResponse()"});
    row("session stopped", Ack(bp::Set, 3), true, {"setStopSessionResponse()"});
    // Refusals have signals of their own, distinct from the time-outs above, so a listener can
    // tell a pump that said no from one that did not answer.
    row("start refused", NakStatus(msg::InvalidMessageData, bp::Set, 2), true, {"setStartSessionRefused()"});
    row("stop refused", NakStatus(msg::Failed, bp::Set, 3), true, {"setStopSessionRefused()"});
    row("set of the version", Ack(bp::Set, 1), false, {});
    // Operation 2 on attribute 2 is what the app itself sends to start a session; coming from the
    // device it stays unhandled.
    row("device request to set", DeviceRequest(bp::Set, 2, "e803"), false, {});
    row("device update", DeviceRequest(bp::Update, 0), false, {});
}

// The session layer never answers the pump.
void TestProtocolObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    ProtocolObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

QTEST_GUILESS_MAIN(TestProtocolObject)
#include "tst_protocolobject.moc"
