/*
 * Checks the values of the speed commander object, 5/1 on the wire: ranges, limits, hystereses,
 * the enable-line speed and the live values. Most tests use a FakeLink, whose engine keeps sends
 * and signals in one event list, so their order can be compared without waiting. The Make
 * functions wrap each value in a Subject, which lets one table of scenarios run over all of them:
 * Play performs the steps of application and pump, and Expand fills in the lines expected for that
 * subject. Further tests check the simulated pump's own limits, and the last one joins values and
 * simulated pump over a real link.
 */
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "Bytes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "SimulatedPump.h"
#include "SpeedCommanderSim.h"
#include "ValuesTestSupport.h"

using namespace values;
using communication::PumpValueBase;
using communication::objects::QSpeedRangeProfile;
using communication::objects::SpeedCommanderObject;
using Sim = sim::SpeedCommanderSim;

namespace {

// Writes the five fields in the order they have on the wire, so kSample becomes "400 3000 1000
// 10000 50". Expected and received ranges both pass through here.
QString Format(const QSpeedRangeProfile& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(p.MinimumSpeedDrpm)
        .arg(p.MaximumSpeedDrpm)
        .arg(p.MinimumInput)
        .arg(p.MaximumInput)
        .arg(p.Hysteresis);
}

// The five fields all differ, so two that were swapped in encoding or decoding would show.
const QSpeedRangeProfile kSample{400, 3000, 1000, 10000, 50};
// Each field is a u32 with its low byte first: 400 is 0x190 and gives 90 01 00 00, 3000 is 0xbb8
// and gives b8 0b 00 00.
const QByteArray kSampleBytes = QByteArray::fromHex("90010000" "b80b0000" "e8030000" "10270000" "32000000");
// Spaced like the payloads in the engine's event lines, with which it is compared.
const QString kSampleHex = QString::fromLatin1(kSampleBytes.toHex(' '));

// One value under test, standing alone on the link, with what its requests and
// answers look like. Its signals go to the link's events, so they show in order with
// the sends. A hysteresis comes with the range it reads back.
struct Subject {
    std::uint8_t attribute = 0; // of its Set, SetDefault and Get
    std::uint8_t readBack = 0;  // of the Get that follows a Set
    QString setHex;             // the sample Set's payload
    QByteArray answer;          // the pump's answer to the read-back
    QString response;           // what the value makes of that answer
    // An empty function means that the value has no such request. requestsAndAnswers_data tests
    // for this to choose the scenarios, so a Make function must leave out what does not apply.
    std::function<void()> set;
    std::function<void()> setDefault;
    std::function<void()> get;
    // The functions above hold raw pointers to these objects, so they may be called only while the
    // Subject lives.
    std::vector<std::unique_ptr<QObject>> owned;
};

// The connections have no context object and last as long as the value, and they hold a reference
// to events. The list must therefore outlive the value, which is why the tests declare the link
// first.
void NoteOutcomes(PumpValueBase* value, QStringList& events)
{
    QObject::connect(value, &PumpValueBase::setSuccess, [&events] { events << "setSuccess"; });
    QObject::connect(value, &PumpValueBase::setValueAborted, [&events] { events << "setValueAborted"; });
    QObject::connect(value, &PumpValueBase::getValueAborted, [&events] { events << "getValueAborted"; });
    QObject::connect(value, &PumpValueBase::setDefaultValueSuccess,
                     [&events](bool success) { events << QStringLiteral("setDefaultValueSuccess(%1)").arg(success ? "true" : "false"); });
}

// Logs only the range's response, not its outcomes. Next to a hysteresis the range is there just
// to show the read-back; MakeRange adds the outcomes when the range itself is under test.
template <typename Range>
Range* AddRange(Subject& s, FakeLink& link)
{
    auto* range = new Range(&link);
    // The Subject takes ownership here; the pointer returned is for use only and must not be
    // deleted.
    s.owned.emplace_back(range);
    QStringList& events = link.engine.events;
    QObject::connect(range, &Range::getSpeedRangeResponse,
                     [&events](const QSpeedRangeProfile& p) { events << "range " + Format(p); });
    return range;
}

template <typename Range>
void MakeRange(Subject& s, FakeLink& link)
{
    Range* range = AddRange<Range>(s, link);
    NoteOutcomes(range, link.engine.events);
    // A range is read back through its own attribute, so both fields are the same here, unlike
    // with a hysteresis.
    s.attribute = s.readBack = range->attribute();
    s.setHex = kSampleHex;
    s.answer = kSampleBytes;
    s.response = "range " + Format(kSample);
    s.set = [range] { range->setSpeedRange(kSample); };
    s.setDefault = [range] { range->setSpeedRangeDefault(); };
    s.get = [range] { range->getSpeedRange(); };
}

// Limits can only be read: set, setDefault and setHex stay empty, and only the Get scenarios
// apply.
template <typename Limits>
void MakeLimits(Subject& s, FakeLink& link)
{
    auto* limits = new Limits(&link);
    s.owned.emplace_back(limits);
    QStringList& events = link.engine.events;
    NoteOutcomes(limits, events);
    QObject::connect(limits, &Limits::getSpeedRangeLimitsResponse,
                     [&events](const QSpeedRangeProfile& p) { events << "limits " + Format(p); });
    s.attribute = s.readBack = limits->attribute();
    s.answer = kSampleBytes;
    s.response = "limits " + Format(kSample);
    s.get = [limits] { limits->getSpeedRangeLimits(); };
}

// set(12.9) sends 12; the answer shows it as the range's fifth field.
template <typename Hysteresis, typename Range>
void MakeHysteresis(Subject& s, FakeLink& link)
{
    auto* hysteresis = new Hysteresis(&link);
    s.owned.emplace_back(hysteresis);
    NoteOutcomes(hysteresis, link.engine.events);
    // Set and read-back use different attributes here. The voltage hysteresis is set through 8,
    // but the Get that follows asks for the voltage range, 5.
    s.attribute = hysteresis->attribute();
    s.readBack = AddRange<Range>(s, link)->attribute();
    s.setHex = QStringLiteral("0c 00 00 00");
    // The first 16 bytes are the four u32 fields ahead of the hysteresis. They stay as in the
    // sample, and 12 replaces the fifth field, which makes 20 bytes again.
    s.answer = kSampleBytes.left(16) + sim::bytes::le32(12);
    s.response = QStringLiteral("range 400 3000 1000 10000 12");
    // No get and no setDefault are given, so a hysteresis runs the Set scenarios only.
    s.set = [hysteresis] { hysteresis->set(12.9F); };
}

void MakeEnableLineSpeed(Subject& s, FakeLink& link)
{
    auto* speed = new communication::PumpEnableLineSpeed(&link);
    s.owned.emplace_back(speed);
    QStringList& events = link.engine.events;
    NoteOutcomes(speed, events);
    QObject::connect(speed, &communication::PumpEnableLineSpeed::getEnableLineSpeedResponse,
                     [&events](std::uint32_t drpm) { events << QStringLiteral("speed %1").arg(drpm); });
    // Written out as a number and not asked of the value, so a wrong attribute in the class would
    // show in the expected lines.
    s.attribute = s.readBack = 9;
    // 1500 is 0x5dc, low byte first. The answer below is the same number in the same form.
    s.setHex = QStringLiteral("dc 05 00 00");
    s.answer = sim::bytes::le32(1500);
    s.response = QStringLiteral("speed 1500");
    s.set = [speed] { speed->setEnableLineSpeed(1500); };
    s.setDefault = [speed] { speed->setDefaultEnableLineSpeed(); };
    s.get = [speed] { speed->getEnableLineSpeed(); };
}

void MakeEnableLineLimits(Subject& s, FakeLink& link)
{
    auto* limits = new communication::PumpEnableLineSpeedLimits(&link);
    s.owned.emplace_back(limits);
    QStringList& events = link.engine.events;
    NoteOutcomes(limits, events);
    QObject::connect(limits, &communication::PumpEnableLineSpeedLimits::onGetEnableLineSpeedLimitsResponse,
                     [&events](std::uint32_t lower, std::uint32_t upper) {
                         events << QStringLiteral("lower %1 upper %2").arg(lower).arg(upper);
                     });
    s.attribute = s.readBack = 10;
    // Two u32 fields, the lower limit first; they differ, so an exchange would be noticed.
    s.answer = sim::bytes::le32(100) + sim::bytes::le32(3000);
    s.response = QStringLiteral("lower 100 upper 3000");
    s.get = [limits] { limits->getEnableLineSpeedLimits(); };
}

// Each name must also be a key in Make, because it is looked up there with at(). The four live
// values are not listed, as they have no request of these kinds; liveValues covers them.
const QStringList kSubjects{"current range",     "voltage range",       "frequency range",    "enable-line speed",
                            "current hysteresis", "voltage hysteresis", "frequency hysteresis", "current limits",
                            "voltage limits",     "frequency limits",   "enable-line limits"};

void Make(const QString& name, Subject& s, FakeLink& link)
{
    using namespace communication;
    // Built once, at the first call. Each entry is a template instance; a hysteresis also names
    // the range class that reads it back, and the two must belong to the same input.
    static const std::map<QString, std::function<void(Subject&, FakeLink&)>> makers{
        {"current range", &MakeRange<PumpCurrentSpeedRange>},
        {"voltage range", &MakeRange<PumpVoltageSpeedRange>},
        {"frequency range", &MakeRange<PumpFrequencySpeedRange>},
        {"enable-line speed", &MakeEnableLineSpeed},
        {"current hysteresis", &MakeHysteresis<PumpCurrentHysteresis, PumpCurrentSpeedRange>},
        {"voltage hysteresis", &MakeHysteresis<PumpVoltageHysteresis, PumpVoltageSpeedRange>},
        {"frequency hysteresis", &MakeHysteresis<PumpFrequencyHysteresis, PumpFrequencySpeedRange>},
        {"current limits", &MakeLimits<PumpCurrentSpeedRangeLimits>},
        {"voltage limits", &MakeLimits<PumpVoltageSpeedRangeLimits>},
        {"frequency limits", &MakeLimits<PumpFrequencySpeedRangeLimits>},
        {"enable-line limits", &MakeEnableLineLimits},
    };
    // at() throws for a name that has no maker, so a misspelt subject cannot pass as an empty one.
    makers.at(name)(s, link);
}

// SET, GET, DEF and RESPONSE stand for the subject's own lines.
QStringList Expand(const QStringList& expected, const Subject& s)
{
    // For the voltage hysteresis SET becomes "send 5/1 att=8 op=2 [0c 00 00 00]" and GET becomes
    // "send 5/1 att=5 op=0 []". Any other line, such as the name of a signal, is kept as it is.
    QStringList lines;
    for (const QString& line : expected) {
        if (line == QLatin1String("SET"))
            lines << QStringLiteral("send 5/1 att=%1 op=2 [%2]").arg(s.attribute).arg(s.setHex);
        else if (line == QLatin1String("GET"))
            lines << QStringLiteral("send 5/1 att=%1 op=0 []").arg(s.readBack);
        else if (line == QLatin1String("DEF"))
            lines << QStringLiteral("send 5/1 att=%1 op=4 []").arg(s.attribute);
        else if (line == QLatin1String("RESPONSE"))
            lines << s.response;
        else
            lines << line;
    }
    return lines;
}

// The pump's side: "ack", "nak", "timeout" answer the Set; with " default" the
// SetDefault, with " get" the Get of the read-back attribute; "answer" is the pump's
// answer to that Get. " other" moves any of them to another range's attribute.
void Play(const QStringList& steps, Subject& s, SpeedCommanderObject& object)
{
    // A check that fails in here returns from Play only. The test is then marked as failed, but
    // its caller still goes on to its own comparison.
    for (const QString& step : steps) {
        // The first three steps are calls by the application. The remaining ones are handed to the
        // object as if they came from the pump.
        if (step == QLatin1String("set")) {
            s.set();
            continue;
        }
        if (step == QLatin1String("default")) {
            s.setDefault();
            continue;
        }
        if (step == QLatin1String("get")) {
            s.get();
            continue;
        }
        // "timeout get other" loses its "other" and leaves "timeout" as the kind and "get" as the
        // operation.
        QStringList words = step.split(QLatin1Char(' '));
        const bool other = words.removeAll(QStringLiteral("other")) > 0;
        const QString kind = words.value(0);
        const QString operationName = words.value(1);
        // Without a second word the step concerns the Set. "answer" needs none, as it always
        // belongs to a Get.
        const std::uint8_t operation = operationName == QLatin1String("default") ? bp::SetDef
            : operationName == QLatin1String("get") || kind == QLatin1String("answer") ? bp::Get
                                                                                        : bp::Set;
        // Answers to a Get must carry the attribute that is read back, which for a hysteresis is
        // that of its range.
        std::uint8_t attribute = operation == bp::Get ? s.readBack : s.attribute;
        // The foreign attribute is 1 unless the subject itself uses 1, as the current range does
        // and the current hysteresis does for its read-back; then it is 5. Both are ranges, so
        // kSampleBytes is a well-formed answer for either, and only the attribute can make the
        // value ignore it.
        if (other)
            attribute = s.attribute == 1 || s.readBack == 1 ? 5 : 1;
        if (kind == QLatin1String("answer"))
            QVERIFY(Ack(object, bp::Get, attribute, other ? kSampleBytes : s.answer));
        else if (kind == QLatin1String("ack"))
            QVERIFY(Ack(object, operation, attribute));
        else if (kind == QLatin1String("nak"))
            QVERIFY(Refuse(object, operation, attribute, msg::InvalidMessageData));
        else if (kind == QLatin1String("timeout"))
            QVERIFY(TimeOut(object, operation, attribute));
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

// Only overSimulatedPump opens a port and has to wait for answers. The other tests call the
// objects directly, so their results are there when the call returns.
class TestSpeedRangeValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requestsAndAnswers_data();
    void requestsAndAnswers();
    void hysteresisConversion_data();
    void hysteresisConversion();
    void sendFailures_data();
    void sendFailures();
    void liveValues_data();
    void liveValues();
    void container();
    void simulatedPumpChecksSets_data();
    void simulatedPumpChecksSets();
    void simulatedPumpReadOnly();
    void overSimulatedPump();
};

void TestSpeedRangeValues::requestsAndAnswers_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    // Names the Subject function that a scenario calls first; subjects without that function skip
    // the scenario.
    enum Needs { kSet, kGet, kDefault };
    struct Scenario {
        const char* name;
        Needs needs;
        QStringList steps;
        QStringList events;
    };
    const QStringList threeGets{"GET", "GET", "GET"};
    // A request is sent three times at most, so the third time-out ends it. In the resend scenario
    // the first Set uses up two time-outs before it is accepted, and the second Set must still get
    // three sends. If the ack did not clear the count, that second Set would be given up too
    // early. A Set that was given up after time-outs is not read back, while a refused one is.
    const std::vector<Scenario> scenarios{
        {"accepted, then read back", kSet, {"set", "ack", "answer"}, {"SET", "setSuccess", "GET", "RESPONSE"}},
        {"refused: a failure, then read back", kSet, {"set", "nak", "answer"},
         {"SET", "setValueAborted", "GET", "RESPONSE"}},
        {"the stored value resent, then accepted; the next Set counts afresh", kSet,
         {"set", "timeout", "timeout", "ack", "set", "timeout", "timeout", "timeout"},
         {"SET", "SET", "SET", "setSuccess", "GET", "SET", "SET", "SET", "setValueAborted"}},
        {"another attribute's answers change nothing", kSet,
         {"set", "ack other", "nak other", "timeout other", "timeout other", "timeout other", "answer other"},
         {"SET"}},
        {"a Get resent, then answered; the next Get counts afresh", kGet,
         {"get", "timeout get", "timeout get", "answer", "get", "timeout get", "timeout get", "timeout get"},
         threeGets + QStringList{"RESPONSE"} + threeGets + QStringList{"getValueAborted"}},
        {"a refused Get clears the count", kGet,
         {"get", "timeout get", "timeout get", "nak get", "get", "timeout get", "timeout get", "timeout get"},
         threeGets + threeGets + QStringList{"getValueAborted"}},
        {"another attribute's Get answers change nothing", kGet,
         {"get", "nak get other", "answer other", "timeout get other", "timeout get other", "timeout get other"},
         {"GET"}},
        {"default restored, then read back", kDefault, {"default", "ack default", "answer"},
         {"DEF", "setDefaultValueSuccess(true)", "GET", "RESPONSE"}},
        {"default refused: a failure, then read back", kDefault, {"default", "nak default"},
         {"DEF", "setDefaultValueSuccess(false)", "GET"}},
        {"default never answered: three sends, then a failure", kDefault,
         {"default", "timeout default", "timeout default", "timeout default"},
         {"DEF", "DEF", "DEF", "setDefaultValueSuccess(false)"}},
    };

    for (const QString& name : kSubjects) {
        // This link and subject only serve to find out which functions are filled in; each row
        // builds its own pair when it runs.
        FakeLink link;
        Subject s;
        Make(name, s, link);
        for (const Scenario& scenario : scenarios) {
            // Seven subjects have a Set, eight a Get and four a default. With four, three and
            // three scenarios for these, the table has 28 + 24 + 12 = 64 rows.
            const bool applies = scenario.needs == kSet ? bool(s.set)
                : scenario.needs == kGet                 ? bool(s.get)
                                                         : bool(s.setDefault);
            if (applies)
                QTest::addRow("%s: %s", qPrintable(name), scenario.name) << name << scenario.steps << scenario.events;
        }
    }
}

// The patterns the fifteen values share, over every value that has the request.
void TestSpeedRangeValues::requestsAndAnswers()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    FakeLink link;
    // Declared after link, so the values are destroyed before the link and the event list that
    // they refer to.
    Subject s;
    Make(subject, s, link);
    // The steps go straight to the object's handlers, so all events are in the list when Play
    // returns.
    Play(steps, s, *link.objects.speedCommanderObject());
    QCOMPARE(link.engine.take(), Expand(events, s));
}

