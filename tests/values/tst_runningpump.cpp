/*
 * Runs the application's pump values against a simulated pump through the real link code. Each
 * test builds a Run, which holds the pump and the link, and then a PumpValues on that link.
 * Requests are sent by calling a value. Outcomes come back later as signals, so the tests wait in
 * QTRY macros, which keep the event loop running. What really went out is read from the pump's own
 * record of received requests. The tests cover the subscriptions, the speed ramps and the
 * resending of unanswered requests.
 */
#include <QtTest>

#include <QElapsedTimer>

#include <functional>
#include <map>
#include <vector>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Definitions/ControlInputType.h"
#include "Model/PumpValues/PumpValues.h"
#include "MotorSim.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpProfiles.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"

namespace bp = baltrin::protocol;
using baltrin::pump::ControlInput;
using communication::PumpValueBase;
using communication::PumpValues;
using sim::MotorSim;

// QFETCH and addColumn carry these types in a QVariant, which needs them declared as metatypes.
// The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(sim::PumpProfile)
Q_DECLARE_METATYPE(sim::Misbehaviour)

namespace {

// Every value that the container builds with a subscription and gives an accessor, in
// the container's order.
struct Subscribed {
    // The accessor's exact spelling. Arrivals and the silent lists use the same strings as keys,
    // so they must match to the letter.
    const char* name;
    // Takes the container as an argument because each data row builds a new PumpValues, so no
    // pointer could be stored here.
    std::function<PumpValueBase*(PumpValues&)> value;
};

// #accessor turns the name into the string, so name and call cannot drift apart. The lambda's
// return type converts the concrete pointer to the common base.
#define SUBSCRIBED(accessor) \
    Subscribed { #accessor, [](PumpValues& v) -> PumpValueBase* { return v.accessor(); } }

// The test subscribes in this order and compares the requests with kSubscribesOnTheWire line by
// line, so a value added here needs its line at the matching place there.
const std::vector<Subscribed> kSubscribed = {
    SUBSCRIBED(pumpTargetSpeed),
    SUBSCRIBED(pumpActualSpeed),
    SUBSCRIBED(pumpAnalogFilterDataCurrent),
    SUBSCRIBED(pumpAnalogFilterDataVoltage),
    SUBSCRIBED(pumpApplicationOverrideActive),
    SUBSCRIBED(pumpApplicationSpeed),
    SUBSCRIBED(pumpBusVoltage),
    SUBSCRIBED(pumpControlInput),
    SUBSCRIBED(pumpCoverStatus),
    SUBSCRIBED(pumpCurrentTargetSpeed),
    SUBSCRIBED(pumpDirection),
    SUBSCRIBED(pumpFaults),
    SUBSCRIBED(pumpFrequencyTargetSpeed),
    SUBSCRIBED(pumpInputCurrent),
    SUBSCRIBED(pumpInputFrequency),
    SUBSCRIBED(pumpInputVoltage),
    SUBSCRIBED(pumpMaxApplicationSpeed),
    SUBSCRIBED(pumpPowerUsage),
    SUBSCRIBED(pumpPrimeInputState),
    SUBSCRIBED(pumpPrimeSpeed),
    SUBSCRIBED(pumpTemperature),
    SUBSCRIBED(pumpVoltageTargetSpeed),
    SUBSCRIBED(pumpEnableLineAsserted),
    SUBSCRIBED(pumpEncoderData),
    SUBSCRIBED(pumpNetworkAnybusModule),
    SUBSCRIBED(pumpNetworkAnybusVersion),
    SUBSCRIBED(pumpNetworkMacAddress),
    SUBSCRIBED(pumpNetworkIpConfig),
    SUBSCRIBED(pumpNetworkLinkStatus),
    SUBSCRIBED(motorIsEnergized),
    SUBSCRIBED(pumpEnableState),
};

#undef SUBSCRIBED

// What they ask of the pump, in that order: object/instance, attribute, period (ms, u16)
// and on-change flag. The control input and the encoder record never leave their objects.
const QStringList kSubscribesOnTheWire{
    "3/1 att=2 [64 00 00]",  "3/1 att=3 [64 00 00]",  "4/4 att=5 [1e 00 00]",  "4/4 att=6 [1e 00 00]",
    "2/1 att=5 [64 00 01]",  "2/1 att=3 [e8 03 01]",  "4/1 att=3 [e8 03 01]",  "2/1 att=7 [e8 03 01]",
    "5/1 att=3 [e8 03 01]",  "2/1 att=8 [e8 03 01]",  "2/1 att=1 [e8 03 01]",  "5/1 att=14 [e8 03 01]",
    "4/1 att=0 [e8 03 01]",  "4/1 att=2 [e8 03 01]",  "4/1 att=1 [e8 03 01]",  "2/1 att=6 [e8 03 01]",
    "2/1 att=9 [e8 03 01]",  "2/2 att=1 [64 00 01]",  "2/2 att=3 [e8 03 01]",  "4/1 att=4 [e8 03 01]",
    "5/1 att=7 [e8 03 01]",  "5/1 att=11 [e8 03 01]", "6/1 att=1 [00 00 00]",  "6/1 att=2 [00 00 00]",
    "6/1 att=3 [00 00 00]",  "6/1 att=4 [e8 03 01]",  "6/1 att=5 [e8 03 01]",  "3/1 att=10 [e8 03 01]",
    "2/1 att=10 [e8 03 01]",
};

// Which values have emitted one of their own signals (not the base's outcome signals).
class Arrivals : public QObject {
    Q_OBJECT

public:
    // Finds the value's signals through its meta-object, so the concrete class need not be known.
    // The test watches each value before it subscribes, so that no report can come ahead of its
    // connection.
    void watch(PumpValueBase* value, const QString& name)
    {
        // Looked up by text: if arrived() were renamed without this string, the code would still
        // compile, but the lookup would give an invalid method and the connections would fail.
        const QMetaMethod arrivedSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("arrived()"));
        const QMetaObject* meta = value->metaObject();
        // Method indexes count the base classes first. Starting at the base's methodCount()
        // therefore skips the signals of QObject and PumpValueBase, the outcome signals among
        // them.
        for (int i = PumpValueBase::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            // Slots and invokable methods share the index range with signals. arrived() takes no
            // arguments, so it can be connected to a signal with any parameters.
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(value, meta->method(i), this, arrivedSlot);
        }
        mNames[value] = name;
    }
    // A QSet has no fixed order, so the names are sorted; the expected list is sorted the same way
    // before the two are compared.
    QStringList names() const
    {
        QStringList sorted(mArrived.cbegin(), mArrived.cend());
        sorted.sort();
        return sorted;
    }

public slots:
    // sender() tells which value emitted, and is only valid while a signal is calling this slot.
    // Repeated reports change nothing, as the names go into a set.
    void arrived() { mArrived.insert(mNames.value(sender())); }

private:
    // The pointers serve as keys only; the values belong to the container.
    QHash<QObject*, QString> mNames;
    QSet<QString> mArrived;
};

// A simulated pump on a pty, answering from its own thread, and the application's link to it in
// this one.
struct Run {
    // The profile is set before the link opens, so the first request already meets the wanted
    // pump. A failure is not thrown but left in opened, which a test has to check before it goes
    // on.
    explicit Run(const sim::PumpProfile& profile)
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        pump.device().setProfile(profile);
        // If the pump's port did not open, the short circuit skips the link and opened stays
        // false.
        opened = opened && link.open(pump.portName());
    }
    // Closes the link while the pump and the logs still exist; the members are destroyed only
    // after this body.
    ~Run() { link.close(); }

