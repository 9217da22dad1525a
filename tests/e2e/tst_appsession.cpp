// The real application, offscreen, against the pump simulator on a pty.
//
// What the simulator receives comes from its --verbose lines on stderr. The
// application's own lines come to its stderr through a log4qt.properties that is
// written beside the executable before each start and removed once the
// application has read it; the removal leaves the running logging as it was.

#include <QtTest>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kApplication = QStringLiteral(ORVANE_LINK_EXECUTABLE);
const QString kSimulator = QStringLiteral(SIMULATOR_EXECUTABLE);

// Marks a configuration this test wrote, so a copy left by a killed run is not kept as the user's.
const QByteArray kConfigMarker = "# tst_appsession: temporary, removed once the application has read it\n";
const QByteArray kConfig = kConfigMarker
    + "log4j.rootLogger=DEBUG, E\n"
      "log4j.appender.E=org.apache.log4j.ConsoleAppender\n"
      "log4j.appender.E.Target=System.err\n"
      "log4j.appender.E.layout=org.apache.log4j.PatternLayout\n"
      "log4j.appender.E.layout.ConversionPattern=%m%n\n";

// The file size limit the programs run under (`ulimit -f`), in bytes.
constexpr rlim_t kFileSizeLimit = 8 * 1024 * 1024;

// Whether the process ignores SIGXFSZ, as its /proc status tells.
bool ignoresFileSizeSignal(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:")) {
            bool ok = false;
            const qulonglong ignored = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (ignored & (1ULL << (SIGXFSZ - 1))) != 0;
        }
    }
    return false;
}

// Generous: the suite may share the machine with a parallel build or test run.
constexpr int kStartMs = 15000;
constexpr int kConnectMs = 10000;
constexpr int kExitMs = 10000;
// The window after a hang-up over which the application's CPU is judged, in seconds.
constexpr int kQuietWindowS = 10;
// The most a scan with nothing found may use, in percent of one core: the measure after a
// hang-up is taken from such a scan, and one that spins from the first scan would raise it
// with it. A scan used 3 to 6 % here, also on two cores each kept busy by another process.
constexpr double kQuietScanPercent = 25.0;

struct Line {
    qint64 atMs;
    QString text;
};

// One request as the simulator logs it: "RX id=0 Protocol 0/0 att=1 Get len=0".
struct Request {
    qint64 atMs;
    int attribute;
    QString operation;
};

// A child process whose stderr is collected line by line, with the test's clock.
class Child {
public:
    explicit Child(const QElapsedTimer& clock)
        : mClock(clock)
    {
        // Dies with the test, should CTest kill it on a time-out. Starts as from a login shell under
        // `ulimit -f`: a file size limit, the signal a write past it raises at its default.
        process.setChildProcessModifier([] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit limit = {};
            if (::getrlimit(RLIMIT_FSIZE, &limit) == 0
                && (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > kFileSizeLimit)) {
                limit.rlim_cur = kFileSizeLimit;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
        QObject::connect(&process, &QProcess::readyReadStandardError, [this] { collect(); });
        QObject::connect(&process, &QProcess::finished, [this] {
            collect();
            finishedAtMs = mClock.elapsed();
        });
    }

    ~Child() { stop(); }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return process.state() != QProcess::NotRunning; }

    // SIGTERM first, so the simulator removes its link; SIGKILL if that is ignored.
    void stop()
    {
        if (process.state() == QProcess::NotRunning) {
            return;
        }
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    int indexOf(const QString& text, int from = 0) const
    {
        for (int i = from; i < lines.size(); ++i) {
            if (lines[i].text.contains(text)) {
                return i;
            }
        }
        return -1;
    }

    int count(const QString& text) const
    {
        int n = 0;
        for (const Line& line : lines) {
            n += line.text.contains(text) ? 1 : 0;
        }
        return n;
    }

    QList<Request> requests() const
    {
        static const QRegularExpression pattern(QStringLiteral("^RX id=\\d+ Protocol 0/0 att=(\\d+) (Get|Set)"));
        QList<Request> result;
        for (const Line& line : lines) {
            const QRegularExpressionMatch match = pattern.match(line.text);
            if (match.hasMatch()) {
                result.append({line.atMs, match.captured(1).toInt(), match.captured(2)});
            }
        }
        return result;
    }

    int requestCount(int attribute, const QString& operation) const
    {
        int n = 0;
        for (const Request& request : requests()) {
            n += (request.attribute == attribute && request.operation == operation) ? 1 : 0;
        }
        return n;
    }

    QString transcript() const
    {
        QString text;
        for (const Line& line : lines) {
            text += QStringLiteral("  %1 ms: %2\n").arg(line.atMs, 6).arg(line.text);
        }
        return text;
    }

    QProcess process;
    QList<Line> lines;
    qint64 finishedAtMs = -1;

private:
    void collect()
    {
        mPartial += process.readAllStandardError();
        qsizetype end = 0;
        while ((end = mPartial.indexOf('\n')) >= 0) {
            lines.append({mClock.elapsed(), QString::fromUtf8(mPartial.left(end)).trimmed()});
            mPartial.remove(0, end + 1);
        }
    }

    const QElapsedTimer& mClock;
    QByteArray mPartial;
};

// utime + stime of a live process, in clock ticks; -1 when it is gone.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray content = stat.readAll();
    // The command name may hold spaces; the fields after it do not. utime and stime
    // are fields 14 and 15, the 12th and 13th after the name.
    const QList<QByteArray> fields = content.mid(content.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields[0] == "Z") {
        return -1;
    }
    return fields[11].toLongLong() + fields[12].toLongLong();
}

// Percent of one core a process has used since the meter was made; negative once it is gone.
class CpuMeter {
public:
    explicit CpuMeter(qint64 pid)
        : mPid(pid)
        , mBefore(cpuTicks(pid))
    {
        mWall.start();
    }

