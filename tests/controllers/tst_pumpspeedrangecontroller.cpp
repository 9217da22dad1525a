/*
 * Checks the speed-range controller from both sides: which requests leave for the pump, and what
 * the controller then shows and signals. Most cases are table rows of text steps; a fixture plays
 * them against a recording link that notes sends and signals in one list, so a row compares the
 * order of both. The pump's half of a conversation is scripted too, and a row has to have the
 * needed ranges and limits reported before a Set can go out. Two further tests leave the recording
 * link: one checks the wiring that the registry makes, the other runs the same calls over a real
 * link to a simulated pump in its own thread.
 */
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "../TestTime.h"
#include "../values/ValuesTestSupport.h"
#include "Bytes.h"
#include "QmlCall.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSpeedRangeController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"
#include "PumpProfiles.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "SpeedCommanderSim.h"

using namespace values;
using communication::PumpSpeedRangeController;
using communication::SetOutcome;
using communication::objects::QSpeedRangeProfile;
using Sim = sim::SpeedCommanderSim;

namespace {

using Fields = std::vector<quint32>;
using QStringMap = QMap<QString, QString>;

// The bytes are separated by single spaces, which is the form the recorded sends use for their
// payload.
QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The fields follow each other in the order given, with no count in front: a range is its five
// numbers, an enable-line speed is one.
QByteArray Le32s(const Fields& fields)
{
    QByteArray bytes;
    for (const quint32 field : fields)
        bytes += sim::bytes::le32(field);
    return bytes;
}

// Builds the text that the recording link is expected to note for one request. Rows compare whole
// strings, so the spacing and the brackets have to match the link's own format exactly; a request
// without payload ends in an empty pair of brackets.
QString Send(int attribute, int operation, const QByteArray& payload = {})
{
    return QStringLiteral("send 5/1 att=%1 op=%2 [%3]").arg(attribute).arg(operation).arg(Hex(payload));
}

// A read carries no payload, so the attribute alone tells one Get from another.
QString Get(int attribute)
{
    return Send(attribute, bp::Get);
}

// The fields are the whole payload, so a row with a Set also checks that no field was swapped,
// dropped or replaced on the way.
QString Set(int attribute, const Fields& fields)
{
    return Send(attribute, bp::Set, Le32s(fields));
}

// The order is low speed, high speed, low input, high input, hysteresis, the same as in the Fields
// lists and in the answer steps. A profile can therefore be compared by eye with the step that
// brought it.
QString Profile(const QSpeedRangeProfile& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(p.MinimumSpeedDrpm)
        .arg(p.MaximumSpeedDrpm)
        .arg(p.MinimumInput)
        .arg(p.MaximumInput)
        .arg(p.Hysteresis);
}

// Everything the controller shows, by area.
QStringMap Shown(const PumpSpeedRangeController& c)
{
    // The two profiles go in through the two-argument form of arg, which fills both places in one
    // pass; the numbers then take the two places left.
    const auto input = [](const QSpeedRangeProfile& profile, const QSpeedRangeProfile& limits, uint resolution,
                          int target) {
        return QStringLiteral("profile %1 limits %2 resolution %3 target %4")
            .arg(Profile(profile), Profile(limits))
            .arg(resolution)
            .arg(target);
    };
    // The four keys are also the keys of the rows' shown column: a row names only the areas it
    // changes, and its text replaces the whole text of that area.
    return {{"current", input(c.currentProfileDrpm(), c.currentLimitsDrpm(), c.currentSpeedResolutionDrpm(),
                              c.currentTargetSpeedDrpm())},
            {"frequency", input(c.frequencyProfileDrpm(), c.frequencyLimitsDrpm(), c.frequencySpeedResolutionDrpm(),
                                c.frequencyTargetSpeedDrpm())},
            {"voltage", input(c.voltageProfileDrpm(), c.voltageLimitsDrpm(), c.voltageSpeedResolutionDrpm(),
                              c.voltageTargetSpeedDrpm())},
            {"enable line", QStringLiteral("speed %1 lower %2 upper %3")
                                .arg(c.enableLineTargetSpeedDrpm())
                                .arg(c.enableLineLowerLimitDrpm())
                                .arg(c.enableLineUpperLimitDrpm())}};
}

// What a controller shows before the pump has said anything. The profile and limits numbers are
// the ones reportAll sends, so showing them does not prove that they were reported; known() tells
// the two apart.
const QString kStartInput = QStringLiteral("profile 0 6000 0 1 1 limits 0 6000 0 1 1 resolution 0 target 0");
// Stays below kStartInput, because objects at namespace scope in one file are initialised in the
// order they are written and this map copies that string.
const QStringMap kStart{{"current", kStartInput},
                                    {"frequency", kStartInput},
                                    {"voltage", kStartInput},
                                    {"enable line", "speed 0 lower 0 upper 0"}};

// The controller over the real values, calculators and objects on a link that
// records, wired as the registry wires them; the controller's signals are noted
// among the sends, so the events show the order.
struct Fixture {
    // Each part gets a pointer to parts built before it, so this list depends on the order in
    // which the members are declared.
    Fixture()
        : values(&link)
        , current(&values)
        , voltage(&values)
        , controller(&link, &values, &current, &voltage, &frequency, nullptr)
    {
        // Made after the controller is built, as in the registry. Slots on one signal run in the
        // order they were connected, so the controller handles a frequency answer first and the
        // calculator second; connecting earlier would reverse the order that the frequency rows
        // expect.
        QObject::connect(values.pumpFrequencySpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRangeResponse,
                         &frequency, &speedResolution::SpeedResolutionFrequency::onSpeedRangeUpdate);
        using C = PumpSpeedRangeController;
        // The signals go into the same list in which the link notes its sends, and this is what
        // makes their relative order visible to a row.
        QStringList& events = link.engine.events;
        // Takes only signals without arguments, so setFinished needs a connection of its own
        // below. The name is kept as a bare pointer, which holds because string literals live as
        // long as the program.
        const auto note = [this, &events](void (C::*signal)(), const char* name) {
            QObject::connect(&controller, signal, [&events, name] { events << QLatin1String(name); });
        };
        note(&C::voltageTargetSpeedChanged, "voltageTargetSpeedChanged");
        note(&C::voltageSpeedResolutionChanged, "voltageSpeedResolutionChanged");
        note(&C::currentTargetSpeedChanged, "currentTargetSpeedChanged");
        note(&C::currentSpeedResolutionChanged, "currentSpeedResolutionChanged");
        note(&C::frequencyTargetSpeedChanged, "frequencyTargetSpeedChanged");
        note(&C::frequencySpeedResolutionChanged, "frequencySpeedResolutionChanged");
        note(&C::enableLineSpeedChanged, "enableLineSpeedChanged");
        note(&C::currentProfileChanged, "currentProfileChanged");
        note(&C::currentLimitsChanged, "currentLimitsChanged");
        note(&C::frequencyProfileChanged, "frequencyProfileChanged");
        note(&C::frequencyLimitsChanged, "frequencyLimitsChanged");
        note(&C::voltageProfileChanged, "voltageProfileChanged");
        note(&C::voltageLimitsChanged, "voltageLimitsChanged");
        note(&C::enableLineLowerLimitChanged, "enableLineLowerLimitChanged");
        note(&C::enableLineUpperLimitChanged, "enableLineUpperLimitChanged");
        // Only the Sets refused here, unless every outcome is asked for: the pump's outcomes are
        // the values' business.
        QObject::connect(&controller, &C::setFinished,
                         [this, &events](const QString& value, SetOutcome::Value outcome) {
                             // The flag is read when the signal arrives, not when the connection
                             // is made, so a test may set it after the fixture is built. The
                             // outcome is noted by its enumerator's name, for example "setFinished
                             // currentSpeedRange NotKnown".
                             if (outcome == SetOutcome::NotKnown || everyOutcome)
                                 events << QStringLiteral("setFinished %1 %2")
                                               .arg(value, QLatin1String(QMetaEnum::fromType<SetOutcome::Value>()
                                                                             .valueToKey(outcome)));
                         });
    }

    // The pump reports every range, limits and the enable-line limits (the start's numbers),
    // so that a Set has what it needs; what it shows then is the row's start.
    void reportAll()
    {
        // Ranges are attributes 1 (current), 5 (voltage) and 12 (frequency), and the limits of
        // each are one higher: 2, 6 and 13. The enable-line limits on 10 follow below. The
        // enable-line speed on 9 is left out, since a Set of it needs only the limits.
        for (const int attribute : {1, 2, 5, 6, 12, 13})
            play(QStringLiteral("answer %1 0 6000 0 1 1").arg(attribute));
        play(QStringLiteral("answer 10 0 0"));
        // Drops the signals these answers caused, so that a row's events begin with its own first
        // step.
        link.engine.take();
    }

