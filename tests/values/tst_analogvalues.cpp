/*
 * Drives the analogue readings, sample counts, ADC values and calibration with scripted answers
 * and checks what they send, emit and log. The table tests put the real protocol objects over a
 * RecordingEngine; several of them write the values' signals into that engine's event list, so
 * that one list shows requests and signals in order. Their rows hold steps as short texts, split
 * at spaces and turned into calls or replies. A reply carries the id of the last matching request,
 * so a request must go out before its answer. The last test uses a simulated pump behind a real
 * link instead.
 */
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

#include "AnalogSim.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using communication::PumpAdcValues;
using communication::PumpAnalogCalibration;
using communication::PumpValueBase;
using communication::PumpValues;
using communication::objects::AnalogFilterData;

namespace {

// QString::number keeps six significant digits, so 12010.5 comes out as "12010.5" and 12000 as
// "12000". Expected texts in the rows must be written the same way.
QString Number(double value)
{
    return QString::number(value);
}

// kRecord, for example, becomes "in 12010.5 out 12000 var 1600/100", which lets a whole record be
// compared as one string.
QString Format(const AnalogFilterData& d)
{
    return QStringLiteral("in %1 out %2 var %3/%4")
        .arg(Number(d.input), Number(d.output), Number(d.inputVariance), Number(d.outputVariance));
}

// Four bytes, lowest first, as the payloads have them: 1.5 becomes 00 00 c0 3f.
QByteArray Float(float value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Four bytes, lowest first: 20 becomes 14 00 00 00.
QByteArray U32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Input 12010.5, output 12000, variances 1600 and 100.
const QByteArray kRecord = Float(12010.5F) + Float(12000.0F) + Float(1600.0F) + Float(100.0F);

// The live readings by accessor, with the signal that carries each one on.
struct Reading {
    // Takes the PumpValues as an argument because each test row builds its own, while this table
    // is built once.
    std::function<PumpValueBase*(PumpValues&)> value;
    // A SIGNAL() string, since the signals differ in class and argument type and member pointers
    // to them could not share one field.
    const char* signal;
};

// Keyed by accessor name, so that a data row can name its reading as plain text. The tests look
// names up with at(), so a row needs a name that is listed here.
const std::map<QString, Reading>& Readings()
{
    static const std::map<QString, Reading> readings{
        {"pumpInputCurrent", {[](PumpValues& v) { return v.pumpInputCurrent(); }, SIGNAL(inputCurrentChanged(float))}},
        {"pumpInputVoltage", {[](PumpValues& v) { return v.pumpInputVoltage(); }, SIGNAL(inputVoltageChanged(float))}},
        {"pumpInputFrequency",
         {[](PumpValues& v) { return v.pumpInputFrequency(); }, SIGNAL(inputFrequencyChanged(float))}},
        {"pumpBusVoltage", {[](PumpValues& v) { return v.pumpBusVoltage(); }, SIGNAL(busVoltageChanged(float))}},
        {"pumpTemperature", {[](PumpValues& v) { return v.pumpTemperature(); }, SIGNAL(tempChanged(float))}},
        {"pumpAnalogFilterDataCurrent",
         {[](PumpValues& v) { return v.pumpAnalogFilterDataCurrent(); },
          SIGNAL(filterDataChanged(communication::objects::AnalogFilterData))}},
        {"pumpAnalogFilterDataVoltage",
         {[](PumpValues& v) { return v.pumpAnalogFilterDataVoltage(); },
          SIGNAL(filterDataChanged(communication::objects::AnalogFilterData))}},
    };
    return readings;
}

// Turns the first argument of each recorded emission into text, oldest first, and empties the spy.
// A second call therefore shows what was emitted since the first.
QStringList Arguments(QSignalSpy& spy)
{
    QStringList emitted;
    for (const QList<QVariant>& arguments : spy) {
        const QVariant& value = arguments.at(0);
        emitted << (value.metaType() == QMetaType::fromType<AnalogFilterData>() ? Format(value.value<AnalogFilterData>())
                                                                                 : Number(value.toDouble()));
    }
    spy.clear();
    return emitted;
}

// Notes a value's signal in the engine's events, so that the events show the order.
template <typename Value, typename Signal>
void Note(FakeLink& link, Value* value, Signal signal, const char* name)
{
    // The lambda keeps a reference to the link and the bare name pointer. The link must outlive
    // the value, as it does when declared before it, and the name should be a literal.
    QObject::connect(value, signal, [&link, name] { link.engine.events << QLatin1String(name); });
}

template <typename Object>
bool Update(Object& object, std::uint8_t attribute, const QByteArray& payload)
{
    // Sent as a Request, not as an acknowledgement: an update comes from the pump unasked.
    return Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, attribute, payload));
}

} // namespace

// Each slot ending in _data fills the table that the slot of the same name runs through row by
// row. overSimulatedPump has no table and runs once.
class TestAnalogValues : public QObject {
    Q_OBJECT

private slots:
    // Done before any spy is made, because a spy stores an AnalogFilterData argument through its
    // meta type.
    void initTestCase() { communication::registerMetaTypes(); }
    void liveReadings_data();
    void liveReadings();
    void subscriptionAcknowledgement_data();
    void subscriptionAcknowledgement();
    void numSamples_data();
    void numSamples();
    void numSamplesLimits_data();
    void numSamplesLimits();
    void adcValues_data();
    void adcValues();
    void calibration_data();
    void calibration();
    void overSimulatedPump();
};