void TestSpeedRangeValues::hysteresisConversion_data()
{
    QTest::addColumn<float>("hysteresis");
    QTest::addColumn<QString>("sent"); // empty: refused

    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("12.9 truncates") << 12.9F << "0c 00 00 00";
    // Truncation goes towards zero, so a value between -1 and 0 still gives a valid 0; -1 itself,
    // further down, does not.
    QTest::newRow("-0.5 truncates to 0") << -0.5F << "00 00 00 00";
    // 16777218 is 0x01000002. From 2^24 on, a float can hold only even whole numbers, so this is
    // the next one above 2^24.
    QTest::newRow("2^24 + 2 exactly") << 16777218.0F << "02 00 00 01";
    // Floats just below 2^32 are 256 apart, so the largest is 2^32 - 256, or 0xffffff00.
    QTest::newRow("the largest float below 2^32") << 4294967040.0F << "00 ff ff ff";
    // One more than a u32 can hold. Converting such a float to the integer type is undefined in
    // C++, so the range has to be checked before the conversion.
    QTest::newRow("2^32") << 4294967296.0F << QString();
    QTest::newRow("-1") << -1.0F << QString();
    // Comparisons with NaN are false, so a check that only looked for values too small or too
    // large would let it through.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << QString();
    QTest::newRow("+inf") << infinity << QString();
    QTest::newRow("-inf") << -infinity << QString();
}