    // A slot of the controller by name with its numbers ("setEnableLineSpeedDrpm 1500"),
    // or the pump: "ack set A", "nak set A", "timeout set A", "answer A n...", "update A n".
    // "qml EXPRESSION" calls a slot through the QML engine: setEnableLineSpeedDrpm(-10).
    void play(const QString& step)
    {
        // The expression after the four characters of "qml " is evaluated as JavaScript, where a
        // number is a double. Negative, fractional, NaN and too large values can reach a slot only
        // this way, as the plain steps hold unsigned 32-bit numbers.
        if (step.startsWith(QLatin1String("qml "))) {
            QmlCall qml(&controller);
            QCOMPARE(qml(step.mid(4)), QString());
            return;
        }
        // The first word is the verb. For the pump's verbs the attribute comes next, after "get"
        // or "set" where the verb needs one.
        QStringList words = step.split(QLatin1Char(' '));
        const QString verb = words.takeFirst();
        auto& object = *link.objects.speedCommanderObject();
        // These three end or move on a request by operation and attribute: "ack set 5"
        // acknowledges the Set of attribute 5. A word other than "get" counts as a Set.
        if (verb == QLatin1String("ack") || verb == QLatin1String("nak") || verb == QLatin1String("timeout")) {
            const auto operation = words.value(0) == QLatin1String("get") ? bp::Get : bp::Set;
            const auto attribute = std::uint8_t(words.value(1).toUInt());
            // The helper's result has to be true, so a script that answers a request which cannot
            // take the answer fails at that step rather than at a confusing comparison later.
            bool delivered = false;
            if (verb == QLatin1String("ack"))
                delivered = Ack(object, operation, attribute);
            else if (verb == QLatin1String("nak"))
                delivered = Refuse(object, operation, attribute, msg::InvalidMessageData);
            else
                delivered = TimeOut(object, operation, attribute);
            QVERIFY2(delivered, qPrintable(step));
            return;
        }
        // Has a meaning only for the pump's verbs. For a slot step the first word is already an
        // argument, and the value computed here is not used.
        const auto attribute = std::uint8_t(words.value(0).toUInt());
        // Holds every word after the verb, so for the pump's verbs the attribute is still at the
        // front and each branch has to drop or skip it; a slot takes the list as it stands.
        Fields numbers;
        // toUInt gives 0 for text that is not a number or is above 4294967295. Words of an awaited
        // event become zeros here and are ignored; a number too large for a slot has to be played
        // through "qml".
        for (const QString& word : words)
            numbers.push_back(word.toUInt());
        if (verb == QLatin1String("answer")) {
            // Removes the attribute, so "answer 10 0 3000" delivers the two fields 0 and 3000.
            numbers.erase(numbers.begin());
            QVERIFY2(Ack(object, bp::Get, attribute, Le32s(numbers)), qPrintable(step));
            return;
        }
        // An answer whose fields do not read: no value, the Get not ended.
        if (verb == QLatin1String("unreadable")) {
            numbers.erase(numbers.begin());
            // Here the helper has to return false. If the answer were accepted after all, the rest
            // of the row would test an ordinary read and not the one that never ends.
            QVERIFY2(!Ack(object, bp::Get, attribute, Le32s(numbers)), qPrintable(step));
            return;
        }
        // "await EVENT": until the controller's own timing brings it.
        if (verb == QLatin1String("await")) {
            // An event's text contains spaces, so the words are joined again. The wait runs the
            // event loop, which lets the controller's timer fire, and it looks through the whole
            // list: an event noted before this step ends the wait at once.
            const QString event = words.join(QLatin1Char(' '));
            QVERIFY2(QTest::qWaitFor([&] { return link.engine.events.contains(event); },
                                     testtime::limit(2 * PumpSpeedRangeController::kApplyReadMs)),
                     qPrintable(step));
            return;
        }
        if (verb == QLatin1String("update")) {
            // An update comes as a request from the pump, not as the answer to a Get, and carries
            // a single field, which stands behind the attribute at index 1.
            QVERIFY2(Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, attribute,
                                           sim::bytes::le32(numbers.at(1)))),
                     qPrintable(step));
            return;
        }
        // A verb not handled above is taken as the name of a slot.
        call(verb, numbers);
    }

    // Turns a slot's name into a direct C++ call, so the arguments arrive as unsigned 32-bit
    // numbers. A new slot that rows should use needs an entry in this table.
    void call(const QString& slot, const Fields& a)
    {
        using C = PumpSpeedRangeController;
        // Built once and shared by all rows, while each row has its own fixture. The lambdas
        // therefore take the controller as a parameter; one that captured it would point at the
        // controller of a finished row. at() throws when a step gives too few numbers.
        static const std::map<QString, std::function<void(C&, const Fields&)>> calls{
            {"subscribe", [](C& c, const Fields&) { c.subscribe(); }},
            {"unsubscribe", [](C& c, const Fields&) { c.unsubscribe(); }},
            {"getAllSpeedRanges", [](C& c, const Fields&) { c.getAllSpeedRanges(); }},
            {"getAllSpeedRangeLimits", [](C& c, const Fields&) { c.getAllSpeedRangeLimits(); }},
            {"setAllSpeedRangeDefaults", [](C& c, const Fields&) { c.setAllSpeedRangeDefaults(); }},
            {"getEnableLineSpeed", [](C& c, const Fields&) { c.getEnableLineSpeed(); }},
            {"getEnableLineLimits", [](C& c, const Fields&) { c.getEnableLineLimits(); }},
            {"setCurrentSpeedRangeDrpm",
             [](C& c, const Fields& f) { c.setCurrentSpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"setFrequencySpeedRangeDrpm",
             [](C& c, const Fields& f) { c.setFrequencySpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"setVoltageSpeedRangeDrpm",
             [](C& c, const Fields& f) { c.setVoltageSpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"setCurrentHysteresis", [](C& c, const Fields& f) { c.setCurrentHysteresis(f.at(0)); }},
            {"setFrequencyHysteresis", [](C& c, const Fields& f) { c.setFrequencyHysteresis(f.at(0)); }},
            {"setVoltageHysteresis", [](C& c, const Fields& f) { c.setVoltageHysteresis(f.at(0)); }},
            {"setEnableLineSpeedDrpm", [](C& c, const Fields& f) { c.setEnableLineSpeedDrpm(f.at(0)); }},
            {"applyCurrentSpeedRangeDrpm",
             [](C& c, const Fields& f) { c.applyCurrentSpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"applyVoltageSpeedRangeDrpm",
             [](C& c, const Fields& f) { c.applyVoltageSpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"applyFrequencySpeedRangeDrpm",
             [](C& c, const Fields& f) { c.applyFrequencySpeedRangeDrpm(f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)); }},
            {"forgetPump", [](C& c, const Fields&) { c.forgetPump(); }},
        };
        const auto found = calls.find(slot);
        // A misspelt step fails the row by name. Without this check it would be skipped, and a row
        // that expects no events would pass.
        QVERIFY2(found != calls.end(), qPrintable("no slot " + slot));
        found->second(controller, a);
    }

    // Off by default: requestsAndAnswers notes only NotKnown, while applyOnTopOfThePump turns it
    // on to see Accepted, Refused, TimedOut and the others.
    bool everyOutcome = false;
    // The order of the members from here on matters. They are built from top to bottom, so the
    // link exists before the values and the calculators before the controller, and they are
    // destroyed in reverse, so the controller goes before the parts and the event list that its
    // connections use.
    FakeLink link;
    communication::PumpValues values;
    speedResolution::SpeedResolutionCurrent current;
    speedResolution::SpeedResolutionVoltage voltage;
    speedResolution::SpeedResolutionFrequency frequency;
    PumpSpeedRangeController controller;
};

// Writes a step for play, not an expected event: Range(1, {0, 10000, 4000, 20000, 100}) gives
// "answer 1 0 10000 4000 20000 100".
QString Range(int attribute, const Fields& fields)
{
    return QStringLiteral("answer %1 %2 %3 %4 %5 %6")
        .arg(attribute)
        .arg(fields.at(0))
        .arg(fields.at(1))
        .arg(fields.at(2))
        .arg(fields.at(3))
        .arg(fields.at(4));
}

} // namespace

// Qt Test pairs functions by name: the function ending in _data fills the table, and its partner
// then runs once for each row.
class TestPumpSpeedRangeController : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other functions, so what it registers is in place for
    // every row.
    void initTestCase() { communication::registerMetaTypes(); }
    void requestsAndAnswers_data();
    void requestsAndAnswers();
    void forgetPump();
    void applyOnTopOfThePump_data();
    void applyOnTopOfThePump();
    void registryWiring();
    void overSimulatedPump();
};

// Builds the scripts and what each should cause. Steps run in order, and the events have to match
// completely, so a row also proves that nothing else was sent or signalled.
void TestPumpSpeedRangeController::requestsAndAnswers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringMap>("shown"); // the areas that differ from the start
    QTest::addColumn<QStringList>("refusals"); // this controller's own log lines
    QTest::addColumn<bool>("reported"); // the pump has reported what a Set needs before the steps

    // A row that sends a Set starts with everything reported.
    const auto row = [](const char* name, const QStringList& steps, const QStringList& events,
                        const QStringMap& shown = {}, const QStringList& refusals = {}) {
        // The flag is found by looking for "set" in the steps, with case. This covers the slots
        // that begin with it, their calls from QML and steps such as "ack set 1";
        // "getAllSpeedRanges" and "subscribe" do not contain it. A Set slot under another kind of
        // name would start with nothing reported.
        QTest::newRow(name) << steps << events << shown << refusals << steps.join(' ').contains("set");
    };
    // A row that starts with nothing reported.
    const auto unreported = [](const char* name, const QStringList& steps, const QStringList& events,
                               const QStringMap& shown = {}, const QStringList& refusals = {}) {
        // False is given outright, because these steps contain "set" as well and the search used
        // by the other helper would report everything first.
        QTest::newRow(name) << steps << events << shown << refusals << false;
    };
    // All three subscriptions have to carry this same payload; an unsubscription carries none.
    const QByteArray subscription = QByteArray::fromHex("e803" "01");
    // A range whose speed grows with the input: 0 at an input of 4000 up to 10000 at 20000.
    const Fields rising{0, 10000, 4000, 20000, 100};

    // Requests: what each slot sends, in its order; nothing shown changes.
    row("subscribe: voltage, current, frequency target speeds", {"subscribe"},
        {Send(7, bp::Sub, subscription), Send(3, bp::Sub, subscription), Send(14, bp::Sub, subscription)});
    // The order is that of the target speeds, with voltage first, and differs from the order of
    // the ranges and limits below.
    row("unsubscribe, same order", {"unsubscribe"}, {Send(7, bp::Unsub), Send(3, bp::Unsub), Send(14, bp::Unsub)});
    row("all ranges: enable-line speed, current, frequency, voltage", {"getAllSpeedRanges"},
        {Get(9), Get(1), Get(12), Get(5)});
    row("all limits, same order", {"getAllSpeedRangeLimits"}, {Get(10), Get(2), Get(13), Get(6)});
    // A restore carries no payload, and no read follows by itself: these four sends are all the
    // events, so the caller has to read the ranges again to show the result.
    row("all defaults, same order", {"setAllSpeedRangeDefaults"},
        {Send(9, bp::SetDef), Send(1, bp::SetDef), Send(12, bp::SetDef), Send(5, bp::SetDef)});
    row("enable-line speed", {"getEnableLineSpeed"}, {Get(9)});
    row("enable-line limits", {"getEnableLineLimits"}, {Get(10)});
    // A low speed above the high one is a valid range and is not swapped. The row also shows that
    // this slot sends numbers beyond the reported limits (4000 against an input limit of 1) and
    // the caller's own hysteresis, here 100 while the profile holds 1. The Apply slots treat both
    // differently.
    row("current range, falling, sent as given", {"setCurrentSpeedRangeDrpm 3000 200 4000 20000 100"},
        {Set(1, {3000, 200, 4000, 20000, 100})});
    row("frequency range", {"setFrequencySpeedRangeDrpm 0 2200 10 1000 5"}, {Set(12, {0, 2200, 10, 1000, 5})});
    // 2147483647 is 2^31 - 1, the largest field a range may carry. Together with the rows below,
    // which use one more, it pins the bound from both sides.
    row("voltage range, every field at the top of 31 bits",
        {"setVoltageSpeedRangeDrpm 2147483647 2147483647 2147483647 2147483647 2147483647"},
        {Set(5, Fields(5, 2147483647))});
    // One row for each of the five fields, so a check that misses a single field shows up under
    // that field's own row.
    for (int field = 0; field < 5; ++field) {
        Fields fields{0, 2200, 0, 10000, 50};
        // Only this field is wrong, so the number named in the log line has to be this one.
        fields[std::size_t(field)] = 2147483648U;
        QStringList call{"setVoltageSpeedRangeDrpm"};
        for (const quint32 f : fields)
            call << QString::number(f);
        row(qPrintable(QStringLiteral("voltage range with field %1 above 31 bits: refused").arg(field + 1)),
            {call.join(' ')}, {}, {},
            {"INFO setVoltageSpeedRangeDrpm, 2147483648 is not a whole number from 0 to 2147483647, nothing sent"});
    }
    // From QML: each of these once went out as another number.
    const auto notWhole = [](const char* slot, const char* value, const char* top) {
        // The top is part of the message because it differs by slot: 2147483647 for the fields of
        // a range, 4294967295 for a hysteresis on its own and for the enable-line speed.
        return QStringList{QStringLiteral("INFO %1, %2 is not a whole number from 0 to %3, nothing sent")
                               .arg(QLatin1String(slot), QLatin1String(value), QLatin1String(top))};
    };
    // Cut down to 32 bits, 4294969496 - 4294967296 leaves 2200, a believable speed, so the check
    // has to come before any conversion to an integer.
    row("from QML: a range field of 2^32 + 2200 is not 2200",
        {"qml setCurrentSpeedRangeDrpm(0, 4294969496, 0, 10000, 50)"}, {}, {},
        notWhole("setCurrentSpeedRangeDrpm", "4294969496", "2147483647"));
    row("from QML: a negative range field", {"qml setFrequencySpeedRangeDrpm(-10, 2200, 10, 1000, 5)"}, {}, {},
        notWhole("setFrequencySpeedRangeDrpm", "-10", "2147483647"));
    row("from QML: a fractional range field", {"qml setVoltageSpeedRangeDrpm(0, 2200, 0.5, 10000, 50)"}, {}, {},
        notWhole("setVoltageSpeedRangeDrpm", "0.5", "2147483647"));
    // The log writes the value as "nan", and infinity further down as "inf", not in the JavaScript
    // spelling. NaN compares false with every bound, so a plain test for too small or too large
    // would let it through.
    row("from QML: NaN hysteresis in a range", {"qml setVoltageSpeedRangeDrpm(0, 2200, 0, 10000, NaN)"}, {}, {},
        notWhole("setVoltageSpeedRangeDrpm", "nan", "2147483647"));
    row("from QML: a whole range", {"qml setCurrentSpeedRangeDrpm(3000, 200, 4000, 20000, 100)"},
        {Set(1, {3000, 200, 4000, 20000, 100})});
    row("from QML: enable-line speed -10 is not 4294967286", {"qml setEnableLineSpeedDrpm(-10)"}, {}, {},
        notWhole("setEnableLineSpeedDrpm", "-10", "4294967295"));
    // One above the top of 32 bits; cut down, it would go out as 0.
    row("from QML: enable-line speed 2^32", {"qml setEnableLineSpeedDrpm(4294967296)"}, {}, {},
        notWhole("setEnableLineSpeedDrpm", "4294967296", "4294967295"));
    row("from QML: enable-line speed", {"qml setEnableLineSpeedDrpm(1500)"}, {Set(9, {1500})});
    row("from QML: hysteresis Infinity", {"qml setCurrentHysteresis(Infinity)"}, {}, {},
        notWhole("setCurrentHysteresis", "inf", "4294967295"));
    row("from QML: hysteresis -1", {"qml setFrequencyHysteresis(-1)"}, {}, {},
        notWhole("setFrequencyHysteresis", "-1", "4294967295"));
    row("enable-line speed, all 32 bits", {"setEnableLineSpeedDrpm 4294967295"}, {Set(9, {4294967295U})});
    row("current hysteresis", {"setCurrentHysteresis 120"}, {Set(4, {120})});
    // A float has 24 significant bits, so from 2^24 = 16777216 up to 2^25 it holds only even
    // numbers. 16777219 lies halfway between 16777218 and 16777220, and the tie goes to the
    // neighbour whose last bit is even, 16777220.
    row("voltage hysteresis above 2^24: the nearest float", {"setVoltageHysteresis 16777219"},
        {Set(8, {16777220})});
    // As a float 4294967295 becomes 4294967296, which no longer fits 32 bits. The controller's own
    // check has let the number pass, so the row expects no log line of the controller either.
    row("frequency hysteresis that rounds to 2^32: refused by the value", {"setFrequencyHysteresis 4294967295"}, {});

    // Answers: a set shows only through the pump's answer to the read-back.
    row("current range: accepted, read back; resolution before profile",
        {"setCurrentSpeedRangeDrpm 0 10000 4000 20000 100", "ack set 1", Range(1, rising)},
        {Set(1, rising), Get(1), "currentSpeedResolutionChanged", "currentProfileChanged"},
        {{"current", "profile 0 10000 4000 20000 100 limits 0 6000 0 1 1 resolution 1 target 0"}});
    // The expected resolution is not the plain slope: 30000 over an input span of 10000 would be
    // 3, and the calculator gives 2. It is positive although the speed falls.
    row("voltage range, falling: resolution before profile",
        {"setVoltageSpeedRangeDrpm 30000 0 0 10000 50", "ack set 5", Range(5, {30000, 0, 0, 10000, 50})},
        {Set(5, {30000, 0, 0, 10000, 50}), Get(5), "voltageSpeedResolutionChanged", "voltageProfileChanged"},
        {{"voltage", "profile 30000 0 0 10000 50 limits 0 6000 0 1 1 resolution 2 target 0"}});
    // The reverse of current and voltage, because the frequency calculator is connected to the
    // range's answer after the controller. A listener to the profile signal may therefore still
    // read the earlier resolution here.
    row("frequency range: profile before resolution",
        {"setFrequencySpeedRangeDrpm 0 1000 10 1000 5", "ack set 12", Range(12, {0, 1000, 10, 1000, 5})},
        {Set(12, {0, 1000, 10, 1000, 5}), Get(12), "frequencyProfileChanged", "frequencySpeedResolutionChanged"},
        {{"frequency", "profile 0 1000 10 1000 5 limits 0 6000 0 1 1 resolution 1 target 0"}});
    // The resolution stays at 0 and does not signal either, so a screen must not wait for that
    // signal after a frequency answer.
    row("frequency range from 0 Hz: no resolution", {Range(12, {0, 2200, 0, 1000, 5})}, {"frequencyProfileChanged"},
        {{"frequency", "profile 0 2200 0 1000 5 limits 0 6000 0 1 1 resolution 0 target 0"}});
    // A refused Set is followed by a read just as an accepted one is. The 90000 that was sent is
    // never shown; what appears is the 2200 in the pump's answer.
    row("refused: the read-back shows what the pump holds",
        {"setCurrentSpeedRangeDrpm 0 90000 4000 20000 100", "nak set 1", Range(1, {0, 2200, 4000, 20000, 100})},
        {Set(1, {0, 90000, 4000, 20000, 100}), Get(1), "currentSpeedResolutionChanged", "currentProfileChanged"},
        {{"current", "profile 0 2200 4000 20000 100 limits 0 6000 0 1 1 resolution 1 target 0"}});
    // Each timeout but the last causes a resend. After the third the request is over, and unlike a
    // refusal it is not followed by a read.
    row("never answered: three sends, nothing shown",
        {"setVoltageSpeedRangeDrpm 0 2200 0 10000 50", "timeout set 5", "timeout set 5", "timeout set 5"},
        QStringList(3, Set(5, {0, 2200, 0, 10000, 50})));
    // The hysteresis has an attribute of its own for writing, 4, but is shown as the last field of
    // the range, so the read that follows goes to attribute 1.
    row("hysteresis: shown through the range read back",
        {"setCurrentHysteresis 250", "ack set 4", Range(1, {0, 10000, 4000, 20000, 250})},
        {Set(4, {250}), Get(1), "currentSpeedResolutionChanged", "currentProfileChanged"},
        {{"current", "profile 0 10000 4000 20000 250 limits 0 6000 0 1 1 resolution 1 target 0"}});
    row("enable-line speed: accepted, read back",
        {"setEnableLineSpeedDrpm 1500", "ack set 9", "answer 9 1500"},
        {Set(9, {1500}), Get(9), "enableLineSpeedChanged"}, {{"enable line", "speed 1500 lower 0 upper 0"}});
    // Ranges and the enable-line speed signal on every answer, so a listener can take the signal
    // as the end of a read even when nothing changed. The resolution of 3933 appears because this
    // row starts unreported and the range is the first to reach the calculator.
    row("an equal answer still signals", {"answer 9 0", "answer 9 0", Range(5, {0, 6000, 0, 1, 1})},
        {"enableLineSpeedChanged", "enableLineSpeedChanged", "voltageSpeedResolutionChanged", "voltageProfileChanged"},
        {{"voltage", "profile 0 6000 0 1 1 limits 0 6000 0 1 1 resolution 3933 target 0"}});
    // Limits do not touch the resolution, which stays 0 with no signal: only an answer with the
    // range itself feeds the calculators.
    row("limits, each to its own input",
        {Range(2, {0, 2200, 0, 20000, 1000}), Range(6, {0, 2200, 0, 10000, 500}), Range(13, {0, 2200, 0, 10000, 100})},
        {"currentLimitsChanged", "voltageLimitsChanged", "frequencyLimitsChanged"},
        {{"current", "profile 0 6000 0 1 1 limits 0 2200 0 20000 1000 resolution 0 target 0"},
         {"voltage", "profile 0 6000 0 1 1 limits 0 2200 0 10000 500 resolution 0 target 0"},
         {"frequency", "profile 0 6000 0 1 1 limits 0 2200 0 10000 100 resolution 0 target 0"}});
    // From 0 and 0 the first answer changes nothing and is silent, the second moves only the upper
    // limit and the third only the lower. The fourth changes both, with the lower signalled first.
    // A lower limit of 20 above an upper of 10 is shown as it came.
    row("enable-line limits signal only a limit that changed",
        {"answer 10 0 0", "answer 10 0 3000", "answer 10 10 3000", "answer 10 20 10"},
        {"enableLineUpperLimitChanged", "enableLineLowerLimitChanged", "enableLineLowerLimitChanged",
         "enableLineUpperLimitChanged"},
        {{"enable line", "speed 0 lower 20 upper 10"}});
    // The 32 bits are read as a signed number: 2147483648 is 2^31 and becomes -2147483648, and
    // 4294967295 becomes -1.
    row("target speeds: every update signals; from 2^31 negative",
        {"update 7 1800", "update 7 1800", "update 3 2147483648", "update 14 4294967295"},
        {"voltageTargetSpeedChanged", "voltageTargetSpeedChanged", "currentTargetSpeedChanged",
         "frequencyTargetSpeedChanged"},
        {{"voltage", "profile 0 6000 0 1 1 limits 0 6000 0 1 1 resolution 0 target 1800"},
         {"current", "profile 0 6000 0 1 1 limits 0 6000 0 1 1 resolution 0 target -2147483648"},
         {"frequency", "profile 0 6000 0 1 1 limits 0 6000 0 1 1 resolution 0 target -1"}});

    // Nothing goes out with a field the pump has not reported: the range's hysteresis and the
    // fields left as they were come from its profile, its numbers are bounded by its limits.
    const auto notReported = [](const char* slot, const char* property) {
        // The message names a single property, the first one found missing, so these rows also pin
        // the order in which a slot looks for what it needs.
        return QStringList{QStringLiteral("INFO %1, the pump has not reported %2, nothing sent")
                               .arg(QLatin1String(slot), QLatin1String(property))};
    };
    // Both the profile and the limits are missing here and the profile is named, so it is looked
    // up first.
    unreported("not reported: a current range", {"setCurrentSpeedRangeDrpm 0 2200 4000 20000 100"},
               {"setFinished currentSpeedRange NotKnown"}, {},
               notReported("setCurrentSpeedRangeDrpm", "currentProfileDrpm"));
    unreported("not reported: a voltage range with only its limits",
               {Range(6, {0, 2200, 0, 10000, 500}), "setVoltageSpeedRangeDrpm 0 2200 0 10000 50"},
               {"voltageLimitsChanged", "setFinished voltageSpeedRange NotKnown"},
               {{"voltage", "profile 0 6000 0 1 1 limits 0 2200 0 10000 500 resolution 0 target 0"}},
               notReported("setVoltageSpeedRangeDrpm", "voltageProfileDrpm"));
    // With the profile known the search goes on to the limits, so the message names them; one of
    // the two is not enough.
    unreported("not reported: a frequency range with only its profile",
               {Range(12, {0, 2200, 0, 1000, 5}), "setFrequencySpeedRangeDrpm 0 2200 0 1000 5"},
               {"frequencyProfileChanged", "setFinished frequencySpeedRange NotKnown"},
               {{"frequency", "profile 0 2200 0 1000 5 limits 0 6000 0 1 1 resolution 0 target 0"}},
               notReported("setFrequencySpeedRangeDrpm", "frequencyLimitsDrpm"));
    // What is known is kept for each input: a complete current input does not open the way for a
    // voltage Set.
    unreported("not reported: another input's range and limits do not count",
               {Range(1, {0, 2200, 4000, 20000, 100}), Range(2, {0, 2200, 0, 20000, 1000}),
                "setVoltageSpeedRangeDrpm 0 2200 0 10000 50"},
               {"currentSpeedResolutionChanged", "currentProfileChanged", "currentLimitsChanged",
                "setFinished voltageSpeedRange NotKnown"},
               {{"current", "profile 0 2200 4000 20000 100 limits 0 2200 0 20000 1000 resolution 1 target 0"}},
               notReported("setVoltageSpeedRangeDrpm", "voltageProfileDrpm"));
    // A hysteresis on its own looks for the limits first, where a whole range starts with the
    // profile.
    unreported("not reported: a hysteresis", {"setCurrentHysteresis 120"},
               {"setFinished currentHysteresis NotKnown"}, {},
               notReported("setCurrentHysteresis", "currentLimitsDrpm"));
    // The speed alone does not help, since the enable-line Set asks for the limits and names the
    // lower one first.
    unreported("not reported: the enable-line speed with only its speed", {"answer 9 1000", "setEnableLineSpeedDrpm 1500"},
               {"enableLineSpeedChanged", "setFinished enableLineSpeed NotKnown"},
               {{"enable line", "speed 1000 lower 0 upper 0"}},
               notReported("setEnableLineSpeedDrpm", "enableLineLowerLimitDrpm"));
    // The number is checked before the search for reported values, so the log speaks of -1 and no
    // NotKnown outcome follows although nothing has been reported.
    unreported("not reported: a field out of reach is still refused as such",
               {"qml setCurrentSpeedRangeDrpm(-1, 2200, 4000, 20000, 100)"}, {}, {},
               {"INFO setCurrentSpeedRangeDrpm, -1 is not a whole number from 0 to 2147483647, nothing sent"});
    // The reported limits equal the starting numbers, so no signal comes and nothing shown
    // changes, yet the Set goes out. Whether a value is known must therefore be kept apart from
    // the value itself.
    unreported("reported once: the enable-line limits of 0 and 0 are the pump's own",
               {"answer 10 0 0", "setEnableLineSpeedDrpm 0"}, {Set(9, {0})});
}