// Instance 1 is the analogue input object and instance 4 the filter object. The sibling is another
// attribute of the same object, whose update must not reach the reading under test.
void TestAnalogValues::liveReadings_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("sibling");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("subscription");
    QTest::addColumn<QString>("passedOn");

    // The period comes first, low byte before high byte, then the flag: e8 03 is 0x03e8, so 1000,
    // with the flag set.
    const QString every1000 = QStringLiteral("[e8 03 01]");
    // 1e 00 is 30, with the flag clear.
    const QString every30 = QStringLiteral("[1e 00 00]");
    // What Format makes of kRecord, the payload of both filter rows.
    const QString filterData = QStringLiteral("in 12010.5 out 12000 var 1600/100");
    QTest::newRow("input current") << "pumpInputCurrent" << 1 << 0 << 1 << Float(12000.0F) << every1000 << "12000";
    QTest::newRow("input voltage") << "pumpInputVoltage" << 1 << 1 << 0 << Float(5000.0F) << every1000 << "5000";
    QTest::newRow("input frequency") << "pumpInputFrequency" << 1 << 2 << 6 << Float(499.5F) << every1000 << "499.5";
    QTest::newRow("bus voltage") << "pumpBusVoltage" << 1 << 3 << 7 << Float(24000.0F) << every1000 << "24000";
    // A negative reading with a fraction shows that sign and decimals survive the way through.
    QTest::newRow("temperature") << "pumpTemperature" << 1 << 4 << 3 << Float(-12.25F) << every1000 << "-12.25";
    // The two filter rows are each other's sibling: attribute 5 against 6, then 6 against 5.
    QTest::newRow("current filter data") << "pumpAnalogFilterDataCurrent" << 4 << 5 << 6 << kRecord << every30
                                         << filterData;
    QTest::newRow("voltage filter data") << "pumpAnalogFilterDataVoltage" << 4 << 6 << 5 << kRecord << every30
                                         << filterData;
}

// Subscribed with its own period and flag, each reading passes on its own attribute's
// updates unchanged, and only those.
void TestAnalogValues::liveReadings()
{
    QFETCH(QString, reading);
    QFETCH(int, instance);
    QFETCH(int, attribute);
    QFETCH(int, sibling);
    QFETCH(QByteArray, payload);
    QFETCH(QString, subscription);
    QFETCH(QString, passedOn);

    FakeLink link;
    PumpValues values(&link);
    PumpValueBase* value = Readings().at(reading).value(values);
    QSignalSpy spy(value, Readings().at(reading).signal);
    // Delivers the row's payload as an update of the given attribute, to the object that the row's
    // instance stands for.
    const auto update = [&](int which) {
        return instance == 1 ? Update(*link.objects.analogInputObject(), std::uint8_t(which), payload)
                             : Update(*link.objects.analogFilterObject(), std::uint8_t(which), payload);
    };
    // The start of both expected requests; the operation and payload are appended below.
    const QString address = QStringLiteral("send 4/%1 att=%2").arg(instance).arg(attribute);

    // Both requests are made before any update arrives. The reading still passes its own update on
    // further down, so forwarding does not depend on a subscription being open.
    value->subscribe();
    value->unsubscribe();
    // take() also empties the list. Op 6 is the subscribe with period and flag, op 7 the
    // unsubscribe with no payload.
    QCOMPARE(link.engine.take(), (QStringList{address + " op=6 " + subscription, address + " op=7 []"}));
    // The object handles the sibling's update and returns true; the empty spy then shows that the
    // reading ignored it.
    QVERIFY(update(sibling));
    QCOMPARE(Arguments(spy), QStringList());
    QVERIFY(update(attribute));
    QCOMPARE(Arguments(spy), QStringList{passedOn});
}

// A Subscribe is sent at most three times without an answer: the first and two resends. The third
// time-out in a row aborts. The rows show which answers start that count again.
void TestAnalogValues::subscriptionAcknowledgement_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<int>("subscribes");
    QTest::addColumn<QStringList>("log");

    const QString retrying = QStringLiteral("INFO %1 onSubscribeTimeout, no response, retrying");
    const QString aborting = QStringLiteral("INFO %1 onSubscribeTimeout, no response, aborting subscribe");
    // Puts the reading's log name into each text, so that the rows list the messages without
    // repeating it.
    const auto lines = [](std::initializer_list<QString> texts, const char* name) {
        QStringList out;
        for (const QString& text : texts)
            out << text.arg(QLatin1String(name));
        return out;
    };
    // The first Subscribe and the resend after the first time-out make two. The acknowledgement
    // clears the count, two more time-outs resend, and the last one aborts: four sent, three retry
    // lines, one abort line.
    QTest::newRow("its own acknowledgement clears the count")
        << "pumpInputCurrent" << QStringList{"timeout", "ack 0", "timeout", "timeout", "timeout"} << 4
        << lines({retrying, retrying, retrying, aborting}, "InputCurrent");
    // Attribute 1 is the input voltage, not the current under test, so the count runs on:
    // time-outs one and two resend, the third aborts, and three are sent.
    QTest::newRow("another reading's acknowledgement does not")
        << "pumpInputCurrent" << QStringList{"timeout", "ack 1", "timeout", "timeout"} << 3
        << lines({retrying, retrying, aborting}, "InputCurrent");
    // The refusal sends nothing. The first Subscribe and one resend for each of the two time-outs
    // make three.
    QTest::newRow("a refusal is logged and ends the count")
        << "pumpTemperature" << QStringList{"nak 4", "timeout", "timeout"} << 3
        << QStringList{"INFO Temperature onAckResult, failed"} + lines({retrying, retrying}, "Temperature");
    // The filter object acknowledges no subscription.
    QTest::newRow("filter data: an acknowledgement changes nothing")
        << "pumpAnalogFilterDataCurrent" << QStringList{"timeout", "ack 5", "timeout", "timeout"} << 3
        << lines({retrying, retrying, aborting}, "FilterDataCurrent");
}