// A value outside the u32 field is refused as a failure and leaves the stored value:
// a later time-out resends the last value that was sent.
void TestSpeedRangeValues::hysteresisConversion()
{
    QFETCH(float, hysteresis);
    QFETCH(QString, sent);

    FakeLink link;
    communication::PumpVoltageHysteresis value(&link);
    NoteOutcomes(&value, link.engine.events);
    // Gives the value something to keep: 7 is what a later resend must carry if the next set is
    // refused.
    value.set(7.0F);
    // Drops the first Set's line, so the comparisons below see only what follows.
    link.engine.take();
    LogCapture log;

    value.set(hysteresis);
    // The stored value cannot be read directly. A time-out makes the value resend it, so the
    // payload of that send shows what was stored.
    QVERIFY(TimeOut(*link.objects.speedCommanderObject(), bp::Set, 8));
    if (sent.isEmpty()) {
        // The refusal is reported at once and nothing is sent for it; the only send is the resend
        // of 7 after the time-out.
        QCOMPARE(link.engine.take(), (QStringList{"setValueAborted", "send 5/1 att=8 op=2 [07 00 00 00]"}));
        // Only the first line is compared, as the time-out adds a line of its own. value(0) also
        // copes with an empty log.
        QCOMPARE(log.take().value(0), QStringLiteral("INFO set, hysteresis %1 out of range").arg(double(hysteresis)));
    } else {
        // The same line twice: once from set() itself and once from the resend.
        const QString line = "send 5/1 att=8 op=2 [" + sent + "]";
        QCOMPARE(link.engine.take(), (QStringList{line, line}));
    }
}

