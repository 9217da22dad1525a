/*
 * Checks how the pump values turn slot calls into protocol requests, and the pump's answers into
 * signals. Most tests build a fake link whose engine keeps one event list; the requests sent and,
 * through Note, the signals emitted both land there, so one comparison settles content and order
 * together. Wire binds a value's name to a Probe with its slots and expected texts, and Run plays
 * a table row's steps against that Probe, so one table serves several values. Two tests use the
 * simulated pump instead: one asks its value store which settings it accepts, and the last runs
 * the values over a real link to it.
 */
#include <QtTest>

#include <functional>

#include "Bytes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using baltrin::pump::ControlInput;
using communication::PumpFaults;
using communication::PumpValueBase;
using communication::PumpValues;
using sim::PumpSim;

namespace {

// One overload per signal argument type, so that Note can print whatever a signal carries. They
// must stand above Note: an argument of a fundamental type such as bool or float brings no
// namespace to search, so the template finds only the overloads declared before it. A signal with
// a new argument type needs its own overload here.
QString Text(std::int32_t value)
{
    return QString::number(value);
}
QString Text(std::uint32_t value)
{
    return QString::number(value);
}
// Without this overload a bool would be promoted to int and noted as 1 or 0, and the expected
// texts with "true" and "false" would not match.
QString Text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString Text(float value)
{
    // QString::number gives at most six significant digits by default, so 1.5 becomes "1.5", while
    // a value that needs more digits would be rounded in the expected text.
    return QString::number(double(value));
}
QString Text(ControlInput value)
{
    return QString::fromLatin1(baltrin::pump::ControlInputToString(value));
}
QString Text(baltrin::Direction value)
{
    // Printed as a number, so a row compares the very byte that came in: update byte 02 is
    // expected as "directionChanged 2".
    return QString::number(int(value));
}
QString Text(PumpFaultType value)
{
    return QString::number(int(value));
}

// The active entries of a fault list, as "1 4", or "none".
QString Text(const QList<PumpFaults::FaultStatus>& list)
{
    // Only active entries are printed, so the text says nothing about the list's length or its
    // inactive entries; faultList checks those separately. With entries 0 and 3 active the result
    // is "0 3".
    QStringList active;
    for (const PumpFaults::FaultStatus& fault : list) {
        if (fault.active)
            active << QString::number(fault.faultIndex);
    }
    return active.isEmpty() ? QStringLiteral("none") : active.join(QLatin1Char(' '));
}

// Notes each emission of a value's signal as "signal argument".
template <typename Value, typename... Args>
void Note(QStringList& events, Value* value, void (Value::*signal)(Args...), const char* name)
{
    // Value is deduced both from the object and from the signal's class, so the signal must be
    // declared in that very class; inherited signals go through NoteOutcomes. There is no receiver
    // object, so the lambda runs directly at the emission, which keeps signals and requests in
    // their true order. The list is captured by reference and must outlive the value's last
    // emission.
    QObject::connect(value, signal, [&events, name](Args... args) {
        // The name goes in first and the fold then appends the text of each argument in order, so
        // a signal with true gives "coverStatusChanged true". A signal without arguments would
        // leave the bare name.
        QStringList parts{QLatin1String(name)};
        (parts << ... << Text(args));
        events << parts.join(QLatin1Char(' '));
    });
}

// Notes the outcome signals every value shares.
void NoteOutcomes(QStringList& events, PumpValueBase* value)
{
    // These texts carry no value name, so a list that takes the outcomes of several values cannot
    // tell whose outcome it was. The tests act on one value at a time for that reason.
    QObject::connect(value, &PumpValueBase::setSuccess, [&events] { events << QStringLiteral("setSuccess"); });
    QObject::connect(value, &PumpValueBase::setValueAborted, [&events] { events << QStringLiteral("setValueAborted"); });
    QObject::connect(value, &PumpValueBase::getValueAborted, [&events] { events << QStringLiteral("getValueAborted"); });
}

// One value with a Get (and maybe a Set) as the tables drive it: its protocol object
// and attribute, its slots and the request and signal texts it gives.
struct Probe {
    // Not owned: it points into the link's objects, so a Probe must not be used after its FakeLink
    // is gone. Run hands the answers to this object, and Send reads the object and instance
    // numbers from it.
    bp::ProtocolMessageHandler* object = nullptr;
    std::uint8_t attribute = 0;
    std::function<void()> get;
    std::function<void()> set;  // sets the probe's value, empty for a read-only value
    // Written as the engine notes a payload, in lower-case hex bytes parted by spaces and lowest
    // byte first. A Set of -1000 is 0xFFFFFC18 and so appears as "18 fc ff ff".
    QString setPayload;         // that Set's bytes
    QByteArray answer;          // a Get answer
    QString response;           // what the answer emits
    QString getCantSend;        // the log line of a get slot that cannot send
    QString setCantSend;
    // Filled only for the values that resend a Set after a time-out; it stays empty for the
    // override and for the read-only maximum speed.
    QString retryCantSend;
};

// Looks up the value for the key, fills its Probe and connects its response and outcome signals to
// the engine's list. The key must be one of those in kReadable, since any other leaves no value to
// connect. It is also the name the value logs under, which cannotSend relies on. The slots capture
// a pointer to the value, so the Probe must not outlive the PumpValues. Calling this twice for the
// same value would note each of its signals twice.
Probe Wire(const QString& key, PumpValues& values, FakeLink& link)
{
    QStringList& events = link.engine.events;
    auto* pump = link.objects.pumpObject();
    Probe probe;
    PumpValueBase* value = nullptr;
    if (key == QLatin1String("ApplicationSpeed")) {
        auto* v = values.pumpApplicationSpeed();
        value = v;
        // The set value and the answer differ on purpose, so a response can only have come from
        // the answer's bytes: the Set carries -1000, and the answer e8 03 00 00 is 0x3E8, or 1000.
        probe = {pump, 3, [v] { v->getApplicationSpeed(); }, [v] { v->setApplicationSpeed(-1000); }, "18 fc ff ff",
                 QByteArray::fromHex("e8030000"), "getApplicationSpeedResponse 1000",
                 "getApplicationSpeed, can't send GetApplicationSpeed",
                 "setApplicationSpeed, can't send SetApplicationSpeed",
                 "retrySetApplicationSpeed, can't send SetApplicationSpeed"};
        Note(events, v, &communication::PumpApplicationSpeed::getApplicationSpeedResponse, "getApplicationSpeedResponse");
    } else if (key == QLatin1String("ApplicationSpeedEnable")) {
        auto* v = values.pumpApplicationSpeedEnable();
        value = v;
        probe = {pump, 4, [v] { v->getApplicationSpeedEnable(); }, [v] { v->setApplicationSpeedEnable(true); }, "01",
                 QByteArray::fromHex("01"), "getApplicationSpeedEnableResponse true",
                 "getApplicationSpeedEnable, can't send GetApplicationSpeedEnable",
                 "setApplicationSpeedEnable, can't send request",
                 "retrySetApplicationSpeedEnable, can't send SetApplicationSpeedEnable"};
        Note(events, v, &communication::PumpApplicationSpeedEnable::getApplicationSpeedEnableResponse,
             "getApplicationSpeedEnableResponse");
    } else if (key == QLatin1String("ApplicationSpeedOverrideActive")) {
        auto* v = values.pumpApplicationOverrideActive();
        value = v;
        // The answer is the opposite of what the Set asks for, so a value that merely echoed its
        // own request would be caught. There is no retry text, because this value does not resend
        // a Set.
        probe = {pump, 5, [v] { v->getApplicationOverrideActive(); }, [v] { v->setApplicationOverrideActive(true); },
                 "01", QByteArray::fromHex("00"), "getApplicationOverrideActiveResponse false",
                 "getApplicationOverrideActive, can't send request", "setApplicationOverrideActive, can't send request",
                 {}};
        Note(events, v, &communication::PumpApplicationOverrideActive::getApplicationOverrideActiveResponse,
             "getApplicationOverrideActiveResponse");
    } else if (key == QLatin1String("ControlInput")) {
        auto* v = values.pumpControlInput();
        value = v;
        probe = {pump, 2, [v] { v->getControlInput(); }, [v] { v->setControlInput(ControlInput::Current); }, "03",
                 QByteArray::fromHex("06"), "getControlInputResponse Network",
                 "getControlInput, can't send GetControlInput", "setControlInput, can't send SetControlInput",
                 "retrySetControlInput, can't send SetControlInput"};
        Note(events, v, &communication::PumpControlInput::getControlInputResponse, "getControlInputResponse");
    } else if (key == QLatin1String("PrimeSpeed")) {
        auto* v = values.pumpPrimeSpeed();
        value = v;
        // The prime speed lives on the prime object and shares attribute number 3 with the
        // application speed on the pump object. Only the object tells the two apart, so a Probe
        // must carry both.
        probe = {link.objects.primeObject(), 3, [v] { v->getPrimeSpeed(); }, [v] { v->setPrimeSpeed(2000); },
                 "d0 07 00 00", QByteArray::fromHex("e8030000"), "getPrimeSpeedResponse 1000",
                 "getPrimeSpeed, can't send GetPrimeSpeed", "setPrimeSpeed, can't send SetPrimeSpeed",
                 "retrySetPrimeSpeed, can't send SetPrimeSpeed"};
        Note(events, v, &communication::PumpPrimeSpeed::getPrimeSpeedResponse, "getPrimeSpeedResponse");
    } else if (key == QLatin1String("MaxApplicationSpeed")) {
        auto* v = values.pumpMaxApplicationSpeed();
        value = v;
        // The empty set function marks the value as read-only. It is absent from kWritable and
        // cannotSend_data skips it, because a "set" step would call an empty std::function, which
        // throws.
        probe = {pump, 6, [v] { v->getMaxApplicationSpeed(); }, {}, {}, QByteArray::fromHex("a00f0000"),
                 "getMaxApplicationSpeedResponse 4000", "getMaxApplicationSpeed, can't send GetMaxApplicationSpeed",
                 {}, {}};
        Note(events, v, &communication::PumpMaxApplicationSpeed::getMaxApplicationSpeedResponse,
             "getMaxApplicationSpeedResponse");
    }
    NoteOutcomes(events, value);
    return probe;
}

// Builds the text the engine notes for a request, so the tables need not spell out object and
// attribute numbers. The payload is left empty for a Get: a Set of the speed enable ends in
// "[01]", a Get in "[]".
QString Send(const Probe& probe, int operation, const QString& payload = {})
{
    return QStringLiteral("send %1/%2 att=%3 op=%4 [%5]")
        .arg(probe.object->object)
        .arg(probe.object->instance)
        .arg(probe.attribute)
        .arg(operation)
        .arg(payload);
}

// Values that follow the common Set rule of up to three sends. The override can be set as well but
// is not resent, so setOutcome_data gives it rows of its own.
const QStringList kWritable{"ApplicationSpeed", "ApplicationSpeedEnable", "ControlInput", "PrimeSpeed"};
const QStringList kReadable{"ApplicationSpeed", "ApplicationSpeedEnable", "ApplicationSpeedOverrideActive",
                            "ControlInput", "PrimeSpeed", "MaxApplicationSpeed"};

// Steps: "down" makes the engine refuse every further request; "get" and "set" call the
// slots; "ack", "nak", "timeout" answer a Set, "get nak", "get timeout" a Get (of the
// value's attribute, or of the one given last); "answer" answers the Get.
void Run(const Probe& probe, FakeLink& link, const QStringList& steps)
{
    // The QVERIFY and QFAIL below return from this function only. After a failure the calling test
    // still goes on to its comparison, so the first message reported is the one to look at.
    bp::ProtocolMessageHandler& object = *probe.object;
    for (const QString& step : steps) {
        QStringList w = step.split(QLatin1Char(' '));
        // A trailing number overrides the attribute and is cut off before the step is matched.
        // "get timeout 9" becomes "get timeout" for attribute 9, while "get timeout" keeps the
        // Probe's own attribute because "timeout" is not a number.
        bool isNumber = false;
        const int given = w.last().toInt(&isNumber);
        const auto attribute = isNumber ? std::uint8_t(given) : probe.attribute;
        if (isNumber)
            w.removeLast();
        const QString what = w.join(QLatin1Char(' '));
        if (what == QLatin1String("down"))
            link.engine.accept = false;
        else if (what == QLatin1String("get"))
            probe.get();
        else if (what == QLatin1String("set"))
            probe.set();
        else if (what == QLatin1String("ack"))
            QVERIFY(Ack(object, bp::Set, attribute));
        else if (what == QLatin1String("nak"))
            QVERIFY(Refuse(object, bp::Set, attribute, msg::InvalidMessageData));
        else if (what == QLatin1String("timeout"))
            QVERIFY(TimeOut(object, bp::Set, attribute));
        else if (what == QLatin1String("get nak"))
            QVERIFY(Refuse(object, bp::Get, attribute, msg::InvalidAttribute));
        else if (what == QLatin1String("get timeout"))
            QVERIFY(TimeOut(object, bp::Get, attribute));
        else if (what == QLatin1String("answer"))
            QVERIFY(Ack(object, bp::Get, attribute, probe.answer));
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

// The object keeps no state of its own: each test function builds its link and values afresh for
// every row, so rows can be added or run singly. Qt Test pairs a function with the one of the same
// name ending in _data, which must add its columns in the types the test fetches.
class TestPumpValues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test function, so the types are registered
    // before any value or link exists.
    void initTestCase() { communication::registerMetaTypes(); }
    void getRule_data();
    void getRule();
    void setOutcome_data();
    void setOutcome();
    void cannotSend_data();
    void cannotSend();
    void updates_data();
    void updates();
    void subscriptions();
    void faultList_data();
    void faultList();
    void faultSimulation_data();
    void faultSimulation();
    void container();
    void simulatedPumpSettings_data();
    void simulatedPumpSettings();
    void overSimulatedPump();
};

void TestPumpValues::getRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    for (const QString& key : kReadable) {
        // Opens a row and fills its key column, so the lines below supply only steps and events.
        // The return type has to be written out: a deduced one would drop the reference, and the
        // row data could not be returned by value.
        const auto row = [&key](const char* what) -> QTestData& { return QTest::addRow("%s: %s", qPrintable(key), what) << key; };
        // Placeholders, filled in by the test: "get" the request, "response" the answer's signal.
        row("answered") << QStringList{"get", "answer"} << QStringList{"get", "response"};
        // Each time-out sends the same Get again, so one call and two time-outs make three sends.
        // The answer after the third still counts.
        row("resent until answered") << QStringList{"get", "get timeout", "get timeout", "answer"}
                                     << QStringList{"get", "get", "get", "response"};
        // The third time-out sends nothing more and reports getValueAborted instead.
        row("never answered: three sends, then given up")
            << QStringList{"get", "get timeout", "get timeout", "get timeout"}
            << QStringList{"get", "get", "get", "getValueAborted"};
        // The second Get must start counting from zero. If the two earlier time-outs still
        // counted, its first time-out would already give getValueAborted instead of another send.
        row("an answer ends the count")
            << QStringList{"get", "get timeout", "get timeout", "answer", "get", "get timeout", "get timeout"}
            << QStringList{"get", "get", "get", "response", "get", "get", "get"};
        // A refused Get emits nothing, not even getValueAborted. It does reset the count: two
        // sends before the refusal and three after it make the five expected, whereas a count
        // carried over would end in an abort at the last time-out.
        row("a refusal ends the count")
            << QStringList{"get", "get timeout", "get nak", "get", "get timeout", "get timeout"}
            << QStringList{"get", "get", "get", "get", "get"};
        // Values on one object share its handler and have to pick out their own attribute. Three
        // time-outs for attribute 9 would exhaust the Get if they were counted, so the single send
        // shows they are ignored.
        row("another attribute's time-outs are not this value's")
            << QStringList{"get", "get timeout 9", "get timeout 9", "get timeout 9"} << QStringList{"get"};
    }
}

void TestPumpValues::getRule()
{
    QFETCH(QString, key);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    // The link is declared before the values and is therefore destroyed after them, so the
    // engine's list is still there while the values are torn down.
    FakeLink link;
    PumpValues values(&link);
    const Probe probe = Wire(key, values, link);
    // The anchors matter: without them the "get" in "getValueAborted" would be replaced as well.
    // The expected request can only be built here, since it needs the object from the Probe.
    events.replaceInStrings(QRegularExpression("^get$"), Send(probe, bp::Get));
    events.replaceInStrings(QRegularExpression("^response$"), probe.response);

    Run(probe, link, steps);
    QCOMPARE(link.engine.take(), events);
}

void TestPumpValues::setOutcome_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    // These rows hold for each value that resends its Sets. An acknowledgement or a refusal is
    // followed by a Get, so what is shown in the end is what the pump really holds.
    for (const QString& key : kWritable) {
        const auto row = [&key](const char* what) -> QTestData& { return QTest::addRow("%s: %s", qPrintable(key), what) << key; };
        // Placeholders: "set" the Set request, "get" the read-back, "response" its answer.
        row("accepted, then read back") << QStringList{"set", "ack", "answer"}
                                        << QStringList{"set", "setSuccess", "get", "response"};
        row("refused: a failure, and still read back")
            << QStringList{"set", "nak", "answer"} << QStringList{"set", "setValueAborted", "get", "response"};
        // The placeholder expands to the same payload each time, so this also checks that a resend
        // carries the value first asked for. The late acknowledgement then counts as an ordinary
        // success and starts the read-back.
        row("the stored value resent") << QStringList{"set", "timeout", "timeout", "ack"}
                                       << QStringList{"set", "set", "set", "setSuccess", "get"};
        row("never answered: three sends, no read-back")
            << QStringList{"set", "timeout", "timeout", "timeout"}
            << QStringList{"set", "set", "set", "setValueAborted"};
        // Attribute 9 takes all three kinds of answer here. A value that did not check the
        // attribute would report an outcome or send again, and the list would hold more than the
        // one Set.
        row("another attribute's answers are not this value's")
            << QStringList{"set", "ack 9", "nak 9", "timeout 9"} << QStringList{"set"};
    }