    // The order of these members matters: countingLog is given requestLog, link is given
    // countingLog, and counted is given both pump and countingLog. Destruction runs backwards, so
    // each goes before what it was given.
    sim::SimulatedPump pump;
    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog{requestLog};
    communication::ProtocolComms link{&countingLog};
    simlink::CountRequests counted{pump, countingLog};
    bool opened = false;
};

// The time is when the report reached this thread, counted from the start of the current ramp.
struct Sample {
    qint64 ms;
    qint32 drpm;
};

// Equal neighbours pass in both directions, and so does a list with fewer than two samples. The
// callers wait for samples first.
bool Monotonic(const QList<Sample>& samples, bool rising)
{
    for (int i = 1; i < samples.size(); ++i) {
        if (rising ? samples[i].drpm < samples[i - 1].drpm : samples[i].drpm > samples[i - 1].drpm)
            return false;
    }
    return true;
}

// Both bounds are excluded: for 0, 400 and 1000 between 0 and 1000 the result is 1, so resting at
// either end does not count as ramping.
int Between(const QList<Sample>& samples, qint32 low, qint32 high)
{
    return int(std::count_if(samples.cbegin(), samples.cend(),
                             [=](const Sample& s) { return s.drpm > low && s.drpm < high; }));
}

// Looks for the exact speed. The -1 for a speed never reached also fails the callers' lower time
// bounds.
qint64 FirstAt(const QList<Sample>& samples, qint32 drpm)
{
    for (const Sample& s : samples) {
        if (s.drpm == drpm)
            return s.ms;
    }
    return -1;
}