void TestPumpSpeedRangeController::requestsAndAnswers()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringMap, shown);
    QFETCH(QStringList, refusals);
    QFETCH(bool, reported);
    Fixture f;
    // Checked in every row before a step is played, so the start that the expectations build on is
    // itself proved.
    QCOMPARE(Shown(f.controller), kStart);
    QCOMPARE(f.controller.known(), QVariantMap());
    if (reported)
        f.reportAll();
    // Taken after reportAll and not assumed to be kStart, because a reported range also gives a
    // resolution: 0 6000 0 1 1 makes 3933 for voltage. Areas that a row does not name have to keep
    // this state.
    const QStringMap start = Shown(f.controller);
    // Starts only now, so log lines from the reports do not count as the row's own.
    LogCapture log;

    for (const QString& step : steps) {
        // The checks inside play return from play alone, so the loop has to look for a failure
        // itself; otherwise later steps would run on a broken script and add misleading failures.
        f.play(step);
        if (QTest::currentTestFailed())
            return;
    }
    // A refusal for want of a value is reported once the call has returned.
    QCoreApplication::processEvents();
    // The pump's acknowledgements of its updates are not this controller's business.
    QStringList seen = f.link.engine.take();
    // They would otherwise stand among the expected events after every update step.
    seen.removeIf([](const QString& e) { return e.contains(QLatin1String(" op=8 ")); });
    QCOMPARE(seen, events);
    // Keeps only the lines with the words shared by the controller's refusals; what the link or
    // the values log does not matter here. A row without refusals thus proves that none was
    // logged.
    QCOMPARE(log.take().filter(QStringLiteral("nothing sent")), refusals);
    // The row's areas are laid over the start, so an area that changed without being named fails
    // the comparison.
    QStringMap expected = start;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        expected[it.key()] = it.value();
    QCOMPARE(Shown(f.controller), expected);
}

