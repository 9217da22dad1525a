/*
 * Runs the ten-test protocol sequence and compares its result lines with the expected Passed or
 * Failed for each label. Two test functions use a simulated pump on a pty, first conforming and
 * then with faults set, so that requests and answers cross a real link. The other two replace
 * engine and link with mute ones, which lets them refuse requests or hand in an answer at a chosen
 * moment. Results arrive through testsComplete, and Verdicts() builds the expected lines from the
 * labels and the list of those that should fail.
 */
#include <QtTest>

#include <QRegularExpression>

#include <memory>

#include "Controller/ProtocolTestController.h"
#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/ProtocolTestObject.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/ProtocolTest/ProtocolTest.h"
#include "Protocol/ProtocolMessage.h"
#include "ProtocolTestSim.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using communication::ProtocolTest;
using Faults = sim::ProtocolTestSim::Faults;

// Lets the test data columns hold these types, which QFETCH reads back out of a QVariant.
Q_DECLARE_METATYPE(sim::PumpProfile)
Q_DECLARE_METATYPE(sim::Misbehaviour)
Q_DECLARE_METATYPE(sim::ProtocolTestSim::Faults)

namespace {

// The labels must match the reported lines to the letter, spelling and trailing space included,
// because the verdict word is appended straight after them.
const QString kPumpRetries = QStringLiteral("Pump retries timed out reqeust: ");
const QString kAppTimesOut = QStringLiteral("App sends request that times out: ");
const QString kPumpOperation = QStringLiteral("Pump sends invalid operation: ");
const QString kAppOperation = QStringLiteral("App sends invalid operation: ");
const QString kPumpAttribute = QStringLiteral("Pumps sends invalid attribute: ");
const QString kAppAttribute = QStringLiteral("App sends invalid attribute: ");
const QString kPumpInstance = QStringLiteral("Pump sends invalid instance: ");
const QString kAppInstance = QStringLiteral("App sends invalid instance: ");
const QString kPumpObject = QStringLiteral("Pump sends invalid object: ");
const QString kAppObject = QStringLiteral("App sends InvalidObject: ");
// The order the tests run in.
const QStringList kLabels{kPumpRetries,  kAppTimesOut,  kPumpOperation, kAppOperation, kPumpAttribute,
                          kAppAttribute, kPumpInstance, kAppInstance,   kPumpObject,   kAppObject};

// Ten tests, two of 400 ms and eight of 100 ms, each followed by a settle at worst.
constexpr int kWholeRunMs = 2 * 400 + 8 * 100 + 10 * ProtocolTest::kSettleMs + 2000;

// Keeps the order of labels and appends the verdict to each: kAppObject with an empty failing list
// gives "App sends InvalidObject: Passed". An entry of failing that is not in labels has no
// effect.
QStringList Verdicts(const QStringList& labels, const QStringList& failing)
{
    QStringList lines;
    for (const QString& label : labels)
        lines << label + (failing.contains(label) ? QStringLiteral("Failed") : QStringLiteral("Passed"));
    return lines;
}

// A simulated pump on a pty, answering from its own thread, and the application's link to it in
// this one.
struct Run {
    // The profile is set before the link opens, so it is in place when the application connects.
    // If the pump fails to open, the link is not tried and opened stays false, which the tests
    // check first.
    explicit Run(const sim::PumpProfile& profile = sim::PumpProfile::analoguePump())
    {
        communication::registerMetaTypes();
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        pump.device().setProfile(profile);
        opened = opened && link.open(pump.portName());
    }
    // Closes the link while the pump and the request log still exist.
    ~Run() { link.close(); }

    communication::objects::ProtocolTestObject* testObject() { return link.protocolObjects()->protocolTestObject(); }

    sim::SimulatedPump pump;
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link{&requestLog};
    bool opened = false;
};

// An engine that takes requests and answers none, or refuses them all.
class MuteEngine : public bp::ProtocolMessagingInterface {
public:
    bool Send(bp::ProtocolMessage&) override
    {
        // A refused message is counted too, so sends is the number of attempts, not of messages
        // taken.
        ++sends;
        return accept;
    }
    std::size_t RegisterMessageHandler(bp::ProtocolMessageHandler*) override { return 1; }

    bool accept = true;
    int sends = 0;
};

// Stands in where just the link's signals are needed. The test object is passed to ProtocolTest
// separately, so protocolObjects() can return nullptr here.
class MuteLink : public communication::ProtocolCommsInterface {
public:
    bool open(const QString&) override { return false; }
    void close() override {}
    void clearPendingRequests() override {}
    communication::objects::ProtocolObjects* protocolObjects() override { return nullptr; }
};

// A request from the pump to the test object, as the engine hands it over.
bp::ProtocolMessage PumpRequest(std::uint8_t attribute)
{
    bp::ProtocolMessage message;
    message.type = msg::Request;
    message.object = bp::ProtocolObjectId::Protocol;
    message.instance = 1;
    message.attribute = attribute;
    // Both operation fields carry the same valid Get, which leaves the attribute as the one part
    // of the request that varies.
    message.operation = bp::Get;
    message.rawOperation = bp::Get;
    return message;
}

} // namespace