void TestSpeedRangeValues::sendFailures_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("log");

    // The placeholder takes the name that the value gives itself, such as "CurrentHysteresis", so
    // these rows depend on the names checked in container().
    const QString retrying = QStringLiteral("INFO %1 onSetValueTimeout, no response, retrying");
    QTest::newRow("range get") << "frequency range" << "get" << QStringList{"INFO getSpeedRange, can't send request"};
    QTest::newRow("range set") << "frequency range" << "set" << QStringList{"INFO setSpeedRange, can't send request"};
    QTest::newRow("range default") << "frequency range" << "default"
                                   << QStringList{"INFO setSpeedRangeDefault, can't send request"};
    // Two lines are expected: the time-out first announces the retry and then finds that it cannot
    // be sent.
    QTest::newRow("range retry") << "frequency range" << "retry"
                                 << QStringList{retrying.arg("FrequencySpeedRange"),
                                                "INFO FrequencySpeedRange onSetValueTimeout, can't resend, aborting Set"};
    QTest::newRow("limits get") << "current limits" << "get"
                                << QStringList{"INFO getSpeedRangeLimits, can't send request"};
    QTest::newRow("hysteresis set") << "current hysteresis" << "set" << QStringList{"INFO set, can't send request"};
    QTest::newRow("hysteresis retry") << "current hysteresis" << "retry"
                                      << QStringList{retrying.arg("CurrentHysteresis"),
                                                     "INFO CurrentHysteresis onSetValueTimeout, can't resend, aborting Set"};
    QTest::newRow("speed get") << "enable-line speed" << "get"
                               << QStringList{"INFO getEnableLineSpeed, can't send request"};
    QTest::newRow("speed set") << "enable-line speed" << "set"
                               << QStringList{"INFO setEnableLineSpeed, can't send request"};
    QTest::newRow("speed default") << "enable-line speed" << "default"
                                   << QStringList{"INFO setDefaultEnableLineSpeed, can't send request"};
    QTest::newRow("speed retry") << "enable-line speed" << "retry"
                                 << QStringList{retrying.arg("EnableLineSpeed"),
                                                "INFO EnableLineSpeed onSetValueTimeout, can't resend, aborting Set"};
    QTest::newRow("speed limits get") << "enable-line limits" << "get"
                                      << QStringList{"INFO getEnableLineSpeedLimits, can't send request"};
}

