/*
 * Checks how the motor and stepper values of a pump turn slot calls into protocol requests, and
 * how they turn answers, refusals, timeouts and updates into signals and log lines. Most tests use
 * a FakeLink: a slot is called, helpers such as Ack, Refuse and TimeOut inject the reaction, and
 * link.engine.events collects requests and signals as text in one list, so their relative order is
 * compared too. Wire() and Probe let one table-driven test body serve several values. The last two
 * tests run against a SimulatedPump through a real ProtocolComms link, where results arrive
 * through the event loop and have to be waited for.
 */
#include <QtTest>

#include <functional>

#include "Bytes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "MotorSim.h"
#include "PumpProfiles.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using baltrin::encoder::EncoderData;
using communication::PumpValueBase;
using communication::objects::CelerationLimits;
using sim::MotorSim;

namespace {

// The Format overloads turn structured answers into text, so that a table row can state the
// expected answer as a plain string.
QString Format(const EncoderData& d)
{
    return QStringLiteral("t=%1 angle=%2 field=%3")
        .arg(d.timeMs)
        .arg(double(d.absoluteAngleDeg))
        .arg(QLatin1String(baltrin::encoder::MagneticFieldStatusName(d)));
}

QString Format(const CelerationLimits& l)
{
    return QStringLiteral("%1..%2").arg(l.minimumRpmPerSec).arg(l.maximumRpmPerSec);
}

QString Format(const QList<float>& list)
{
    QStringList items;
    for (const float value : list)
        items << QString::number(double(value));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// One value of the container as the tables drive it: its protocol object and
// attribute, its get and set slots; what it emits goes into the events.
struct Probe {
    // Belongs to the link; the probe merely points to it, so the FakeLink has to outlive the
    // probe.
    bp::ProtocolMessageHandler* object = nullptr;
    // Numbers are unique only within one object: 5 is the acceleration on the motor object and the
    // torque index on the stepper object, so object and attribute always go together.
    std::uint8_t attribute = 0;
    PumpValueBase* value = nullptr;
    std::function<void()> get;
    // Stays empty for values that can only be read (limits, encoder, torque targets). Calling it
    // then throws std::bad_function_call, so the tables must not give those keys a "set" step.
    std::function<void(float)> set;
};

// Writes each answer of a value into the events. The list is captured by reference and must
// outlive the value, which is why the tests declare the link before the PumpValues.
template <typename Value, typename Signal>
void NoteResponses(QStringList& events, Value* value, Signal signal)
{
    QObject::connect(value, signal, [&events](const auto& answer) {
        // The parameter is a const reference, so the type has to be decayed before the check.
        // Numbers are printed through double, which also makes a std::uint8_t of 4 come out as "4"
        // and not as a character. For numbers the Format branch is discarded at compile time, as
        // there is no overload for them.
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(answer)>>)
            events << QStringLiteral("response %1").arg(double(answer));
        else
            events << QStringLiteral("response ") + Format(answer);
    });
}

// Looks up the value for a table key and connects its signals to the engine's event list. A key
// that matches no branch leaves object and value null, and the tests dereference object, so a new
// key in a table needs a branch here.
Probe Wire(const QString& key, communication::PumpValues& values, FakeLink& link)
{
    QStringList& events = link.engine.events;
    auto* motor = link.objects.motorObject();
    auto* stepper = link.objects.motorStepperObject();
    Probe probe;
    if (key == QLatin1String("acceleration")) {
        auto* v = values.pumpAcceleration();
        probe = {motor, 5, v, [v] { v->getAcceleration(); }, [v](float r) { v->setAcceleration(r); }};
        NoteResponses(events, v, &communication::PumpAcceleration::getAccelerationResponse);
    } else if (key == QLatin1String("deceleration")) {
        auto* v = values.pumpDeceleration();
        probe = {motor, 6, v, [v] { v->getDeceleration(); }, [v](float r) { v->setDeceleration(r); }};
        NoteResponses(events, v, &communication::PumpDeceleration::getDecelerationResponse);
    } else if (key == QLatin1String("limits")) {
        auto* v = values.pumpCelerationLimits();
        probe = {motor, 7, v, [v] { v->getLimits(); }, {}};
        NoteResponses(events, v, &communication::PumpCelerationLimits::getLimitsResponse);
    } else if (key == QLatin1String("encoder")) {
        auto* v = values.pumpEncoderData();
        probe = {motor, 4, v, [v] { v->getEncoderData(); }, {}};
        NoteResponses(events, v, &communication::PumpEncoderData::getEncoderDataResult);
    } else if (key == QLatin1String("torque index")) {
        auto* v = values.pumpTorqueIndex();
        // The slot takes a whole index while the probe passes a float, hence the cast; "set 3"
        // ends up as the single byte 03.
        probe = {stepper, 5, v, [v] { v->getTorqueIndex(); },
                 [v](float index) { v->setTorqueIndexAndReboot(std::uint8_t(index)); }};
        NoteResponses(events, v, &communication::PumpTorqueIndex::getTorqueIndexResponse);
    } else if (key == QLatin1String("torque targets")) {
        auto* v = values.pumpTorqueTargets();
        probe = {stepper, 6, v, [v] { v->getTorqueTargets(); }, {}};
        NoteResponses(events, v, &communication::PumpTorqueTargets::getTorqueTargetsResponse);
    }
    // These three signals come from the common base and leave the same text for every key. Their
    // position in the events follows the moment of emission, not the order of the connects.
    QObject::connect(probe.value, &PumpValueBase::setSuccess, [&events] { events << QStringLiteral("setSuccess"); });
    QObject::connect(probe.value, &PumpValueBase::setValueAborted,
                     [&events] { events << QStringLiteral("setValueAborted"); });
    QObject::connect(probe.value, &PumpValueBase::getValueAborted,
                     [&events] { events << QStringLiteral("getValueAborted"); });
    return probe;
}

// Builds the text the engine is expected to record for a request. For a Get of the acceleration
// that is "send 3/1 att=5 op=0 []", the empty brackets standing for no payload.
QString Send(const Probe& probe, int operation, const QString& payload = {})
{
    return QStringLiteral("send %1/%2 att=%3 op=%4 [%5]")
        .arg(probe.object->object)
        .arg(probe.object->instance)
        .arg(probe.attribute)
        .arg(operation)
        .arg(payload);
}

// The reset goes to the device object, not to the stepper whose index was set.
const QString kReset = QStringLiteral("send 1/1 att=0 op=5 []");

// 123456 ms, 213.75 degrees, offset compensation finished, magnetic field "Increase".
const QByteArray kEncoderRecord = QByteArray::fromHex("40e20100" "00c05543" "01" "00" "00" "01");

} // namespace

