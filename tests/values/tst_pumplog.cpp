#include <QtTest>

#include <deque>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/Logger/PumpLog.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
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
            link.engine.events << QStringLiteral("logUpdated(%1)").arg(entries.join(QLatin1Char(',')));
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
};

void TestPumpLog::read_data()
{
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("n entries cost n + 1 Gets, the last answered empty")
        << QStringList{"entry a", "entry b", "entry "}
        << QStringList{kFirst, kNext, kNext, "logUpdated(a,b)"};
    QTest::newRow("an empty log is one empty entry")
        << QStringList{"entry ", "entry "} << QStringList{kFirst, kNext, "logUpdated()"};
    QTest::newRow("a next entry never answered ends the read with what it has")
        << QStringList{"entry a", "timeout", "timeout", "timeout"}
        << QStringList{kFirst, kNext, kNext, kNext, "logUpdated(a)"};
    QTest::newRow("a first entry never answered ends the read empty")
        << QStringList{"timeout", "timeout", "timeout"} << QStringList{kFirst, kFirst, kFirst, "logUpdated()"};
    QTest::newRow("a refused first entry ends the read") << QStringList{"nak"} << QStringList{kFirst, "logUpdated()"};
    QTest::newRow("a refused next entry ends the read")
        << QStringList{"entry a", "timeout", "nak"} << QStringList{kFirst, kNext, kNext, "logUpdated(a)"};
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
    QCOMPARE(capture.take(), QStringList{"INFO getLog, 65536 entries without an end, read ended"});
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
        << QStringList{"clearLog", "ack", "entry ", "entry "}
        << QStringList{kClear, "setSuccess", kFirst, kNext, "logUpdated()"};
    QTest::newRow("a refused clear is a failure; the log is read as it is")
        << QStringList{"clearLog", "nak", "entry a", "entry "}
        << QStringList{kClear, "setValueAborted", kFirst, kNext, "logUpdated(a)"};
    QTest::newRow("a clear never answered is sent three times")
        << QStringList{"clearLog", "timeout", "timeout", "timeout"}
        << QStringList{kClear, kClear, kClear, "setValueAborted"};
    QTest::newRow("a clear answered during a read: one update, of the log after it")
        << QStringList{"getLog", "clearLog", "entry old", "ack", "entry ", "entry ", "entry "}
        << QStringList{kFirst, kClear, kNext, "setSuccess", kFirst, kNext, "logUpdated()"};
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
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    sim::ProfileObjects profile(pump.device(), sim::PumpProfile::analoguePump());
    const QStringList entries{"1000: Power on", "2000: Cover open", QString(120, QLatin1Char('x'))};
    profile.setEventLog(entries);
    int gets = 0;
    connect(&pump.device(), &sim::PumpDevice::requestReceived, this, [&gets](const sim::Request& request) {
        gets += request.object == bp::ProtocolObjectId::Logger && request.operation == bp::Get;
    });

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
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
    QCOMPARE(gets, 8);
    QCOMPARE(capture.take(), QStringList{"INFO getLog, a read is running, ignored"});

    QSignalSpy cleared(&log, &PumpLog::setSuccess);
    log.clearLog();
    QTRY_COMPARE(updates.size(), 3);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(updates[2], QStringList{QString()});
    QVERIFY(profile.profile().eventLog.isEmpty());
    link.close();
}

QTEST_GUILESS_MAIN(TestPumpLog)
#include "tst_pumplog.moc"