// A request the engine does not take is logged by the slot that sent it (a resend by the value's
// time-out); nothing follows but the end of a Set whose resend did not go out.
void TestSpeedRangeValues::sendFailures()
{
    QFETCH(QString, subject);
    QFETCH(QString, request);
    QFETCH(QStringList, log);

    FakeLink link;
    Subject s;
    Make(subject, s, link);
    // A retry needs a Set that went out, so this one is sent while the engine still accepts
    // requests. Its event is dropped, since only the failed resend is of interest.
    if (request == QLatin1String("retry")) {
        s.set();
        link.engine.take();
    }
    link.engine.accept = false;
    // Started after the preparing Set, so the capture holds only the lines of the failing request.
    LogCapture capture;
    if (request == QLatin1String("retry"))
        QVERIFY(TimeOut(*link.objects.speedCommanderObject(), bp::Set, s.attribute));
    else
        Play({request}, s, *link.objects.speedCommanderObject());
    QCOMPARE(capture.take(), log);
    // A Set whose resend could not go out is over: no time-out will come for it.
    QCOMPARE(link.engine.take(),
             request == QLatin1String("retry") ? QStringList{QStringLiteral("setValueAborted")} : QStringList());
}

void TestSpeedRangeValues::liveValues_data()
{
    QTest::addColumn<int>("attribute");
    // Hex text, which deliver() turns into bytes.
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<QString>("signal");

    // 2c 01 00 00 is 0x12c, 300.
    QTest::newRow("current target speed") << 3 << QByteArray("2c010000") << "currentTargetSpeedChanged(300)";
    // The largest u32 shows that the speed stays unsigned all the way; read as signed it would
    // come out as -1.
    QTest::newRow("voltage target speed") << 7 << QByteArray("ffffffff") << "voltageTargetSpeedChanged(4294967295)";
    QTest::newRow("frequency target speed") << 14 << QByteArray("00000000") << "frequencyTargetSpeedChanged(0)";
    QTest::newRow("enable line asserted") << 11 << QByteArray("01") << "enableLineAssertedChanged(true)";
}