class TestMotorValues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the types are registered before any spy or
    // queued connection needs them.
    void initTestCase() { communication::registerMetaTypes(); }
    void getRule_data();
    void getRule();
    void setOutcome_data();
    void setOutcome();
    void reported_data();
    void reported();
    void encoderLog_data();
    void encoderLog();
    void container();
    void overSimulatedPump();
    void pumpWithoutStepper();
};

// Qt Test calls this before getRule() and then runs getRule() once per row. The payloads are
// little-endian: 00007a43 is 0x437a0000, the float 250. The last column is compared as a whole log
// line, so it has to follow each value's own wording to the character.
void TestMotorValues::getRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("cantSend");

    QTest::newRow("acceleration") << "acceleration" << "Acceleration" << QByteArray::fromHex("00007a43") << "250"
                                  << "getAcceleration, can't send GetAcceleration";
    QTest::newRow("deceleration") << "deceleration" << "Deceleration" << QByteArray::fromHex("0000c03f") << "1.5"
                                  << "getDeceleration, can't send GetDeceleration";
    QTest::newRow("limits") << "limits" << "CelerationLimits" << QByteArray::fromHex("0a000000d0070000") << "10..2000"
                            << "getLimits, can't send request";
    // In the record, 40e20100 read low byte first is 0x0001e240, or 123456, and 00c05543 is the
    // float 213.75.
    QTest::newRow("encoder") << "encoder" << "EncoderData" << kEncoderRecord << "t=123456 angle=213.75 field=Increase"
                             << "getEncoderData, can't sent request.";
    QTest::newRow("torque index") << "torque index" << "TorqueIndex" << QByteArray::fromHex("04") << "4"
                                  << "getTorqueIndex, can't send request";
    QTest::newRow("torque targets") << "torque targets" << "TorqueTargets" << QByteArray::fromHex("0000003f0000a03f")
                                    << "[0.5, 1.25]" << "getTorqueTargets, can't send request";
}