// At the end of a connection every value of that pump goes back to its start, each with its
// signal, nothing known; a Set then needs the next pump's values again.
void TestPumpSpeedRangeController::forgetPump()
{
    // First everything is reported with the starting numbers, then the answers and updates below
    // move the shown values away from them, so that a reset can be seen.
    Fixture f;
    f.reportAll();
    for (const QString& step : {Range(1, {0, 2200, 4000, 20000, 100}), Range(2, {0, 2200, 0, 20000, 1000}),
                                Range(5, {30000, 0, 0, 10000, 50}), Range(12, {0, 1000, 10, 1000, 5}),
                                QStringLiteral("answer 9 1500"), QStringLiteral("answer 10 10 2200"),
                                QStringLiteral("update 7 1800"), QStringLiteral("update 3 900"),
                                QStringLiteral("update 14 300")})
        f.play(step);
    QVERIFY(Shown(f.controller) != kStart);
    // All of the controller's properties, the derived resolutions included. For the frequency
    // resolution to be among them the range above has to start at 10 Hz, since one from 0 Hz gives
    // none.
    const QStringList everything{"currentProfileDrpm", "currentLimitsDrpm", "currentSpeedResolutionDrpm",
                                 "currentTargetSpeedDrpm", "frequencyProfileDrpm", "frequencyLimitsDrpm",
                                 "frequencySpeedResolutionDrpm", "frequencyTargetSpeedDrpm", "voltageProfileDrpm",
                                 "voltageLimitsDrpm", "voltageSpeedResolutionDrpm", "voltageTargetSpeedDrpm",
                                 "enableLineTargetSpeedDrpm", "enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"};
    // Both lists are sorted before they are compared, so only the set of names counts and the list
    // above can stay grouped by input.
    QStringList known = f.controller.known().keys();
    known.sort();
    QStringList all = everything;
    all.sort();
    QCOMPARE(known, all);
    // Drops the signals of the preparation, so the list holds only what forgetPump causes.
    f.link.engine.take();
    QSignalSpy knownChanged(&f.controller, &PumpSpeedRangeController::knownChanged);

    f.controller.forgetPump();
    QCOMPARE(Shown(f.controller), kStart);
    QCOMPARE(f.controller.known(), QVariantMap());
    // One signal for the whole reset, not one for each of the values forgotten.
    QCOMPARE(knownChanged.size(), 1);
    // Every property's signal, so that every screen shows the start again.
    QStringList signalled = f.link.engine.take();
    // The order of the signals is left open, but sorting keeps duplicates, so each one has to come
    // exactly once. The frequency and voltage limits signal as well, although their numbers were
    // already those of the start.
    signalled.sort();
    QStringList expected{"voltageTargetSpeedChanged", "voltageSpeedResolutionChanged", "currentTargetSpeedChanged",
                         "currentSpeedResolutionChanged", "frequencyTargetSpeedChanged",
                         "frequencySpeedResolutionChanged", "enableLineSpeedChanged", "currentProfileChanged",
                         "currentLimitsChanged", "frequencyProfileChanged", "frequencyLimitsChanged",
                         "voltageProfileChanged", "voltageLimitsChanged", "enableLineLowerLimitChanged",
                         "enableLineUpperLimitChanged"};
    expected.sort();
    QCOMPARE(signalled, expected);

    // Forgotten again: nothing was known, so known does not signal.
    f.controller.forgetPump();
    // The count is still the one from the first call.
    QCOMPARE(knownChanged.size(), 1);
    f.link.engine.take();

    // The last pump's limits and ranges no longer let a Set through.
    LogCapture log;
    // Both Sets would have been sent before the reset; the numbers lie within what the last pump
    // reported.
    f.controller.setCurrentSpeedRangeDrpm(0, 2200, 4000, 20000, 100);
    f.controller.setEnableLineSpeedDrpm(1500);
    QCoreApplication::processEvents();
    QCOMPARE(f.link.engine.take(), (QStringList{"setFinished currentSpeedRange NotKnown",
                                                "setFinished enableLineSpeed NotKnown"}));
    // One line for each refused Set. The capture began after the reset, so nothing earlier is
    // counted.
    QCOMPARE(log.take().filter(QStringLiteral("nothing sent")).size(), 2);
}

