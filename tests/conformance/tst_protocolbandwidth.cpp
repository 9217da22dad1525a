/*
 * Drives the bandwidth measurement against a simulated pump in three directions and checks both
 * the texts it reports and the rates it keeps. A Run holds the pump, the link and the measurement;
 * a test checks that it opened, attaches a spy through results(), starts the transfer with drive()
 * and then compares the spied texts, the rates and the number of requests the pump saw. One test
 * covers good transfers and stopping, the other covers corrupted, refused and empty ones, whose
 * rates must stay 0.
 */
#include <QtTest>

#include <QRegularExpression>

#include <atomic>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/ProtocolBandwidth/ProtocolBandwidth.h"
#include "ProtocolTestSim.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

using communication::ProtocolBandwidth;
using Faults = sim::ProtocolTestSim::Faults;

// Lets a test data column hold Faults, which QFETCH reads back out of a QVariant.
Q_DECLARE_METATYPE(sim::ProtocolTestSim::Faults)

namespace {

enum Mode { Rx, Tx, Subscribe };

// A simulated pump on a pty, the application's link to it and the measurement over it.
struct Run {
    // A failed open is just recorded in opened: a QVERIFY here would leave the constructor alone
    // and the test would run on, so the tests check the flag themselves.
    Run()
    {
        communication::registerMetaTypes();
        // The pump answers from its own thread, as a real pump does, whatever this thread is doing.
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        pump.device().setProfile(sim::PumpProfile::analoguePump());
        // The && short-circuits, so the link is not opened on the port name of a pump that failed
        // to open.
        opened = opened && link.open(pump.portName());
        QObject::connect(&pump.device(), &sim::PumpDevice::requestReceived, &pump, [this](const sim::Request& request) {
            if (request.object == 0 && request.instance == sim::ProtocolTestSim::kBandwidthInstance)
                ++bandwidthRequests;
        });
    }
    // Runs before the members are destroyed, so the link closes while the pump still exists.
    ~Run() { link.close(); }

    void drive(Mode mode, bool on, size_t size, size_t periodMs)
    {
        if (mode == Rx)
            bandwidth.testRx(on, size, periodMs);
        else if (mode == Tx)
            bandwidth.testTx(on, size, periodMs);
        else
            bandwidth.testSubscribe(on, size, periodMs);
    }
    // The caller owns the spy. Create it before drive(), because a spy misses what was emitted
    // before it existed, and declare it after the Run so that it goes before the object it
    // watches.
    QSignalSpy* results(Mode mode)
    {
        if (mode == Rx)
            return new QSignalSpy(&bandwidth, &ProtocolBandwidth::rxTestResult);
        if (mode == Tx)
            return new QSignalSpy(&bandwidth, &ProtocolBandwidth::txTestResult);
        return new QSignalSpy(&bandwidth, &ProtocolBandwidth::subscribeTestResult);
    }

    sim::SimulatedPump pump;
    // The order of these members matters: link is built on requestLog, and bandwidth on an object
    // that link hands out.
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link{&requestLog};
    ProtocolBandwidth bandwidth{link.protocolObjects()->protocolBandwidthObject()};
    // Counted in the pump's thread.
    std::atomic<int> bandwidthRequests{0};
    bool opened = false;
};

// Takes the first argument of each emission in order; an empty text stays as an entry of its own.
QStringList Texts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

} // namespace

class TestProtocolBandwidth : public QObject {
    Q_OBJECT

private slots:
    void reportsSizesAndRates_data();
    void reportsSizesAndRates();
    void failuresAreReportedNeverCounted_data();
    void failuresAreReportedNeverCounted();
};

// The test reads the rate from the second capture, so a pattern must keep the milliseconds first.
// The 200 is the payload size the test drives with.
void TestProtocolBandwidth::reportsSizesAndRates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("pump sends") << int(Rx) << QStringLiteral("^Rx 200bytes in (\\d+)ms (\\d+)bytes/sec$");
    QTest::newRow("application sends") << int(Tx) << QStringLiteral("^Tx 200bytes in (\\d+)ms (\\d+)bytes/sec$");
    QTest::newRow("subscription") << int(Subscribe)
                                  << QStringLiteral("^Subscribe 200bytes in (\\d+)ms (\\d+)bytes/sec$");
}