// The rule every Get shares: three sends at most, an answer or a refusal clears the
// count, and the object's notifications for its other attributes are not this value's.
void TestMotorValues::getRule()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QByteArray, answer);
    QFETCH(QString, response);
    QFETCH(QString, cantSend);

    // Each row gets a fresh link and fresh values, so no retry count carries over from the row
    // before.
    FakeLink link;
    communication::PumpValues values(&link);
    const Probe probe = Wire(key, values, link);
    bp::ProtocolMessageHandler& object = *probe.object;
    // Another value of the same object, which resends its own Get.
    const std::uint8_t other = probe.attribute == 5 ? 6 : 5;
    const QString get = Send(probe, bp::Get);
    const QString otherGet = QStringLiteral("send %1/%2 att=%3 op=0 []").arg(object.object).arg(object.instance).arg(other);
    LogCapture log;

    // Answered after one resend.
    probe.get();
    QVERIFY(TimeOut(object, bp::Get, probe.attribute));
    // The timeout caused the second send; the answer then yields one response, with nothing sent
    // after it.
    QVERIFY(Ack(object, bp::Get, probe.attribute, answer));
    QCOMPARE(link.engine.take(), (QStringList{get, get, "response " + response}));
    log.take(); // the retry, and what some values log of their answer

    // The count started afresh: three sends, then the give-up.
    probe.get();
    // The neighbour resends its own Get here. If this timeout were counted for the probed value
    // too, that value would give up one send too early.
    QVERIFY(TimeOut(object, bp::Get, other));
    // The first two timeouts each cause a resend and the third one gives up, which makes three
    // sends with the one from the slot call. Had the single timeout of the first round still
    // counted, there would be one send fewer.
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(object, bp::Get, probe.attribute));
    QCOMPARE(link.engine.take(), (QStringList{get, otherGet, get, get, "getValueAborted"}));
    const QString retrying = "INFO " + name + " onGetValueTimeout, no response, retrying";
    // The first log line is the neighbour's retry, which carries another name, so it is skipped.
    QCOMPARE(log.take().mid(1), (QStringList{retrying, retrying, "INFO " + name + " onGetValueTimeout, no response, aborting Get"}));

    // A refusal ends the count as well.
    probe.get();
    // One timeout, then the refusal, then a new Get with two timeouts: five sends in all. With the
    // count kept across the refusal, the last timeout would be the third and give
    // "getValueAborted" in place of the fifth send. The refusal itself adds no event, just a log
    // line.
    QVERIFY(TimeOut(object, bp::Get, probe.attribute));
    QVERIFY(Refuse(object, bp::Get, probe.attribute));
    probe.get();
    QVERIFY(TimeOut(object, bp::Get, probe.attribute));
    QVERIFY(TimeOut(object, bp::Get, probe.attribute));
    QCOMPARE(link.engine.take(), (QStringList{get, get, get, get, get}));

    // From here the engine takes no request, so the slot can do no more than log that it could not
    // send.
    link.engine.accept = false;
    probe.get();
    // The log was last emptied before the refusal round, so this covers that round and the failed
    // send together.
    QCOMPARE(log.take(), (QStringList{retrying, "INFO " + name + " onNakGetValue, refused", retrying, retrying,
                                      "INFO " + cantSend}));
}