// Text for failure messages: samples of 0 at 3 ms and 50 at 104 ms give "3ms:0 104ms:50".
QString Describe(const QList<Sample>& samples)
{
    QStringList out;
    for (const Sample& s : samples)
        out << QStringLiteral("%1ms:%2").arg(s.ms).arg(s.drpm);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestRunningPump : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void everySubscribedValueArrives_data();
    void everySubscribedValueArrives();
    void runsLikeAPump();
    void unansweredRequestSentThreeTimes_data();
    void unansweredRequestSentThreeTimes();
};

void TestRunningPump::everySubscribedValueArrives_data()
{
    QTest::addColumn<sim::PumpProfile>("profile");
    // Accessor names as spelled in kSubscribed; a name that matches none of them would be ignored
    // and its value would still be expected.
    QTest::addColumn<QStringList>("silent");

    // Nothing subscribes the control input (its object takes no subscription of it) nor
    // the encoder record (the motor object neither); the network module's identity is
    // built with neither a period nor on-change, which the pump refuses.
    const QStringList neverReported{"pumpControlInput", "pumpEncoderData", "pumpNetworkAnybusModule",
                                    "pumpNetworkAnybusVersion", "pumpNetworkMacAddress"};
    QTest::newRow("analogue pump: no network module")
        << sim::PumpProfile::analoguePump()
        << neverReported + QStringList{"pumpNetworkIpConfig", "pumpNetworkLinkStatus"};
    QTest::newRow("network pump") << sim::PumpProfile::networkPump() << neverReported;
}

// Subscribed in the container's order, every value the pump reports arrives, each with
// its own period or on its change.
void TestRunningPump::everySubscribedValueArrives()
{
    QFETCH(sim::PumpProfile, profile);
    QFETCH(QStringList, silent);

    Run run(profile);
    QVERIFY(run.opened);
    // Declared after run, so it is destroyed while the link it works on still exists.
    PumpValues values(&run.link);
    Arrivals arrivals;
    QStringList expected;
    for (const Subscribed& entry : kSubscribed) {
        arrivals.watch(entry.value(values), QLatin1String(entry.name));
        if (!silent.contains(QLatin1String(entry.name)))
            expected << QLatin1String(entry.name);
    }
    expected.sort();
    // As the pump received them, each once.
    const auto subscribes = [&run] {
        QStringList lines;
        for (const sim::Request& r : run.pump.received()) {
            // The payload's period has its low byte first: "e8 03 01" is 0x03e8, 1000 ms, with
            // on-change set, and "64 00 00" is 100 ms without it.
            const QString line = QStringLiteral("%1/%2 att=%3 [%4]")
                                     .arg(r.object)
                                     .arg(r.instance)
                                     .arg(r.attribute)
                                     .arg(QString::fromLatin1(r.payload.toHex(' ')));
            // A subscription sent again gives the same line and is dropped, so the list keeps the
            // order of first receipt.
            if (r.operation == bp::Sub && !lines.contains(line))
                lines << line;
        }
        return lines;
    };
    // The control input and the encoder record are called like the rest but send nothing, so these
    // 31 calls leave 29 lines at the pump.
    for (const Subscribed& entry : kSubscribed)
        entry.value(values)->subscribe();

    // The slowest report comes every second.
    QTRY_COMPARE_WITH_TIMEOUT(arrivals.names(), expected, 5000);
    // By now the last value of the walk has reported, so its subscription must be in the pump's
    // record.
    QCOMPARE(subscribes(), kSubscribesOnTheWire);
    for (const Subscribed& entry : kSubscribed)
        entry.value(values)->unsubscribe();
}

