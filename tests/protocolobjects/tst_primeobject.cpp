/*
 * Tests PrimeObject: the requests for speed and subscriptions that reach the engine, and the
 * signals, replies and log lines that each incoming message causes. Outgoing requests are compared
 * as text with their payload bytes, incoming ones are table rows run one at a time on a fresh
 * object. The rows keep apart answers to own requests, which can be left unhandled, and requests
 * from the pump, which get a reply in each case. A separate test checks that a read failure names
 * the function where it happened.
 */
#include <QtTest>

#include "Core/Communication/ProtocolObjects/PrimeObject.h"
#include "ObjectTestSupport.h"

using communication::objects::PrimeObject;
using namespace support;

class TestPrimeObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
};

void TestPrimeObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    PrimeObject object(&engine, lock);

    // The largest 32-bit value, which must be sent unchanged and without an upper limit.
    QVERIFY(object.SetPrimeSpeed(0xFFFFFFFF));
    QVERIFY(object.GetPrimeSpeed());
    QVERIFY(object.SetPrimeSpeed(2000));
    // Attributes 0 to 3, defined or not, may be subscribed.
    for (std::uint8_t attribute = 0; attribute <= 3; ++attribute)
        QVERIFY(object.Subscribe(attribute, 100, true));
    QVERIFY(object.Unsubscribe(2));
    // Attribute 4 is the first one past the range. The engine still accepts requests at this
    // point, so the object itself refuses, and the list below has no line for it.
    QVERIFY(!object.Subscribe(4, 100, true));
    QVERIFY(!object.Unsubscribe(4));
    // Numbers are written lowest byte first: 2000 is 0x07D0 and becomes d0 07 00 00, and 100
    // becomes 64 00, followed by 01 for the flag.
    QCOMPARE(engine.take(), (QStringList{
                                "Request 2/2 att=3 op=2 [ff ff ff ff]",
                                "Request 2/2 att=3 op=0 []",
                                "Request 2/2 att=3 op=2 [d0 07 00 00]",
                                "Request 2/2 att=0 op=6 [64 00 01]",
                                "Request 2/2 att=1 op=6 [64 00 01]",
                                "Request 2/2 att=2 op=6 [64 00 01]",
                                "Request 2/2 att=3 op=6 [64 00 01]",
                                "Request 2/2 att=2 op=7 []",
                            }));
    // Eight entries, not ten: the two refused calls never got as far as the engine.
    QCOMPARE(engine.lockHeld, std::vector<bool>(8, true));

    // Now the refusal comes from the engine; attribute 1 is within the range, so the object would
    // otherwise send the request.
    engine.accept = false;
    QVERIFY(!object.GetPrimeSpeed());
    QVERIFY(!object.SetPrimeSpeed(1));
    QVERIFY(!object.Subscribe(1, 100, true));
}