    const QString key = QStringLiteral("ApplicationSpeedOverrideActive");
    QTest::newRow("override: accepted, then read back")
        << key << QStringList{"set", "ack", "answer"} << QStringList{"set", "setSuccess", "get", "response"};
    QTest::newRow("override: refused: a failure, and still read back")
        << key << QStringList{"set", "nak"} << QStringList{"set", "setValueAborted", "get"};
    // Time-outs leave no trace at all for this value: no second send, and no setValueAborted
    // either. A caller that waits for an outcome signal gets none in this case.
    QTest::newRow("override: never answered, never resent")
        << key << QStringList{"set", "timeout", "timeout", "timeout"} << QStringList{"set"};
}

void TestPumpValues::setOutcome()
{
    QFETCH(QString, key);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    FakeLink link;
    PumpValues values(&link);
    const Probe probe = Wire(key, values, link);
    // Anchored so that "setSuccess" and "setValueAborted" stay as they are. The texts put in start
    // with "send" or with a full signal name, so the later replacements do not touch them.
    events.replaceInStrings(QRegularExpression("^set$"), Send(probe, bp::Set, probe.setPayload));
    events.replaceInStrings(QRegularExpression("^get$"), Send(probe, bp::Get));
    events.replaceInStrings(QRegularExpression("^response$"), probe.response);

    Run(probe, link, steps);
    QCOMPARE(link.engine.take(), events);
}