// An Apply of a range reads it again and sends the user's fields on top of the pump's answer: a
// field the pump changed since the page read it, and the hysteresis, go as the pump holds them.
// The events are the sends and every outcome; `shown` is what the page showed (the pump's last
// answer before the Apply), `applied` the page's numbers.
void TestPumpSpeedRangeController::applyOnTopOfThePump_data()
{
    // There is no column for what is shown: these rows are about the reads, the Sets and their
    // outcomes, and the other table covers the display.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("refusals"); // this controller's own log lines
    QTest::addColumn<bool>("reported");

    // Everything that differs between the inputs, so one script can be written for all three. The
    // value is the name that setFinished reports, and the last field is the range the page is
    // taken to have read.
    struct Input {
        const char* name;
        int attribute;
        const char* slot;
        const char* value;
        Fields shown;
    };
    const Input inputs[] = {
        {"current", 1, "applyCurrentSpeedRangeDrpm", "currentSpeedRange", {0, 2200, 4000, 20000, 100}},
        {"voltage", 5, "applyVoltageSpeedRangeDrpm", "voltageSpeedRange", {0, 2200, 0, 10000, 50}},
        {"frequency", 12, "applyFrequencySpeedRangeDrpm", "frequencySpeedRange", {0, 2200, 0, 1000, 5}},
    };
    // Writes the step for a slot, in the form that play splits again.
    const auto call = [](const char* slot, const Fields& fields) {
        QStringList words{QLatin1String(slot)};
        for (const quint32 field : fields)
            words << QString::number(field);
        return words.join(QLatin1Char(' '));
    };
    const auto outcome = [](const char* value, const char* name) {
        return QStringLiteral("setFinished %1 %2").arg(QLatin1String(value), QLatin1String(name));
    };
    const auto refusal = [](const char* slot, const char* why) {
        return QStringList{QStringLiteral("INFO %1, %2, nothing sent").arg(QLatin1String(slot), QLatin1String(why))};
    };
    const auto row = [](const QString& name, const QStringList& steps, const QStringList& events,
                        const QStringList& refusals = {}, bool reported = true) {
        // newRow keeps its own copy of the name, so the temporary string may go at the end of the
        // statement.
        QTest::newRow(qPrintable(name)) << steps << events << refusals << reported;
    };

    // The pump raised its low input since the page read it, the user typed a high input valid
    // against the low one shown: the range that would go meets the page's rule only while the
    // inputs stay the input's minimum gap apart (1500 µA, 1500 mV, 2 Hz).
    const Fields gaps{1500, 1500, 2};
    // In the same order as the inputs and the gaps, since the loop uses one index for all three.
    // The numbers are the limits that the test plays in before the steps, and the controller's log
    // line has to quote them.
    const char* limits[] = {"{0, 2200, 0, 20000, hysteresis 1000}", "{0, 2200, 0, 10000, hysteresis 500}",
                            "{0, 2200, 0, 10000, hysteresis 100}"};
    // The form in which the controller's log writes a range, with the hysteresis named.
    const auto text = [](const Fields& f) {
        return QStringLiteral("{%1, %2, %3, %4, hysteresis %5}").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]).arg(f[4]);
    };
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        const Input& in = inputs[i];
        const auto changed = [&](const Fields& pump, const Fields& merged) {
            // The line quotes three ranges: what the pump answered, what would have gone out, and
            // the limits, so the log alone explains the refusal.
            return QStringList{QStringLiteral("INFO %1, the pump's range changed to %2, and with the page's numbers it "
                                              "would be %3, outside the limits %4 or the input gap, nothing sent")
                                   .arg(QLatin1String(in.slot), text(pump), text(merged), QLatin1String(limits[i]))};
        };
        // For current the typed high input is 20000 / 2 = 10000 and the pump's low one becomes
        // 10000 - 1500 = 8500. The page changed only the high input, so the merge takes 8500 from
        // the pump and 10000 from the page; the gap is exactly 1500 and the Set goes out. For
        // frequency the pair is 498 and 500.
        Fields typed = in.shown;
        typed[3] = in.shown[3] / 2;
        Fields pumpNow = in.shown;
        pumpNow[2] = typed[3] - gaps[i];
        Fields merged = pumpNow;
        merged[3] = typed[3];
        row(QStringLiteral("%1: the pump raised its low input to the gap below the high input typed: sent")
                .arg(QLatin1String(in.name)),
            {Range(in.attribute, in.shown), call(in.slot, typed), Range(in.attribute, pumpNow)},
            {Get(in.attribute), Set(in.attribute, merged)});
        // Raises both copies by one through the chained assignment: for current 8501 against 10000
        // leaves 1499, one short of the gap. The outcome is PumpChanged and not NotSent, as the
        // page's own numbers were valid against what it showed.
        pumpNow[2] = merged[2] += 1;
        row(QStringLiteral("%1: the pump raised its low input within the gap: nothing sent, said as the pump's change")
                .arg(QLatin1String(in.name)),
            {Range(in.attribute, in.shown), call(in.slot, typed), Range(in.attribute, pumpNow)},
            {Get(in.attribute), outcome(in.value, "PumpChanged")}, changed(pumpNow, merged));
        // For current the pump's low input is now 20000 and the typed high one 10000, so the
        // merged inputs are in reverse order and not merely too close.
        pumpNow[2] = merged[2] = in.shown[3];
        row(QStringLiteral("%1: the pump raised its low input above the high input typed: nothing sent")
                .arg(QLatin1String(in.name)),
            {Range(in.attribute, in.shown), call(in.slot, typed), Range(in.attribute, pumpNow)},
            {Get(in.attribute), outcome(in.value, "PumpChanged")}, changed(pumpNow, merged));
        // The low and high input change places, which is wrong without any change by the pump. The
        // check against the page's own numbers runs before the read, so not even a Get is
        // expected.
        Fields inverted = in.shown;
        inverted[2] = in.shown[3];
        inverted[3] = in.shown[2];
        row(QStringLiteral("%1: a range that breaks the rule as given: nothing read, nothing sent").arg(QLatin1String(in.name)),
            {Range(in.attribute, in.shown), call(in.slot, inverted)}, {outcome(in.value, "NotSent")},
            {QStringLiteral("INFO %1, %2 is outside the limits %3 or the input gap, nothing sent")
                 .arg(QLatin1String(in.slot), text(inverted), QLatin1String(limits[i]))});
    }

    for (const Input& in : inputs) {
        const QString shown = Range(in.attribute, in.shown);
        Fields userHigh = in.shown;
        userHigh[1] = 1800;
        // The pump's own panel: a new low speed and hysteresis.
        Fields pumpNow = in.shown;
        // For current the pump now holds 300 2200 4000 20000 107 while the page sends 0 1800 4000
        // 20000 100. Only the high speed differs from what was shown, so 300 1800 4000 20000 107
        // goes out: the untouched low speed must not undo the change made at the pump.
        pumpNow[0] = 300;
        pumpNow[4] += 7;
        Fields sent = pumpNow;
        sent[1] = 1800;
        // The outcome is signalled before the read that follows the Set, so a page hears Accepted
        // while the new range is still on its way.
        row(QStringLiteral("%1: the pump changed its low speed and hysteresis; the user's high speed on top")
                .arg(QLatin1String(in.name)),
            {shown, call(in.slot, userHigh), Range(in.attribute, pumpNow), QStringLiteral("ack set %1").arg(in.attribute)},
            {Get(in.attribute), Set(in.attribute, sent), outcome(in.value, "Accepted"), Get(in.attribute)});
    }

    const Input& current = inputs[0];
    const QString shown = Range(1, current.shown);
    const Fields userHigh{0, 1800, 4000, 20000, 100};
    const Fields pumpNow{300, 2200, 4000, 20000, 40};
    // All four speeds and inputs were edited, so none of the pump's 300 1000 6000 18000 survives.
    // The hysteresis is never taken from the call, so the pump's 40 replaces the 100.
    row("current: every field the user's, the hysteresis the pump's",
        {shown, call(current.slot, {100, 1800, 5000, 19000, 100}), Range(1, {300, 1000, 6000, 18000, 40})},
        {Get(1), Set(1, {100, 1800, 5000, 19000, 40})});
    row("current: the pump unchanged, the user's field with the rest as shown",
        {shown, call(current.slot, userHigh), shown}, {Get(1), Set(1, userHigh)});
    // The Set was really sent, so its refusal is reported as Refused and followed by a read, in
    // contrast to the outcomes for which nothing went out.
    row("current: refused as the pump answers, said as the pump's",
        {shown, call(current.slot, userHigh), Range(1, pumpNow), "nak set 1"},
        {Get(1), Set(1, {300, 1800, 4000, 20000, 40}), outcome(current.value, "Refused"), Get(1)});
    // The answer played after the refusal would look like the awaited one. No Set may follow it,
    // so the waiting Apply has to be dropped along with its read.
    row("current: the read refused: nothing sent, said as a refused read",
        {shown, call(current.slot, userHigh), "nak get 1", Range(1, pumpNow)},
        {Get(1), outcome(current.value, "ReadRefused")},
        refusal(current.slot, "the pump refused the read of the range"));
    // The resends belong to the read itself: three Gets go out and the third timeout ends the
    // Apply. A Set on the late answer would change the pump after the page was told that nothing
    // was sent.
    row("voltage: the read given up after its resends: nothing sent, not even on a later answer",
        {Range(5, inputs[1].shown), call(inputs[1].slot, {0, 1800, 0, 10000, 50}), "timeout get 5",
         "timeout get 5", "timeout get 5", Range(5, {300, 2200, 0, 10000, 57})},
        {Get(5), Get(5), Get(5), outcome(inputs[1].value, "TimedOut")},
        refusal(inputs[1].slot, "no answer to the read of the range"));
    // The last field is 2^31, one above what a range field may hold. The request then neither
    // succeeds nor fails and is not sent again, so only the controller's own time limit can end
    // the Apply; the outcome is the same TimedOut but the log line differs.
    row("frequency: an answer that does not read ends no read: given up by the controller, nothing sent on a "
        "later answer",
        {Range(12, inputs[2].shown), call(inputs[2].slot, {0, 1800, 0, 1000, 5}),
         "unreadable 12 0 2200 0 1000 2147483648", "await setFinished frequencySpeedRange TimedOut",
         Range(12, {300, 2200, 0, 1000, 12})},
        {Get(12), outcome(inputs[2].value, "TimedOut")},
        refusal(inputs[2].slot, "the read of the range did not end"));
    // The waiting Apply ends without any outcome. Had it been kept, the first range read from the
    // next pump would have triggered a Set meant for the last one.
    row("current: the pump gone while the read waits: the next answer sends nothing",
        {shown, call(current.slot, userHigh), "forgetPump", Range(1, pumpNow)}, {Get(1)});
    // The first Apply keeps its numbers and the 1900 of the second goes nowhere. NotSent stands
    // behind the Set although the second call came before the answer, because such a refusal is
    // signalled only when the event loop runs again.
    row("current: a second Apply while the first waits is not sent",
        {shown, call(current.slot, userHigh), call(current.slot, {0, 1900, 4000, 20000, 100}), Range(1, pumpNow)},
        {Get(1), Set(1, {300, 1800, 4000, 20000, 40}), outcome(current.value, "NotSent")},
        {"INFO applyCurrentSpeedRangeDrpm, an Apply of the range waits for its read, nothing sent"});
    // A number that is no valid field causes only the log line, with no setFinished, so the caller
    // cannot wait for an outcome here.
    row("from QML: a field out of reach: nothing read, nothing sent",
        {shown, "qml applyVoltageSpeedRangeDrpm(0, 4294969496, 0, 10000, 50)"}, {},
        {"INFO applyVoltageSpeedRangeDrpm, 4294969496 is not a whole number from 0 to 2147483647, nothing sent"});
    row("not reported: nothing read", {call(current.slot, userHigh)}, {outcome(current.value, "NotKnown")},
        {"INFO applyCurrentSpeedRangeDrpm, the pump has not reported currentProfileDrpm, nothing sent"}, false);
}

