/*
 * Tests how SpeedCommanderObject turns calls into requests and incoming messages into signals and
 * replies. Speed range profiles of five 32-bit fields are the main payload; single speeds, limits,
 * hysteresis values and the enable line are covered beside them. Outgoing requests are read back
 * from a FakeEngine as text, and incoming ones are built from table rows and judged by signals,
 * reply and log. The profile constants at the top serve both the handler tables and the thread
 * test, and initTestCase has to register the profile converter before signal arguments can be
 * compared as text.
 */
#include <QtTest>

#include <limits>
#include <thread>

#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "ObjectTestSupport.h"

using communication::objects::QSpeedRangeProfile;
using communication::objects::SpeedCommanderObject;
using namespace support;
namespace sc = baltrin::protocol::speedcommander::object;

namespace {

// Serves as the metatype converter for profiles and is also called directly in
// queuedAcrossThreads. Its field order and single spaces have to match kProfileText.
QString Format(const QSpeedRangeProfile& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(p.MinimumSpeedDrpm)
        .arg(p.MaximumSpeedDrpm)
        .arg(p.MinimumInput)
        .arg(p.MaximumInput)
        .arg(p.Hysteresis);
}

// 400, 3000, 1000, 10000, 50.
const QByteArray kProfile = "90010000" "b80b0000" "e8030000" "10270000" "32000000";
// Must equal what Format gives for the bytes in kProfile. That constant is hex text, two digits to
// a byte and eight to a field, lowest byte first: 90010000 is 0x190, or 400. The slicing in
// handleMessage_data relies on this layout.
const QString kProfileText = QStringLiteral("400 3000 1000 10000 50");

// Gives the text expected for an emitted signal: the name setAck and the arguments "4, 7" would
// become setAck(4, 7).
QString With(const char* signal, const QString& arguments)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(signal), arguments);
}

// Turns a plain number into an attribute, so that the tests can also pass values such as 200 and
// 255.
sc::Attribute A(int attribute)
{
    return sc::Attribute(attribute);
}

} // namespace

class TestSpeedCommanderObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void refusedBeforeSending();
    void profileFields_data();
    void profileFields();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
    void queuedAcrossThreads();
};

void TestSpeedCommanderObject::initTestCase()
{
    communication::registerMetaTypes();
    // Without a conversion to text, a profile inside a signal could not be compared with strings
    // such as the ones With builds.
    QMetaType::registerConverter<QSpeedRangeProfile, QString>(&Format);
}

void TestSpeedCommanderObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    SpeedCommanderObject object(&engine, lock);

    QVERIFY(object.WriteProfileToRequest(sc::VoltageSpeedRange, QSpeedRangeProfile{400, 3000, 1000, 10000, 50}));
    QVERIFY(object.Get(sc::CurrentSpeedRangeLimits));
    // Four different bytes make the byte order visible: 0x01020304 has to go out as 04 03 02 01.
    QVERIFY(object.SetEnableLineSpeed(0x01020304));
    QVERIFY(object.Get(sc::EnableLineSpeed)); // empty after a payload
    QVERIFY(object.SetHysteresis(sc::FrequencyHysteresis, 12));
    QVERIFY(object.SetHysteresis(A(200), 0xFFFFFFFF)); // any attribute
    // SetDefault sends these four attributes, 1, 5, 9 and 12, without a payload.
    // refusedBeforeSending tries ten others that it must turn down.
    for (const sc::Attribute attribute :
         {sc::CurrentSpeedRange, sc::VoltageSpeedRange, sc::EnableLineSpeed, sc::FrequencySpeedRange})
        QVERIFY(object.SetDefault(attribute));
    // 0 and 15 are accepted and 16 is refused in refusedBeforeSending, which pins the upper limit.
    // The payload is the number as two bytes and then the flag, so 20 and false give 14 00 00.
    QVERIFY(object.Subscribe(0, 1000, true));
    QVERIFY(object.Subscribe(15, 20, false));
    QVERIFY(object.Unsubscribe(15));
    QCOMPARE(engine.take(), (QStringList{
                                "Request 5/1 att=5 op=2 [90 01 00 00 b8 0b 00 00 e8 03 00 00 10 27 00 00 32 00 00 00]",
                                "Request 5/1 att=2 op=0 []",
                                "Request 5/1 att=9 op=2 [04 03 02 01]",
                                "Request 5/1 att=9 op=0 []",
                                "Request 5/1 att=15 op=2 [0c 00 00 00]",
                                "Request 5/1 att=200 op=2 [ff ff ff ff]",
                                "Request 5/1 att=1 op=4 []",
                                "Request 5/1 att=5 op=4 []",
                                "Request 5/1 att=9 op=4 []",
                                "Request 5/1 att=12 op=4 []",
                                "Request 5/1 att=0 op=6 [e8 03 01]",
                                "Request 5/1 att=15 op=6 [14 00 00]",
                                "Request 5/1 att=15 op=7 []",
                            }));
    // One entry for each of the 13 requests above; a request sent without holding the lock would
    // leave a false here.
    QCOMPARE(engine.lockHeld, std::vector<bool>(13, true));

    // The attributes below are ones the object accepts, so each false has to come from the engine
    // and be passed on to the caller.
    engine.accept = false;
    QVERIFY(!object.Get(sc::CurrentSpeedRange));
    QVERIFY(!object.SetDefault(sc::CurrentSpeedRange));
    QVERIFY(!object.WriteProfileToRequest(sc::CurrentSpeedRange, {}));
    QVERIFY(!object.SetEnableLineSpeed(1));
    QVERIFY(!object.SetHysteresis(sc::CurrentHysteresis, 1));
    QVERIFY(!object.Subscribe(3, 1000, true));
}

// Attributes outside a request's set are refused before the request message is touched.
void TestSpeedCommanderObject::refusedBeforeSending()
{
    communication::SendLock lock;
    FakeEngine engine;
    SpeedCommanderObject object(&engine, lock);
    LogCapture log;

    for (const int attribute : {0, 2, 3, 4, 6, 10, 11, 13, 15, 255})
        QVERIFY2(!object.SetDefault(A(attribute)), qPrintable(QString::number(attribute)));
    // The profile of zeros is valid in itself, as the first row of profileFields shows, so the
    // attribute alone causes the refusal. 9 is refused here although SetDefault takes it, because
    // its value is a single speed and not a profile.
    for (const int attribute : {0, 2, 4, 6, 9, 13, 255})
        QVERIFY2(!object.WriteProfileToRequest(A(attribute), {}), qPrintable(QString::number(attribute)));
    QVERIFY(!object.Subscribe(16, 1000, true));
    QVERIFY(!object.Unsubscribe(16));
    QCOMPARE(engine.take(), QStringList());
    // Refusing an attribute leaves no log line, whereas a negative field in profileFields must log
    // a warning.
    QCOMPARE(log.take(), QStringList());
}

void TestSpeedCommanderObject::profileFields_data()
{
    QTest::addColumn<QSpeedRangeProfile>("profile");
    QTest::addColumn<QString>("sent");

    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    // The sent column holds the expected payload, and an empty text there means that the profile
    // must be refused. Zero is the lowest value allowed in a field and INT32_MAX, sent as ff ff ff
    // 7f, the highest.
    QTest::newRow("zeros") << QSpeedRangeProfile{} << "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("the largest fields")
        << QSpeedRangeProfile{top, top, top, top, top}
        << "ff ff ff 7f ff ff ff 7f ff ff ff 7f ff ff ff 7f ff ff ff 7f";
    // Each of these rows makes one field negative and keeps the other four valid, so a check left
    // out for any single field would make its row fail.
    QTest::newRow("negative speed at the low input") << QSpeedRangeProfile{-1, 3000, 0, 10000, 5} << QString();
    QTest::newRow("negative speed at the high input") << QSpeedRangeProfile{0, -3000, 0, 10000, 5} << QString();
    QTest::newRow("negative low input") << QSpeedRangeProfile{0, 3000, bottom, 10000, 5} << QString();
    QTest::newRow("negative high input") << QSpeedRangeProfile{0, 3000, 0, -10000, 5} << QString();
    QTest::newRow("negative hysteresis") << QSpeedRangeProfile{0, 3000, 0, 10000, -5} << QString();
}