void TestPumpValues::cannotSend_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("slot"); // get, set or retry
    // A value that resends each Set by its request ends it when the resend cannot go out.
    QTest::addColumn<bool>("resendEnds");

    // A get row exists for every readable value and a set row for all but the read-only one. A
    // resend row needs a value that resends, which leaves out the override.
    for (const QString& key : kReadable) {
        QTest::addRow("%s: get", qPrintable(key)) << key << QStringList{"down", "get"} << "get" << false;
        if (key == QLatin1String("MaxApplicationSpeed"))
            continue;
        QTest::addRow("%s: set", qPrintable(key)) << key << QStringList{"down", "set"} << "set" << false;
        // The Set goes out while the engine still accepts, and only then does "down" take effect,
        // so the request that fails is the resend after the time-out. For ControlInput and
        // PrimeSpeed that ends the Set; the two application speed values only log it.
        if (key != QLatin1String("ApplicationSpeedOverrideActive"))
            QTest::addRow("%s: resend", qPrintable(key))
                << key << QStringList{"set", "down", "timeout"} << "retry"
                << (key == QLatin1String("ControlInput") || key == QLatin1String("PrimeSpeed"));
    }
}

// One line names the slot; nothing follows, since no time-out will come, except the end of a
// Set whose resend could not go out, where the value says so.
void TestPumpValues::cannotSend()
{
    QFETCH(QString, key);
    QFETCH(QStringList, steps);
    QFETCH(QString, slot);
    QFETCH(bool, resendEnds);

    FakeLink link;
    PumpValues values(&link);
    const Probe probe = Wire(key, values, link);
    // Set up after the values are built and wired, so only lines logged by the steps are compared.
    LogCapture log;
    Run(probe, link, steps);

    // A resend row always logs two lines, the retry and then its failure. Either the value ends
    // the Set there, or the resending slot reports that it cannot send. The get and set rows log
    // just the slot's own line.
    QStringList expected;
    if (slot == QLatin1String("retry"))
        expected << "INFO " + key + " onSetValueTimeout, no response, retrying"
                 << "INFO " + (resendEnds ? key + " onSetValueTimeout, can't resend, aborting Set" : probe.retryCantSend);
    else
        expected << "INFO " + (slot == QLatin1String("get") ? probe.getCantSend : probe.setCantSend);
    QCOMPARE(log.take(), expected);
    // The filter drops request texts, because a resend row has already sent its first Set. What
    // remains are the outcome signals: a single setValueAborted where the failed resend ends the
    // Set, and none elsewhere.
    QCOMPARE(link.engine.take().filter(QRegularExpression("Aborted|setSuccess")),
             resendEnds ? QStringList{"setValueAborted"} : QStringList());
}