// Each row holds a script of steps, the events it must produce and the lines it must log.
// Acceleration and deceleration follow the same rules and share their rows through the loop; the
// torque index differs, because an accepted Set leads to a reset, and has rows of its own.
void TestMotorValues::setOutcome_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");

    for (const auto& [key, name, attribute, other] :
         {std::tuple{"acceleration", "Acceleration", 5, 6}, std::tuple{"deceleration", "Deceleration", 6, 5}}) {
        // The payload is the float 250, 0x437a0000, with the low byte first.
        const QString set = QStringLiteral("send 3/1 att=%1 op=2 [00 00 7a 43]").arg(attribute);
        const QString get = QStringLiteral("send 3/1 att=%1 op=0 []").arg(attribute);
        const QString retry = QStringLiteral("INFO %1 onSetValueTimeout, no response, retrying").arg(name);
        // The key is copied with an init capture because a structured binding cannot be captured
        // directly before C++20. The reference return type matters: the caller streams the
        // remaining three columns into the same row.
        const auto row = [key = key](const char* what) -> QTestData& {
            return QTest::addRow("%s: %s", key, what) << QString::fromLatin1(key);
        };

        // The answer 0000fa43 is 500, not the 250 that was set, so the response can only come from
        // the read-back and not from a remembered value.
        row("accepted, then read back")
            << QStringList{"set 250", "ack", "answer 0000fa43"}
            << QStringList{set, "setSuccess", get, "response 500"} << QStringList{};
        row("refused: a failure, and still read back")
            << QStringList{"set 250", "nak", "answer 0000fa43"}
            << QStringList{set, "setValueAborted", get, "response 500"}
            << QStringList{QStringLiteral("INFO %1 onNakSetValue, refused, aborting Set").arg(name)};
        // Both resends must carry the same payload as the first send. The two timeouts stay below
        // the limit, so the acknowledgement still counts as success.
        row("the stored rate resent")
            << QStringList{"set 250", "timeout", "timeout", "ack"}
            << QStringList{set, set, set, "setSuccess", get} << QStringList{retry, retry};
        // Without any answer the value does not ask for the pump's rate, unlike after a refusal.
        row("never answered: three sends, no read-back")
            << QStringList{"set 250", "timeout", "timeout", "timeout"}
            << QStringList{set, set, set, "setValueAborted"}
            << QStringList{retry, retry, QStringLiteral("INFO %1 onSetValueTimeout, no response, aborting Set").arg(name)};
        // The lines in the next row are logged by the neighbouring value, which receives the
        // answers but has no Set pending.
        const QString otherName = QLatin1String(other == 5 ? "Acceleration" : "Deceleration");
        row("answers for the other rate are the other value's")
            << QStringList{"set 250", QStringLiteral("ack %1").arg(other), QStringLiteral("nak %1").arg(other),
                           QStringLiteral("timeout %1").arg(other)}
            << QStringList{set}
            << QStringList{QStringLiteral("INFO %1 Set answer, no Set of this value has that id").arg(otherName),
                           QStringLiteral("INFO %1 Set answer, no Set of this value has that id").arg(otherName),
                           QStringLiteral("INFO %1 onSetValueTimeout, no Set of this value has that id").arg(otherName)};
        row("not a number: a failure, nothing sent")
            << QStringList{"set nan"} << QStringList{"setValueAborted"}
            << QStringList{QStringLiteral("INFO set%1, refused nan rpm/s").arg(name)};
        row("negative: a failure, nothing sent")
            << QStringList{"set -5"} << QStringList{"setValueAborted"}
            << QStringList{QStringLiteral("INFO set%1, refused -5 rpm/s").arg(name)};
        // The check comes before the rate is stored: "set inf" fails at once, and the timeout that
        // follows still resends 250.
        row("a refused value is not what a retry sends")
            << QStringList{"set 250", "set inf", "timeout", "ack"}
            << QStringList{set, "setValueAborted", set, "setSuccess", get}
            << QStringList{QStringLiteral("INFO set%1, refused inf rpm/s").arg(name), retry};
        // 0000c07f is 0x7fc00000, a NaN. The read-back was sent, but no response is emitted for
        // it.
        row("an answer that is not a number is dropped")
            << QStringList{"set 250", "ack", "answer 0000c07f"} << QStringList{set, "setSuccess", get}
            << QStringList{QStringLiteral("WARN %1 answer dropped: not a finite number").arg(name)};
        // A request the engine does not take leaves neither a send nor a setValueAborted, just the
        // log line.
        row("not sent")
            << QStringList{"down", "set 250"} << QStringList{}
            << QStringList{QStringLiteral("INFO set%1, can't send Set%1").arg(name)};
    }

    const QString set = QStringLiteral("send 3/2 att=5 op=2 [03]");
    const QString retry = QStringLiteral("INFO TorqueIndex onSetValueTimeout, no response, retrying");
    // The reset follows setSuccess, and no Get is sent after it.
    QTest::newRow("torque index: accepted, then the reset and no read-back")
        << "torque index" << QStringList{"set 3", "ack"} << QStringList{set, "setSuccess", kReset} << QStringList{};
    // The torque index also logs the answer to its read-back, which the two rates do not.
    QTest::newRow("torque index: refused, read back and no reset")
        << "torque index" << QStringList{"set 3", "nak", "answer 02"}
        << QStringList{set, "setValueAborted", "send 3/2 att=5 op=0 []", "response 2"}
        << QStringList{"INFO TorqueIndex onNakSetValue, refused, aborting Set", "INFO onGetTorqueIndexResponse 2"};
    QTest::newRow("torque index: resent, then accepted")
        << "torque index" << QStringList{"set 3", "timeout", "ack"} << QStringList{set, set, "setSuccess", kReset}
        << QStringList{retry};
    QTest::newRow("torque index: never answered, no reset")
        << "torque index" << QStringList{"set 3", "timeout", "timeout", "timeout"}
        << QStringList{set, set, set, "setValueAborted"}
        << QStringList{retry, retry, "INFO TorqueIndex onSetValueTimeout, no response, aborting Set"};
    // Attribute 6 of the stepper is the torque targets, which can only be read. No value claims
    // these answers, so the log stays empty here, unlike in the matching row of the two rates.
    QTest::newRow("torque index: a torque-target answer is not the index")
        << "torque index" << QStringList{"set 3", "ack 6", "nak 6", "timeout 6"} << QStringList{set} << QStringList{};
}