    double percent() const
    {
        const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
        const qint64 after = cpuTicks(mPid);
        const qint64 elapsedMs = qMax<qint64>(1, mWall.elapsed());
        if (mBefore < 0 || after < 0 || ticksPerSecond <= 0) {
            return -1;
        }
        return 100.0 * double(after - mBefore) * 1000.0 / double(ticksPerSecond) / double(elapsedMs);
    }

private:
    qint64 mPid;
    qint64 mBefore;
    QElapsedTimer mWall;
};

} // namespace

class tst_AppSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connects();
    void scansAgainAfterHangUp();
    void reconnectsBehindTheSameLink();
    void closeWhileScanning();
    void closeWhileConnected();

private:
    // Starts a simulator behind the link and waits until it serves.
    Child* startSimulator(const QStringList& options = {});
    // Starts the application and waits until it has read its log configuration.
    bool startApp();
    void removeLogConfig();
    // Waits until the simulator has been asked for the version and a session start.
    bool waitForSession(const Child& simulator) const;
    bool waitForScanning();
    // Waits for the application to end, reading everyone's output meanwhile.
    bool waitForAppExit() const;
    QString diagnostics() const;

    QElapsedTimer mClock;
    std::unique_ptr<QTemporaryDir> mDir;
    QString mLink;
    QString mConfigPath;
    QByteArray mForeignConfig; // a configuration that was there before the test
    bool mHadForeignConfig = false;
    std::unique_ptr<Child> mApp;
    std::vector<std::unique_ptr<Child>> mSimulators;
};

void tst_AppSession::initTestCase()
{
    QVERIFY2(QFileInfo(kApplication).isExecutable(), qPrintable(kApplication));
    QVERIFY2(QFileInfo(kSimulator).isExecutable(), qPrintable(kSimulator));
    mConfigPath = QFileInfo(kApplication).absolutePath() + QStringLiteral("/log4qt.properties");
    QFile existing(mConfigPath);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray content = existing.readAll();
        if (!content.startsWith(kConfigMarker)) {
            mForeignConfig = content;
            mHadForeignConfig = true;
        }
    }
}

void tst_AppSession::cleanupTestCase()
{
    removeLogConfig();
    if (mHadForeignConfig) {
        QFile file(mConfigPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(mForeignConfig);
        }
    }
}

void tst_AppSession::init()
{
    mClock.start();
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mLink = mDir->filePath(QStringLiteral("pump"));
}

void tst_AppSession::cleanup()
{
    if (QTest::currentTestFailed()) {
        qWarning().noquote() << diagnostics();
    }
    // The application first, so it cannot send to a simulator that is going away.
    mApp.reset();
    mSimulators.clear();
    removeLogConfig();
    mDir.reset();
}