void TestPumpValues::updates_data()
{
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QStringList>("log");

    // The bytes are given as hex in the order they arrive, lowest first. The log column defaults
    // to empty, so a row that names no line also demands that nothing is logged.
    const auto row = [](const char* name, int instance, int attribute, const char* hex, const char* emitted,
                        QStringList log = {}) {
        QTest::newRow(name) << instance << attribute << QByteArray::fromHex(hex) << QString::fromLatin1(emitted) << log;
    };
    row("cover open", 1, 7, "01", "coverStatusChanged true");
    row("direction byte passed on", 1, 8, "02", "directionChanged 2");
    row("power", 1, 9, "0000c03f", "powerUsageChanged 1.5");
    row("enable state", 1, 10, "00", "enableStateChanged false");
    row("prime input", 2, 1, "01", "primeInputStateChanged true");
    // The bytes 18 fc ff ff form 0xFFFFFC18, which has to come out as -1000 and not as 4294966296.
    row("application speed word read as signed", 1, 3, "18fcffff", "getApplicationSpeedResponse -1000");
    row("override", 1, 5, "01", "getApplicationOverrideActiveResponse true");
    row("prime speed, logged", 2, 3, "e8030000", "getPrimeSpeedResponse 1000", {"INFO onGetPrimeSpeedResponse 1000"});
    row("maximum speed", 1, 6, "a00f0000", "getMaxApplicationSpeedResponse 4000",
        {"INFO onUpdateMaxApplicationSpeedResponse 4000"});
    // The word is unsigned but the signal carries an int32, so ffffffff is clamped to 2147483647
    // rather than wrapping to -1. The log still shows the number as received, 4294967295.
    row("maximum speed beyond int32 is held at its maximum", 1, 6, "ffffffff",
        "getMaxApplicationSpeedResponse 2147483647", {"INFO onUpdateMaxApplicationSpeedResponse 4294967295"});
    // The bytes form the word 0x12, with bits 1 and 4 set. Bit n stands for fault n - 1, hence
    // faults 0 and 3.
    row("fault word", 1, 1, "12000000", "faultsChanged 0 3");
}