// Steps: "set X" calls the set slot, "down" makes the engine refuse every further
// request, "ack", "nak" and "timeout" answer a Set of the value's attribute (or of the
// attribute given after them), "answer HEX" answers its Get.
void TestMotorValues::setOutcome()
{
    QFETCH(QString, key);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);

    FakeLink link;
    communication::PumpValues values(&link);
    const Probe probe = Wire(key, values, link);
    bp::ProtocolMessageHandler& object = *probe.object;
    LogCapture capture;

    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // The second word is an attribute just for "ack", "nak" and "timeout". For "set" and
        // "answer" the number computed here is meaningless, and those branches do not use it.
        const auto attribute = std::uint8_t(w.size() > 1 ? w[1].toInt() : probe.attribute);
        // The last branch takes every word not listed before it as "answer" and reads its second
        // word, so a new kind of step needs a branch of its own.
        if (w[0] == QLatin1String("set"))
            probe.set(w[1].toFloat());
        else if (w[0] == QLatin1String("down"))
            link.engine.accept = false;
        else if (w[0] == QLatin1String("ack"))
            QVERIFY(Ack(object, bp::Set, attribute));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(object, bp::Set, attribute, msg::InvalidMessageData));
        else if (w[0] == QLatin1String("timeout"))
            QVERIFY(TimeOut(object, bp::Set, attribute));
        else
            QVERIFY(Ack(object, bp::Get, probe.attribute, QByteArray::fromHex(w[1].toLatin1())));
    }
    QCOMPARE(link.engine.take(), events);
    QCOMPARE(capture.take(), log);
}

void TestMotorValues::reported_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("subscription");
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<QString>("changed");

    QTest::newRow("target speed") << 2 << "64 00 00" << QByteArray::fromHex("e8030000") << "target 1000";
    // 18fcffff is 0xfffffc18, which is -1000 as a signed 32-bit number. Read as unsigned it would
    // be 4294966296, so the row also checks the sign.
    QTest::newRow("actual speed, anticlockwise") << 3 << "64 00 00" << QByteArray::fromHex("18fcffff") << "actual -1000";
    QTest::newRow("aligned") << 8 << "e8 03 01" << QByteArray::fromHex("01") << "aligned true";
    QTest::newRow("energised") << 10 << "e8 03 01" << QByteArray::fromHex("00") << "energised false";
}