// Driven by the application speed, the motor speeds up at the acceleration and slows
// down at the deceleration; a Set is read back, a refused one is a failure.
void TestRunningPump::runsLikeAPump()
{
    Run run(sim::PumpProfile::analoguePump());
    QVERIFY(run.opened);
    PumpValues values(&run.link);

    // One list for all values, so the order between an outcome and the read-back that follows it
    // is checked too.
    QStringList events;
    const auto outcomes = [&events](PumpValueBase* value) {
        connect(value, &PumpValueBase::setSuccess, value, [&events, value] { events << value->name() + " set"; });
        connect(value, &PumpValueBase::setValueAborted, value,
                [&events, value] { events << value->name() + " refused"; });
    };
    // The inner lambda takes any type, so one helper serves float and integer signals; 50.0F comes
    // out as "acceleration 50".
    const auto note = [&events](const QString& what) {
        return [&events, what](auto value) { events << what + QVariant::fromValue(value).toString(); };
    };
    outcomes(values.pumpAcceleration());
    outcomes(values.pumpDeceleration());
    outcomes(values.pumpApplicationSpeed());
    connect(values.pumpAcceleration(), &communication::PumpAcceleration::getAccelerationResponse, this,
            note("acceleration "));
    connect(values.pumpDeceleration(), &communication::PumpDeceleration::getDecelerationResponse, this,
            note("deceleration "));
    connect(values.pumpApplicationSpeed(), &communication::PumpApplicationSpeed::getApplicationSpeedResponse, this,
            note("speed "));
    // The control input is not passed to outcomes(), so its row expects the read-back alone.
    connect(values.pumpControlInput(), &communication::PumpControlInput::getControlInputResponse, this,
            [&events](ControlInput input) { events << QStringLiteral("input %1").arg(int(input)); });

    // Each Set read back; beyond the motor's limits (10 to 2000 rpm/s) or the pump's
    // maximum speed refused, and the value the pump keeps read back.
    const std::vector<std::pair<std::function<void()>, QStringList>> settings{
        {[&] { values.pumpControlInput()->setControlInput(ControlInput::Application); },
         {QStringLiteral("input %1").arg(int(ControlInput::Application))}},
        {[&] { values.pumpAcceleration()->setAcceleration(50.0F); }, {"Acceleration set", "acceleration 50"}},
        {[&] { values.pumpAcceleration()->setAcceleration(2500.0F); }, {"Acceleration refused", "acceleration 50"}},
        {[&] { values.pumpDeceleration()->setDeceleration(200.0F); }, {"Deceleration set", "deceleration 200"}},
        {[&] { values.pumpDeceleration()->setDeceleration(5.0F); }, {"Deceleration refused", "deceleration 200"}},
        {[&] { values.pumpApplicationSpeed()->setApplicationSpeed(1000); }, {"ApplicationSpeed set", "speed 1000"}},
        {[&] { values.pumpApplicationSpeed()->setApplicationSpeed(4001); }, {"ApplicationSpeed refused", "speed 1000"}},
    };
    // Each setting waits for its full answer before the next is sent. The accepted values stay in
    // the pump: the ramps below depend on 50 up, 200 down and speed 1000, so changing these rows
    // changes the ramp times.
    for (const auto& [send, answer] : settings) {
        events.clear();
        send();
        QTRY_COMPARE(events, answer);
    }

    QElapsedTimer clock;
    QList<Sample> actual;
    QList<qint32> target;
    connect(values.pumpActualSpeed(), &communication::PumpActualSpeed::actualSpeedChanged, this,
            [&](qint32 drpm) { actual << Sample{clock.elapsed(), drpm}; });
    connect(values.pumpTargetSpeed(), &communication::PumpTargetSpeed::targetSpeedChanged, this,
            [&](qint32 drpm) { target << drpm; });
    // Both values report every 100 ms, so the 2 s ramp gives about 20 samples and the 0.4 s ramp
    // about 4.
    values.pumpActualSpeed()->subscribe();
    values.pumpTargetSpeed()->subscribe();
    QTRY_VERIFY(!actual.isEmpty() && !target.isEmpty());
    // The application speed is already 1000, but the motor has to stay at rest until it is
    // enabled.
    QCOMPARE(actual.last().drpm, 0);
    QCOMPARE(target.last(), 0);

    // Enabled: 0 to 1000 drpm at 50 rpm/s takes 2 s (at the deceleration it would take 0.25 s).
    actual.clear();
    // Started before the enable is sent, so the measured times include the request's way to the
    // pump and the wait for the next report. The upper bounds leave room for both.
    clock.start();
    values.pumpApplicationSpeedEnable()->setApplicationSpeedEnable(true);
    QTRY_VERIFY_WITH_TIMEOUT(!actual.isEmpty() && actual.last().drpm == 1000, 8000);
    QCOMPARE(target.last(), 1000);
    QVERIFY2(Monotonic(actual, true), qPrintable(Describe(actual)));
    // Several speeds on the way show a ramp and not a jump; asking for 5 of about 19 allows for
    // late reports.
    QVERIFY2(Between(actual, 0, 1000) >= 5, qPrintable(Describe(actual)));
    QVERIFY2(FirstAt(actual, 1000) >= 1900 && FirstAt(actual, 1000) <= 5000, qPrintable(Describe(actual)));

    // Lowered: 1000 to 200 drpm at 200 rpm/s takes 0.4 s (at the acceleration, 1.6 s).
    actual.clear();
    clock.restart();
    // The pump is still enabled, so the new speed takes effect without another enable.
    values.pumpApplicationSpeed()->setApplicationSpeed(200);
    QTRY_VERIFY_WITH_TIMEOUT(!actual.isEmpty() && actual.last().drpm == 200, 5000);
    QCOMPARE(target.last(), 200);
    QVERIFY2(Monotonic(actual, false), qPrintable(Describe(actual)));
    QVERIFY2(Between(actual, 200, 1000) >= 1, qPrintable(Describe(actual)));
    // The upper bound has to stay below 1600 ms, the time at the acceleration's rate, or the test
    // could no longer tell which of the two rates was used.
    QVERIFY2(FirstAt(actual, 200) >= 350 && FirstAt(actual, 200) <= 1300, qPrintable(Describe(actual)));
    values.pumpActualSpeed()->unsubscribe();
    values.pumpTargetSpeed()->unsubscribe();
}

