/*
 * Checks the motor object and the stepper object, which share one engine and one send lock here.
 * The first tests compare the requests they send, including which attributes can be subscribed and
 * which rates are refused. Two tables then give, for each incoming message, the expected signals,
 * reply, log lines and handled flag. Signal arguments are compared as text, so converters for the
 * record types are registered before any test runs. The last tests check which handler a read
 * failure names and that records survive a queued connection between threads.
 */
#include <QtTest>

#include <limits>
#include <thread>

#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/MotorStepperObject.h"
#include "ObjectTestSupport.h"

using baltrin::encoder::EncoderData;
using communication::objects::CelerationLimits;
using communication::objects::MotorObject;
using communication::objects::MotorStepperObject;
using namespace support;

namespace {

// The text form in which a record appears in expected signals. The flags print as 0 or 1 and the
// field state by name.
QString Format(const EncoderData& d)
{
    return QStringLiteral("t=%1 angle=%2 offset=%3 cordic=%4 linearity=%5 field=%6")
        .arg(d.timeMs)
        .arg(double(d.absoluteAngleDeg))
        .arg(int(d.offsetCompensationFinished))
        .arg(int(d.cordicOverflow))
        .arg(int(d.linearityAlarm))
        .arg(QLatin1String(baltrin::encoder::MagneticFieldStatusName(d)));
}

QString Format(const CelerationLimits& l)
{
    return QStringLiteral("%1..%2").arg(l.minimumRpmPerSec).arg(l.maximumRpmPerSec);
}

// Writes the list as in [0.5, 1.25], and an empty one as [].
QString Format(const QList<float>& list)
{
    QStringList items;
    for (const float value : list)
        items << QString::number(double(value));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// 123456 ms, 213.75 degrees, offset compensation finished, magnetic field "Increase".
const QByteArray kEncoderRecord = "40e20100" "00c05543" "01" "00" "00" "01";
// The record above in words: 40 e2 01 00 is 0x0001e240, or 123456, and 00 c0 55 43 is the float
// 0x4355c000, or 213.75. Of the four single bytes the first is the offset flag and the last the
// field state, twelve bytes in all.
const char* const kEncoderText = "t=123456 angle=213.75 offset=1 cordic=0 linearity=0 field=Increase";

} // namespace

class TestMotorObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void celerationRange_data();
    void celerationRange();
    void motorHandling_data();
    void motorHandling();
    void stepperHandling_data();
    void stepperHandling();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
    void queuedAcrossThreads();
};

void TestMotorObject::initTestCase()
{
    communication::registerMetaTypes();
    // Without these converters the arguments would have no text to compare. The lambdas also pick
    // the right overload of Format.
    QMetaType::registerConverter<EncoderData, QString>([](const EncoderData& d) { return Format(d); });
    QMetaType::registerConverter<CelerationLimits, QString>([](const CelerationLimits& l) { return Format(l); });
    QMetaType::registerConverter<QList<float>, QString>([](const QList<float>& l) { return Format(l); });
}

void TestMotorObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    MotorObject motor(&engine, lock);
    MotorStepperObject stepper(&engine, lock);

    QVERIFY(motor.GetEncoderData());
    QVERIFY(motor.GetAcceleration());
    QVERIFY(motor.GetDeceleration());
    QVERIFY(motor.GetCelerationLimits());
    // Rates go out as 32-bit floats, low byte first: 250 is 0x437a0000, so 00 00 7a 43.
    QVERIFY(motor.SetAcceleration(250.0F));
    QVERIFY(motor.SetDeceleration(1.5F));
    // The payload is a 16-bit number and a flag byte: 100 gives 64 00 and false gives 00. In the
    // next call 1000 gives e8 03 and true gives 01.
    QVERIFY(motor.Subscribe(3, 100, false));
    QVERIFY(motor.Subscribe(10, 1000, true));
    QVERIFY(motor.Unsubscribe(2));
    QVERIFY(motor.Unsubscribe(8));
    QVERIFY(stepper.GetTorqueIndex());
    QVERIFY(stepper.GetTorqueTargets());
    QVERIFY(stepper.SetTorqueIndex(3));
    // The index is not checked before sending: the largest byte value goes out as ff.
    QVERIFY(stepper.SetTorqueIndex(255));
    QCOMPARE(engine.take(), (QStringList{
                                "Request 3/1 att=4 op=0 []",
                                "Request 3/1 att=5 op=0 []",
                                "Request 3/1 att=6 op=0 []",
                                "Request 3/1 att=7 op=0 []",
                                "Request 3/1 att=5 op=2 [00 00 7a 43]",
                                "Request 3/1 att=6 op=2 [00 00 c0 3f]",
                                "Request 3/1 att=3 op=6 [64 00 00]",
                                "Request 3/1 att=10 op=6 [e8 03 01]",
                                "Request 3/1 att=2 op=7 []",
                                "Request 3/1 att=8 op=7 []",
                                "Request 3/2 att=5 op=0 []",
                                "Request 3/2 att=6 op=0 []",
                                "Request 3/2 att=5 op=2 [03]",
                                "Request 3/2 att=5 op=2 [ff]",
                            }));
    // Fourteen requests from both objects, each sent with the lock held.
    QCOMPARE(engine.lockHeld, std::vector<bool>(14, true));

    // Only the four reported attributes can be subscribed.
    for (const std::uint8_t attribute : {0, 1, 4, 5, 6, 7, 9, 11, 34, 255}) {
        // Neither call may get as far as the engine; the empty list checked after the loop proves
        // it. The attributes accepted above are 2, 3, 8 and 10.
        QVERIFY(!motor.Subscribe(attribute, 100, false));
        QVERIFY(!motor.Unsubscribe(attribute));
    }
    QCOMPARE(engine.take(), QStringList());

    // A refusal by the engine has to come back as false from both objects.
    engine.accept = false;
    QVERIFY(!motor.GetAcceleration());
    QVERIFY(!motor.SetAcceleration(250.0F));
    QVERIFY(!motor.Subscribe(3, 100, false));
    QVERIFY(!stepper.SetTorqueIndex(1));
    QVERIFY(!stepper.GetTorqueTargets());
}

void TestMotorObject::celerationRange_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("sent");

    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("0") << 0.0F << "00 00 00 00";
    // A float has 24 significant bits, so the value next below 2^31 is 2^31 - 128, or 2147483520.
    // Its bits are 0x4effffff.
    QTest::newRow("largest below 2^31") << 2147483520.0F << "ff ff ff 4e";
    // The upper limit itself is excluded.
    QTest::newRow("2^31") << 2147483648.0F << "";
    QTest::newRow("negative") << -1.0F << "";
    // Even the negative value nearest to zero is refused, so the rate must be compared as it is
    // and not rounded first.
    QTest::newRow("smallest negative") << -std::numeric_limits<float>::denorm_min() << "";
    // Every comparison with NaN is false. A check that looks only for values too small or too
    // large would let it through; the rate has to be shown to lie inside the range.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "";
    QTest::newRow("infinity") << inf << "";
    QTest::newRow("-infinity") << -inf << "";
}

// Refused rates never reach the wire, for either request.
void TestMotorObject::celerationRange()
{
    QFETCH(float, rate);
    QFETCH(QString, sent);
    communication::SendLock lock;
    FakeEngine engine;
    MotorObject motor(&engine, lock);

    // An empty text in the column means that the rate is refused.
    const bool accepted = !sent.isEmpty();
    // The public check and both setters must agree on every row.
    QCOMPARE(MotorObject::IsValidCeleration(rate), accepted);
    QCOMPARE(motor.SetAcceleration(rate), accepted);
    QCOMPARE(motor.SetDeceleration(rate), accepted);
    const QStringList expected = accepted ? QStringList{"Request 3/1 att=5 op=2 [" + sent + "]",
                                                        "Request 3/1 att=6 op=2 [" + sent + "]"}
                                          : QStringList{};
    QCOMPARE(engine.take(), expected);
}