// "timeout" times out the reading's Subscribe, "ack N" and "nak N" answer a Subscribe
// of attribute N; subscribes counts the Subscribes sent, the first included.
void TestAnalogValues::subscriptionAcknowledgement()
{
    QFETCH(QString, reading);
    QFETCH(QStringList, pump);
    QFETCH(int, subscribes);
    QFETCH(QStringList, log);

    FakeLink link;
    PumpValues values(&link);
    PumpValueBase* value = Readings().at(reading).value(values);
    // Readings whose accessor starts this way are answered through the filter object, the others
    // through the analogue input object.
    const bool filter = reading.startsWith(QLatin1String("pumpAnalogFilter"));
    // Builds an answer to a Subscribe of the given attribute and hands it to the object; the type
    // and status make it an acknowledgement, a refusal or a time-out.
    const auto answer = [&](std::uint8_t type, std::uint8_t status, std::uint8_t attribute) {
        return filter ? Deliver(*link.objects.analogFilterObject(),
                                Reply(*link.objects.analogFilterObject(), type, status, bp::Sub, attribute))
                      : Deliver(*link.objects.analogInputObject(),
                                Reply(*link.objects.analogInputObject(), type, status, bp::Sub, attribute));
    };
    // Made after the values, so that the captured lines begin with the subscription.
    LogCapture capture;

    value->subscribe();
    for (const QString& step : pump) {
        // "ack 0" splits into "ack" and "0". "timeout" has no number, because it uses the
        // reading's own attribute.
        const QStringList w = step.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("timeout"))
            QVERIFY(answer(msg::NakStatus, msg::RequestAckTimeout, value->attribute()));
        else if (w[0] == QLatin1String("ack"))
            QVERIFY(answer(msg::AckStatus, msg::Success, std::uint8_t(w[1].toInt())));
        else
            QVERIFY(answer(msg::NakStatus, msg::MaxSubscriptionsExceeded, std::uint8_t(w[1].toInt())));
    }
    // Only the number of requests matters here; liveReadings compares their contents.
    QCOMPARE(link.engine.take().size(), subscribes);
    QCOMPARE(capture.take(), log);
}

