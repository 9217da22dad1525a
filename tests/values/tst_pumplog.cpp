#include <QtTest>

#include <algorithm>
#include <deque>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/Logger/PumpLog.h"
#include "PumpProfiles.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using communication::LogReadOutcome;
using communication::PumpLog;

namespace {

QByteArray CString(const QString& text)
{
    return text.toUtf8() + QByteArray(1, '\0');
}

// The pump behind the fake engine: every entry Get waits in a queue until the test
// answers it; answering inside the send would nest the whole read in one call.
struct LoggerBench {
    LoggerBench()
        : log(&link)
        , object(link.objects.loggerObject())
    {
        link.engine.onSend = [this](const bp::ProtocolMessage& m) { pending.push_back({m.attribute, m.operation}); };
        QObject::connect(&log, &PumpLog::logUpdated, [this](QStringList& entries) {
            updates << entries;
            // An empty entry shows as "": a row of no words is told from no row.
            QStringList shown;
            for (const QString& entry : entries)
                shown << (entry.isEmpty() ? QStringLiteral("\"\"") : entry);
            link.engine.events << QStringLiteral("logUpdated(%1)").arg(shown.join(QLatin1Char(',')));
        });
        // A read that did not reach the log's end says how it ended.
        QObject::connect(&log, &PumpLog::readFinished, [this](LogReadOutcome::Value outcome) {
            if (outcome != LogReadOutcome::Complete)
                link.engine.events << QStringLiteral("ended ")
                                          + QLatin1String(QMetaEnum::fromType<LogReadOutcome::Value>().valueToKey(outcome));
        });
        QObject::connect(&log, &PumpLog::setSuccess, [this] { link.engine.events << QStringLiteral("setSuccess"); });
        QObject::connect(&log, &PumpLog::setValueAborted,
                         [this] { link.engine.events << QStringLiteral("setValueAborted"); });
    }

    // Answers the oldest request: "entry TEXT", "ack" (no payload), "nak" or "timeout".
    bool answer(const QString& how)
    {
        if (pending.empty())
            return false;
        const auto [attribute, operation] = pending.front();
        pending.pop_front();
        if (how == QLatin1String("nak"))
            return Refuse(*object, operation, attribute);
        if (how == QLatin1String("timeout"))
            return TimeOut(*object, operation, attribute);
        if (how == QLatin1String("ack"))
            return Ack(*object, operation, attribute);
        return Ack(*object, operation, attribute, CString(how.mid(6)));
    }

    FakeLink link;
    PumpLog log;
    communication::objects::LoggerObject* object;
    std::deque<std::pair<std::uint8_t, std::uint8_t>> pending;
    QList<QStringList> updates;
};

const QString kFirst = QStringLiteral("send 7/1 att=1 op=0 []");
const QString kNext = QStringLiteral("send 7/1 att=2 op=0 []");
const QString kClear = QStringLiteral("send 7/1 att=0 op=5 []");

} // namespace

class TestPumpLog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void read_data();
    void read();
    void pumpThatNeverEnds();
    void silentPump();
    void clear_data();
    void clear();
    void overSimulatedPump();
    void lossyPump_data();
    void lossyPump();
};

void TestPumpLog::read_data()
{
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("n entries cost n + 1 Gets, the last answered empty")
        << QStringList{"entry a", "entry b", "entry "}
        << QStringList{kFirst, kNext, kNext, "logUpdated(a,b)"};
    QTest::newRow("an empty log is an empty first entry, and no row")
        << QStringList{"entry "} << QStringList{kFirst, "logUpdated()"};
    // The pump moves on at every next-entry Get: a resend after a lost answer would skip one.
    QTest::newRow("a lost next answer: read again from the first entry")
        << QStringList{"entry a", "entry b", "timeout", "entry a", "entry b", "entry c", "entry "}
        << QStringList{kFirst, kNext, kNext, kFirst, kNext, kNext, kNext, "logUpdated(a,b,c)"};
    QTest::newRow("answers lost at every read: incomplete after three more")
        << QStringList{"entry a", "timeout", "entry a", "timeout", "entry a", "timeout", "entry a", "timeout"}
        << QStringList{kFirst, kNext, kFirst, kNext, kFirst, kNext, kFirst, kNext, "ended TimedOut", "logUpdated(a)"};
    QTest::newRow("a first entry never answered ends the read empty, incomplete")
        << QStringList{"timeout", "timeout", "timeout"}
        << QStringList{kFirst, kFirst, kFirst, "ended TimedOut", "logUpdated()"};
    QTest::newRow("a refused first entry ends the read") << QStringList{"nak"}
                                                         << QStringList{kFirst, "ended Refused", "logUpdated()"};
    QTest::newRow("a refused next entry ends the read")
        << QStringList{"entry a", "nak"} << QStringList{kFirst, kNext, "ended Refused", "logUpdated(a)"};
    QTest::newRow("a getLog while reading is ignored; that read still ends")
        << QStringList{"entry a", "getLog", "entry b", "getLog", "entry "}
        << QStringList{kFirst, kNext, kNext, "logUpdated(a,b)"};
    QTest::newRow("after the update a getLog reads again")
        << QStringList{"entry a", "entry ", "getLog", "entry c", "entry "}
        << QStringList{kFirst, kNext, "logUpdated(a)", kFirst, kNext, "logUpdated(c)"};
}