void TestMotorObject::motorHandling_data()
{
    AddHandlerColumns();
    // For messages that get no reply. An answer with an unreadable payload is unhandled, but
    // logged.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For messages that are replied to, including those turned down: they count as handled either
    // way.
    const auto answered = [](const char* name, Incoming in, QStringList emitted, const char* reply,
                             QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << Reply(reply) << logged;
    };

    // Answers to Gets.
    row("encoder record", Ack(bp::Get, 4, kEncoderRecord), true,
        {QStringLiteral("getEncoderDataResponse(%1)").arg(QLatin1String(kEncoderText))});
    // State 3 has no name and prints as "Out of range". The record is still delivered, with its
    // other fields intact.
    row("encoder record with an unknown field state", Ack(bp::Get, 4, "00000000" "00000000" "010101" "03"), true,
        {"getEncoderDataResponse(t=0 angle=0 offset=1 cordic=1 linearity=1 field=Out of range)"});
    // The encoder record must have exactly twelve bytes. One more is a failure here, while a float
    // answer ignores what follows it.
    row("encoder record of 13 bytes", Ack(bp::Get, 4, kEncoderRecord + "00"), false, {}, kReadFailure);
    row("encoder record of 11 bytes", Ack(bp::Get, 4, kEncoderRecord.chopped(2)), false, {}, kReadFailure);
    row("acceleration", Ack(bp::Get, 5, "0000fa43"), true, {"getAccelerationResponse(500)"});
    // Only the first four bytes are read: 00 00 c0 3f is 1.5, and ee is dropped.
    row("acceleration and a byte more", Ack(bp::Get, 5, "0000c03f" "ee"), true, {"getAccelerationResponse(1.5)"});
    row("acceleration of 3 bytes", Ack(bp::Get, 5, "0000fa"), false, {}, kReadFailure);
    row("deceleration", Ack(bp::Get, 6, "00007a43"), true, {"getDecelerationResponse(250)"});
    row("deceleration, empty", Ack(bp::Get, 6), false, {}, kReadFailure);
    row("limits", Ack(bp::Get, 7, "0a000000" "d0070000"), true, {"getCelerationLimitsResponse(10..2000)"});
    // ffffffff is -1 and 00000080 is 0x80000000, the smallest 32-bit integer. A minimum above the
    // maximum is passed on without a check.
    row("limits are signed", Ack(bp::Get, 7, "ffffffff" "00000080"), true,
        {"getCelerationLimitsResponse(-1..-2147483648)"});
    row("limits of 7 bytes", Ack(bp::Get, 7, "0a000000" "d00700"), false, {}, kReadFailure);
    // The target speed is taken only from the pump's updates, so a Get answer for it is turned
    // down.
    answered("get answer for the target speed", Ack(bp::Get, 2, "e8030000"), {}, "NakStatus InvalidAttribute");

    // Acknowledgements.
    row("set acknowledged", Ack(bp::Set, 5), true, {"ackSetResult(5, 7)"});
    row("subscribe acknowledged", Ack(bp::Sub, 3), true, {"ackSubscribeResult(true, 3)"});
    // Handled without a signal, although the time-out of the same request has one.
    row("unsubscribe acknowledged", Ack(bp::Unsub, 3), true, {});
    // An operation the object does not serve: neither handled nor answered.
    row("answer to a get-all", Ack(bp::GetAll, 0), false, {});

    // Refusals: never the acceptance's signal.
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 5), true, {"nakSetResult(5, 7)"});
    // Despite its name, ackGetResult is emitted for the refusal and carries the attribute. A
    // successful Get has a response signal of its own.
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 7), true, {"ackGetResult(7)"});
    // Acceptance and refusal share this signal, and only the flag tells them apart.
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 2), true,
        {"ackSubscribeResult(false, 2)"});
    row("reset refused", NakStatus(msg::Failed, bp::Reset, 0), true, {});

    // Time-outs.
    row("get time-out", Timeout(bp::Get, 4), true, {"getTimeout(4)"});
    row("set time-out", Timeout(bp::Set, 6), true, {"setTimeout(6, 7)"});
    row("subscribe time-out", Timeout(bp::Sub, 10), true, {"subscribeTimeout(10)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 8), true, {"unsubscribeTimeout(8)"});
    row("reset time-out", Timeout(bp::Reset, 0), true, {});

    // The pump's updates.
    answered("target speed", DeviceRequest(bp::Update, 2, "e8030000"), {"updateTargetSpeed(1000)"}, "AckStatus Success");
    // The speed is a signed 32-bit number: 18 fc ff ff is 0xfffffc18, or -1000.
    answered("actual speed, anticlockwise", DeviceRequest(bp::Update, 3, "18fcffff"), {"updateActualSpeed(-1000)"},
             "AckStatus Success");
    // An update too short to read is answered with a NakStatus, unlike a short answer to a Get,
    // which gets no reply.
    answered("target speed of 3 bytes", DeviceRequest(bp::Update, 2, "e80300"), {}, "NakStatus InvalidMessageData",
             kReadFailure);
    answered("actual speed, empty", DeviceRequest(bp::Update, 3), {}, "NakStatus InvalidMessageData", kReadFailure);
    answered("aligned", DeviceRequest(bp::Update, 8, "01"), {"updateIsAligned(true)"}, "AckStatus Success");
    answered("not energised", DeviceRequest(bp::Update, 10, "00"), {"updateIsEnergized(false)"}, "AckStatus Success");
    // 80 has only its top bit set, so the test must be for non-zero and not for 1 or the lowest
    // bit.
    answered("energised by any non-zero byte", DeviceRequest(bp::Update, 10, "80"), {"updateIsEnergized(true)"},
             "AckStatus Success");
    answered("aligned, empty: refused without a log line", DeviceRequest(bp::Update, 8), {},
             "NakStatus InvalidMessageData");
    answered("energised, empty", DeviceRequest(bp::Update, 10), {}, "NakStatus InvalidMessageData");
    // An attribute that can be read with Get is not accepted as an update; only 2, 3, 8 and 10
    // are.
    answered("update of the acceleration", DeviceRequest(bp::Update, 5, "0000fa43"), {}, "NakStatus InvalidAttribute");
    answered("device get", DeviceRequest(bp::Get, 3), {}, "NakStatus InvalidOperation");
}

void TestMotorObject::motorHandling()
{
    communication::SendLock lock;
    FakeEngine engine;
    MotorObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestMotorObject::stepperHandling_data()
{
    AddHandlerColumns();
    // For messages without a reply, which here are all but one.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };

    row("torque index", Ack(bp::Get, 5, "03"), true, {"getTorqueIndexResponse(3)"});
    row("torque index, empty", Ack(bp::Get, 5), false, {}, kReadFailure);
    // The payload is read as floats of four bytes each: 00 00 00 3f is 0.5 and 00 00 a0 3f is
    // 1.25.
    row("torque targets", Ack(bp::Get, 6, "0000003f" "0000a03f"), true, {"getTorqueTargetsResponse([0.5, 1.25])"});
    // Nine bytes make two floats, and the odd byte at the end is dropped without a log line.
    row("torque targets and a ragged byte", Ack(bp::Get, 6, "0000003f" "0000a03f" "ee"), true,
        {"getTorqueTargetsResponse([0.5, 1.25])"});
    // Fewer than four bytes hold no float at all. That is a read failure and not an empty list.
    row("torque targets of 3 bytes", Ack(bp::Get, 6, "00003f"), false, {}, kReadFailure);
    row("torque targets, empty", Ack(bp::Get, 6), false, {}, kReadFailure);
    // Written out because row expects no reply, and this answer gets one.
    QTest::newRow("get answer for another attribute") << Ack(bp::Get, 7, "01") << true << kNothing
                                                      << Reply("NakStatus InvalidAttribute") << kNothing;

    row("set acknowledged", Ack(bp::Set, 5), true, {"ackSetResult(5)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 5), true, {"nakSetResult(5)"});
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 6), true, {"ackGetResult(6)"});
    // The stepper has no subscriptions. The acceptance is left unhandled, while the refusal in the
    // next row is handled in silence.
    row("subscribe acknowledged", Ack(bp::Sub, 5), false, {});
    row("subscribe refused", NakStatus(msg::Failed, bp::Sub, 5), true, {});

    row("get time-out", Timeout(bp::Get, 6), true, {"getTimeout(6)"});
    row("set time-out", Timeout(bp::Set, 5), true, {"setTimeout(5)"});
    row("subscribe time-out", Timeout(bp::Sub, 5), true, {});

    // The pump's requests are left unanswered.
    row("update", DeviceRequest(bp::Update, 5, "01"), false, {});
    // The motor object replies to such a request with NakStatus InvalidOperation; the stepper
    // returns false and leaves it at that.
    row("device get", DeviceRequest(bp::Get, 5), false, {});
}

void TestMotorObject::stepperHandling()
{
    communication::SendLock lock;
    FakeEngine engine;
    MotorStepperObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestMotorObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<bool>("stepper");
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    // No row has a payload, so the first read in each handler fails and logs a line.
    QTest::newRow("target speed") << false << DeviceRequest(bp::Update, 2) << "MotorObject::TargetSpeedUpdateHandler";
    QTest::newRow("actual speed") << false << DeviceRequest(bp::Update, 3) << "MotorObject::ActualSpeedUpdateHandler";
    QTest::newRow("encoder") << false << Ack(bp::Get, 4) << "MotorObject::GetEncoderDataResponseHandler";
    QTest::newRow("acceleration") << false << Ack(bp::Get, 5) << "MotorObject::GetAccelerationResponseHandler";
    QTest::newRow("deceleration") << false << Ack(bp::Get, 6) << "MotorObject::GetDecelerationResponseHandler";
    QTest::newRow("limits") << false << Ack(bp::Get, 7) << "MotorObject::GetCelerationLimitsResponseHandler";
    QTest::newRow("torque index") << true << Ack(bp::Get, 5) << "MotorStepperObject::GetTorqueIndexResponseHandler";
    QTest::newRow("torque targets") << true << Ack(bp::Get, 6) << "MotorStepperObject::GetTorqueTargetsResponseHandler";
}

void TestMotorObject::readFailureNamesItsHandler()
{
    QFETCH(bool, stepper);
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    MotorObject motor(&engine, lock);
    // Both objects are built for every row, and the flag decides which one gets the message.
    MotorStepperObject stepperObject(&engine, lock);
    LogCapture log;
    if (stepper) {
        bp::ProtocolMessage message = Build(incoming, stepperObject);
        stepperObject.HandleMessage(message);
    } else {
        bp::ProtocolMessage message = Build(incoming, motor);
        motor.HandleMessage(message);
    }
    const QStringList lines = log.take();
    // A failed read must log once, not again further up the call chain.
    QCOMPARE(lines.size(), 1);
    // The second field of the line holds the function. With the bracket added, the name has to end
    // where the row says it does.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains(handler + "("), qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; the records must arrive queued.
void TestMotorObject::queuedAcrossThreads()
{
    communication::SendLock lock;
    FakeEngine engine;
    MotorObject motor(&engine, lock);
    MotorStepperObject stepper(&engine, lock);
    QStringList received;
    // A queued connection copies the record into an event, which works only for types the
    // meta-object system can copy.
    connect(&motor, &MotorObject::getEncoderDataResponse, this, [&](const EncoderData& d) { received << Format(d); },
            Qt::QueuedConnection);
    connect(&motor, &MotorObject::getCelerationLimitsResponse, this,
            [&](const CelerationLimits& l) { received << Format(l); }, Qt::QueuedConnection);
    connect(&motor, &MotorObject::updateActualSpeed, this,
            [&](std::int32_t speed) { received << QString::number(speed); }, Qt::QueuedConnection);
    connect(&stepper, &MotorStepperObject::getTorqueTargetsResponse, this,
            [&](const QList<float>& targets) { received << Format(targets); }, Qt::QueuedConnection);

    // The join comes before any check, so both objects and the engine are used by one thread at a
    // time.
    std::thread([&] {
        for (const Incoming& in : {Ack(bp::Get, 4, kEncoderRecord), Ack(bp::Get, 7, "0a000000" "d0070000"),
                                   DeviceRequest(bp::Update, 3, "18fcffff")}) {
            bp::ProtocolMessage message = Build(in, motor);
            motor.HandleMessage(message);
        }
        // A message is built for the object that is to handle it, so this one stands apart from
        // the motor's loop.
        bp::ProtocolMessage message = Build(Ack(bp::Get, 6, "0000003f"), stepper);
        stepper.HandleMessage(message);
    }).join();

    // Waits for the count alone while the event loop delivers the calls; the texts are then
    // compared once, in full.
    QTRY_COMPARE(received.size(), 4);
    // The signals come from two objects but go to one receiver and were posted by one thread, so
    // their order is fixed.
    QCOMPARE(received, (QStringList{kEncoderText, "10..2000", "-1000", "[0.5]"}));
}

QTEST_GUILESS_MAIN(TestMotorObject)
#include "tst_motorobject.moc"