// Each update reaches exactly one value, as its signal; the pump gets its acknowledgement after.
void TestPumpValues::updates()
{
    QFETCH(int, instance);
    QFETCH(int, attribute);
    QFETCH(QByteArray, update);
    QFETCH(QString, emitted);
    QFETCH(QStringList, log);

    FakeLink link;
    PumpValues values(&link);
    QStringList& events = link.engine.events;
    Note(events, values.pumpCoverStatus(), &communication::PumpCoverStatus::coverStatusChanged, "coverStatusChanged");
    Note(events, values.pumpDirection(), &communication::PumpDirection::directionChanged, "directionChanged");
    Note(events, values.pumpPowerUsage(), &communication::PumpPowerUsage::powerUsageChanged, "powerUsageChanged");
    Note(events, values.pumpEnableState(), &communication::PumpEnableState::enableStateChanged, "enableStateChanged");
    Note(events, values.pumpPrimeInputState(), &communication::PumpPrimeInputState::primeInputStateChanged,
         "primeInputStateChanged");
    Note(events, values.pumpFaults(), &PumpFaults::faultsChanged, "faultsChanged");
    // Only the connections are wanted here, so the returned Probes are dropped. With every value
    // listening, an update that reached a second value, or set off an outcome signal, would appear
    // as an extra event.
    for (const QString& key : kReadable)
        Wire(key, values, link);
    LogCapture capture;

    // The two objects have different types. Casting one to their common base lets the other
    // convert to it too, so the reference binds to the link's own object.
    bp::ProtocolMessageHandler& object =
        instance == 1 ? *static_cast<bp::ProtocolMessageHandler*>(link.objects.pumpObject()) : *link.objects.primeObject();
    QVERIFY(Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, std::uint8_t(attribute), update)));
    // The exact list proves three things at once: one signal only, the acknowledgement under the
    // same instance and attribute, and the signal before the acknowledgement.
    QCOMPARE(link.engine.take(),
             (QStringList{emitted, QStringLiteral("send 2/%1 att=%2 op=8 []").arg(instance).arg(attribute)}));
    QCOMPARE(capture.take(), log);
}