// Each reported value subscribes with its own period and passes on only its own updates.
void TestMotorValues::reported()
{
    QFETCH(int, attribute);
    QFETCH(QString, subscription);
    QFETCH(QByteArray, update);
    QFETCH(QString, changed);

    FakeLink link;
    communication::PumpValues values(&link);
    auto* motor = link.objects.motorObject();
    communication::PumpIsAligned aligned(&link); // the container's has no accessor
    QStringList& events = link.engine.events;
    const auto note = [&events](const QString& prefix) {
        // The prefix is copied into the inner lambda, since the outer parameter is gone by the
        // time a signal arrives. QVariant turns a bool into "true" or "false" and an integer into
        // decimal digits.
        return [&events, prefix](auto value) { events << prefix + QVariant::fromValue(value).toString(); };
    };
    QObject::connect(values.pumpTargetSpeed(), &communication::PumpTargetSpeed::targetSpeedChanged, note("target "));
    QObject::connect(values.pumpActualSpeed(), &communication::PumpActualSpeed::actualSpeedChanged, note("actual "));
    QObject::connect(&aligned, &communication::PumpIsAligned::isAlignedChanged, note("aligned "));
    QObject::connect(values.motorIsEnergized(), &communication::MotorIsEnergized::isEnergizedChanged,
                     note("energised "));
    PumpValueBase* const byAttribute[] = {values.pumpTargetSpeed(), values.pumpActualSpeed(), &aligned,
                                          values.motorIsEnergized()};

    // All four values are connected but just the one under test subscribes, so a change signal
    // from another value would show up as an extra event.
    for (PumpValueBase* value : byAttribute) {
        if (value->attribute() == attribute)
            value->subscribe();
    }
    QVERIFY(Deliver(*motor, Reply(*motor, msg::Request, msg::Success, bp::Update, std::uint8_t(attribute), update)));
    // The change signal has to come between the subscription and the send with op=8 that the
    // update brings about.
    QCOMPARE(link.engine.take(),
             (QStringList{QStringLiteral("send 3/1 att=%1 op=6 [%2]").arg(attribute).arg(subscription), changed,
                          QStringLiteral("send 3/1 att=%1 op=8 []").arg(attribute)}));
}

void TestMotorValues::encoderLog_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("field");

    // Three flag bytes follow the angle, in the order of the log: offset compensation, CORDIC
    // overflow, linearity alarm. The stored angle is about 123.456787 and is logged with six
    // significant digits as 123.457.
    QTest::newRow("six significant digits") << QByteArray::fromHex("40e20100" "e0e9f642" "010000" "00") << "123.457"
                                            << "True False False" << "No change";
    QTest::newRow("exponent when shorter") << QByteArray::fromHex("40e20100" "195c4e37" "000101" "02") << "1.23e-05"
                                           << "False True True" << "Decrease";
    // A state of 07 has no name of its own and is logged as "Out of range".
    QTest::newRow("unknown field state") << QByteArray::fromHex("40e20100" "00c05543" "000000" "07") << "213.75"
                                         << "False False False" << "Out of range";
}

// The encoder record is read from the log.
void TestMotorValues::encoderLog()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, angle);
    QFETCH(QString, flags);
    QFETCH(QString, field);

    FakeLink link;
    communication::PumpValues values(&link);
    LogCapture log;
    // No Get is called beforehand: an answer for attribute 4 is enough to make the container's
    // value write its log.
    QVERIFY(Ack(*link.objects.motorObject(), bp::Get, 4, record));
    const QStringList flag = flags.split(QLatin1Char(' '));
    QCOMPARE(log.take(), (QStringList{"INFO onGetEncoderDataResult:", "  Time ms: 123456",
                                      "  Absolute angular pos. deg.: " + angle, "  Offset comp finished: " + flag[0],
                                      "  CORDIC overflow: " + flag[1], "  Linearity alarm: " + flag[2],
                                      "  Magnetic input field: " + field}));
}