void TestAnalogValues::numSamples_data()
{
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");

    // %A the value's attribute and %N its name; %B and %O the same of the other filter's value.
    const auto rows = [](const char* name, QStringList pump, QStringList events, QStringList log = {}) {
        // Every row is added twice, once for each filter: the current count is attribute 1, the
        // voltage count attribute 3. This proves that the two values behave alike and do not mix.
        for (const bool voltage : {false, true}) {
            const QString a = voltage ? "3" : "1";
            const QString b = voltage ? "1" : "3";
            const QString n = voltage ? "Voltage" : "Current";
            const QString o = voltage ? "Current" : "Voltage";
            // The list is taken by value, so replacing the placeholders leaves the caller's texts
            // intact for the second pass.
            const auto fill = [&](QStringList texts) {
                for (QString& text : texts)
                    text.replace("%A", a).replace("%B", b).replace("%N", n).replace("%O", o);
                return texts;
            };
            QTest::addRow("%s, %s", voltage ? "voltage" : "current", name)
                << voltage << fill(pump) << fill(events) << fill(log);
        }
    };
    // Op 2 is the Set, with 20 as a 32-bit number, low byte first.
    const QString set20 = QStringLiteral("send 4/4 att=%A op=2 [14 00 00 00]");
    // Op 0 is the Get, which has no payload.
    const QString get = QStringLiteral("send 4/4 att=%A op=0 []");
    // This line carries no filter name, so it reads the same whichever filter was refused.
    const QString fail = QStringLiteral("INFO onSetNumSamples, FAIL");
    const QString refused = QStringLiteral("INFO NumSamples%N onNakSetValue, refused, aborting Set");

    // The acknowledgement alone reports success but no count. The value then sends a Get, and
    // numSamplesChanged comes with that answer.
    rows("accepted: setSuccess, then the count read back", {"set 20", "ack set %A", "count %A 20"},
         {set20, "setSuccess", get, "numSamplesChanged 20"});
    // After the refusal the value still asks for the count, so its listeners get the 16 the pump
    // kept instead of the 20 they asked for.
    rows("refused: a failure, and still read back", {"set 20", "nak set %A", "count %A 16"},
         {set20, "setValueAborted", get, "numSamplesChanged 16"}, {fail, refused});
    // One send and two resends with the same payload; the third time-out emits setValueAborted.
    // Unlike after a refusal, no Get follows.
    rows("never answered: the stored count three times, then given up",
         {"set 20", "timeout set %A", "timeout set %A", "timeout set %A"},
         {set20, set20, set20, "setValueAborted"},
         {"INFO NumSamples%N onSetValueTimeout, no response, retrying",
          "INFO NumSamples%N onSetValueTimeout, no response, retrying",
          "INFO NumSamples%N onSetValueTimeout, no response, aborting Set"});
    // Both filters answer through the same signals of one object.
    rows("the other filter's answers are not this one's",
         {"get", "count %B 99", "nak set %B", "count %A 16"},
         {get, "numSamplesChanged 16"},
         {fail, "INFO NumSamples%O Set answer, no Set of this value has that id"});
    // The Get follows the same rule as the Set: two time-outs resend it and the third gives up
    // with getValueAborted.
    rows("a Get never answered is given up at the third time-out",
         {"get", "timeout get %A", "timeout get %A", "timeout get %A"}, {get, get, get, "getValueAborted"},
         {"INFO NumSamples%N onGetValueTimeout, no response, retrying",
          "INFO NumSamples%N onGetValueTimeout, no response, retrying",
          "INFO NumSamples%N onGetValueTimeout, no response, aborting Get"});
    // Three Gets go out before the refusal and three after it. If the refusal left the count
    // standing, the first time-out of the second Get would already abort, and fewer than six would
    // be sent.
    rows("a refused Get ends it: the next Get has its three sends again",
         {"get", "timeout get %A", "timeout get %A", "nak get %A", "get", "timeout get %A", "timeout get %A"},
         {get, get, get, get, get, get},
         {"INFO NumSamples%N onGetValueTimeout, no response, retrying",
          "INFO NumSamples%N onGetValueTimeout, no response, retrying",
          "INFO NumSamples%N onNakGetValue, refused",
          "INFO NumSamples%N onGetValueTimeout, no response, retrying",
          "INFO NumSamples%N onGetValueTimeout, no response, retrying"});
    // 4294967296 is 2 to the power 32, one more than the field can hold. The value logs the
    // failure and sends nothing.
    rows("a count beyond the 32-bit field is not sent", {"set 4294967296"}, {},
         {"INFO setNumSamples, can't send SetNumSamples%N"});
    // The engine refuses before it records anything, so the event list stays empty and the log
    // line is the only trace.
    rows("a Get the link does not take", {"down", "get"}, {}, {"INFO getNumSamples, can't send GetNumSamples%N"});
}

// The pump's side as steps: "set N" and "get" call the value; "ack set A", "nak set A",
// "timeout set A", "nak get A", "timeout get A" and "count A N" answer for attribute A;
// "down" makes the engine refuse every further request.
void TestAnalogValues::numSamples()
{
    QFETCH(bool, voltage);
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);

    FakeLink link;
    PumpValues values(&link);
    // The two accessors return different classes; casting one branch to the base gives the
    // conditional expression a common type.
    communication::PumpAnalogFilterNumSamplesBase* value = voltage
        ? static_cast<communication::PumpAnalogFilterNumSamplesBase*>(values.pumpAnalogFilterNumSamplesVoltage())
        : values.pumpAnalogFilterNumSamplesCurrent();
    // Both filters' values listen to this one object, so the attribute in a reply is what tells
    // them apart.
    auto* object = link.objects.analogFilterObject();
    using Value = communication::PumpAnalogFilterNumSamplesBase;
    Note(link, value, &Value::setSuccess, "setSuccess");
    Note(link, value, &Value::setValueAborted, "setValueAborted");
    Note(link, value, &Value::getValueAborted, "getValueAborted");
    // Written into the engine's list next to the requests, so the comparison at the end also
    // checks the order of signals and sends.
    QObject::connect(value, &Value::numSamplesChanged,
                     [&link](std::size_t n) { link.engine.events << QStringLiteral("numSamplesChanged %1").arg(n); });
    LogCapture capture;

    for (const QString& step : pump) {
        const QStringList w = step.split(QLatin1Char(' '));
        // Right for the steps that end in an attribute. "count A N" ends in the number of samples,
        // so its branch reads the attribute from the second word; "get", "down" and "set N" do not
        // use this.
        const auto attribute = std::uint8_t(w.last().toInt());
        if (step == QLatin1String("get"))
            value->getNumSamples();
        else if (step == QLatin1String("down"))
            link.engine.accept = false;
        else if (w[0] == QLatin1String("set"))
            value->setNumSamples(std::size_t(w[1].toULongLong()));
        else if (w[0] == QLatin1String("count"))
            QVERIFY(Ack(*object, bp::Get, std::uint8_t(w[1].toInt()), U32(w[2].toUInt())));
        else if (w[0] == QLatin1String("ack"))
            QVERIFY(Ack(*object, bp::Set, attribute));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(*object, w[1] == QLatin1String("set") ? bp::Set : bp::Get, attribute, msg::InvalidMessageData));
        else
            QVERIFY(TimeOut(*object, w[1] == QLatin1String("set") ? bp::Set : bp::Get, attribute));
    }
    // Events and log lines are compared apart, so their order relative to each other is not
    // checked.
    QCOMPARE(link.engine.take(), events);
    QCOMPARE(capture.take(), log);
}

