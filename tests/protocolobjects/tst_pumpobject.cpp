/*
 * Checks PumpObject in both directions, with a FakeEngine standing where its requests and replies
 * go. Calls on the object are recorded by the engine as text, with attribute, operation and
 * payload bytes, or are refused before the engine sees them. In the other direction an Incoming
 * description is built into a message and passed to HandleMessage, and the signals, reply and log
 * lines that follow are compared with a table. Each test makes its own lock, engine and object;
 * what they share is the metatypes and converters that initTestCase registers for the process.
 */
#include <QtTest>

#include <limits>
#include <thread>

#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "ObjectTestSupport.h"

using baltrin::Direction;
using baltrin::pump::ControlInput;
using communication::objects::PumpObject;
using namespace support;

// QtTest runs the private slots in the order they are declared, after initTestCase. A slot ending
// in _data is no test of its own: it fills a table, and the slot of the same name without the
// suffix runs once for each row.
class TestPumpObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void refusedRequestsSendNothing();
    void subscribableAttributes();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
    void queuedAcrossThreads();
};

void TestPumpObject::initTestCase()
{
    communication::registerMetaTypes();
    // The converters give enum arguments a text form, which the expected signals in
    // handleMessage_data spell out, such as ackSetFaultResult(fault 4). Changing a format here
    // means changing those rows too. Printing the number lets any byte be shown, as in direction
    // 7.
    QMetaType::registerConverter<PumpFaultType, QString>(
        [](PumpFaultType type) { return QStringLiteral("fault %1").arg(int(type)); });
    QMetaType::registerConverter<Direction, QString>(
        [](Direction direction) { return QStringLiteral("direction %1").arg(int(direction)); });
    QMetaType::registerConverter<ControlInput, QString>(
        [](ControlInput input) { return QString::fromLatin1(baltrin::pump::ControlInputToString(input)); });
}

void TestPumpObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    // The fake needs the same lock to note at each request whether it was held. The check of
    // lockHeld below expects 17 such notes, all true, so an added request changes both the list
    // and that count.
    engine.lock = &lock;
    PumpObject object(&engine, lock);

    // Numbers go out little-endian: -1000 is 0xFFFFFC18 in two's complement and must appear as 18
    // fc ff ff.
    QVERIFY(object.RequestSetApplicationSpeed(-1000));
    QVERIFY(object.RequestAckFaults()); // no payload, whatever the last request carried
    QVERIFY(object.RequestSetPumpFault(PumpFaultType::Overcurrent));
    QVERIFY(object.RequestSetPumpFault(PumpFaultType::Hardware));
    QVERIFY(object.RequestSetControlInput(ControlInput::Current));
    QVERIFY(object.RequestSetControlInput(ControlInput::Network));
    QVERIFY(object.RequestSetApplicationSpeed(std::numeric_limits<int>::min()));
    QVERIFY(object.RequestSetApplicationSpeed(4000));
    QVERIFY(object.RequestSetApplicationSpeedEnable(true));
    QVERIFY(object.RequestSetApplicationOverrideActive(false));
    QVERIFY(object.RequestGetControlInput());
    QVERIFY(object.RequestGetApplicationSpeed());
    QVERIFY(object.RequestGetApplicationSpeedEnable());
    QVERIFY(object.RequestGetApplicationOverrideActive());
    QVERIFY(object.RequestGetMaxApplicationSpeed());
    // The subscription payload is 1000 as two bytes, e8 03, followed by the flag as one byte, 01.
    // Unsubscribing sends no payload.
    QVERIFY(object.Subscribe(1, 1000, true));
    QVERIFY(object.Unsubscribe(1));
    QCOMPARE(engine.take(), (QStringList{
                                "Request 2/1 att=3 op=2 [18 fc ff ff]",
                                "Request 2/1 att=0 op=9 []",
                                "Request 2/1 att=1 op=2 [03]",
                                "Request 2/1 att=1 op=2 [07]",
                                "Request 2/1 att=2 op=2 [03]",
                                "Request 2/1 att=2 op=2 [06]",
                                "Request 2/1 att=3 op=2 [00 00 00 80]",
                                "Request 2/1 att=3 op=2 [a0 0f 00 00]",
                                "Request 2/1 att=4 op=2 [01]",
                                "Request 2/1 att=5 op=2 [00]",
                                "Request 2/1 att=2 op=0 []",
                                "Request 2/1 att=3 op=0 []",
                                "Request 2/1 att=4 op=0 []",
                                "Request 2/1 att=5 op=0 []",
                                "Request 2/1 att=6 op=0 []",
                                "Request 2/1 att=1 op=6 [e8 03 01]",
                                "Request 2/1 att=1 op=7 []",
                            }));
    QCOMPARE(engine.lockHeld, std::vector<bool>(17, true));

    // With the engine refusing, each request has to hand that refusal back to its caller.
    // Attribute 3 can be subscribed to, as subscribableAttributes shows, so the last false comes
    // from the engine and not from the attribute check.
    engine.accept = false;
    QVERIFY(!object.RequestAckFaults());
    QVERIFY(!object.RequestSetPumpFault(PumpFaultType::Stall));
    QVERIFY(!object.RequestSetApplicationSpeed(1));
    QVERIFY(!object.RequestGetMaxApplicationSpeed());
    QVERIFY(!object.Subscribe(3, 1000, true));
}