Child* tst_AppSession::startSimulator(const QStringList& options)
{
    auto simulator = std::make_unique<Child>(mClock);
    simulator->process.start(kSimulator, QStringList{QStringLiteral("--link"), mLink, QStringLiteral("--verbose")}
                                             + options);
    QByteArray out;
    const bool ready = QTest::qWaitFor(
        [&] {
            out += simulator->process.readAllStandardOutput();
            return out.contains("PORT ") || !simulator->running();
        },
        kStartMs);
    if (!ready || !out.contains("PORT ")) {
        qWarning() << "simulator not ready:" << out << simulator->transcript();
        return nullptr;
    }
    mSimulators.push_back(std::move(simulator));
    return mSimulators.back().get();
}

bool tst_AppSession::startApp()
{
    QFile config(mConfigPath);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) || config.write(kConfig) != kConfig.size()) {
        qWarning() << "cannot write" << mConfigPath;
        return false;
    }
    config.close();

    mApp = std::make_unique<Child>(mClock);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_LINK_EXTRA_PORTS"), mLink);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mApp->process.setProcessEnvironment(environment);
    mApp->process.setStandardOutputFile(QProcess::nullDevice());
    mApp->process.start(kApplication, {});
    const bool started = QTest::qWaitFor(
        [this] { return mApp->indexOf(QStringLiteral("Orvane Link starting...")) >= 0 || !mApp->running(); },
        kStartMs);
    removeLogConfig();
    return started && mApp->running();
}

void tst_AppSession::removeLogConfig()
{
    QFile existing(mConfigPath);
    if (existing.open(QIODevice::ReadOnly) && existing.read(kConfigMarker.size()) == kConfigMarker) {
        existing.close();
        existing.remove();
    }
}

bool tst_AppSession::waitForSession(const Child& simulator) const
{
    return QTest::qWaitFor([&] { return simulator.requestCount(2, QStringLiteral("Set")) > 0; }, kConnectMs);
}

// The application is scanning once a device that never answers has been probed; the
// device is gone again on return. A loaded machine may take seconds to get there.
bool tst_AppSession::waitForScanning()
{
    Child* silent = startSimulator({QStringLiteral("--silent")});
    if (silent == nullptr) {
        return false;
    }
    const bool probed = QTest::qWaitFor(
        [silent] { return silent->requestCount(1, QStringLiteral("Get")) > 0; }, kStartMs + kConnectMs);
    silent->stop();
    mSimulators.pop_back();
    return probed && !QFileInfo::exists(mLink);
}

bool tst_AppSession::waitForAppExit() const
{
    return QTest::qWaitFor([this] { return !mApp->running(); }, kExitMs);
}

QString tst_AppSession::diagnostics() const
{
    QString text;
    if (mApp) {
        text += QStringLiteral("application (%1):\n%2").arg(mApp->running() ? QStringLiteral("running") : QStringLiteral("ended"), mApp->transcript());
    }
    for (std::size_t i = 0; i < mSimulators.size(); ++i) {
        text += QStringLiteral("simulator %1:\n%2").arg(i + 1).arg(mSimulators[i]->transcript());
    }
    return text;
}