void TestPumpSpeedRangeController::applyOnTopOfThePump()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, refusals);
    QFETCH(bool, reported);
    Fixture f;
    // Takes effect although the connections already exist, since the fixture reads it at each
    // signal.
    f.everyOutcome = true;
    if (reported) {
        // Has to come before the limits below, because reportAll would overwrite them with its own
        // 0 6000 0 1 1, against which the rows' ranges would be refused.
        f.reportAll();
        // The simulated pump's limits: a range is held to them.
        for (const QString& limits : {"answer 2 0 2200 0 20000 1000", "answer 6 0 2200 0 10000 500",
                                      "answer 13 0 2200 0 10000 100"})
            f.play(limits);
        // Drops the signals of the limits just played in.
        f.link.engine.take();
    }
    LogCapture log;

    for (const QString& step : steps) {
        f.play(step);
        if (QTest::currentTestFailed())
            return;
    }
    // Runs the event loop once, so refusals signalled after their call has returned are in the
    // list before it is compared.
    QCoreApplication::processEvents();
    QStringList seen = f.link.engine.take();
    // The change signals of ranges, limits and resolutions are left out; their order is covered by
    // the rows of requestsAndAnswers.
    seen.removeIf([](const QString& e) { return !e.startsWith(QLatin1String("send")) && !e.startsWith(QLatin1String("setFinished")); });
    QCOMPARE(seen, events);
    QCOMPARE(log.take().filter(QStringLiteral("nothing sent")), refusals);
}