void TestRunningPump::unansweredRequestSentThreeTimes_data()
{
    QTest::addColumn<sim::Misbehaviour>("misbehaviour");
    QTest::addColumn<int>("operation");

    sim::Misbehaviour silent;
    silent.silent = true;
    sim::Misbehaviour losesReplies;
    // With 1 every reply counts as a k-th one, so none gets through.
    losesReplies.dropEveryKthReply = 1;
    QTest::newRow("get, the pump silent") << silent << int(bp::Get);
    QTest::newRow("get, every reply lost") << losesReplies << int(bp::Get);
    QTest::newRow("set, the pump silent") << silent << int(bp::Set);
    QTest::newRow("set, every reply lost") << losesReplies << int(bp::Set);
}

// A request the pump never answers goes out three times, then is given up once.
void TestRunningPump::unansweredRequestSentThreeTimes()
{
    QFETCH(sim::Misbehaviour, misbehaviour);
    QFETCH(int, operation);

    Run run(sim::PumpProfile::analoguePump());
    QVERIFY(run.opened);
    run.pump.device().setMisbehaviour(misbehaviour);
    PumpValues values(&run.link);
    // Collects the payloads and not just their number, so a resend that carried a different value
    // would show.
    const auto sent = [&run, operation] {
        QList<QByteArray> payloads;
        for (const sim::Request& r : run.pump.received(sim::SimulatedPump::Counting::Sends)) {
            if (r.address() == MotorSim::motor(MotorSim::kAcceleration) && r.operation == operation)
                payloads << r.payload;
        }
        return payloads;
    };
    // Both abort signals are watched in every row, so a failure reported as the wrong kind is
    // noticed.
    QSignalSpy getAborted(values.pumpAcceleration(), &PumpValueBase::getValueAborted);
    QSignalSpy setAborted(values.pumpAcceleration(), &PumpValueBase::setValueAborted);
    QSignalSpy succeeded(values.pumpAcceleration(), &PumpValueBase::setSuccess);
    QSignalSpy answered(values.pumpAcceleration(), &communication::PumpAcceleration::getAccelerationResponse);

    const bool get = operation == bp::Get;
    if (get)
        values.pumpAcceleration()->getAcceleration();
    else
        values.pumpAcceleration()->setAcceleration(300.0F);
    // The conditional picks one of the two spies by reference and is evaluated again at each poll.
    QTRY_COMPARE_WITH_TIMEOUT((get ? getAborted : setAborted).size(), 1, 3000);
    QTest::qWait(200); // no fourth send
    // 300.0F is 0x43960000 as an IEEE float, sent low byte first; a Get has no payload.
    const QByteArray payload = get ? QByteArray() : QByteArray::fromHex("00009643"); // 300.0F
    QCOMPARE(sent(), QList<QByteArray>(3, payload));
    // The wait above saw the right signal once, so a sum of 1 also proves that the other one never
    // came.
    QCOMPARE(getAborted.size() + setAborted.size(), 1);
    QCOMPARE(succeeded.size(), 0);
    QCOMPARE(answered.size(), 0);
}

QTEST_GUILESS_MAIN(TestRunningPump)
#include "tst_runningpump.moc"