// Subscribed every 1000 ms and on change; every update is passed on, the same value
// as often as it comes, and nothing of the other live attributes.
void TestSpeedRangeValues::liveValues()
{
    QFETCH(int, attribute);
    QFETCH(QByteArray, update);
    QFETCH(QString, signal);

    FakeLink link;
    // All four live values are connected below, whichever one the row is about, so an update that
    // reached the wrong value would add a line to emitted.
    communication::PumpValues values(&link);
    QStringList emitted;
    // The inner lambda takes any number type. The bool has a handler of its own, because arg()
    // would print it as 1 and not as "true".
    const auto note = [&emitted](const char* name) {
        return [&emitted, name](auto value) { emitted << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value); };
    };
    connect(values.pumpCurrentTargetSpeed(), &communication::PumpCurrentTargetSpeed::currentTargetSpeedChanged, this,
            note("currentTargetSpeedChanged"));
    connect(values.pumpVoltageTargetSpeed(), &communication::PumpVoltageTargetSpeed::voltageTargetSpeedChanged, this,
            note("voltageTargetSpeedChanged"));
    connect(values.pumpFrequencyTargetSpeed(),
            &communication::PumpFrequencyTargetSpeed::frequencyTargetSpeedChanged, this,
            note("frequencyTargetSpeedChanged"));
    connect(values.pumpEnableLineAsserted(), &communication::PumpEnableLineAsserted::enableLineAssertedChanged, this,
            [&emitted](bool on) { emitted << QStringLiteral("enableLineAssertedChanged(%1)").arg(on ? "true" : "false"); });
    const std::map<int, PumpValueBase*> live{{3, values.pumpCurrentTargetSpeed()},
                                              {7, values.pumpVoltageTargetSpeed()},
                                              {14, values.pumpFrequencyTargetSpeed()},
                                              {11, values.pumpEnableLineAsserted()}};

    // Both requests are checked together: the period e8 03 is 1000 ms and 01 asks for reports on
    // change. The updates below come after the unsubscribe and still have to be passed on, so the
    // value must not filter by its subscription.
    live.at(attribute)->subscribe();
    live.at(attribute)->unsubscribe();
    QCOMPARE(link.engine.take(), (QStringList{QStringLiteral("send 5/1 att=%1 op=6 [e8 03 01]").arg(attribute),
                                              QStringLiteral("send 5/1 att=%1 op=7 []").arg(attribute)}));

    auto* object = link.objects.speedCommanderObject();
    // Builds an update as the pump would send it and returns whether the object handled it. The
    // decoded bytes must fit the message's payload array, as the copy does not check their number.
    const auto deliver = [object](int att, const QByteArray& hex) {
        bp::ProtocolMessage message;
        message.type = msg::Request;
        message.object = object->object;
        message.instance = object->instance;
        message.attribute = std::uint8_t(att);
        // Both the decoded and the raw operation are filled in, so the message is consistent
        // whichever of them the handler reads.
        message.operation = message.rawOperation = bp::Update;
        const QByteArray bytes = QByteArray::fromHex(hex);
        std::copy(bytes.cbegin(), bytes.cend(), message.payload);
        message.payloadLength = std::uint16_t(bytes.size());
        return object->HandleMessage(message);
    };
    QVERIFY(deliver(attribute, update));
    QVERIFY(deliver(attribute, update));
    QCOMPARE(emitted, (QStringList{signal, signal}));
}

// Ties each accessor of the container to its attribute and name, so two values of the same type
// that were mixed up would be found.
void TestSpeedRangeValues::container()
{
    FakeLink link;
    communication::PumpValues values(&link);
    struct Row {
        PumpValueBase* value;
        int attribute;
        const char* name;
    };
    // Sorted by attribute from 1 to 15 without a gap. The order also fixes that of the
    // subscriptions expected at the end.
    const std::vector<Row> rows{
        {values.pumpCurrentSpeedRange(), 1, "CurrentSpeedRange"},
        {values.pumpCurrentSpeedRangeLimits(), 2, "CurrentSpeedRangeLimits"},
        {values.pumpCurrentTargetSpeed(), 3, "CurrentTargetSpeed"},
        {values.pumpCurrentHysteresis(), 4, "CurrentHysteresis"},
        {values.pumpVoltageSpeedRange(), 5, "VoltageSpeedRange"},
        {values.pumpVoltageSpeedRangeLimits(), 6, "VoltageSpeedRangeLimits"},
        {values.pumpVoltageTargetSpeed(), 7, "VoltageTargetSpeed"},
        {values.pumpVoltageHysteresis(), 8, "VoltageHysteresis"},
        {values.pumpEnableLineSpeed(), 9, "EnableLineSpeed"},
        {values.pumpEnableLineSpeedLimits(), 10, "EnableLineSpeedLimits"},
        {values.pumpEnableLineAsserted(), 11, "EnableLineAsserted"},
        {values.pumpFrequencySpeedRange(), 12, "FrequencySpeedRange"},
        {values.pumpFrequencySpeedRangeLimits(), 13, "FrequencySpeedRangeLimits"},
        {values.pumpFrequencyTargetSpeed(), 14, "FrequencyTargetSpeed"},
        {values.pumpFrequencyHysteresis(), 15, "FrequencyHysteresis"},
    };
    // Only the four live values subscribe.
    for (const Row& row : rows) {
        QCOMPARE(int(row.value->attribute()), row.attribute);
        QCOMPARE(row.value->name(), QLatin1String(row.name));
        // Called on every value, the eleven that must send nothing included; an extra subscription
        // would appear in the comparison below.
        row.value->subscribe();
    }
    QCOMPARE(link.engine.take(), (QStringList{"send 5/1 att=3 op=6 [e8 03 01]", "send 5/1 att=7 op=6 [e8 03 01]",
                                              "send 5/1 att=11 op=6 [e8 03 01]", "send 5/1 att=14 op=6 [e8 03 01]"}));
}