// The registry builds the calculators and the controller and connects the frequency
// calculator after the controller: for current and voltage the resolution comes
// before the profile, for frequency after it.
void TestPumpSpeedRangeController::registryWiring()
{
    // This link is never opened: the answers are handed straight to its protocol object, so the
    // test needs no pump.
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    auto registry = std::make_unique<communication::ControllerRegistry>(&link, &values, QCoreApplication::instance());
    // Only a direct child is accepted, which also shows that the registry is the parent and so the
    // owner.
    auto* controller = registry->findChild<PumpSpeedRangeController*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controller != nullptr);

    using C = PumpSpeedRangeController;
    QStringList events;
    // With a reader the value is taken at the moment of the signal, so "current resolution 5"
    // proves that the new number can already be read when the signal arrives. The profile signals
    // are noted by name alone.
    const auto note = [controller, &events](void (C::*signal)(), const char* name, uint (C::*read)() const) {
        QObject::connect(controller, signal, [controller, &events, name, read] {
            events << (read != nullptr ? QStringLiteral("%1 %2").arg(QLatin1String(name)).arg((controller->*read)())
                                       : QLatin1String(name));
        });
    };
    note(&C::currentSpeedResolutionChanged, "current resolution", &C::currentSpeedResolutionDrpm);
    note(&C::currentProfileChanged, "current profile", nullptr);
    note(&C::voltageSpeedResolutionChanged, "voltage resolution", &C::voltageSpeedResolutionDrpm);
    note(&C::voltageProfileChanged, "voltage profile", nullptr);
    note(&C::frequencySpeedResolutionChanged, "frequency resolution", &C::frequencySpeedResolutionDrpm);
    note(&C::frequencyProfileChanged, "frequency profile", nullptr);

    auto& object = *link.protocolObjects()->speedCommanderObject();
    // One range serves all three inputs and yields a different resolution for each: 5, 2 and 1. It
    // starts at 10 because a frequency range from 0 would give no resolution signal.
    const QByteArray range = Sim::encode({0, 30000, 10, 10000, 50});
    QVERIFY(Ack(object, bp::Get, Sim::kCurrentRange, range));
    QVERIFY(Ack(object, bp::Get, Sim::kFrequencyRange, range));
    QVERIFY(Ack(object, bp::Get, Sim::kVoltageRange, range));
    QCOMPARE(events, (QStringList{"current resolution 5", "current profile", "frequency profile",
                                  "frequency resolution 1", "voltage resolution 2", "voltage profile"}));

    // The session's notice that its pump went has the controller forget that pump.
    QVERIFY(!controller->known().isEmpty());
    // Invoked by name, so the test needs no access to how the session notices the loss. The call
    // returns false if there is no such method, and the connection is tested from there to the
    // controller.
    QVERIFY(QMetaObject::invokeMethod(registry->sessionController(), "pumpDisconnected"));
    QCOMPARE(controller->known(), QVariantMap());
    QCOMPARE(Shown(*controller), kStart);

    // The calculators go with the registry; the controller with it too.
    const QPointer<C> guard(controller);
    // The pointer clears itself when its object is destroyed, so it can be tested afterwards where
    // a plain pointer would dangle. The values and the link are still alive while the registry
    // goes.
    registry.reset();
    QVERIFY(guard.isNull());
}

