/*
 * Checks AnalogFilterObject: the requests it sends, the signals HandleMessage emits for filter
 * data, sample counts and limits, the log line of a failed read, and delivery to another thread.
 * The message table feeds one message per row to a new object and compares the signals as text.
 * For this the filter record needs a text form, which Format supplies through a converter that
 * initTestCase registers before the other tests run. The last test calls HandleMessage in a worker
 * thread while the slots run in the test's own.
 */
#include <QtTest>

#include <thread>

#include "Core/Communication/ProtocolObjects/AnalogFilterObject.h"
#include "ObjectTestSupport.h"

using communication::objects::AnalogFilterData;
using communication::objects::AnalogFilterObject;
using namespace support;

namespace {

// QString::number keeps six significant digits by default, just enough for 12010.5; a test value
// that needs more would be shown rounded.
QString Format(const AnalogFilterData& d)
{
    return QStringLiteral("in %1 out %2 var %3/%4")
        .arg(QString::number(d.input), QString::number(d.output), QString::number(d.inputVariance),
             QString::number(d.outputVariance));
}

// Input 12010.5, output 12000, variances 1600 and 100.
const QByteArray kRecord = "00aa3b46" "00803b46" "0000c844" "0000c842";
const char* const kRecordText = "in 12010.5 out 12000 var 1600/100";

QString With(const char* signal, const QString& arguments)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(signal), arguments);
}

} // namespace

class TestAnalogFilterObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
    void queuedAcrossThreads();
};

void TestAnalogFilterObject::initTestCase()
{
    communication::registerMetaTypes();
    // Lets a QVariant that holds the record be converted to a string. The expected
    // updateFilterData lines are written in this form, so Format and kRecordText must change
    // together.
    QMetaType::registerConverter<AnalogFilterData, QString>([](const AnalogFilterData& d) { return Format(d); });
}

void TestAnalogFilterObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    AnalogFilterObject object(&engine, lock);

    QVERIFY(object.GetNumSamplesCurrent());
    QVERIFY(object.GetNumSamplesCurrentLimits());
    QVERIFY(object.GetNumSamplesVoltage());
    QVERIFY(object.GetNumSamplesVoltageLimits());
    QVERIFY(object.SetNumSamplesCurrent(16));
    // 2^32 - 1, the largest count that four bytes hold; it goes out as ff ff ff ff.
    QVERIFY(object.SetNumSamplesVoltage(4294967295ULL));
    // 30 is sent as the two bytes 1e 00, low byte first, and false as the 00 after them.
    QVERIFY(object.Subscribe(5, 30, false));
    QVERIFY(object.Unsubscribe(6));
    // A count the 32-bit field cannot carry is not cut down to one it can.
    QVERIFY(!object.SetNumSamplesCurrent(4294967296ULL));
    // Cut to 32 bits, this count would become 4294967295 and the one before it 0, and both would
    // go out as if they had been asked for.
    QVERIFY(!object.SetNumSamplesVoltage(~0ULL));
    // Only the live data are sent as updates.
    QVERIFY(!object.Subscribe(1, 30, false));
    QVERIFY(!object.Unsubscribe(4));
    // Twelve calls but eight requests: the four refused calls must leave no trace in the engine.
    QCOMPARE(engine.take(), (QStringList{
                                "Request 4/4 att=1 op=0 []",
                                "Request 4/4 att=2 op=0 []",
                                "Request 4/4 att=3 op=0 []",
                                "Request 4/4 att=4 op=0 []",
                                "Request 4/4 att=1 op=2 [10 00 00 00]",
                                "Request 4/4 att=3 op=2 [ff ff ff ff]",
                                "Request 4/4 att=5 op=6 [1e 00 00]",
                                "Request 4/4 att=6 op=7 []",
                            }));
    QCOMPARE(engine.lockHeld, std::vector<bool>(8, true));

    // The arguments from here on are valid, so false has to come from the engine's refusal.
    engine.accept = false;
    QVERIFY(!object.GetNumSamplesVoltage());
    QVERIFY(!object.SetNumSamplesCurrent(16));
    QVERIFY(!object.Subscribe(6, 30, false));
}