// The torque index reboots through the container's own reset value.
void TestMotorValues::container()
{
    FakeLink link;
    communication::PumpValues values(&link);
    // Each accessor has to return the same object on every call, as the tests connect to the
    // result of one call and use the slots of another.
    QCOMPARE(values.pumpTorqueIndex(), values.pumpTorqueIndex());
    QCOMPARE(values.pumpAcceleration()->attribute(), std::uint8_t(5));
    QCOMPARE(values.pumpDeceleration()->attribute(), std::uint8_t(6));
    QCOMPARE(values.pumpCelerationLimits()->attribute(), std::uint8_t(7));
    QCOMPARE(values.pumpEncoderData()->name(), QStringLiteral("EncoderData"));

    QStringList& events = link.engine.events;
    // The listener is on the container's reset value, so its setSuccess shows that the answer to
    // the reset reached that object.
    QObject::connect(values.pumpReset(), &communication::PumpReset::setSuccess,
                     [&events] { events << QStringLiteral("reset setSuccess"); });
    values.pumpTorqueIndex()->setTorqueIndexAndReboot(1);
    // The reset is sent only once the stepper has acknowledged the index, so the two answers have
    // to be given in this order.
    QVERIFY(Ack(*link.objects.motorStepperObject(), bp::Set, 5));
    QVERIFY(Ack(*link.objects.deviceObject(), bp::Reset, 0));
    QCOMPARE(link.engine.take(), (QStringList{"send 3/2 att=5 op=2 [01]", kReset, "reset setSuccess"}));
}

// The values against the simulated stepper pump over a real link.
void TestMotorValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    // The pump works in a thread of its own, so results are not there when a slot returns. The
    // QTRY macros keep this thread's event loop running until they arrive.
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::networkPump());
    // The torque part further down needs a stepper, so the profile is checked before anything is
    // sent.
    QVERIFY(pump.device().profile()->profile().isStepperPump);

    // The request log, its counting wrapper and the link are each handed the one before. Declared
    // in this order, they are destroyed in reverse, so the link goes first.
    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    QStringList events;
    const auto note = [&events](const QString& prefix) {
        return [&events, prefix](auto value) { events << prefix + QVariant::fromValue(value).toString(); };
    };
    // Repeated every period; kept apart, since they may still arrive after the unsubscribe.
    QSet<QString> live;
    // A set keeps one copy of each text, so it does not matter how often the same update is
    // repeated.
    const auto noteLive = [&live](const QString& prefix) {
        return [&live, prefix](auto value) { live << prefix + QVariant::fromValue(value).toString(); };
    };
    connect(values.pumpActualSpeed(), &communication::PumpActualSpeed::actualSpeedChanged, this, noteLive("actual "));
    connect(values.motorIsEnergized(), &communication::MotorIsEnergized::isEnergizedChanged, this,
            noteLive("energised "));
    connect(values.pumpAcceleration(), &communication::PumpAcceleration::getAccelerationResponse, this,
            note("acceleration "));
    connect(values.pumpAcceleration(), &PumpValueBase::setSuccess, this, [&events] { events << "setSuccess"; });
    connect(values.pumpAcceleration(), &PumpValueBase::setValueAborted, this,
            [&events] { events << "setValueAborted"; });
    connect(values.pumpCelerationLimits(), &communication::PumpCelerationLimits::getLimitsResponse, this,
            [&events](const CelerationLimits& l) { events << "limits " + Format(l); });
    connect(values.pumpTorqueTargets(), &communication::PumpTorqueTargets::getTorqueTargetsResponse, this,
            [&events](const QList<float>& t) { events << "targets " + Format(t); });
    connect(values.pumpTorqueIndex(), &communication::PumpTorqueIndex::getTorqueIndexResponse, this,
            [&events](std::uint8_t index) { events << QStringLiteral("torque index %1").arg(index); });
    connect(values.pumpTorqueIndex(), &PumpValueBase::setSuccess, this, [&events] { events << "index setSuccess"; });
    connect(values.pumpTorqueIndex(), &PumpValueBase::setValueAborted, this,
            [&events] { events << "index setValueAborted"; });

    // The pump's own changes arrive through the subscriptions.
    values.pumpActualSpeed()->subscribe();
    values.motorIsEnergized()->subscribe();
    // The first values have to arrive before the store is changed. Otherwise the updates seen
    // later might not prove that a change came through.
    QTRY_VERIFY(live.contains("actual 0") && live.contains("energised false"));
    // Writing to the store stands for a change made by the pump itself, with no request from this
    // side.
    pump.device().store().set(MotorSim::motor(MotorSim::kActualSpeed), sim::bytes::le(qint32(-1200)));
    pump.device().store().set(MotorSim::motor(MotorSim::kIsEnergized), sim::bytes::u8(1));
    QTRY_VERIFY(live.contains("actual -1200") && live.contains("energised true"));
    QVERIFY(pump.device().isSubscribed(MotorSim::motor(MotorSim::kActualSpeed)));
    values.pumpActualSpeed()->unsubscribe();
    values.motorIsEnergized()->unsubscribe();
    // The unsubscribe has to travel to the pump first, so its state is polled and not read once.
    QTRY_VERIFY(!pump.device().isSubscribed(MotorSim::motor(MotorSim::kActualSpeed)));
    // Speed and energised updates must not have triggered any of the other signals connected
    // above.
    QCOMPARE(events, QStringList());

    // A Set read back; one beyond the limits refused, and the pump's rate read back.
    values.pumpCelerationLimits()->getLimits();
    // Each step waits for its own number of events before the next request goes out, which keeps
    // the order of the list below predictable.
    QTRY_COMPARE(events.size(), 1);
    // 250 lies within 10..2000: setSuccess and the read-back add two events, three in all.
    values.pumpAcceleration()->setAcceleration(250.0F);
    QTRY_COMPARE(events.size(), 3);
    // 2500 is above 2000, so the pump refuses it. The read-back then reports the 250 that is still
    // in force.
    values.pumpAcceleration()->setAcceleration(2500.0F);
    QTRY_COMPARE(events.size(), 5);
    QCOMPARE(events, (QStringList{"limits 10..2000", "setSuccess", "acceleration 250", "setValueAborted",
                                  "acceleration 250"}));
    events.clear();

    // The stepper: an index outside the targets refused and read back, one inside taken and rebooted.
    values.pumpTorqueTargets()->getTorqueTargets();
    QTRY_COMPARE(events.size(), 1);
    // There are five targets, so the valid indices are 0 to 4 and 5 is refused. The read-back
    // shows the pump's current index, 2.
    values.pumpTorqueIndex()->setTorqueIndexAndReboot(5);
    QTRY_COMPARE(events.size(), 3);
    values.pumpTorqueIndex()->setTorqueIndexAndReboot(4);
    // An accepted index brings no read-back, so the wait is for the reset to reach the pump. The
    // value emits setSuccess before it sends the reset, so that event is in the list by then.
    QTRY_COMPARE(pump.receivedCount({bp::ProtocolObjectId::Device, 1, 0}, bp::Reset), 1);
    QCOMPARE(events, (QStringList{"targets [0.3, 0.5, 0.7, 0.9, 1.1]", "index setValueAborted", "torque index 2",
                                  "index setSuccess"}));
    // The new index must still be in the store after the reset has been received.
    QCOMPARE(pump.device().store().value(MotorSim::stepper(MotorSim::kTorqueIndex)), sim::bytes::u8(4));
    link.close();
}