// The limits are attribute 2 for the current filter and attribute 4 for the voltage filter, read
// with the same Get as the counts.
void TestAnalogValues::numSamplesLimits_data()
{
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    for (const bool voltage : {false, true}) {
        const QString own = voltage ? "4" : "2";
        const QString other = voltage ? "2" : "4";
        const QString get = QStringLiteral("send 4/4 att=%1 op=0 []").arg(own);
        const char* kind = voltage ? "voltage" : "current";
        // "limits 2 1 100" answers attribute 2 with a minimum of 1 and a maximum of 100.
        QTest::addRow("%s, answered", kind) << voltage << QStringList{"limits " + own + " 1 100"}
                                            << QStringList{get, "numSamplesLimitsChanged 1 100"};
        // The other filter's 2 and 50 arrive first; if they were taken, they would show up as an
        // event of their own.
        QTest::addRow("%s, the other filter's limits are not these", kind)
            << voltage << QStringList{"limits " + other + " 2 50", "limits " + own + " 1 100"}
            << QStringList{get, "numSamplesLimitsChanged 1 100"};
        // The test itself sends the first Get, so three time-outs mean two resends and then the
        // abort.
        QTest::addRow("%s, never answered", kind) << voltage << QStringList{"timeout " + own, "timeout " + own, "timeout " + own}
                                                  << QStringList{get, get, get, "getValueAborted"};
        // The first Get and two resends make three, the refusal ends it, and the new Get with one
        // resend makes five. No abort is expected, because the count began again.
        QTest::addRow("%s, a refusal ends the Get", kind)
            << voltage << QStringList{"timeout " + own, "timeout " + own, "nak " + own, "get", "timeout " + own}
            << QStringList{get, get, get, get, get};
    }
}

// The value asks once; "limits A MIN MAX", "timeout A" and "nak A" answer for attribute A;
// "get" asks again.
void TestAnalogValues::numSamplesLimits()
{
    QFETCH(bool, voltage);
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    FakeLink link;
    PumpValues values(&link);
    using Value = communication::PumpAnalogFilterNumSamplesLimitsBase;
    // As for the counts, the cast gives both branches the common base type.
    Value* value = voltage ? static_cast<Value*>(values.pumpAnalogFilterNumSamplesVoltageLimits())
                           : values.pumpAnalogFilterNumSamplesCurrentLimits();
    auto* object = link.objects.analogFilterObject();
    Note(link, value, &Value::getValueAborted, "getValueAborted");
    QObject::connect(value, &Value::numSamplesLimitsChanged, [&link](std::size_t minimum, std::size_t maximum) {
        link.engine.events << QStringLiteral("numSamplesLimitsChanged %1 %2").arg(minimum).arg(maximum);
    });

    // Sent before the steps, so that the replies find the id of a real request.
    value->getNumSamplesLimits();
    for (const QString& step : pump) {
        const QStringList w = step.split(QLatin1Char(' '));
        // A limits reply carries the minimum and then the maximum, four bytes each; swapping them
        // would swap the signal's arguments.
        if (step == QLatin1String("get"))
            value->getNumSamplesLimits();
        else if (w[0] == QLatin1String("limits"))
            QVERIFY(Ack(*object, bp::Get, std::uint8_t(w[1].toInt()), U32(w[2].toUInt()) + U32(w[3].toUInt())));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Get, std::uint8_t(w[1].toInt())));
        else
            QVERIFY(TimeOut(*object, bp::Get, std::uint8_t(w[1].toInt())));
    }
    QCOMPARE(link.engine.take(), events);
}