class TestProtocolConformance : public QObject {
    Q_OBJECT

private slots:
    // Needed here as well as in Run, because the tests with a MuteEngine build no Run.
    void initTestCase() { communication::registerMetaTypes(); }
    void conformingPumpPassesEveryVerdict_data();
    void conformingPumpPassesEveryVerdict();
    void misbehavingPumpFailsWhatItBreaks_data();
    void misbehavingPumpFailsWhatItBreaks();
    void refusedRequestsFailAtOnce();
    void lateAnswerAfterTheTimerIsNoVerdict();
};

void TestProtocolConformance::conformingPumpPassesEveryVerdict_data()
{
    QTest::addColumn<sim::PumpProfile>("profile");
    // The test objects also fit beside every object a network pump serves.
    QTest::newRow("analogue pump") << sim::PumpProfile::analoguePump();
    QTest::newRow("network pump") << sim::PumpProfile::networkPump();
}

void TestProtocolConformance::conformingPumpPassesEveryVerdict()
{
    QFETCH(sim::PumpProfile, profile);
    Run run(profile);
    QVERIFY(run.opened);

    // Wired the way a screen would drive it: through the controller.
    communication::ProtocolTestController controller;
    // Declared after run and controller, so it is destroyed before the link and the test object it
    // works with.
    ProtocolTest test(&run.link, run.testObject());
    connect(&controller, &communication::ProtocolTestController::start, &test, &ProtocolTest::start);
    connect(&test, &ProtocolTest::testsComplete, &controller, &communication::ProtocolTestController::testComplete);
    int complete = 0;
    // Connected after the controller. Direct slots run in connection order, so the controller has
    // its lines by the time complete goes up.
    connect(&test, &ProtocolTest::testsComplete, this, [&complete] { ++complete; });

    emit controller.start();
    QTRY_COMPARE_WITH_TIMEOUT(complete, 1, kWholeRunMs);
    QCOMPARE(controller.tests(), Verdicts(kLabels, {}));
    // A second completion from the same run would show within this wait.
    QTest::qWait(300);
    QCOMPARE(complete, 1);
    QVERIFY(!test.isRunning());

    // A second run starts clean.
    emit controller.start();
    // The counter is not reset, hence 2. Lines left over from the first run would make the
    // comparison below fail.
    QTRY_COMPARE_WITH_TIMEOUT(complete, 2, kWholeRunMs);
    QCOMPARE(controller.tests(), Verdicts(kLabels, {}));
}

void TestProtocolConformance::misbehavingPumpFailsWhatItBreaks_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<sim::Misbehaviour>("misbehaviour");
    QTest::addColumn<QStringList>("failing");
    // Timing-bound either way under this misbehaviour; only its line count is checked.
    QTest::addColumn<QStringList>("either");

    // Takes a pointer to a bool member, so a row names the single fault it sets and the others
    // keep their defaults.
    const auto fault = [](bool Faults::*member) {
        Faults faults;
        faults.*member = true;
        return faults;
    };
    QTest::newRow("answers the request it should leave unanswered")
        << fault(&Faults::answersUnanswerable) << sim::Misbehaviour{} << QStringList{kAppTimesOut} << QStringList{};
    QTest::newRow("acknowledges an attribute it lacks")
        << fault(&Faults::acceptsInvalidAttribute) << sim::Misbehaviour{} << QStringList{kAppAttribute}
        << QStringList{};
    QTest::newRow("acknowledges an unknown operation")
        << fault(&Faults::acceptsInvalidOperation) << sim::Misbehaviour{} << QStringList{kAppOperation}
        << QStringList{};
    // One fault fails four verdicts, since each of those tests waits for a faulty request from the
    // pump.
    QTest::newRow("sends valid requests when asked for faulty ones")
        << fault(&Faults::sendsValidRequests) << sim::Misbehaviour{}
        << QStringList{kPumpOperation, kPumpAttribute, kPumpInstance, kPumpObject} << QStringList{};
    QTest::newRow("never retries") << fault(&Faults::neverRetries) << sim::Misbehaviour{} << QStringList{kPumpRetries}
                                   << QStringList{};

    // Only the application's own request log answers the request meant to time out.
    sim::Misbehaviour silent;
    silent.silent = true;
    // Nine of the ten labels remain; the request that is meant to time out is the one test a
    // silent pump still passes.
    QStringList allButTimeOut = kLabels;
    allButTimeOut.removeOne(kAppTimesOut);
    QTest::newRow("silent pump") << Faults{} << silent << allButTimeOut << QStringList{};

    // Every answer comes after the 100 ms tests have ended on their timers: none of
    // those answers may count for the test that runs next.
    sim::Misbehaviour slow;
    // 200 ms lies beyond the 100 ms limit of eight tests but within the 400 ms of the other two,
    // which are therefore taken out of the failing list below.
    slow.replyDelayMs = 200;
    QStringList shortTests = kLabels;
    shortTests.removeOne(kAppTimesOut);
    shortTests.removeOne(kPumpRetries);
    QTest::newRow("slow pump") << Faults{} << slow << shortTests << QStringList{kPumpRetries};
}