void TestAnalogFilterObject::handleMessage_data()
{
    AddHandlerColumns();
    // Nothing is ever sent back, the pump's updates included, and every message counts as handled.
    const auto row = [](const char* name, Incoming in, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << kNothing << logged;
    };
    const QString record = QLatin1String(kRecordText);

    row("current filter data", DeviceRequest(bp::Update, 5, kRecord), {With("updateFilterData", "5, " + record)});
    row("voltage filter data with a byte more", DeviceRequest(bp::Update, 6, kRecord + "00"),
        {With("updateFilterData", "6, " + record)});
    // chopped(2) takes off two hex digits, which is one byte, and leaves 15 of the 16 bytes that
    // four floats need.
    row("filter data one byte short", DeviceRequest(bp::Update, 6, kRecord.chopped(2)), {"invalidData(6)"},
        kReadFailure);
    // Four bytes are too few for a record, yet no read failure is expected: the attribute is
    // looked at before the payload is read.
    row("update of a sample count", DeviceRequest(bp::Update, 3, "10000000"), {"invalidAttribute(3)"});
    row("device get", DeviceRequest(bp::Get, 1), {"invalidOperation()"});

    // Sample counts and their limits; answers carry their attribute, so the current and
    // the voltage filter's stay apart.
    row("current count", Ack(bp::Get, 1, "10000000"), {"ackGetNumSamples(1, 16)"});
    row("voltage count, the largest", Ack(bp::Get, 3, "ffffffff"), {"ackGetNumSamples(3, 4294967295)"});
    row("count of 3 bytes", Ack(bp::Get, 3, "100000"), {"invalidData(3)"}, kReadFailure);
    row("current limits", Ack(bp::Get, 2, "01000000" "64000000"), {"ackGetNumSamplesLimits(2, 1, 100)"});
    row("voltage limits one byte short", Ack(bp::Get, 4, "01000000" "640000"), {"invalidData(4)"}, kReadFailure);
    row("count refused", NakStatus(msg::Failed, bp::Get, 3), {"nakGet(3)"});
    row("limits refused", NakStatus(msg::InvalidAttribute, bp::Get, 2), {"nakGet(2)"});
    // Even a whole, readable record is turned away here, because filter data are taken from
    // updates and not from the answer to a Get.
    row("get of the filter data", Ack(bp::Get, 5, kRecord), {"invalidAttribute(5)"});
    row("get of attribute 0 refused", NakStatus(msg::InvalidAttribute, bp::Get, 0), {"invalidAttribute(0)"});

    // A refused Set has its own outcome, never the acceptance's.
    row("set acknowledged", Ack(bp::Set, 1), {"ackSetNumSamples(1, true, 7)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 3), {"ackSetNumSamples(3, false, 7)"});
    row("set of the limits acknowledged", Ack(bp::Set, 2), {"invalidAttribute(2)"});
    // The answers to a subscription give no signal, refused or not, and neither does an
    // acknowledged Unsubscribe; the time-outs of both do.
    row("subscribe acknowledged", Ack(bp::Sub, 5), {});
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 5), {});
    row("unsubscribe acknowledged", Ack(bp::Unsub, 6), {});
    row("answer to a reset", Ack(bp::Reset, 1), {"invalidOperation()"});

    row("get time-out", Timeout(bp::Get, 2), {"getTimeout(2)"});
    row("set time-out", Timeout(bp::Set, 3), {"setTimeout(3, 7)"});
    row("subscribe time-out", Timeout(bp::Sub, 5), {"subscribeTimeout(5)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 6), {"unsubscribeTimeout(6)"});
    row("reset time-out", Timeout(bp::Reset, 1), {});
}

void TestAnalogFilterObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogFilterObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestAnalogFilterObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    // The rows have no payload, so each handler fails while reading. The two Get rows differ in
    // their attribute, which picks the handler.
    QTest::newRow("filter data") << DeviceRequest(bp::Update, 5) << "HandleUpdate";
    QTest::newRow("count") << Ack(bp::Get, 1) << "HandleGetNumSamples";
    QTest::newRow("limits") << Ack(bp::Get, 4) << "HandleGetNumSamplesLimits";
}

void TestAnalogFilterObject::readFailureNamesItsHandler()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    AnalogFilterObject object(&engine, lock);
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    object.HandleMessage(message);
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // The bracket matters: without it HandleGetNumSamples would also be found in
    // HandleGetNumSamplesLimits.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("AnalogFilterObject::" + handler + "("),
             qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; the records and counts must arrive queued.
void TestAnalogFilterObject::queuedAcrossThreads()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogFilterObject object(&engine, lock);
    QStringList received;
    // Queued slots run in the thread of the context object, here the test's, so received is
    // touched by one thread and needs no lock. The arguments are copied into the event through
    // their meta-types, which Qt must therefore know.
    connect(&object, &AnalogFilterObject::updateFilterData, this,
            [&](std::uint8_t attribute, const AnalogFilterData& data) { received << QString::number(attribute) + " " + Format(data); },
            Qt::QueuedConnection);
    connect(&object, &AnalogFilterObject::ackGetNumSamplesLimits, this,
            [&](std::uint8_t attribute, std::size_t minimum, std::size_t maximum) {
                received << QStringLiteral("%1 %2..%3").arg(attribute).arg(minimum).arg(maximum);
            },
            Qt::QueuedConnection);

    // HandleMessage, and with it the emit, runs in the worker. The join keeps the locals captured
    // by reference alive until the worker is done, and leaves both events waiting in the queue.
    std::thread([&] {
        for (const Incoming& in : {DeviceRequest(bp::Update, 6, kRecord), Ack(bp::Get, 4, "02000000" "00010000")}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // Runs the event loop until both slots have been called; a plain QCOMPARE would still find the
    // list empty.
    QTRY_COMPARE(received.size(), 2);
    // Events posted to one receiver with equal priority arrive in order, so the record comes
    // first. The maximum 00 01 00 00 is 256, low byte first.
    QCOMPARE(received, (QStringList{"6 " + QLatin1String(kRecordText), "4 2..256"}));
}

QTEST_GUILESS_MAIN(TestAnalogFilterObject)
#include "tst_analogfilterobject.moc"