// PumpAdcValues handles attributes 5 to 7 of the analogue input object: current, voltage and bus
// voltage. It reports failures through its error signal, so the rows expect no log lines.
void TestAnalogValues::adcValues_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    // Period 250 is fa 00, low byte first, followed by the flag 01.
    const QString sub5 = QStringLiteral("send 4/1 att=5 op=6 [fa 00 01]");
    const QString unsub6 = QStringLiteral("send 4/1 att=6 op=7 []");
    // 4 and 8 lie just outside the two ends of the range. Each gives an error and no request.
    QTest::newRow("attributes outside 5 to 7")
        << QStringList{"subscribe 4 1000 1", "unsubscribe 8"}
        << QStringList{"error Invalid subscribe attribute", "error Invalid unsubscribe attribute"};
    // Two time-outs resend the Subscribe with the same period and flag. The third sends nothing
    // more and, unlike for an unsubscribe, emits no error.
    QTest::newRow("resubscribed twice with its own period and flag, then left")
        << QStringList{"subscribe 5 250 1", "timeout sub 5", "timeout sub 5", "timeout sub 5"}
        << QStringList{sub5, sub5, sub5};
    // The first time-out finds no request to resend. After the Subscribe, one time-out names
    // another attribute and the other another operation, so one send remains.
    QTest::newRow("time-outs of other attributes, or before any request, are not its own")
        << QStringList{"timeout sub 5", "subscribe 5 250 1", "timeout sub 0", "timeout unsub 6"} << QStringList{sub5};
    // The acknowledgement is for attribute 0, yet it clears the count for 5. One send, one resend
    // before it and two after it make four; the last time-out sends nothing.
    QTest::newRow("an acknowledgement of any attribute clears the count")
        << QStringList{"subscribe 5 250 1", "timeout sub 5", "ack 0", "timeout sub 5", "timeout sub 5", "timeout sub 5"}
        << QStringList{sub5, sub5, sub5, sub5};
    QTest::newRow("a refusal is an error") << QStringList{"subscribe 5 250 1", "nak 5"}
                                           << QStringList{sub5, "error Pump returned (Un)subscribe nak"};
    // One send and two resends, then the third time-out is reported as an error.
    QTest::newRow("an unsubscribe never answered")
        << QStringList{"unsubscribe 6", "timeout unsub 6", "timeout unsub 6", "timeout unsub 6"}
        << QStringList{unsub6, unsub6, unsub6, "error Error retrying AnalogInputObject.Subscribe"};
    // For attributes 5 to 7 the signal comes first and the answer to the pump, op 8, after it. The
    // update of attribute 0 is answered too but gives no signal here.
    QTest::newRow("the readings, each acknowledged to the pump")
        << QStringList{"update 5 1320", "update 6 1250", "update 7 2181.5", "update 0 12000"}
        << QStringList{"adcCurrentChanged 1320", "send 4/1 att=5 op=8 []", "adcVoltageChanged 1250",
                       "send 4/1 att=6 op=8 []", "adcBusVoltageChanged 2181.5", "send 4/1 att=7 op=8 []",
                       "send 4/1 att=0 op=8 []"};
    // With the engine refusing, each call gives its own error at once and leaves no send in the
    // list.
    QTest::newRow("requests the link does not take")
        << QStringList{"down", "subscribe 7 1000 0", "unsubscribe 7"}
        << QStringList{"error Error calling AnalogInputObject.Subscribe",
                       "error Error calling AnalogInputObject.Unsubscribe"};
}

void TestAnalogValues::adcValues()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    FakeLink link;
    PumpAdcValues adc(&link);
    auto* object = link.objects.analogInputObject();
    // Another name for the engine's own list, so the lambdas below add their texts among the
    // recorded sends.
    QStringList& noted = link.engine.events;
    // The slots run directly in the emitting call, so a text lands in the list before whatever the
    // value sends next.
    connect(&adc, &PumpAdcValues::error, this, [&noted](const QString& text) { noted << "error " + text; });
    connect(&adc, &PumpAdcValues::adcCurrentChanged, this, [&noted](float mv) { noted << "adcCurrentChanged " + Number(mv); });
    connect(&adc, &PumpAdcValues::adcVoltageChanged, this, [&noted](float mv) { noted << "adcVoltageChanged " + Number(mv); });
    connect(&adc, &PumpAdcValues::adcBusVoltageChanged, this,
            [&noted](float mv) { noted << "adcBusVoltageChanged " + Number(mv); });

    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // The last word is the attribute in most steps. "subscribe A PERIOD FLAG" and "update A
        // VALUE" end in something else, so their branches read the second word.
        const auto attribute = std::uint8_t(w.last().toInt());
        if (w[0] == QLatin1String("subscribe"))
            adc.onSubscribe(std::uint8_t(w[1].toInt()), std::uint16_t(w[2].toInt()), w[3] == QLatin1String("1"));
        else if (w[0] == QLatin1String("unsubscribe"))
            adc.onUnsubscribe(attribute);
        else if (w[0] == QLatin1String("down"))
            link.engine.accept = false;
        else if (w[0] == QLatin1String("ack"))
            QVERIFY(Ack(*object, bp::Sub, attribute));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Sub, attribute));
        else if (w[0] == QLatin1String("update"))
            QVERIFY(Update(*object, std::uint8_t(w[1].toInt()), Float(w[2].toFloat())));
        else
            QVERIFY(TimeOut(*object, w[1] == QLatin1String("sub") ? bp::Sub : bp::Unsub, attribute));
    }
    QCOMPARE(link.engine.take(), events);
}