void TestProtocolConformance::misbehavingPumpFailsWhatItBreaks()
{
    QFETCH(Faults, faults);
    QFETCH(sim::Misbehaviour, misbehaviour);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, either);
    Run run;
    QVERIFY(run.opened);
    // Faults and misbehaviour must both be in place before start(), which sends the first request.
    sim::ProtocolTestSim::of(run.pump.device())->setFaults(faults);
    run.pump.device().setMisbehaviour(misbehaviour);

    ProtocolTest test(&run.link, run.testObject());
    QStringList results;
    int complete = 0;
    // The lines come by reference, so they are copied to be compared after the signal has
    // returned.
    connect(&test, &ProtocolTest::testsComplete, this, [&](QStringList& lines) {
        results = lines;
        ++complete;
    });

    test.start();
    QTRY_COMPARE_WITH_TIMEOUT(complete, 1, kWholeRunMs);
    QTest::qWait(500); // late answers, if any were still counted
    QCOMPARE(complete, 1);
    // Checked before the loop, which uses the same index for results and kLabels.
    QCOMPARE(results.size(), kLabels.size());
    for (int i = 0; i < results.size(); ++i) {
        // Overwrites a timing-bound line with the expected one, so that the final comparison
        // accepts either verdict. For the slow pump the kPumpRetries line becomes Passed, as that
        // label is not in failing.
        if (either.contains(kLabels[i]))
            results[i] = Verdicts({kLabels[i]}, failing).first();
    }
    QCOMPARE(results, Verdicts(kLabels, failing));
}

// No event loop runs between start() and the checks, so the whole sequence has to finish inside
// the call.
void TestProtocolConformance::refusedRequestsFailAtOnce()
{
    MuteEngine engine;
    engine.accept = false;
    communication::SendLock lock;
    communication::objects::ProtocolTestObject object(&engine, lock);
    MuteLink link;
    ProtocolTest test(&link, &object);
    QStringList results;
    int complete = 0;
    connect(&test, &ProtocolTest::testsComplete, this, [&](QStringList& lines) {
        results = lines;
        ++complete;
    });

    test.start();
    // Nothing went out, so nothing is waited for.
    QCOMPARE(complete, 1);
    // One attempt for each of the ten tests: a refusal neither ends the sequence nor is tried
    // again.
    QCOMPARE(engine.sends, 10);
    // The time-out test fails too, as a request that was not sent cannot time out.
    QCOMPARE(results, Verdicts(kLabels, kLabels));
}

void TestProtocolConformance::lateAnswerAfterTheTimerIsNoVerdict()
{
    MuteEngine engine;
    // The object is built on the engine and the lock, so both are declared before it and outlive
    // it.
    communication::SendLock lock;
    communication::objects::ProtocolTestObject object(&engine, lock);
    MuteLink link;
    ProtocolTest test(&link, &object);
    QStringList results;
    int complete = 0;
    connect(&test, &ProtocolTest::testsComplete, this, [&](QStringList& lines) {
        results = lines;
        ++complete;
    });

    test.start();
    QCOMPARE(engine.sends, 1);
    // The first test has failed on its 400 ms timer; then its answer comes, and the
    // answer to the one after it. Neither is a verdict.
    QTest::qWait(ProtocolTest::kTimeoutTestTimeoutMs + ProtocolTest::kSettleMs / 2);
    // Still 1 shows that the second test has not sent its request yet, so the messages below fall
    // into the settle time between the two.
    QCOMPARE(engine.sends, 1);
    bp::ProtocolMessage retry = PumpRequest(sim::ProtocolTestSim::kRetry);
    // HandleMessage() must still take the request and acknowledge it, though it comes too late for
    // a verdict. That acknowledgement goes through the engine and raises sends.
    QVERIFY(object.HandleMessage(retry));
    bp::ProtocolMessage refused = PumpRequest(0xFF);
    QVERIFY(object.HandleMessage(refused));
    // Emitted by hand, because MuteLink raises no signal of its own.
    emit link.protocolError(msg::InvalidObject);

    QTRY_COMPARE_WITH_TIMEOUT(complete, 1, kWholeRunMs);
    QCOMPARE(engine.sends, 10 + 2); // the two acknowledgements the object sent
    // Unlike with the silent pump, kAppTimesOut fails here as well: no request log stands behind
    // the MuteEngine to report the time-out.
    QCOMPARE(results, Verdicts(kLabels, kLabels));
}

// A QCoreApplication is enough, since the tests need an event loop for timers and signals but no
// window system.
QTEST_GUILESS_MAIN(TestProtocolConformance)
#include "tst_protocolconformance.moc"