// The screens' road against the simulated analogue pump, over a real link.
void TestPumpSpeedRangeController::overSimulatedPump()
{
    sim::SimulatedPump pump;
    // The pump answers from another thread, so the results below cannot be compared right after a
    // call; the QTRY checks run the event loop until the state is reached.
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    // Held against the running pump's drift: the targets the inputs command.
    sim::ValueStore& store = pump.device().store();
    // Set before the controller subscribes, so the first updates already bring these numbers. The
    // frequency target has its top bit set to show the signed reading over a real link too.
    store.set(Sim::address(Sim::kCurrentTarget), sim::bytes::le32(1234));
    store.set(Sim::address(Sim::kVoltageTarget), sim::bytes::le32(1801));
    store.set(Sim::address(Sim::kFrequencyTarget), sim::bytes::le32(2147483648U));

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    speedResolution::SpeedResolutionCurrent current(&values);
    speedResolution::SpeedResolutionVoltage voltage(&values);
    speedResolution::SpeedResolutionFrequency frequency;
    PumpSpeedRangeController controller(&link, &values, &current, &voltage, &frequency, nullptr);
    // Connected after the controller, in the same order as in the registry.
    connect(values.pumpFrequencySpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRangeResponse, &frequency,
            &speedResolution::SpeedResolutionFrequency::onSpeedRangeUpdate);

    // The pump's defaults; a frequency range from 0 Hz has no resolution.
    QStringMap shown{{"current", "profile 0 2200 4000 20000 100 limits 0 2200 0 20000 1000 resolution 1 target 0"},
                     {"frequency", "profile 0 2200 0 1000 5 limits 0 2200 0 10000 100 resolution 0 target 0"},
                     {"voltage", "profile 0 2200 0 10000 50 limits 0 2200 0 10000 500 resolution 1 target 0"},
                     {"enable line", "speed 1000 lower 10 upper 2200"}};
    // Nothing may be set before these reads are answered, since the Sets further down need the
    // ranges and limits to be known.
    controller.getAllSpeedRangeLimits();
    controller.getAllSpeedRanges();
    // The targets still show 0 although the pump holds others: reading ranges and limits does not
    // fetch them, and only the subscription below does.
    QTRY_COMPARE(Shown(controller), shown);

    controller.subscribe();
    shown["current"] = "profile 0 2200 4000 20000 100 limits 0 2200 0 20000 1000 resolution 1 target 1234";
    shown["frequency"] = "profile 0 2200 0 1000 5 limits 0 2200 0 10000 100 resolution 0 target -2147483648";
    shown["voltage"] = "profile 0 2200 0 10000 50 limits 0 2200 0 10000 500 resolution 1 target 1801";
    QTRY_COMPARE(Shown(controller), shown);
    // Called only when the three targets have arrived; they keep their last numbers in the
    // comparisons that follow.
    controller.unsubscribe();

    // A falling range within the limits; a hysteresis; the enable-line speed.
    controller.setVoltageSpeedRangeDrpm(2000, 200, 500, 9000, 50);
    // 50 is within the limit of 100 reported for frequency. Only the last field of the profile
    // changes, and it is seen through the range read back.
    controller.setFrequencyHysteresis(50);
    controller.setEnableLineSpeedDrpm(1500);
    // All three results come from the reads that follow the Sets, so this state proves that the
    // pump took the numbers and not merely that they were sent.
    shown["voltage"] = "profile 2000 200 500 9000 50 limits 0 2200 0 10000 500 resolution 1 target 1801";
    shown["frequency"] = "profile 0 2200 0 1000 50 limits 0 2200 0 10000 100 resolution 0 target -2147483648";
    shown["enable line"] = "speed 1500 lower 10 upper 2200";
    QTRY_COMPARE(Shown(controller), shown);

    // Above the pump's limits: refused, and the read-back shows the range unchanged.
    QSignalSpy currentAnswers(&controller, &PumpSpeedRangeController::currentProfileChanged);
    // Watches the value itself rather than the controller, to tell a refusal by the pump from a
    // request that was never answered.
    QSignalSpy refused(values.pumpCurrentSpeedRange(), &communication::PumpValueBase::setValueAborted);
    // 5000 is above the reported limit of 2200 and is sent all the same, because this slot leaves
    // the judgement to the pump.
    controller.setCurrentSpeedRangeDrpm(0, 5000, 4000, 20000, 100);
    // The profile signals on an equal answer too, and this is what makes the read visible although
    // the range is as before. By then the refusal has been counted, since it is what starts the
    // read.
    QTRY_COMPARE(currentAnswers.size(), 1);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(Shown(controller), shown);

    // Restored, then read again as the screens do.
    QSignalSpy restored(values.pumpVoltageSpeedRange(), &communication::PumpValueBase::setDefaultValueSuccess);
    controller.setAllSpeedRangeDefaults();
    // The voltage default is the last of the four sent, so its success is taken as the end of the
    // whole restore. Reading earlier could still bring the old numbers.
    QTRY_COMPARE(restored.size(), 1);
    controller.getAllSpeedRanges();
    shown["voltage"] = "profile 0 2200 0 10000 50 limits 0 2200 0 10000 500 resolution 1 target 1801";
    shown["frequency"] = "profile 0 2200 0 1000 5 limits 0 2200 0 10000 100 resolution 0 target -2147483648";
    shown["enable line"] = "speed 1000 lower 10 upper 2200";
    QTRY_COMPARE(Shown(controller), shown);

    // An Apply whose Set the pump never answers: after the read, the Set ends with its resends
    // within the screens' wait for it (kApplyAnswerMs), so a page does not call "no answer" a Set
    // that the pump may still take.
    const sim::Address currentRange = Sim::address(Sim::kCurrentRange);
    // Counts what arrived at the pump, with each resend as one more.
    const auto sends = [&pump, &currentRange] {
        return pump.receivedCount(currentRange, bp::Set, sim::SimulatedPump::Counting::Sends);
    };
    // Earlier Sets of the current range, such as the refused one with 5000, are already in the
    // count, so only the difference counts.
    const int setsBefore = sends();
    // Holds back only the answer to the Set. The read that the Apply makes first is still answered
    // at once, so the wait measured is that of the Set.
    pump.device().answerLate(currentRange, bp::Set, 60000);
    QSignalSpy ended(&controller, &PumpSpeedRangeController::setFinished);
    QElapsedTimer sinceApply;
    // Started before the Apply, so the time covers the read as well as the Set and its resends,
    // just as a page would wait.
    sinceApply.start();
    controller.applyCurrentSpeedRangeDrpm(0, 1800, 4000, 20000, 100);
    // Waits for twice the allowed time, so an end that comes too late still arrives and fails the
    // check below with the measured time, not just as a missing signal.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 2 * PumpSpeedRangeController::kApplyAnswerMs);
    const qint64 endedAfter = sinceApply.elapsed();
    QCOMPARE(ended.at(0), (QVariantList{"currentSpeedRange", QVariant::fromValue(SetOutcome::TimedOut)}));
    // All sends allowed for one request were used up, so TimedOut here means that the value gave
    // up and not that the controller stopped waiting early.
    QCOMPARE(sends() - setsBefore,
             int(communication::PumpValueBase::kSendsPerRequest));
    QVERIFY2(endedAfter < PumpSpeedRangeController::kApplyAnswerMs, qPrintable(QString::number(endedAfter)));
    link.close();
}

// Creates a QCoreApplication without any window system. It supplies the event loop that the timers
// and waits need, and the instance that registryWiring hands to the registry.
QTEST_GUILESS_MAIN(TestPumpSpeedRangeController)

#include "tst_pumpspeedrangecontroller.moc"