// The wire fields are unsigned: a negative gadget field is never sent.
void TestSpeedCommanderObject::profileFields()
{
    QFETCH(QSpeedRangeProfile, profile);
    QFETCH(QString, sent);

    communication::SendLock lock;
    FakeEngine engine;
    SpeedCommanderObject object(&engine, lock);
    LogCapture log;
    // The result has to agree with the table before the branch looks at the traces: a refused
    // profile leaves one warning and no request, a sent one leaves a request and no warning.
    QCOMPARE(object.WriteProfileToRequest(sc::FrequencySpeedRange, profile), !sent.isEmpty());
    if (sent.isEmpty()) {
        QCOMPARE(engine.take(), QStringList());
        const QStringList lines = log.take();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).startsWith("WARN|") && lines.at(0).contains("SpeedCommanderObject::WriteProfileToRequest(")
                     && lines.at(0).endsWith("|Protocol message data write failure"),
                 qPrintable(lines.at(0)));
    } else {
        QCOMPARE(engine.take(), QStringList{"Request 5/1 att=12 op=2 [" + sent + "]"});
        QCOMPARE(log.take(), QStringList());
    }
}

void TestSpeedCommanderObject::handleMessage_data()
{
    AddHandlerColumns();
    // Rows made here expect no reply to be sent. The log column defaults to empty, which means
    // that an unexpected log line fails the row.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // Rows made here are requests from the pump, which must be handled and answered even when they
    // are refused.
    const auto answered = [](const char* name, Incoming in, QStringList emitted, const char* reply,
                             QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << Reply(reply) << logged;
    };
    const QString profile = kProfileText;

    // Answers to Gets: each profile attribute has its own signal.
    row("current range", Ack(bp::Get, 1, kProfile), true, {With("getCurrentSpeedRangeResponse", profile)});
    row("current limits", Ack(bp::Get, 2, kProfile), true, {With("getCurrentSpeedRangeLimitsResponse", profile)});
    row("voltage range", Ack(bp::Get, 5, kProfile), true, {With("getVoltageSpeedRangeResponse", profile)});
    row("voltage limits", Ack(bp::Get, 6, kProfile), true, {With("getVoltageSpeedRangeLimitsResponse", profile)});
    row("frequency range", Ack(bp::Get, 12, kProfile), true, {With("getFrequencySpeedRangeResponse", profile)});
    row("frequency limits", Ack(bp::Get, 13, kProfile), true,
        {With("getFrequencySpeedRangeLimitsResponse", profile)});
    row("range with a byte more", Ack(bp::Get, 1, kProfile + "ee"), true,
        {With("getCurrentSpeedRangeResponse", profile)});
    // Two hex digits make one byte, so chopped(2) leaves 19 of the 20 bytes. A partly read profile
    // must not be emitted.
    row("range one byte short", Ack(bp::Get, 1, kProfile.chopped(2)), false, {}, kReadFailure);
    // Replaces the first field, eight hex digits, by 0x80000000. That is 2147483648, one more than
    // a signed 32-bit field can hold, so the profile is refused instead of showing a negative
    // speed.
    row("range field above the gadget's int", Ack(bp::Get, 5, "00000080" + kProfile.mid(8)), false, {}, kReadFailure);
    row("largest range fields",
        Ack(bp::Get, 13, "ffffff7f" "ffffff7f" "ffffff7f" "ffffff7f" "ffffff7f"), true,
        {With("getFrequencySpeedRangeLimitsResponse", "2147483647 2147483647 2147483647 2147483647 2147483647")});
    row("enable-line speed", Ack(bp::Get, 9, "e8030000"), true, {"getEnableLineSpeedResponse(1000)"});
    // Single speeds stay unsigned up to the signal, so the upper half of the range is valid here,
    // in contrast to the profile fields.
    row("enable-line speed above INT32_MAX", Ack(bp::Get, 9, "ffffffff"), true,
        {"getEnableLineSpeedResponse(4294967295)"});
    row("enable-line speed of 3 bytes", Ack(bp::Get, 9, "e80300"), false, {}, kReadFailure);
    row("enable-line limits", Ack(bp::Get, 10, "64000000" "b80b0000"), true,
        {"getEnableLineSpeedLimitsResponse(100, 3000)"});
    // Both limits travel in one signal, so a minimum without its maximum emits nothing.
    row("enable-line limits without the maximum", Ack(bp::Get, 10, "64000000"), false, {}, kReadFailure);
    row("hysteresis answer of a profile's size", Ack(bp::Get, 4, kProfile), false, {});
    row("hysteresis answer of 4 bytes", Ack(bp::Get, 4, "05000000"), false, {}, kReadFailure);
    row("target speed answer", Ack(bp::Get, 3, kProfile), false, {});

    // Other acknowledgements.
    row("set accepted", Ack(bp::Set, 4), true, {"setAck(4, 7)"});
    row("default restored", Ack(bp::SetDef, 9), true, {"setDefaultAck(9)"});
    row("subscribe accepted", Ack(bp::Sub, 3), true, {"ackSubscribeResult(true, 3)"});
    row("unsubscribe accepted", Ack(bp::Unsub, 3), true, {});
    row("reset acknowledged", Ack(bp::Reset, 1), false, {});

    // Refusals: never the acceptance's signal.
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 1), true, {"getAck(1)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 5), true, {"nakSetResult(5, 7)"});
    // The status decides and not the message type: an AckStatus carrying Failed ends in the same
    // signal as a NakStatus.
    row("set acknowledged with an error status", {msg::AckStatus, msg::Failed, 5, bp::Set, {}}, true,
        {"nakSetResult(5, 7)"});
    row("default refused", NakStatus(msg::InvalidOperation, bp::SetDef, 9), true, {"nakSetDefaultResult(9)"});
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 7), true,
        {"ackSubscribeResult(false, 7)"});
    // An unsubscribe counts as handled whether it is accepted or refused, and neither emits a
    // signal. A reset is left unhandled in both cases, yet its time-out counts as handled.
    row("unsubscribe refused", NakStatus(msg::NoSubscription, bp::Unsub, 7), true, {});
    row("reset refused", NakStatus(msg::Failed, bp::Reset, 1), false, {});

    // Time-outs.
    row("get time-out", Timeout(bp::Get, 1), true, {"getTimeout(1)"});
    row("set time-out", Timeout(bp::Set, 8), true, {"setTimeout(8, 7)"});
    row("default time-out", Timeout(bp::SetDef, 12), true, {"setDefaultTimeout(12)"});
    row("subscribe time-out", Timeout(bp::Sub, 11), true, {"subscribeTimeout(11)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 11), true, {"unsubscribeTimeout(11)"});
    row("reset time-out", Timeout(bp::Reset, 1), true, {});

    // The pump's updates: signal first, then the acknowledgement.
    answered("current target speed", DeviceRequest(bp::Update, 3, "2c010000"), {"updateCurrentTargetSpeed(300)"},
             "AckStatus Success");
    answered("voltage target speed", DeviceRequest(bp::Update, 7, "ffffffff"),
             {"updateVoltageTargetSpeed(4294967295)"}, "AckStatus Success");
    // The four bytes needed give 10 and the surplus 99 is ignored, so longer data is still
    // acknowledged.
    answered("frequency target speed with a byte more", DeviceRequest(bp::Update, 14, "0a00000099"),
             {"updateFrequencyTargetSpeed(10)"}, "AckStatus Success");
    answered("enable line asserted", DeviceRequest(bp::Update, 11, "01"), {"updateEnableLineAsserted(true)"},
             "AckStatus Success");
    answered("enable line any non-zero", DeviceRequest(bp::Update, 11, "80"), {"updateEnableLineAsserted(true)"},
             "AckStatus Success");
    answered("enable line released", DeviceRequest(bp::Update, 11, "00"), {"updateEnableLineAsserted(false)"},
             "AckStatus Success");
    // Nothing may be emitted from incomplete data; the pump is told by the NakStatus and the
    // failure is logged as well.
    answered("target speed of 3 bytes", DeviceRequest(bp::Update, 3, "2c0100"), {}, "NakStatus InvalidMessageData",
             kReadFailure);
    answered("enable line, empty", DeviceRequest(bp::Update, 11), {}, "NakStatus InvalidMessageData", kReadFailure);
    // The profile is complete, so the refusal rests on the attribute alone: ranges can be read
    // with a Get but not reported by an update.
    answered("update of a range", DeviceRequest(bp::Update, 1, kProfile), {}, "NakStatus InvalidAttribute");
    answered("update of attribute 16", DeviceRequest(bp::Update, 16, "00000000"), {}, "NakStatus InvalidAttribute");
    answered("device get", DeviceRequest(bp::Get, 3), {}, "NakStatus InvalidOperation");
    answered("device set", DeviceRequest(bp::Set, 9, "e8030000"), {}, "NakStatus InvalidOperation");
}

void TestSpeedCommanderObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    SpeedCommanderObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestSpeedCommanderObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    QTest::newRow("enable-line speed") << Ack(bp::Get, 9) << "GetHandler";
    QTest::newRow("enable-line limits") << Ack(bp::Get, 10, "01000000") << "GetHandler";
    // Profiles are read in a helper, so the log names ReadProfileFromMessage, while the single
    // speed and the limits name GetHandler itself.
    QTest::newRow("range") << Ack(bp::Get, 12, "01") << "ReadProfileFromMessage";
    QTest::newRow("target speed") << DeviceRequest(bp::Update, 14, "01") << "UpdateTargetSpeedHandler";
    QTest::newRow("enable line") << DeviceRequest(bp::Update, 11) << "UpdateEnableLineAssertedHandler";
}