void TestProtocolBandwidth::reportsSizesAndRates()
{
    QFETCH(int, mode);
    QFETCH(QString, pattern);
    Run run;
    QVERIFY(run.opened);
    std::unique_ptr<QSignalSpy> spy(run.results(Mode(mode)));
    const QRegularExpression payload(pattern);

    run.drive(Mode(mode), true, 200, 20);
    // The rates shown are the last measuring tick's: 0 until the first tick.
    const auto rateOf = [&payload](const QString& text) { return payload.match(text).captured(2).toLongLong(); };
    // The emptiness check guards last(). A text that does not match gives an empty capture, which
    // converts to 0, so the wait goes on.
    QTRY_VERIFY_WITH_TIMEOUT(!Texts(*spy).isEmpty() && rateOf(Texts(*spy).last()) > 0,
                             ProtocolBandwidth::kMeasureIntervalMs * 3);
    QStringList texts = Texts(*spy);
    if (mode == Subscribe)
        QCOMPARE(texts.takeFirst(), QString()); // the subscribe request went out
    for (const QString& text : std::as_const(texts))
        QVERIFY2(payload.match(text).hasMatch(), qPrintable(text));
    // One tick's worth of whole payloads, about one every 20 ms (coarse timers run up to 5% early).
    const qint64 rate = rateOf(texts.last());
    // Whole payloads of 200 bytes give a multiple of 200: 9800 passes, 9900 would mean a partial
    // one was counted.
    QCOMPARE(rate % 200, 0);
    // 1000 / 20 is 50 payloads a second, or 10000 bytes; timers 5% early make it about 10526. The
    // limit of 12000 leaves a margin above that.
    QVERIFY2(rate <= 200 * 60, qPrintable(QString::number(rate)));
    QCOMPARE(run.bandwidth.rxRate() + run.bandwidth.txRate() + run.bandwidth.subscribeRate(), quint32(rate));

    // Stopped: nothing more is asked for or reported.
    run.drive(Mode(mode), false, 200, 20);
    // Lets an answer already under way arrive before the counts are taken. They must then hold
    // still for 300 ms, or 15 periods.
    QTest::qWait(100);
    const int requests = run.bandwidthRequests.load();
    const int reports = int(spy->size());
    QTest::qWait(300);
    QCOMPARE(run.bandwidthRequests.load(), requests);
    QCOMPARE(int(spy->size()), reports);
}

void TestProtocolBandwidth::failuresAreReportedNeverCounted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text"); // empty: no report at all
    QTest::addColumn<bool>("reachesPump");

    Faults corrupt;
    corrupt.corruptsPayloads = true;
    QTest::newRow("rx: a payload byte off") << int(Rx) << corrupt << 64 << "Rx error: Response Data Value error"
                                            << true;
    // The same fault shows differently here: the complaint is about the size, not about a payload
    // value.
    QTest::newRow("tx: the pump received another size") << int(Tx) << corrupt << 64 << "Size mismatch" << true;
    QTest::newRow("subscribe: a payload byte off")
        << int(Subscribe) << corrupt << 64 << "Subscribe error: Response Data Value error" << true;
    // 2 + 1279 bytes do not fit a message: the link refuses before anything is sent.
    QTest::newRow("tx: refused by the link") << int(Tx) << Faults{} << 1279 << "Tx error: not sent" << false;
    // The pump refuses what does not fit its answer.
    QTest::newRow("rx: refused by the pump")
        << int(Rx) << Faults{} << 1279 << "protocolError Rx: Type 3 Status 8" << true;
    // Unlike the Rx refusal above, this one surfaces as a missing acknowledgement.
    QTest::newRow("subscribe: refused by the pump")
        << int(Subscribe) << Faults{} << 1300 << "subscribe ack timeout" << true;
    QTest::newRow("rx: size 0 only sets the flag") << int(Rx) << Faults{} << 0 << QString() << false;
}

void TestProtocolBandwidth::failuresAreReportedNeverCounted()
{
    QFETCH(int, mode);
    QFETCH(Faults, faults);
    QFETCH(int, size);
    QFETCH(QString, text);
    QFETCH(bool, reachesPump);
    Run run;
    QVERIFY(run.opened);
    // Set before drive(), so that the first request already meets the fault.
    sim::ProtocolTestSim::of(run.pump.device())->setFaults(faults);
    std::unique_ptr<QSignalSpy> spy(run.results(Mode(mode)));

    run.drive(Mode(mode), true, size_t(size), 50);
    // Past a measuring tick, so that whatever was counted would show in the rates.
    QTest::qWait(ProtocolBandwidth::kMeasureIntervalMs + 200);
    QStringList texts = Texts(*spy);
    texts.removeAll(QString()); // the subscribe request went out
    if (text.isEmpty()) {
        QCOMPARE(texts, QStringList{});
    } else {
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.first(), text);
        // The remaining reports must all be the expected text, so a success line among them fails
        // the test.
        QCOMPARE(texts.count(text), texts.size());
    }
    QCOMPARE(run.bandwidthRequests.load() > 0, reachesPump);
    QCOMPARE(run.bandwidth.rxRate() + run.bandwidth.txRate() + run.bandwidth.subscribeRate(), 0U);
    run.drive(Mode(mode), false, size_t(size), 50);
}

QTEST_GUILESS_MAIN(TestProtocolBandwidth)
#include "tst_protocolbandwidth.moc"