// Version Get, session start Set, then keep-alive Gets about once a second.
void tst_AppSession::connects()
{
    Child* simulator = startSimulator();
    QVERIFY(simulator);
    QVERIFY(startApp());

    QVERIFY(waitForSession(*simulator));
    QTRY_VERIFY_WITH_TIMEOUT(simulator->requestCount(0, QStringLiteral("Get")) >= 3, kConnectMs);
    // Started with the signal at its default, the application ignores it: a save past the limit
    // fails in words (tst_writefailures) instead of ending the program.
    QVERIFY(ignoresFileSizeSignal(mApp->process.processId()));

    const QList<Request> requests = simulator->requests();
    QCOMPARE(requests.first().attribute, 1);
    QCOMPARE(requests.first().operation, QStringLiteral("Get"));
    qint64 sessionAt = -1;
    QList<qint64> keepAlives;
    for (const Request& request : requests) {
        const QString what = QStringLiteral("%1 %2").arg(request.attribute).arg(request.operation);
        if (what == QLatin1String("2 Set") && sessionAt < 0) {
            sessionAt = request.atMs;
        } else if (what == QLatin1String("0 Get")) {
            QVERIFY2(sessionAt >= 0, "keep-alive before the session start");
            keepAlives << request.atMs;
        } else {
            // Only a repeated probe may come before the session; nothing else at all.
            QVERIFY2(what == QLatin1String("1 Get") && sessionAt < 0, qPrintable(what));
        }
    }
    QString intervals;
    for (int i = 1; i < keepAlives.size(); ++i) {
        const qint64 interval = keepAlives[i] - keepAlives[i - 1];
        intervals += QStringLiteral(" %1").arg(interval);
        QVERIFY2(interval >= 500 && interval <= 2500, qPrintable(QStringLiteral("keep-alive interval %1 ms").arg(interval)));
    }
    qInfo().noquote() << "keep-alive intervals (ms):" << intervals;
    QVERIFY(mApp->indexOf(QStringLiteral("Protocol v1.18.0 received after")) >= 0);
    QVERIFY(mApp->indexOf(QStringLiteral("protocolObject_SessionStarted")) >= 0);
    QVERIFY(mApp->running());
}

// A pump that hangs up is noticed; the application then scans again without
// spinning on the dead port.
void tst_AppSession::scansAgainAfterHangUp()
{
    QVERIFY(startApp());
    // Started once the application scans, so the 3 s count while the pump is found.
    QVERIFY(waitForScanning());
    // What scanning costs on this machine, with nothing found: the measure for after the hang-up,
    // as the cost of the screens' change depends on the machine's speed. The scan itself is held
    // to a fixed ceiling far above a quiet scan on any machine; a loop that spins takes a whole core.
    const qint64 pid = mApp->process.processId();
    const CpuMeter beforeAnyPump(pid);
    QTest::qWait(3000);
    const double baseline = beforeAnyPump.percent();
    QVERIFY2(baseline >= 0, "no CPU figure for the application");
    QVERIFY2(baseline < kQuietScanPercent,
             qPrintable(QStringLiteral("scanning with nothing found used %1 % of one core; at most %2 %")
                            .arg(baseline, 0, 'f', 1)
                            .arg(kQuietScanPercent, 0, 'f', 1)));
    const double bound = 2 * baseline + 10.0;
    Child* simulator = startSimulator({QStringLiteral("--hang-up-after"), QStringLiteral("3")});
    QVERIFY(simulator);
    QVERIFY(waitForSession(*simulator));

    QTRY_VERIFY_WITH_TIMEOUT(!simulator->running(), kConnectMs);
    QCOMPARE(simulator->process.exitCode(), 0);
    const CpuMeter sinceHangUp(pid);
    const qint64 hungUpAt = mClock.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(mApp->indexOf(QStringLiteral(", disconnecting")) >= 0, kConnectMs);
    const qint64 noticedAfterMs = mClock.elapsed() - hungUpAt;

    // Over a fixed window from then on, the application uses on average no more than twice the
    // same scan before any pump and a fifth of a core: the window's change of screens (a fade,
    // the main screen torn down) is a fixed amount of work, some 0.1 CPU s here and 0.6 with two
    // busy processes on each core, which that slack (2 CPU s over kQuietWindowS seconds) holds
    // several times over; a loop that spins for much of the window takes a whole core meanwhile.
    // Within the window the application comes to a second as quiet as the bound.
    const double windowBound = 2 * baseline + 20.0;
    QList<double> seconds;
    const CpuMeter window(pid);
    for (int i = 0; i < kQuietWindowS; ++i) {
        const CpuMeter second(pid);
        QTest::qWait(1000); // keeps reading the children's output meanwhile
        seconds << second.percent();
    }
    const double overWindow = window.percent();
    QString perSecond;
    for (const double percent : std::as_const(seconds))
        perSecond += QStringLiteral(" %1").arg(percent, 0, 'f', 1);
    const QString figures = QStringLiteral("hang-up noticed after %1 ms; CPU of one core: %2 % over the %3 s "
                                           "after it (each second:%4), %5 % since the hang-up, %6 % scanning "
                                           "before any pump; bounds %7 % over the window, %8 % for a second")
                                .arg(noticedAfterMs)
                                .arg(overWindow, 0, 'f', 1)
                                .arg(kQuietWindowS)
                                .arg(perSecond)
                                .arg(sinceHangUp.percent(), 0, 'f', 1)
                                .arg(baseline, 0, 'f', 1)
                                .arg(windowBound, 0, 'f', 1)
                                .arg(bound, 0, 'f', 1);
    qInfo().noquote() << figures;
    QVERIFY2(overWindow >= 0 && mApp->running(), "the application died");
    QVERIFY2(overWindow < windowBound, qPrintable(figures));
    QVERIFY2(std::any_of(seconds.cbegin(), seconds.cend(), [bound](double percent) { return percent >= 0 && percent < bound; }),
             qPrintable(figures));
}