// Each subscribed value asks its own object with its own period; the speed enable has
// none, and the pump object takes no subscription of the control input.
void TestPumpValues::subscriptions()
{
    FakeLink link;
    PumpValues values(&link);
    LogCapture log;
    // The order matters, because the expected requests below follow it. Twelve values give ten
    // requests: the speed enable sends none, and the control input only leaves a log line.
    PumpValueBase* const subscribed[] = {
        values.pumpApplicationOverrideActive(), values.pumpApplicationSpeed(), values.pumpApplicationSpeedEnable(),
        values.pumpControlInput(), values.pumpCoverStatus(), values.pumpDirection(), values.pumpFaults(),
        values.pumpMaxApplicationSpeed(), values.pumpPowerUsage(), values.pumpPrimeInputState(),
        values.pumpPrimeSpeed(), values.pumpEnableState()};
    for (PumpValueBase* value : subscribed)
        value->subscribe();
    // The first two payload bytes are the period in milliseconds, lowest byte first: 64 00 is 100
    // and e8 03 is 1000. The override and the prime input state use the short period.
    QCOMPARE(link.engine.take(), (QStringList{
                                     "send 2/1 att=5 op=6 [64 00 01]",
                                     "send 2/1 att=3 op=6 [e8 03 01]",
                                     "send 2/1 att=7 op=6 [e8 03 01]",
                                     "send 2/1 att=8 op=6 [e8 03 01]",
                                     "send 2/1 att=1 op=6 [e8 03 01]",
                                     "send 2/1 att=6 op=6 [e8 03 01]",
                                     "send 2/1 att=9 op=6 [e8 03 01]",
                                     "send 2/2 att=1 op=6 [64 00 01]",
                                     "send 2/2 att=3 op=6 [e8 03 01]",
                                     "send 2/1 att=10 op=6 [e8 03 01]",
                                 }));
    QCOMPARE(log.take(), QStringList{"INFO ControlInput subscribe, can't send Subscribe"});

    // A prime-speed Subscribe without an answer goes out three times in all.
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(*link.objects.primeObject(), bp::Sub, 3));
    // Three time-outs bring only two sends, since the first Subscribe was already taken out of the
    // list above; the third time-out gives up and merely logs it.
    QCOMPARE(link.engine.take(), QStringList(2, "send 2/2 att=3 op=6 [e8 03 01]"));
    QCOMPARE(log.take(), (QStringList{"INFO PrimeSpeed onSubscribeTimeout, no response, retrying",
                                      "INFO PrimeSpeed onSubscribeTimeout, no response, retrying",
                                      "INFO PrimeSpeed onSubscribeTimeout, no response, aborting subscribe"}));
}

void TestPumpValues::faultList_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<QString>("active");

    QTest::newRow("nothing") << quint32(0) << "none";
    QTest::newRow("bit 0 names no fault") << quint32(0x1) << "none";
    QTest::newRow("bits 1 to 7: all seven") << quint32(0xFE) << "0 1 2 3 4 5 6";
    // Bit 0 is set here along with all the bits from 8 up, and bits 1 to 7 are clear, so one word
    // covers everything outside the fault range.
    QTest::newRow("bit 8 and up name no fault") << quint32(0xFFFFFF01) << "none";
    // The index is the bit number less one: 0x4 is bit 2, so fault 1.
    QTest::newRow("bit 2 is fault 1") << quint32(0x4) << "1";
    QTest::newRow("every bit") << quint32(0xFFFFFFFF) << "0 1 2 3 4 5 6";
}

// Always seven entries in index order, whatever the word.
void TestPumpValues::faultList()
{
    QFETCH(quint32, word);
    QFETCH(QString, active);

    const QList<PumpFaults::FaultStatus> list = PumpFaults::faultList(word);
    QCOMPARE(list.size(), 7);
    // The index is checked for inactive entries too, so callers may use a fault's index as its
    // position in the list.
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).faultIndex, std::uint64_t(i));
    QCOMPARE(Text(list), active);
}

void TestPumpValues::faultSimulation_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");

    // Simulating a fault is a Set of the fault attribute with the kind as its one byte.
    // Acknowledging the faults goes to attribute 0 with another operation, so the two answers
    // cannot be confused.
    const QString set = QStringLiteral("send 2/1 att=1 op=2 [03]");
    const QString ack = QStringLiteral("send 2/1 att=0 op=9 []");
    const QString retrying = QStringLiteral("INFO Faults onSetValueTimeout, no response, retrying");
    QTest::newRow("accepted: setSuccess, then the echoed kind")
        << QStringList{"set 3", "ack 03"} << QStringList{set, "setSuccess", "setFaultAck 3"} << QStringList{};
    // Unlike the other values, a refused fault Set is not followed by a Get.
    QTest::newRow("refused: a failure, no acknowledgement")
        << QStringList{"set 3", "nak"} << QStringList{set, "setValueAborted"}
        << QStringList{"INFO Faults onNakSetValue, refused, aborting Set"};
    QTest::newRow("timed out: the same fault resent, not an acknowledgement")
        << QStringList{"set 3", "timeout", "timeout", "ack 03"}
        << QStringList{set, set, set, "setSuccess", "setFaultAck 3"} << QStringList{retrying, retrying};
    QTest::newRow("never answered: three sends, then given up")
        << QStringList{"set 3", "timeout", "timeout", "timeout"} << QStringList{set, set, set, "setValueAborted"}
        << QStringList{retrying, retrying, "INFO Faults onSetValueTimeout, no response, aborting Set"};
    // Only one kind is remembered for a resend. After kinds 3 and 7 the time-out repeats 07, and
    // kind 3 is not sent again.
    QTest::newRow("the last kind asked for is resent")
        << QStringList{"set 3", "set 7", "timeout"}
        << QStringList{set, "send 2/1 att=1 op=2 [07]", "send 2/1 att=1 op=2 [07]"} << QStringList{retrying};
    // Kinds 0 and 8 lie just outside the range 1 to 7. They are turned down before any request is
    // made, so the event list stays empty.
    QTest::newRow("a kind that names no fault is not sent")
        << QStringList{"set 8", "set 0"} << QStringList{}
        << QStringList{"ERROR set: Could not send request", "ERROR set: Could not send request"};
    // The echoed kind 9 is out of range, so the whole answer is dropped: setSuccess is missing as
    // well, not just setFaultAck.
    QTest::newRow("an echo that names no fault is dropped")
        << QStringList{"set 3", "ack 09"} << QStringList{set}
        << QStringList{"WARN Protocol message data read failure"};
    QTest::newRow("acknowledging the faults: the word tells the rest")
        << QStringList{"acknowledge", "ack faults", "timeout faults"} << QStringList{ack} << QStringList{};
    QTest::newRow("an acknowledgement that cannot be sent")
        << QStringList{"down", "acknowledge"} << QStringList{} << QStringList{"ERROR ackFaults: Could not send request"};
    // A repeated word is not filtered out. 0x4 arrives twice, and both times fault 1 is signalled
    // and the update acknowledged.
    QTest::newRow("the same word twice: two lists")
        << QStringList{"word 04000000", "word 04000000"} << QStringList{"faultsChanged 1", "send 2/1 att=1 op=8 []",
                                                                          "faultsChanged 1", "send 2/1 att=1 op=8 []"}
        << QStringList{};
}