// A pump without a stepper refuses the stepper object; the motor object is still there.
void TestMotorValues::pumpWithoutStepper()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    // The first profile has a stepper and the second replaces it, so the refusal is checked on a
    // device that held stepper data before.
    pump.device().setProfile(sim::PumpProfile::networkPump());
    pump.device().setProfile(sim::PumpProfile::analoguePump());

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    // The protocol objects are used directly, without PumpValues in between, so the spies see the
    // refusal itself.
    auto* stepper = link.protocolObjects()->motorStepperObject();
    QSignalSpy refused(stepper, &communication::objects::MotorStepperObject::ackGetResult);
    QSignalSpy targets(stepper, &communication::objects::MotorStepperObject::getTorqueTargetsResponse);
    QSignalSpy limits(link.protocolObjects()->motorObject(),
                      &communication::objects::MotorObject::getCelerationLimitsResponse);

    QVERIFY(stepper->GetTorqueTargets());
    QVERIFY(link.protocolObjects()->motorObject()->GetCelerationLimits());
    QTRY_COMPARE(limits.size(), 1);
    QTRY_COMPARE(refused.size(), 1);
    // The first argument names the refused attribute; 6 is the torque targets.
    QCOMPARE(refused.at(0).at(0).value<std::uint8_t>(), std::uint8_t(6));
    // Meaningful only after the wait for the refusal, since before that a missing answer could
    // simply be late.
    QCOMPARE(targets.size(), 0);
    link.close();
}

// Supplies a main() with a QCoreApplication, enough for the event loop without a display. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestMotorValues)
#include "tst_motorvalues.moc"