// The pump's side as steps: "entry TEXT", "nak" or "timeout" for the oldest request,
// or "getLog" from a user meanwhile.
void TestPumpLog::read()
{
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    LoggerBench bench;
    bench.log.getLog();
    for (const QString& step : pump) {
        if (step == QLatin1String("getLog"))
            bench.log.getLog();
        else
            QVERIFY2(bench.answer(step), qPrintable(step));
    }
    QVERIFY(bench.pending.empty());
    QCOMPARE(bench.link.engine.take(), events);
    QVERIFY(!bench.log.isReading());
}

// A pump that never sends the empty entry: the read ends at the cap.
void TestPumpLog::pumpThatNeverEnds()
{
    LoggerBench bench;
    LogCapture capture;
    bench.log.getLog();
    int answered = 0;
    while (!bench.pending.empty()) {
        QVERIFY(bench.answer(QStringLiteral("entry %1").arg(answered++)));
        QVERIFY(answered <= PumpLog::kMaxEntries);
    }
    QCOMPARE(answered, 65536);
    QCOMPARE(bench.link.engine.sends, 65536);
    QCOMPARE(bench.updates.size(), 1);
    QCOMPARE(bench.updates[0].size(), 65536);
    QCOMPARE(bench.updates[0].last(), QStringLiteral("65535"));
    QCOMPARE(capture.take(), (QStringList{"INFO getLog, 65536 entries without an end, read ended",
                                          "INFO getLog, read incomplete (Incomplete), 65536 entries"}));
}