// Attributes 0 to 2 each hold a calibration, a slope followed by an offset. The rows cover reading
// and writing one, with the same limit of three sends.
void TestAnalogValues::calibration_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    const QString get2 = QStringLiteral("send 4/3 att=2 op=0 []");
    // The slope 1.5 is 00 00 c0 3f and the offset -2.25 is 00 00 10 c0, both low byte first.
    const QString set1 = QStringLiteral("send 4/3 att=1 op=2 [00 00 c0 3f 00 00 10 c0]");
    // 3 is the first attribute past the range; both calls report it and send nothing.
    QTest::newRow("attributes outside 0 to 2")
        << QStringList{"get 3", "set 3 1 0"}
        << QStringList{"error Invalid onGetCalibration attribute", "error Invalid onSetCalibration attribute"};
    // The "answer" step replies with 1.5 and -2.25, which the result signal passes on with the
    // attribute.
    QTest::newRow("read") << QStringList{"get 2", "answer 2"} << QStringList{get2, "getCalibrationResult 2 1.5 -2.25"};
    QTest::newRow("a read never answered: resent twice, then an error")
        << QStringList{"get 2", "timeout get 2", "timeout get 2", "timeout get 2"}
        << QStringList{get2, get2, get2, "error Error retrying AnalogCalibrationObject.GetCalibration"};
    // The first time-out has the right operation but another attribute, the second the right
    // attribute but another operation. Neither may cause a resend, so one Get remains.
    QTest::newRow("time-outs of other requests are not its own")
        << QStringList{"get 2", "timeout get 1", "timeout set 2"} << QStringList{get2};
    QTest::newRow("set") << QStringList{"set 1 1.5 -2.25", "ack 1"} << QStringList{set1, "setCalibrationResult 1"};
    // The result signal is what tells a caller that the pump took the calibration, so a refusal
    // must not emit it.
    QTest::newRow("a refused set is an error, never a result")
        << QStringList{"set 1 1.5 -2.25", "nak 1"} << QStringList{set1, "error Pump returned nak for set"};
    // The three requests are identical, which shows that slope and offset are kept until an answer
    // comes.
    QTest::newRow("a set never answered: the stored calibration resent twice, then an error")
        << QStringList{"set 1 1.5 -2.25", "timeout set 1", "timeout set 1", "timeout set 1"}
        << QStringList{set1, set1, set1, "error Error retrying AnalogCalibrationObject.SetCalibration"};
    // toFloat() turns the text "nan" into a real NaN. The call fails before a request is recorded,
    // so the error is the only event.
    QTest::newRow("a calibration that is not a number is not sent")
        << QStringList{"set 0 nan 0"} << QStringList{"error Error calling AnalogCalibrationObject.SetCalibration"};
}

void TestAnalogValues::calibration()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    FakeLink link;
    PumpAnalogCalibration calibration(&link);
    auto* object = link.objects.analogCalibrationObject();
    QStringList& noted = link.engine.events;
    connect(&calibration, &PumpAnalogCalibration::error, this, [&noted](const QString& text) { noted << "error " + text; });
    connect(&calibration, &PumpAnalogCalibration::setCalibrationResult, this,
            [&noted](std::uint8_t attribute) { noted << QStringLiteral("setCalibrationResult %1").arg(attribute); });
    connect(&calibration, &PumpAnalogCalibration::getCalibrationResult, this,
            [&noted](std::uint8_t attribute, float slope, float offset) {
                // The two numbers go in through one arg() call, after the attribute has filled the
                // first place.
                noted << QStringLiteral("getCalibrationResult %1 %2 %3").arg(attribute).arg(Number(slope), Number(offset));
            });

    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // "set A SLOPE OFFSET" ends in the offset, so its branch takes the attribute from the
        // second word; the other steps end in the attribute.
        const auto attribute = std::uint8_t(w.last().toInt());
        if (w[0] == QLatin1String("get"))
            calibration.onGetCalibration(attribute);
        else if (w[0] == QLatin1String("set"))
            calibration.onSetCalibration(std::uint8_t(w[1].toInt()), w[2].toFloat(), w[3].toFloat());
        else if (w[0] == QLatin1String("answer"))
            QVERIFY(Ack(*object, bp::Get, attribute, Float(1.5F) + Float(-2.25F)));
        else if (w[0] == QLatin1String("ack"))
            QVERIFY(Ack(*object, bp::Set, attribute));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Set, attribute, msg::InvalidMessageData));
        else
            QVERIFY(TimeOut(*object, w[1] == QLatin1String("get") ? bp::Get : bp::Set, attribute));
    }
    QCOMPARE(link.engine.take(), events);
}