void TestSpeedCommanderObject::readFailureNamesItsHandler()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    SpeedCommanderObject object(&engine, lock);
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    object.HandleMessage(message);
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // Looks only in the function field of the log line. The bracket after the name keeps a longer
    // function name with the same beginning from matching.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("SpeedCommanderObject::" + handler + "("),
             qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; profiles and speeds must arrive queued.
void TestSpeedCommanderObject::queuedAcrossThreads()
{
    communication::SendLock lock;
    FakeEngine engine;
    SpeedCommanderObject object(&engine, lock);
    QStringList received;
    // The queued type makes the profile a copy that outlives the handler's call, and the lambda
    // runs in the test's thread, where received can be changed without a lock.
    connect(&object, &SpeedCommanderObject::getVoltageSpeedRangeResponse, this,
            [&](const QSpeedRangeProfile& p) { received << Format(p); }, Qt::QueuedConnection);
    connect(&object, &SpeedCommanderObject::getEnableLineSpeedLimitsResponse, this,
            [&](std::uint32_t low, std::uint32_t high) { received << QStringLiteral("%1-%2").arg(low).arg(high); },
            Qt::QueuedConnection);
    connect(&object, &SpeedCommanderObject::updateEnableLineAsserted, this,
            [&](bool asserted) { received << (asserted ? "asserted" : "released"); }, Qt::QueuedConnection);

    std::thread([&] {
        for (const Incoming& in : {Ack(bp::Get, 5, kProfile), Ack(bp::Get, 10, "64000000" "b80b0000"),
                                   DeviceRequest(bp::Update, 11, "01")}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // The join above means that all three signals have been emitted, but they are delivered only
    // when this macro runs the event loop. Their order is that of the messages, so the list can be
    // compared as a whole.
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received, (QStringList{kProfileText, "100-3000", "asserted"}));
}

// The application object made here provides the event loop for the queued signals.
QTEST_GUILESS_MAIN(TestSpeedCommanderObject)
#include "tst_speedcommanderobject.moc"