// A simulator that comes back behind the same link path is found again.
void tst_AppSession::reconnectsBehindTheSameLink()
{
    QVERIFY(startApp());
    QVERIFY(waitForScanning());
    Child* first = startSimulator({QStringLiteral("--hang-up-after"), QStringLiteral("3")});
    QVERIFY(first);
    QVERIFY(waitForSession(*first));
    QTRY_VERIFY_WITH_TIMEOUT(!first->running(), kConnectMs);
    QVERIFY(!QFileInfo::exists(mLink));

    Child* second = startSimulator();
    QVERIFY(second);
    QVERIFY(waitForSession(*second));
    const QList<Request> requests = second->requests();
    QCOMPARE(requests.first().attribute, 1);
    QCOMPARE(requests.first().operation, QStringLiteral("Get"));
    QTRY_COMPARE_WITH_TIMEOUT(mApp->count(QStringLiteral("protocolObject_SessionStarted")), 2, kConnectMs);
    QVERIFY(mApp->running());
}

// SIGTERM with no pump anywhere, only a device that never answers: a clean exit with 0.
void tst_AppSession::closeWhileScanning()
{
    Child* silent = startSimulator({QStringLiteral("--silent")});
    QVERIFY(silent);
    QVERIFY(startApp());
    // Scanning for certain, however long a loaded machine takes to start: two probes have gone unanswered.
    QTRY_VERIFY_WITH_TIMEOUT(silent->requestCount(1, QStringLiteral("Get")) >= 2, kStartMs + kConnectMs);

    const qint64 signalledAt = mClock.elapsed();
    mApp->process.terminate();
    QVERIFY(waitForAppExit());
    qInfo().noquote() << "exited" << mApp->finishedAtMs - signalledAt << "ms after SIGTERM";
    QCOMPARE(mApp->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mApp->process.exitCode(), 0);
    QVERIFY(mApp->indexOf(QStringLiteral("Orvane Link stopped.")) >= 0);
    QCOMPARE(mApp->indexOf(QStringLiteral("disconnectPump")), -1);
}

// SIGTERM while connected: the session stop goes out, then a clean exit with 0.
void tst_AppSession::closeWhileConnected()
{
    Child* simulator = startSimulator();
    QVERIFY(simulator);
    QVERIFY(startApp());
    QVERIFY(waitForSession(*simulator));
    QTRY_VERIFY_WITH_TIMEOUT(mApp->indexOf(QStringLiteral("protocolObject_SessionStarted")) >= 0, kConnectMs);

    const qint64 signalledAt = mClock.elapsed();
    mApp->process.terminate();
    QVERIFY(waitForAppExit());
    qInfo().noquote() << "exited" << mApp->finishedAtMs - signalledAt << "ms after SIGTERM";
    QCOMPARE(mApp->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mApp->process.exitCode(), 0);

    // Nothing is sent after an exit: a stop the simulator receives was sent before it.
    // Its log line may still be on its way through the pipe.
    QTRY_COMPARE_WITH_TIMEOUT(simulator->requestCount(3, QStringLiteral("Set")), 1, 3000);
    const int disconnect = mApp->indexOf(QStringLiteral("disconnectPump"));
    QVERIFY(disconnect >= 0);
    QVERIFY(mApp->indexOf(QStringLiteral("Orvane Link stopped."), disconnect) > disconnect);
}

QTEST_GUILESS_MAIN(tst_AppSession)
#include "tst_appsession.moc"