void TestSpeedRangeValues::simulatedPumpChecksSets_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");

    // The arguments follow the order on the wire: lowest and highest speed, lowest and highest
    // input, hysteresis.
    const auto range = [](quint32 low, quint32 high, quint32 in, quint32 top, quint32 h) {
        return Sim::encode({low, high, in, top, h});
    };
    // The voltage limits: speeds 0 to 2200 drpm, inputs 0 to 10000 mV, hysteresis up to 500.
    QTest::newRow("range within") << 5 << range(200, 2000, 500, 9000, 50) << true;
    // Every field sits exactly on its limit, so the bounds are shown to be inclusive.
    QTest::newRow("range at the limits") << 5 << range(0, 2200, 0, 10000, 500) << true;
    // The speed may fall while the input rises, so a minimum speed above the maximum is no reason
    // to refuse.
    QTest::newRow("falling range") << 5 << range(2000, 200, 500, 9000, 50) << true;
    QTest::newRow("speed above the top") << 5 << range(0, 2201, 0, 10000, 50) << false;
    QTest::newRow("input above the top") << 5 << range(0, 2200, 0, 10001, 50) << false;
    // Both inputs are within 0 to 10000, so it is the span of zero that gets this refused.
    QTest::newRow("no input span") << 5 << range(0, 2200, 5000, 5000, 50) << false;
    QTest::newRow("hysteresis above its bound") << 5 << range(0, 2200, 0, 10000, 501) << false;
    // The fields would all be acceptable, so the length alone decides: 19 bytes here and 21 in the
    // next row, where exactly 20 are wanted.
    QTest::newRow("range a byte short") << 5 << range(0, 2200, 0, 10000, 50).chopped(1) << false;
    QTest::newRow("range a byte long") << 5 << range(0, 2200, 0, 10000, 50) + '\0' << false;
    // Set on its own, the hysteresis is held to the same bound of 500 as the fifth field of a
    // range.
    QTest::newRow("hysteresis at its bound") << 8 << sim::bytes::le32(500) << true;
    QTest::newRow("hysteresis above") << 8 << sim::bytes::le32(501) << false;
    // 5 would be a valid hysteresis; the row fails for being two bytes long and not four.
    QTest::newRow("hysteresis of 2 bytes") << 8 << sim::bytes::le16(5) << false;
    // The enable line: 10 to 2200 drpm.
    QTest::newRow("enable-line speed at the bottom") << 9 << sim::bytes::le32(10) << true;
    // This row and the next lie one step outside the two ends, 9 below 10 and 2201 above 2200.
    QTest::newRow("enable-line speed below") << 9 << sim::bytes::le32(9) << false;
    QTest::newRow("enable-line speed above") << 9 << sim::bytes::le32(2201) << false;
}

// What the simulated pump takes from a Set, checked against its limits.
void TestSpeedRangeValues::simulatedPumpChecksSets()
{
    QFETCH(int, attribute);
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);

    // A bare device, with no port or thread, is enough to ask about a payload. Each row gets a new
    // one, so the limits are those that install() sets.
    sim::PumpDevice device;
    Sim::install(device);
    const sim::ValueStore& store = device.store();
    // Only asks whether the payload would be taken; nothing is stored.
    QCOMPARE(store.entry(Sim::address(quint8(attribute)))->accepts(payload), accepted);
}

// The limits and the live values are the pump's, not the application's to set.
void TestSpeedRangeValues::simulatedPumpReadOnly()
{
    sim::PumpDevice device;
    Sim::install(device);
    for (quint8 attribute = 1; attribute <= 15; ++attribute) {
        // The limits are 2, 6, 10 and 13, the live values 3, 7, 11 and 14. The comparison works
        // both ways, so the other seven attributes have to be writable.
        const bool readOnly = QList<quint8>{2, 3, 6, 7, 10, 11, 13, 14}.contains(attribute);
        QCOMPARE(device.store().entry(Sim::address(attribute))->isReadOnly(), readOnly);
    }
}