// Steps: "set K" asks for fault kind K, "acknowledge" acknowledges the faults, "down"
// makes the engine refuse, "ack HEX", "nak" and "timeout" answer the fault Set ("ack
// faults" and "timeout faults" the acknowledgement), "word HEX" is a fault-word update.
void TestPumpValues::faultSimulation()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);

    FakeLink link;
    PumpValues values(&link);
    PumpFaults* faults = values.pumpFaults();
    auto& object = *link.objects.pumpObject();
    NoteOutcomes(link.engine.events, faults);
    Note(link.engine.events, faults, &PumpFaults::setFaultAck, "setFaultAck");
    Note(link.engine.events, faults, &PumpFaults::faultsChanged, "faultsChanged");
    LogCapture capture;

    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // The order of the branches counts: "ack faults" is matched as a whole before the general
        // "ack", which would otherwise take "faults" for hex. The last branch treats any remaining
        // step as a fault word, so such a step needs a second part.
        if (w[0] == QLatin1String("set"))
            faults->set(PumpFaultType(w[1].toInt()));
        else if (step == QLatin1String("acknowledge"))
            faults->ackFaults();
        else if (step == QLatin1String("down"))
            link.engine.accept = false;
        else if (step == QLatin1String("ack faults"))
            Ack(object, bp::Ack, 0);
        else if (step == QLatin1String("timeout faults"))
            QVERIFY(TimeOut(object, bp::Ack, 0));
        else if (w[0] == QLatin1String("ack"))
            Ack(object, bp::Set, 1, QByteArray::fromHex(w[1].toLatin1()));
        else if (step == QLatin1String("nak"))
            QVERIFY(Refuse(object, bp::Set, 1, msg::InvalidMessageData));
        else if (step == QLatin1String("timeout"))
            QVERIFY(TimeOut(object, bp::Set, 1));
        else
            QVERIFY(Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, 1,
                                          QByteArray::fromHex(w[1].toLatin1()))));
    }
    QCOMPARE(link.engine.take(), events);
    QCOMPARE(capture.take(), log);
}

// The values settle in the link's thread, and every accessor gives its one member.
void TestPumpValues::container()
{
    FakeLink link;
    QThread elsewhere;
    // The link has to move before the values are built, since they take their thread from it. The
    // other thread is never started; only the objects' thread affinity is compared.
    link.moveToThread(&elsewhere);
    PumpValues values(&link);
    for (QObject* value : std::initializer_list<QObject*>{values.pumpFaults(), values.pumpPrimeSpeed(),
                                                          values.pumpEnableState(), values.pumpControlInput()})
        QCOMPARE(value->thread(), &elsewhere);
    QCOMPARE(values.pumpFaults(), values.pumpFaults());
    // The name differs from the accessor's, and it is the name that appears in log lines and
    // serves as the key in the tables.
    QCOMPARE(values.pumpApplicationOverrideActive()->name(), QStringLiteral("ApplicationSpeedOverrideActive"));
}

void TestPumpValues::simulatedPumpSettings_data()
{
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");

    const auto row = [](const char* name, int instance, int attribute, const char* hex, bool accepted) {
        QTest::newRow(name) << instance << attribute << QByteArray::fromHex(hex) << accepted;
    };
    row("control input 6", 1, 2, "06", true);
    row("control input 7", 1, 2, "07", false);
    row("control input of two bytes", 1, 2, "0100", false);
    // The limit is 4000 in both directions, and the rows test each side of it: a0 0f 00 00 is 4000
    // and 60 f0 ff ff is -4000, while a1 0f 00 00 is 4001 and 5f f0 ff ff is -4001.
    row("application speed at the maximum", 1, 3, "a00f0000", true);
    row("application speed at minus the maximum", 1, 3, "60f0ffff", true);
    row("application speed beyond the maximum", 1, 3, "a10f0000", false);
    row("application speed beyond minus the maximum", 1, 3, "5ff0ffff", false);
    // The value would be zero and well within range, so only the length can be the reason to
    // refuse it.
    row("application speed of 3 bytes", 1, 3, "000000", false);
    row("speed enable 1", 1, 4, "01", true);
    row("speed enable 2", 1, 4, "02", false);
    row("override 2", 1, 5, "02", false);
    row("prime speed at the maximum", 2, 3, "a00f0000", true);
    row("prime speed beyond the maximum", 2, 3, "a10f0000", false);
}