// Kinds that name no fault and inputs outside the table never reach the wire.
void TestPumpObject::refusedRequestsSendNothing()
{
    communication::SendLock lock;
    FakeEngine engine;
    PumpObject object(&engine, lock);

    // 0 and 8 lie on either side of the accepted kinds, as Hardware is sent as 7. The cast gets
    // raw numbers past the compiler, so the check has to happen at run time.
    for (const int kind : {0, 8, 255})
        QVERIFY2(!object.RequestSetPumpFault(PumpFaultType(kind)), qPrintable(QString::number(kind)));
    // Network is sent as 6, so 7 is the first value past the table. 128 and 255 have the top bit
    // set and would turn negative if the byte were compared as signed.
    for (const int input : {7, 128, 255})
        QVERIFY2(!object.RequestSetControlInput(ControlInput(input)), qPrintable(QString::number(input)));
    // A false result alone does not prove that nothing was sent, so the engine's record has to be
    // empty too.
    QCOMPARE(engine.take(), QStringList());
}

void TestPumpObject::subscribableAttributes()
{
    communication::SendLock lock;
    FakeEngine engine;
    PumpObject object(&engine, lock);

    QList<int> subscribed;
    QList<int> unsubscribed;
    // Goes past the last accepted attribute, 10, so that the gaps and the upper end are both
    // covered: 0, 2, 4, 11 and 12 must be refused by both calls and leave no request behind.
    for (int attribute = 0; attribute <= 12; ++attribute) {
        if (object.Subscribe(std::uint8_t(attribute), 100, false))
            subscribed << attribute;
        if (object.Unsubscribe(std::uint8_t(attribute)))
            unsubscribed << attribute;
    }
    QCOMPARE(subscribed, (QList<int>{1, 3, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(unsubscribed, subscribed);
    QCOMPARE(engine.take().size(), 2 * subscribed.size());
}

void TestPumpObject::handleMessage_data()
{
    AddHandlerColumns();
    // For messages that must get no reply: time-outs, refusals and answers to the object's own
    // requests. The values are streamed in the order of the columns from AddHandlerColumns, which
    // both helpers have to follow.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For requests that come from the pump. Each must be answered, so handled is fixed to true
    // even where the reply is a NakStatus.
    const auto answered = [](const char* name, Incoming in, QStringList emitted, const char* reply,
                             QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << Reply(reply) << logged;
    };
    const char* const kAck = "AckStatus Success";
    const char* const kBadData = "NakStatus InvalidMessageData";

    // Time-outs: the request's own signal, nothing else.
    row("get time-out", Timeout(bp::Get, 3), true, {"getTimeout(3)"});
    row("set time-out", Timeout(bp::Set, 1), true, {"setTimeout(1, 7)"});
    row("subscribe time-out", Timeout(bp::Sub, 7), true, {"subscribeTimeout(7)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 7), true, {"unsubscribeTimeout(7)"});
    row("fault acknowledgement time-out", Timeout(bp::Ack, 0), true, {"ackFaultsTimeout()"});

    // Refusals: never the acceptance's signal.
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 2), true, {"ackGetResult(2)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 3), true, {"nakSetResult(3, 7)"});
    row("fault simulation refused", NakStatus(msg::Failed, bp::Set, 1), true, {"nakSetResult(1, 7)"});
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 9), true,
        {"ackSubscribeResult(false, 9)"});
    row("fault acknowledgement refused", NakStatus(msg::Failed, bp::Ack, 0), true, {"ackFaultsResult(false)"});

    // Answers to Gets.
    row("control input 5", Ack(bp::Get, 2, "05"), true, {"getControlInputResponse(Application)"});
    row("control input 6, the last", Ack(bp::Get, 2, "06"), true, {"getControlInputResponse(Network)"});
    row("control input 7", Ack(bp::Get, 2, "07"), false, {}, kReadFailure);
    row("control input 255", Ack(bp::Get, 2, "ff"), false, {}, kReadFailure);
    row("control input, empty", Ack(bp::Get, 2), false, {}, kReadFailure);
    row("application speed -1", Ack(bp::Get, 3, "ffffffff"), true, {"getApplicationSpeedResponse(-1)"});
    // Surplus bytes are ignored: e8 03 00 00 gives 1000 and ee is left over. A missing byte is a
    // read failure, as the next row shows.
    row("application speed with a byte more", Ack(bp::Get, 3, "e8030000ee"), true,
        {"getApplicationSpeedResponse(1000)"});
    row("application speed of 3 bytes", Ack(bp::Get, 3, "e80300"), false, {}, kReadFailure);
    row("speed enable 2 is true", Ack(bp::Get, 4, "02"), true, {"getApplicationSpeedEnableResponse(true)"});
    row("speed enable, empty", Ack(bp::Get, 4), false, {}, kReadFailure);
    row("override off", Ack(bp::Get, 5, "00"), true, {"getApplicationOverrideActiveResponse(false)"});
    row("override, empty", Ack(bp::Get, 5), false, {}, kReadFailure);
    row("maximum speed", Ack(bp::Get, 6, "ffffffff"), true, {"getMaxApplicationSpeedResponse(4294967295)"});
    row("maximum speed of 2 bytes", Ack(bp::Get, 6, "a00f"), false, {}, kReadFailure);
    row("enable state", Ack(bp::Get, 10, "01"), true, {"getEnableStateResponse(true)"});
    row("enable state, empty", Ack(bp::Get, 10), false, {}, kReadFailure);
    row("get of the cover: no answer parsed", Ack(bp::Get, 7, "01"), false, {});
    row("get of the faults: no answer parsed", Ack(bp::Get, 1, "00000000"), false, {});

    // Acknowledgements.
    row("set accepted", Ack(bp::Set, 3), true, {"ackSetResult(3, 7)"});
    // The signal carries the kind echoed in the payload and replaces ackSetResult for this
    // attribute. The echo is checked like a request, so an empty one, 0 and 8 count as read
    // failures and emit nothing.
    row("fault simulation accepted", Ack(bp::Set, 1, "04"), true, {"ackSetFaultResult(fault 4)"});
    row("fault simulation echoing no kind", Ack(bp::Set, 1), false, {}, kReadFailure);
    row("fault simulation echoing kind 0", Ack(bp::Set, 1, "00"), false, {}, kReadFailure);
    row("fault simulation echoing kind 8", Ack(bp::Set, 1, "08"), false, {}, kReadFailure);
    row("subscribe accepted", Ack(bp::Sub, 3), true, {"ackSubscribeResult(true, 3)"});
    // Handled without a signal, unlike the time-out of the same request, which emits
    // unsubscribeTimeout.
    row("unsubscribe accepted", Ack(bp::Unsub, 3), true, {});
    row("fault acknowledgement accepted", Ack(bp::Ack, 0), true, {"ackFaultsResult(true)"});
    row("answer to a get-all", Ack(bp::GetAll, 0), false, {});

    // The pump's updates: the signal, then the acknowledgement.
    answered("faults", DeviceRequest(bp::Update, 1, "06000000"), {"updateFaults(6)"}, kAck);
    answered("faults of 3 bytes", DeviceRequest(bp::Update, 1, "060000"), {}, kBadData, kReadFailure);
    // An update passes the speed on as unsigned, so ffffffff arrives as 4294967295, while the
    // answer to a Get turns the same bytes into -1. Code that listens to both signals has to allow
    // for this.
    answered("application speed word", DeviceRequest(bp::Update, 3, "ffffffff"),
             {"updateApplicationSpeed(4294967295)"}, kAck);
    // Short data always brings the same NakStatus, but the log differs: attributes 3, 6, 9 and 10
    // are refused silently, while 1, 5, 7 and 8 also log a read failure. An empty log column is
    // therefore an expectation too.
    answered("application speed of 3 bytes, unlogged", DeviceRequest(bp::Update, 3, "ffffff"), {}, kBadData);
    answered("override on", DeviceRequest(bp::Update, 5, "01"), {"updateApplicationOverrideActive(true)"}, kAck);
    answered("override, empty", DeviceRequest(bp::Update, 5), {}, kBadData, kReadFailure);
    answered("maximum speed", DeviceRequest(bp::Update, 6, "a00f0000"), {"updateMaxApplicationSpeed(4000)"}, kAck);
    answered("maximum speed of 3 bytes, unlogged", DeviceRequest(bp::Update, 6, "a00f00"), {}, kBadData);
    answered("cover open", DeviceRequest(bp::Update, 7, "01"), {"updateCoverStatus(true)"}, kAck);
    answered("cover, empty", DeviceRequest(bp::Update, 7), {}, kBadData, kReadFailure);
    answered("direction reverse", DeviceRequest(bp::Update, 8, "01"), {"updateDirection(direction 1)"}, kAck);
    // The direction is not checked against a range as the control input is, so 07 reaches the
    // listener unchanged and is acknowledged.
    answered("direction byte passed on", DeviceRequest(bp::Update, 8, "07"), {"updateDirection(direction 7)"}, kAck);
    answered("direction, empty", DeviceRequest(bp::Update, 8), {}, kBadData, kReadFailure);
    // Read little-endian, 0000c03f is 0x3FC00000, the 32-bit float 1.5.
    answered("power 1.5 W", DeviceRequest(bp::Update, 9, "0000c03f"), {"updatePowerUsage(1.5)"}, kAck);
    answered("power of 3 bytes, unlogged", DeviceRequest(bp::Update, 9, "0000c0"), {}, kBadData);
    answered("enable state off", DeviceRequest(bp::Update, 10, "00"), {"updateEnableState(false)"}, kAck);
    answered("enable state, empty, unlogged", DeviceRequest(bp::Update, 10), {}, kBadData);
    // 2 and 4 can be read with a Get, yet an update of them is refused: the set of valid
    // attributes depends on the operation.
    answered("update of the fault acknowledgement", DeviceRequest(bp::Update, 0, "00"), {}, "NakStatus InvalidAttribute");
    answered("update of the control input", DeviceRequest(bp::Update, 2, "01"), {}, "NakStatus InvalidAttribute");
    answered("update of the speed enable", DeviceRequest(bp::Update, 4, "01"), {}, "NakStatus InvalidAttribute");
    answered("update of attribute 11", DeviceRequest(bp::Update, 11, "01"), {}, "NakStatus InvalidAttribute");
    answered("device get", DeviceRequest(bp::Get, 3), {}, "NakStatus InvalidOperation");
    answered("device set", DeviceRequest(bp::Set, 3, "00000000"), {}, "NakStatus InvalidOperation");
}

void TestPumpObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    PumpObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestPumpObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    // Every row has to fail while being read, or there would be no log line to inspect. The
    // control input does so with a value out of range, the others with an empty payload.
    QTest::newRow("control input") << Ack(bp::Get, 2, "07") << "GetControlInputResponseHandler";
    QTest::newRow("application speed") << Ack(bp::Get, 3) << "GetApplicationSpeedResponseHandler";
    QTest::newRow("speed enable") << Ack(bp::Get, 4) << "GetApplicationSpeedEnableResponseHandler";
    QTest::newRow("override") << Ack(bp::Get, 5) << "GetApplicationOverrideActiveResponseHandler";
    QTest::newRow("maximum speed") << Ack(bp::Get, 6) << "GetMaxApplicationSpeedResponseHandler";
    QTest::newRow("enable state") << Ack(bp::Get, 10) << "GetEnableStateResponseHandler";
    QTest::newRow("fault echo") << Ack(bp::Set, 1) << "SetFaultResponseHandler";
    QTest::newRow("cover update") << DeviceRequest(bp::Update, 7) << "UpdateHandler";
}

void TestPumpObject::readFailureNamesItsHandler()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    PumpObject object(&engine, lock);
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    object.HandleMessage(message);
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // The second field of a log line, between the bars, holds the function. The opening bracket is
    // part of the search so that a longer name that merely starts with the handler's name does not
    // match.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("PumpObject::" + handler + "("),
             qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; the enums must arrive queued.
void TestPumpObject::queuedAcrossThreads()
{
    // A queued connection copies its arguments through their metatypes, so a type missing under
    // its name is caught here first.
    for (const char* name : {"PumpFaultType", "baltrin::Direction", "baltrin::pump::ControlInput"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);

    communication::SendLock lock;
    FakeEngine engine;
    PumpObject object(&engine, lock);
    QStringList received;
    // With this as context object and a queued connection, the lambdas run in the test's thread.
    // That is why received needs no lock although the signals are emitted in another thread.
    connect(&object, &PumpObject::ackSetFaultResult, this,
            [&](PumpFaultType type) { received << QStringLiteral("fault %1").arg(int(type)); }, Qt::QueuedConnection);
    connect(&object, &PumpObject::updateDirection, this,
            [&](Direction direction) { received << QStringLiteral("direction %1").arg(int(direction)); },
            Qt::QueuedConnection);
    connect(&object, &PumpObject::getControlInputResponse, this,
            [&](ControlInput input) { received << QString::fromLatin1(baltrin::pump::ControlInputToString(input)); },
            Qt::QueuedConnection);

    std::thread([&] {
        for (const Incoming& in : {Ack(bp::Set, 1, "07"), DeviceRequest(bp::Update, 8, "01"), Ack(bp::Get, 2, "03")}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // The thread has ended by now and its signals wait as events, which are delivered only while
    // QTRY_COMPARE runs the event loop. Events for one receiver keep the order in which they were
    // posted, so the exact list can be compared.
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received, (QStringList{"fault 7", "direction 1", "Current"}));
}

// Creates a QCoreApplication, which supplies the event loop that queuedAcrossThreads needs. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestPumpObject)
#include "tst_pumpobject.moc"