void TestPrimeObject::handleMessage_data()
{
    AddHandlerColumns();
    // For messages without a reply. The values follow the column order: message, return value,
    // signals, reply, log lines.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For requests from the pump. They count as handled even when the reply is a refusal, so the
    // return value is fixed to true.
    const auto answered = [](const char* name, Incoming in, QStringList emitted, const char* reply,
                             QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << Reply(reply) << logged;
    };

    row("get time-out", Timeout(bp::Get, 3), true, {"getTimeout(3)"});
    // The Set signals also carry the request id, 7 here, while those for Get, Subscribe and
    // Unsubscribe give only the attribute.
    row("set time-out", Timeout(bp::Set, 3), true, {"setTimeout(3, 7)"});
    row("subscribe time-out", Timeout(bp::Sub, 1), true, {"subscribeTimeout(1)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 1), true, {"unsubscribeTimeout(1)"});

    // A refused Set is reported, and not as an acceptance.
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 3), true, {"ackGetResult(3)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 3), true, {"nakSetResult(3, 7)"});
    row("subscribe refused", NakStatus(msg::InvalidAttribute, bp::Sub, 2), true, {"ackSubscribeResult(false, 2)"});
    // A refused reset is handled silently, whereas an accepted one, further down, is not handled
    // at all.
    row("reset refused", NakStatus(msg::Failed, bp::Reset, 3), true, {});

    row("prime input", Ack(bp::Get, 1, "01"), true, {"getPrimeInputStateResponse(true)"});
    row("prime input, empty", Ack(bp::Get, 1), false, {}, kReadFailure);
    row("prime speed", Ack(bp::Get, 3, "d0070000"), true, {"getPrimeSpeedResponse(2000)"});
    // The fifth byte is ignored. ff ff ff ff must come out as 4294967295, so the value may not
    // pass through a signed 32-bit type on its way.
    row("prime speed with a byte more", Ack(bp::Get, 3, "ffffffff01"), true, {"getPrimeSpeedResponse(4294967295)"});
    row("prime speed of 3 bytes", Ack(bp::Get, 3, "d00700"), false, {}, kReadFailure);
    // Attribute 2 may be subscribed, but there is nothing to read its value: false, with no signal
    // and no log line.
    row("get of attribute 2", Ack(bp::Get, 2, "00"), false, {});
    row("set accepted", Ack(bp::Set, 3), true, {"ackSetResult(3, 7)"});
    row("subscribe accepted", Ack(bp::Sub, 1), true, {"ackSubscribeResult(true, 1)"});
    row("unsubscribe accepted", Ack(bp::Unsub, 1), true, {});
    row("answer to a reset", Ack(bp::Reset, 3), false, {});

    answered("prime input update", DeviceRequest(bp::Update, 1, "00"), {"updatePrimeInputState(false)"},
             "AckStatus Success");
    // The pump gets a refusal and the failure is logged, but no signal is sent, so listeners keep
    // the last state they were given.
    answered("prime input update, empty", DeviceRequest(bp::Update, 1), {}, "NakStatus InvalidMessageData",
             kReadFailure);
    // e8 03 00 00 is 0x03E8, hence 1000. The update has a signal of its own, separate from the
    // answer to a Get.
    answered("prime speed update", DeviceRequest(bp::Update, 3, "e8030000"), {"updatePrimeSpeed(1000)"},
             "AckStatus Success");
    answered("prime speed update of 3 bytes", DeviceRequest(bp::Update, 3, "e80300"), {},
             "NakStatus InvalidMessageData", kReadFailure);
    answered("update of attribute 0", DeviceRequest(bp::Update, 0, "01"), {}, "NakStatus InvalidAttribute");
    // An update for an attribute that can be subscribed but has no handler is refused, so the pump
    // does not take it as received.
    answered("update of attribute 2", DeviceRequest(bp::Update, 2, "01"), {}, "NakStatus InvalidAttribute");
    answered("device get", DeviceRequest(bp::Get, 3), {}, "NakStatus InvalidOperation");
}

void TestPrimeObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    // New for each row, so no state carries over.
    PrimeObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestPrimeObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    QTest::newRow("prime input") << Ack(bp::Get, 1) << "GetPrimeInputStateResponseHandler";
    QTest::newRow("prime speed") << Ack(bp::Get, 3) << "GetPrimeSpeedResponseHandler";
    // The update of the speed is read in the update handler itself, not in the function for the
    // Get answer, so the name in the log tells the two cases apart.
    QTest::newRow("prime speed update") << DeviceRequest(bp::Update, 3) << "UpdateHandler";
}

void TestPrimeObject::readFailureNamesItsHandler()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    PrimeObject object(&engine, lock);
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    // The result is not checked, because the Get rows give false and the update row gives true.
    object.HandleMessage(message);
    const QStringList lines = log.take();
    // Also makes sure that at(0) has a line to read, since a mismatch ends the function here.
    QCOMPARE(lines.size(), 1);
    // Looks for the full function name, up to its "(", in the second field of the log line.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("PrimeObject::" + handler + "("),
             qPrintable(lines.at(0)));
}

QTEST_GUILESS_MAIN(TestPrimeObject)
#include "tst_primeobject.moc"