// What the simulated pump takes in a Set; anything else it refuses with InvalidMessageData.
void TestPumpValues::simulatedPumpSettings()
{
    QFETCH(int, instance);
    QFETCH(int, attribute);
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);

    // No link or port is opened: the store entry is asked directly whether it would take the
    // payload. The profile is set first, before the entry is looked up.
    sim::PumpDevice device;
    device.setProfile(sim::PumpProfile::analoguePump());
    const sim::Address address{bp::ProtocolObjectId::Pump, quint8(instance), quint8(attribute)};
    const sim::ValueStore::Entry* entry = device.store().entry(address);
    QVERIFY(entry != nullptr);
    QVERIFY(!entry->isReadOnly());
    // The checks before this one rule out a missing or read-only entry, so a false result here
    // comes from the payload alone.
    QCOMPARE(entry->accepts(payload), accepted);
}

// The values against the simulated pump over a real link: subscribed reports arrive,
// Sets are read back, refusals are failures, and a simulated fault comes and goes.
void TestPumpValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    // The pump answers from a thread of its own, so it can reply while this thread is in the test.
    // Results arrive asynchronously, which is why the checks below use the QTRY macros: they keep
    // the event loop running until the condition holds or time runs out.
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    PumpValues values(&link);
    QStringList events;
    NoteOutcomes(events, values.pumpApplicationSpeed());
    Note(events, values.pumpApplicationSpeed(), &communication::PumpApplicationSpeed::getApplicationSpeedResponse,
         "speed");
    NoteOutcomes(events, values.pumpPrimeSpeed());
    Note(events, values.pumpPrimeSpeed(), &communication::PumpPrimeSpeed::getPrimeSpeedResponse, "prime");
    Note(events, values.pumpControlInput(), &communication::PumpControlInput::getControlInputResponse, "input");
    NoteOutcomes(events, values.pumpFaults());
    Note(events, values.pumpFaults(), &PumpFaults::setFaultAck, "setFaultAck");
    Note(events, values.pumpFaults(), &PumpFaults::faultsChanged, "faults");
    // Kept apart from the other events because this value reports periodically. Its repeated
    // entries would spoil the exact comparisons of the shared list.
    QStringList primeInput;
    connect(values.pumpPrimeInputState(), &communication::PumpPrimeInputState::primeInputStateChanged, this,
            [&primeInput](bool state) { primeInput << Text(state); });

    // Reported every 100 ms; a change in the pump shows in the next report.
    values.pumpPrimeInputState()->subscribe();
    QTRY_VERIFY(!primeInput.isEmpty());
    QCOMPARE(primeInput.last(), QStringLiteral("false"));
    // Writes straight into the simulated pump's store, as if the input had changed at the device,
    // so the new state can reach the value only through a report.
    pump.device().store().set(PumpSim::prime(PumpSim::kPrimeInputState), sim::bytes::u8(1));
    QTRY_COMPARE(primeInput.last(), QStringLiteral("true"));

    // The list is compared as a whole and cleared after each step, so a leftover or extra event
    // makes the next comparison fail. Each step waits for the read-back, so that no answer is
    // still on its way when the next begins.
    values.pumpApplicationSpeed()->setApplicationSpeed(-1500);
    QTRY_COMPARE(events, (QStringList{"setSuccess", "speed -1500"}));
    events.clear();
    values.pumpApplicationSpeed()->setApplicationSpeed(std::int32_t(PumpSim::kMaxApplicationSpeedDrpm) + 1); // beyond the maximum
    // The refused speed was one above the maximum, and the read-back shows that the pump kept the
    // -1500 from the step before.
    QTRY_COMPARE(events, (QStringList{"setValueAborted", "speed -1500"}));
    events.clear();
    values.pumpPrimeSpeed()->setPrimeSpeed(100000);
    // This test has not set a prime speed before, so the 2000 read back is what the pump held from
    // the start.
    QTRY_COMPARE(events, (QStringList{"setValueAborted", "prime 2000"}));
    events.clear();
    values.pumpControlInput()->setControlInput(ControlInput::Current);
    // No setSuccess is expected, only because this value's outcome signals were not connected
    // above.
    QTRY_COMPARE(events, (QStringList{"input Current"}));
    events.clear();

    // The fault word is reported on change: the simulated fault, then its acknowledgement.
    values.pumpFaults()->subscribe();
    // The change must come after the subscription is in place, since the pump reports the word
    // when it changes. Waiting on the device's own view makes sure of that; subscribe itself
    // returns before the pump has taken the request.
    QTRY_VERIFY(pump.device().isSubscribed(PumpSim::pump(PumpSim::kFaults)));
    values.pumpFaults()->set(PumpFaultType::Overcurrent);
    // The acknowledgement echoes the kind, 3, while the report lists the fault's index, 2, because
    // indexes start at 0 and kinds at 1.
    QTRY_COMPARE(events, (QStringList{"setSuccess", "setFaultAck 3", "faults 2"}));
    events.clear();
    values.pumpFaults()->ackFaults();
    // Acknowledging has no outcome signal of its own. Its effect shows only in the next fault
    // word, which no longer has an active fault.
    QTRY_COMPARE(events, (QStringList{"faults none"}));
    link.close();
}

// A QCoreApplication without a GUI is enough, as the tests need only an event loop. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPumpValues)
#include "tst_pumpvalues.moc"