// No answer and no time-out (a malformed answer, or requests dropped with the link):
// the read still ends, and the next getLog is not ignored.
void TestPumpLog::silentPump()
{
    LoggerBench bench;
    bench.log.getLog();
    QVERIFY(bench.answer(QStringLiteral("entry a")));
    QTest::qWait(PumpLog::kStallTimeoutMs / 3);
    QVERIFY(bench.updates.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(bench.updates.size(), 1, 2 * PumpLog::kStallTimeoutMs);
    QCOMPARE(bench.updates[0], QStringList{"a"});

    bench.link.engine.take();
    bench.pending.clear();
    bench.log.getLog();
    QCOMPARE(bench.link.engine.take(), QStringList{kFirst});
}

void TestPumpLog::clear_data()
{
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("a cleared log is read again")
        << QStringList{"clearLog", "ack", "entry "}
        << QStringList{kClear, "setSuccess", kFirst, "logUpdated()"};
    QTest::newRow("a refused clear is a failure; the log is read as it is")
        << QStringList{"clearLog", "nak", "entry a", "entry "}
        << QStringList{kClear, "setValueAborted", kFirst, kNext, "logUpdated(a)"};
    // A second clear would wipe what the pump logged since the first: never resent.
    QTest::newRow("a clear never answered is sent once")
        << QStringList{"clearLog", "timeout"} << QStringList{kClear, "setValueAborted"};
    QTest::newRow("a clear answered during a read: one update, of the log after it")
        << QStringList{"getLog", "clearLog", "entry old", "ack", "entry ", "entry "}
        << QStringList{kFirst, kClear, kNext, "setSuccess", kFirst, "logUpdated()"};
}

// Steps as in read(), plus "clearLog" and "getLog" from a user.
void TestPumpLog::clear()
{
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    LoggerBench bench;
    for (const QString& step : pump) {
        if (step == QLatin1String("clearLog"))
            bench.log.clearLog();
        else if (step == QLatin1String("getLog"))
            bench.log.getLog();
        else
            QVERIFY2(bench.answer(step), qPrintable(step));
    }
    QVERIFY(bench.pending.empty());
    QCOMPARE(bench.link.engine.take(), events);
}

// The whole road: the link over a pty to the simulated pump with its event log; a
// getLog in the middle of a read changes nothing, and a clear empties the log.
void TestPumpLog::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    sim::ProfileObjects& profile = *pump.device().profile();
    const QStringList entries{"1000: Power on", "2000: Cover open", QString(120, QLatin1Char('x'))};
    profile.setEventLog(entries);
    const auto gets = [&pump] {
        const QList<sim::Request> received = pump.received();
        return std::count_if(received.cbegin(), received.cend(), [](const sim::Request& request) {
            return request.object == bp::ProtocolObjectId::Logger && request.operation == bp::Get;
        });
    };

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    PumpLog log(&link);
    QList<QStringList> updates;
    connect(&log, &PumpLog::logUpdated, this, [&](QStringList& read) {
        updates << read;
        if (updates.size() == 1)
            log.getLog(); // from inside the update: a new read, not an ignored one
    });
    // Made after the value's own connection: the value has asked for the next entry.
    bool ignoredWhileReading = false;
    connect(link.protocolObjects()->loggerObject(), &communication::objects::LoggerObject::getNextLogEntryResponse,
            this, [&] {
                if (updates.isEmpty() && !ignoredWhileReading) {
                    ignoredWhileReading = log.isReading();
                    log.getLog();
                }
            });
    LogCapture capture;

    log.getLog();
    QTRY_COMPARE(updates.size(), 2);
    QVERIFY(ignoredWhileReading);
    QCOMPARE(updates[0], entries);
    QCOMPARE(updates[1], entries);
    QCOMPARE(gets(), 8);
    QCOMPARE(capture.take(), QStringList{"INFO getLog, a read is running, ignored"});

    QSignalSpy cleared(&log, &PumpLog::setSuccess);
    log.clearLog();
    QTRY_COMPARE(updates.size(), 3);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(updates[2], QStringList());
    QVERIFY(profile.profile().eventLog.isEmpty());
    link.close();
}

// A pump that loses answers: every entry of a read arrives, or the read says it is
// incomplete. Every fifth answer lost once made 16 of 20 entries a complete log, a
// 250 ms delay an empty one.
void TestPumpLog::lossyPump_data()
{
    QTest::addColumn<int>("dropEvery");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("complete");

    QTest::newRow("every 30th answer lost") << 30 << 0 << true;
    QTest::newRow("every 5th answer lost") << 5 << 0 << false;
    QTest::newRow("every answer three time-outs late") << 0 << 600 << false;
}

void TestPumpLog::lossyPump()
{
    QFETCH(int, dropEvery);
    QFETCH(int, delayMs);
    QFETCH(bool, complete);
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    sim::ProfileObjects& profile = *pump.device().profile();
    QStringList entries;
    for (int i = 1; i <= 20; ++i)
        entries << QStringLiteral("%1: Event %1").arg(i * 1000);
    profile.setEventLog(entries);
    sim::Misbehaviour misbehaviour;
    misbehaviour.dropEveryKthReply = dropEvery;
    misbehaviour.replyDelayMs = delayMs;
    pump.device().setMisbehaviour(misbehaviour);

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    PumpLog log(&link);
    int incomplete = 0;
    connect(&log, &PumpLog::readFinished, this, [&](LogReadOutcome::Value outcome) {
        incomplete += outcome == LogReadOutcome::Complete ? 0 : 1;
    });
    QList<QStringList> updates;
    connect(&log, &PumpLog::logUpdated, this, [&](QStringList& read) { updates << read; });

    // Three reads: the lost answers fall at other places in each.
    for (int read = 1; read <= 3; ++read) {
        log.getLog();
        QTRY_COMPARE_WITH_TIMEOUT(updates.size(), read, 30000);
        if (complete)
            QCOMPARE(updates.last(), entries);
        QCOMPARE(incomplete, complete ? 0 : read);
    }
    link.close();
}

QTEST_GUILESS_MAIN(TestPumpLog)
#include "tst_pumplog.moc"