// The whole road to the simulated pump: the live readings and the filter data arrive
// subscribed, a sample count is set and read back without touching the other filter's,
// a count beyond the limits and a calibration out of range are refused as failures.
void TestAnalogValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());

    // Declared before the link that receives its address, so it is destroyed after the link. The
    // values come after the link for the same reason.
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    PumpValues values(&link);
    PumpAnalogCalibration calibration(&link);

    // Collects the signals in order of arrival. The waits below rely on its size, so a signal
    // nobody expected breaks them as well as the final comparison.
    QStringList events;
    const auto note = [&events](const QString& event) { events << event; };
    QList<AnalogFilterData> records;
    QSignalSpy temperature(values.pumpTemperature(), &communication::PumpTemperature::tempChanged);
    QSignalSpy busVoltage(values.pumpBusVoltage(), &communication::PumpBusVoltage::busVoltageChanged);
    connect(values.pumpAnalogFilterDataCurrent(), &communication::PumpAnalogFilterDataCurrent::filterDataChanged, this,
            [&records](const AnalogFilterData& data) { records << data; });
    // The voltage filter is never subscribed in this test. Should its data arrive, the extra event
    // would upset the counts below.
    connect(values.pumpAnalogFilterDataVoltage(), &communication::PumpAnalogFilterDataVoltage::filterDataChanged, this,
            [note](const AnalogFilterData&) { note("voltage filter data"); });
    // Both sample counts are connected alike; the casts give the list one element type.
    for (auto* count : {static_cast<communication::PumpAnalogFilterNumSamplesBase*>(values.pumpAnalogFilterNumSamplesCurrent()),
                        static_cast<communication::PumpAnalogFilterNumSamplesBase*>(values.pumpAnalogFilterNumSamplesVoltage())}) {
        // The name goes in front of each event, as in "NumSamplesCurrent 32", so the two filters
        // can be told apart.
        const QString name = count->name();
        connect(count, &communication::PumpValueBase::setSuccess, this, [note, name] { note(name + " setSuccess"); });
        connect(count, &communication::PumpValueBase::setValueAborted, this, [note, name] { note(name + " setValueAborted"); });
        connect(count, &communication::PumpAnalogFilterNumSamplesBase::numSamplesChanged, this,
                [note, name](std::size_t n) { note(QStringLiteral("%1 %2").arg(name).arg(n)); });
    }
    connect(values.pumpAnalogFilterNumSamplesCurrentLimits(),
            &communication::PumpAnalogFilterNumSamplesCurrentLimits::numSamplesLimitsChanged, this,
            [note](std::size_t minimum, std::size_t maximum) { note(QStringLiteral("limits %1..%2").arg(minimum).arg(maximum)); });
    connect(&calibration, &PumpAnalogCalibration::error, this, [note](const QString& text) { note(text); });
    connect(&calibration, &PumpAnalogCalibration::setCalibrationResult, this,
            [note](std::uint8_t attribute) { note(QStringLiteral("calibration %1 set").arg(attribute)); });

    values.pumpTemperature()->subscribe();
    values.pumpBusVoltage()->subscribe();
    values.pumpAnalogFilterDataCurrent()->subscribe();
    // QTRY_VERIFY runs the event loop while it waits, which lets the link's signals arrive.
    QTRY_VERIFY(records.size() >= 5);
    // Needs exactly one reading: if a second had already arrived, the comparison would wait in
    // vain and fail.
    QTRY_COMPARE(temperature.size(), 1);
    QCOMPARE(temperature.at(0).at(0).toFloat(), 38.5F);
    QTRY_COMPARE(busVoltage.size(), 1);
    QCOMPARE(busVoltage.at(0).at(0).toFloat(), 24000.0F);
    // Around the 12 mA input, averaged over the default 16 samples.
    for (const AnalogFilterData& record : records) {
        // A variance of 1600 is a standard deviation of 40, so 400 allows ten times that around
        // 12000.
        QVERIFY2(std::fabs(record.input - 12000.0F) < 400.0F && std::fabs(record.output - 12000.0F) < 400.0F,
                 qPrintable(Format(record)));
        QCOMPARE(record.inputVariance, 1600.0F);
    }
    // Once the filter is full, the noise is averaged over 16 samples.
    QTRY_COMPARE(records.last().outputVariance, 100.0F);

    // The accepted Set gives two events, setSuccess and the count read back. Each step waits for
    // its total before the next begins, which fixes the order of the final list.
    values.pumpAnalogFilterNumSamplesCurrent()->setNumSamples(32);
    QTRY_COMPARE(events.size(), 2);
    // Still 16 after the current filter went to 32, so the Set touched one filter alone. One
    // event, three in all.
    values.pumpAnalogFilterNumSamplesVoltage()->getNumSamples();
    QTRY_COMPARE(events.size(), 3);
    // 101 is one above the upper limit of 100. The refusal gives setValueAborted and the unchanged
    // 16, which makes five.
    values.pumpAnalogFilterNumSamplesVoltage()->setNumSamples(101);
    QTRY_COMPARE(events.size(), 5);
    values.pumpAnalogFilterNumSamplesCurrentLimits()->getNumSamplesLimits();
    QTRY_COMPARE(events.size(), 6);
    // Out of range for the pump, so the error arrives instead of a result, as the seventh event.
    calibration.onSetCalibration(1, 10.0F, 0.0F);
    QTRY_COMPARE(events.size(), 7);
    // An accepted calibration of the same attribute right after the refused one, which shows that
    // the refusal left nothing blocked.
    calibration.onSetCalibration(1, 1.02F, -15.0F);
    QTRY_COMPARE(events.size(), 8);
    QCOMPARE(events, (QStringList{"NumSamplesCurrent setSuccess", "NumSamplesCurrent 32", "NumSamplesVoltage 16",
                                  "NumSamplesVoltage setValueAborted", "NumSamplesVoltage 16", "limits 1..100",
                                  "Pump returned nak for set", "calibration 1 set"}));

    // The pump filters over the new count; the voltage filter was never subscribed.
    records.clear();
    // The input variance of 1600 over 32 samples is 50, where 16 samples gave 100. The last record
    // is tested again and again, because those sent while the filter refills may differ.
    QTRY_VERIFY(!records.isEmpty() && records.last().outputVariance == 50.0F);
    values.pumpAnalogFilterDataCurrent()->unsubscribe();
    // Object 4, instance 4, attribute 5: the current filter's data. Asking the device shows that
    // the unsubscribe has reached the pump.
    QTRY_VERIFY(!pump.device().isSubscribed(sim::Address{4, 4, 5}));
    // Records already under way get 100 ms to arrive and are then dropped; the next 100 ms must
    // bring none.
    QTest::qWait(100);
    records.clear();
    QTest::qWait(100);
    QCOMPARE(records.size(), 0);
    // Still eight, so neither a late signal nor voltage filter data came in meanwhile.
    QCOMPARE(events.size(), 8);
    link.close();
}

// Makes a QCoreApplication without a GUI, which gives the waits above their event loop.
QTEST_GUILESS_MAIN(TestAnalogValues)
#include "tst_analogvalues.moc"