// The values against the simulated pump over a real link: live values arrive, Sets
// are read back, the pump's limits (which it may change) refuse a Set as a failure,
// and its defaults come back.
void TestSpeedRangeValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.run([](sim::PumpDevice& device) { Sim::install(device); }); // its objects live in the pump's thread
    sim::ValueStore& store = pump.device().store();

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    // Signals of all values go into this one list. The waits below count its entries, so each
    // request must add a known number of lines.
    QStringList events;
    const auto note = [&events](const QString& prefix) { return [&events, prefix] { events << prefix; }; };
    auto* range = values.pumpVoltageSpeedRange();
    auto* speed = values.pumpEnableLineSpeed();
    connect(range, &communication::PumpVoltageSpeedRange::getSpeedRangeResponse, this,
            [&events](const QSpeedRangeProfile& p) { events << "range " + Format(p); });
    connect(range, &PumpValueBase::setSuccess, this, note("range set"));
    connect(range, &PumpValueBase::setValueAborted, this, note("range refused"));
    connect(range, &PumpValueBase::setDefaultValueSuccess, this,
            [&events](bool success) { events << QStringLiteral("range default %1").arg(success ? "true" : "false"); });
    // The hysteresis has no response signal connected here: its read-back arrives as a "range"
    // line through the range's handler above.
    connect(values.pumpVoltageHysteresis(), &PumpValueBase::setSuccess, this, note("hysteresis set"));
    connect(values.pumpVoltageHysteresis(), &PumpValueBase::setValueAborted, this, note("hysteresis refused"));
    connect(values.pumpVoltageSpeedRangeLimits(), &communication::PumpVoltageSpeedRangeLimits::getSpeedRangeLimitsResponse,
            this, [&events](const QSpeedRangeProfile& p) { events << "limits " + Format(p); });
    connect(speed, &communication::PumpEnableLineSpeed::getEnableLineSpeedResponse, this,
            [&events](std::uint32_t drpm) { events << QStringLiteral("speed %1").arg(drpm); });
    connect(speed, &PumpValueBase::setSuccess, this, note("speed set"));
    connect(speed, &PumpValueBase::setValueAborted, this, note("speed refused"));
    connect(speed, &PumpValueBase::setDefaultValueSuccess, this,
            [&events](bool success) { events << QStringLiteral("speed default %1").arg(success ? "true" : "false"); });
    connect(values.pumpEnableLineSpeedLimits(), &communication::PumpEnableLineSpeedLimits::onGetEnableLineSpeedLimitsResponse,
            this, [&events](std::uint32_t lower, std::uint32_t upper) { events << QStringLiteral("speed limits %1 %2").arg(lower).arg(upper); });
    connect(values.pumpVoltageTargetSpeed(), &communication::PumpVoltageTargetSpeed::voltageTargetSpeedChanged, this,
            [&events](std::uint32_t drpm) { events << QStringLiteral("target %1").arg(drpm); });
    connect(values.pumpEnableLineAsserted(), &communication::PumpEnableLineAsserted::enableLineAssertedChanged, this,
            [&events](bool on) { events << QStringLiteral("asserted %1").arg(on); });
    // Live values: the pump reports a change at once.
    values.pumpVoltageTargetSpeed()->subscribe();
    values.pumpEnableLineAsserted()->subscribe();
    // The changes below must not be made before the pump knows both subscriptions, or they would
    // not be reported as changes.
    QTRY_VERIFY(pump.device().isSubscribed(Sim::address(Sim::kVoltageTarget))
                && pump.device().isSubscribed(Sim::address(Sim::kEnableLineAsserted)));
    // Written on the pump's side. Both attributes are read-only for the application, so a Set
    // could not bring about these changes.
    store.set(Sim::address(Sim::kVoltageTarget), sim::bytes::le32(2500));
    store.set(Sim::address(Sim::kEnableLineAsserted), sim::bytes::u8(1));
    QTRY_COMPARE(events.size(), 2);
    QCOMPARE(events, (QStringList{"target 2500", "asserted 1"}));
    events.clear();
    // Ends the reports that come every second; they would add lines to events and upset the counts
    // that the waits below rely on.
    values.pumpVoltageTargetSpeed()->unsubscribe();
    values.pumpEnableLineAsserted()->unsubscribe();

    // The range within the limits; its hysteresis; the same range once the pump has
    // lowered its top speed; a hysteresis above its bound; the default.
    values.pumpVoltageSpeedRangeLimits()->getSpeedRangeLimits();
    // The waits use running totals: a Get adds one line, and a Set or a default adds two, its
    // outcome and the read-back. Each request is thus finished before the next one starts.
    QTRY_COMPARE(events.size(), 1);
    range->setSpeedRange({200, 2000, 500, 9000, 50});
    QTRY_COMPARE(events.size(), 3);
    // Sent as 120, since the fraction is cut off; it comes back as the fifth field of the range.
    values.pumpVoltageHysteresis()->set(120.7F);
    QTRY_COMPARE(events.size(), 5);
    // Only the top speed changes, from 2200 to 1500. The range sent next was acceptable before and
    // is now refused for its speed of 2000, while the range already stored stays as it was.
    store.set(Sim::address(Sim::kVoltageLimits), Sim::encode({0, 1500, 0, 10000, 500}));
    range->setSpeedRange({200, 2000, 500, 9000, 120});
    QTRY_COMPARE(events.size(), 7);
    // One above the bound of 500, which the lowered limits left unchanged.
    values.pumpVoltageHysteresis()->set(501.0F);
    QTRY_COMPARE(events.size(), 9);
    // The default comes back with its top speed of 2200 although the limit is now 1500, so
    // restoring it is not checked against the current limits.
    range->setSpeedRangeDefault();
    QTRY_COMPARE(events.size(), 11);
    // The whole history is compared at once; the waits above looked only at the number of lines.
    QCOMPARE(events, (QStringList{"limits 0 2200 0 10000 500",
                                  "range set", "range 200 2000 500 9000 50",
                                  "hysteresis set", "range 200 2000 500 9000 120",
                                  "range refused", "range 200 2000 500 9000 120",
                                  "hysteresis refused", "range 200 2000 500 9000 120",
                                  "range default true", "range 0 2200 0 10000 50"}));
    events.clear();

    values.pumpEnableLineSpeedLimits()->getEnableLineSpeedLimits();
    QTRY_COMPARE(events.size(), 1);
    speed->setEnableLineSpeed(1500);
    QTRY_COMPARE(events.size(), 3);
    // Above the upper limit of 2200, so it is refused and the read-back still shows 1500.
    speed->setEnableLineSpeed(5000);
    QTRY_COMPARE(events.size(), 5);
    speed->setDefaultEnableLineSpeed();
    QTRY_COMPARE(events.size(), 7);
    QCOMPARE(events, (QStringList{"speed limits 10 2200", "speed set", "speed 1500", "speed refused", "speed 1500",
                                  "speed default true", "speed 1000"}));
    // Closed while the pump is still there. The locals then go in reverse order: the values first,
    // then the link, and the pump last.
    link.close();
}

QTEST_GUILESS_MAIN(TestSpeedRangeValues)
#include "tst_speedrangevalues.moc"
