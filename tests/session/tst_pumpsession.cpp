/*
 * Runs a PumpSession over a real link against simulated pumps and checks the signals it emits, the
 * requests the pumps received and the lines it logged. init() builds a new request log, link and
 * session for each test and records the session's signals in lists; scan() or connectTo() starts
 * the search, and WaitFor() runs the event loop until lists or log show the expected state. The
 * pumps work in threads of their own, so their records sit behind a mutex, while the session's
 * signals arrive in the test's thread. cleanup() destroys the session through its link, and only
 * then the request log.
 */
#include <QtTest>

#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <log4qt/propertyconfigurator.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpSession.h"
#include "SimulatedPump.h"
#include "TestTime.h"

using communication::PumpSession;
using Attribute = communication::objects::ProtocolObject::Attribute;
using Log4Qt::Properties;
using Log4Qt::PropertyConfigurator;

namespace {

const QString kScanning = QStringLiteral("Scanning...");
const QString kConnected = QStringLiteral("Connected.");
const QString kDisconnected = QStringLiteral("Disconnected.");

// One clock for the pumps' receive times and for connectedAt, so that the two can be subtracted
// from each other.
QElapsedTimer sinceStart;

// The link, recording the opens and closes the session asks for.
class RecordingLink : public communication::ProtocolComms {
public:
    using ProtocolComms::ProtocolComms;

    bool open(const QString& portName) override
    {
        // Noted before the base class tries, so a port that fails to open is listed too.
        attempts << portName;
        return ProtocolComms::open(portName);
    }
    void close() override
    {
        // Counts calls, whether or not a port was open; tests compare it with an earlier value.
        ++closes;
        ProtocolComms::close();
    }

    QStringList attempts;
    int closes = 0;
};

sim::Misbehaviour Silent()
{
    sim::Misbehaviour misbehaviour;
    misbehaviour.silent = true;
    return misbehaviour;
}

// A device behind a pty that never answers and sends junk all the time.
sim::Misbehaviour Noisy()
{
    sim::Misbehaviour misbehaviour = Silent();
    misbehaviour.garbageIntervalMs = 10;
    return misbehaviour;
}

sim::Misbehaviour Refusing()
{
    sim::Misbehaviour misbehaviour;
    misbehaviour.refuseSession = true;
    return misbehaviour;
}

// A simulated device with the session-layer requests it received and when.
struct Device {
    explicit Device(const sim::Misbehaviour& misbehaviour = {}, const QString& linkPath = {})
    {
        // The pump answers from its own thread, so requestReceived is handled there and the lists
        // below are shared between threads.
        pump.runInOwnThread();
        ok = pump.open(linkPath, &error);
        pump.device().setMisbehaviour(misbehaviour);
        // In the pump's thread: the time is when the pump received it.
        QObject::connect(&pump.device(), &sim::PumpDevice::requestReceived, &pump, [this](const sim::Request& request) {
            if (request.object == 0 && request.instance == 0) {
                // Both lists grow under one lock, so index i in one belongs to index i in the
                // other.
                const QMutexLocker locker(&lock);
                received << request;
                receivedAt << sinceStart.elapsed();
            }
        });
    }
    QList<sim::Request> requests() const
    {
        // Hands out a copy, so the caller can walk through it without holding the lock while the
        // pump goes on receiving.
        const QMutexLocker locker(&lock);
        return received;
    }
    QList<qint64> times() const
    {
        const QMutexLocker locker(&lock);
        return receivedAt;
    }

    QString port() const { return pump.portName(); }
    sim::PumpDevice& device() { return pump.device(); }
    QList<int> attributes() const
    {
        QList<int> result;
        for (const sim::Request& request : requests()) {
            result << request.attribute;
        }
        return result;
    }
    int count(int attribute) const { return int(attributes().count(attribute)); }

    sim::SimulatedPump pump;
    mutable QMutex lock;
    QList<sim::Request> received;
    QList<qint64> receivedAt;
    // A failed open does not stop the constructor; tests check this before they use the port, and
    // error holds the reason.
    bool ok = false;
    QString error;
};

// Polls the condition while this thread's event loop runs, which delivers queued signals and lets
// timers fire. Returns false when the limit passes first, so callers have to check the result.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // Ends as soon as the condition holds; a limit written for a quick machine is no reason to
    // fail on a slow one.
    return QTest::qWaitFor(condition, testtime::tryLimit(timeoutMs));
}

} // namespace

class TestPumpSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findsThePumpOnTheThirdPort();
    void withoutPortsNothingIsOpened();
    void keepAlivesEverySecondUntilThreeAreMissed();
    void failedProbesAndStartsGoBackToScanning();
    void disconnectPumpWhileConnectedStopsTheSession();
    void disconnectPumpWhileScanningDoesNothing();
    void startScanningWhileConnectedClosesWithoutStop();
    void linkErrorsAreOnlyLogged();
    void hangUpThenANewPumpBehindTheSameLink();
    void deletingTheLinkWhileProbing_data();
    void deletingTheLinkWhileProbing();

private:
    void scan(const QStringList& ports);
    bool connectTo(Device& pump);
    QStringList logLines() const;
    bool logged(const QString& line) const { return logLines().contains(line); }

    QTemporaryDir logDir;
    std::unique_ptr<communication::ProtocolRequestLogWrapper> requestLog;
    // A QPointer because a test or the link's own thread may delete the link; it is then null, and
    // the delete in cleanup() does nothing.
    QPointer<RecordingLink> link;
    // Goes away with the link and is not deleted here.
    PumpSession* session = nullptr;
    std::unique_ptr<QThread> thread;
    // Read at each listing, so a change takes effect the next time the session asks for ports.
    QStringList ports;
    int listings = 0;
    QStringList statuses;
    QList<bool> connections;
    QStringList versions;
    // Time of the latest connection on the sinceStart clock, -1 before the first one.
    qint64 connectedAt = -1;
};

void TestPumpSession::initTestCase()
{
    sinceStart.start();
    QVERIFY(logDir.isValid());
}

void TestPumpSession::init()
{
    // Append=false starts each test with an empty file, and the pattern leaves only level and
    // message, such as "INFO disconnectPump", because tests compare whole lines. DEBUG is needed
    // for the probes' time-out lines.
    PropertyConfigurator::configure(Properties::load(
        QStringLiteral("log4j.logger.primary=DEBUG, F\n"
                       "log4j.appender.F=org.apache.log4j.FileAppender\n"
                       "log4j.appender.F.File=%1/session.log\n"
                       "log4j.appender.F.Append=false\n"
                       "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                       "log4j.appender.F.layout.ConversionPattern=%p %m%n\n")
            .arg(logDir.path())
            .toUtf8()));

    ports.clear();
    listings = 0;
    statuses.clear();
    connections.clear();
    versions.clear();
    connectedAt = -1;

    // Made before the link, which keeps working on it, and released after the link in cleanup().
    requestLog = std::make_unique<communication::ProtocolRequestLogWrapper>();
    link = new RecordingLink(requestLog.get());
    session = new PumpSession(link);
    session->setPortLister([this] {
        ++listings;
        return ports;
    });
    // Received in this thread also when the session runs in another one.
    connect(session, &PumpSession::pumpConnectionStatus, this, [this](const QString& status) {
        statuses << status;
        if (status == kConnected) {
            connectedAt = sinceStart.elapsed();
        }
    });
    connect(session, &PumpSession::pumpConnectionChanged, this, [this](bool connected) { connections << connected; });
    connect(session, &PumpSession::protocolVersionChanged, this, [this](baltrin::SemanticVersion version) {
        versions << QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    });
}

void TestPumpSession::cleanup()
{
    // Waiting matters: a link that was moved to this thread is deleted as the thread finishes, so
    // the pointer is already null at the delete below and nothing is deleted from the wrong
    // thread.
    if (thread) {
        thread->quit();
        thread->wait();
        thread.reset();
    }
    // Takes the session with it, so the pointer is only cleared afterwards.
    delete link.data();
    session = nullptr;
    requestLog.reset();
    PropertyConfigurator::resetConfiguration();
}

void TestPumpSession::scan(const QStringList& portNames)
{
    // Set before the scan starts, so that the first listing already sees these ports.
    ports = portNames;
    session->startScanning();
}

// Reports a pump that did not open at once instead of waiting for the time-out. It looks for
// kConnected anywhere in statuses, so it suits only the first connection of a test; later ones
// have to be counted.
bool TestPumpSession::connectTo(Device& pump)
{
    if (!pump.ok) {
        qWarning() << pump.error;
        return false;
    }
    scan({pump.port()});
    return WaitFor([this] { return statuses.contains(kConnected); }, 3000);
}

// Reads the whole file anew on each call, so it can be polled inside WaitFor(). A file that cannot
// be opened gives an empty list.
QStringList TestPumpSession::logLines() const
{
    QFile file(logDir.filePath(QStringLiteral("session.log")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestPumpSession::findsThePumpOnTheThirdPort()
{
    // A port that cannot be opened, a device that only sends junk, the pump.
    Device noisy(Noisy());
    Device pump;
    QVERIFY2(noisy.ok && pump.ok, qPrintable(noisy.error + pump.error));
    const QStringList names{logDir.filePath(QStringLiteral("no-such-port")), noisy.port(), pump.port()};

    scan(names);
    QVERIFY(WaitFor([this] { return statuses.contains(kConnected); }, 3000));

    // Equal lists mean that each port was tried once, in the order listed, and that the scan
    // stopped at the pump.
    QCOMPARE(link->attempts, names);
    QCOMPARE(statuses, (QStringList{kScanning, kConnected}));
    QCOMPARE(connections, QList<bool>{true});
    QCOMPARE(versions, QStringList{QStringLiteral("1.18.0")});
    QVERIFY(link->isPortOpen());
    // Without a version answer no session start is sent, so the noisy device saw the probe alone.
    QCOMPARE(noisy.attributes(), QList<int>{Attribute::Version});
    QCOMPARE(pump.attributes(), (QList<int>{Attribute::Version, Attribute::StartSession}));
    // The payload is little endian: e8 03 is 0x03e8, or 3 * 256 + 232 = 1000.
    QCOMPARE(pump.requests().last().payload, QByteArray::fromHex("e803")); // 1000
    QVERIFY(pump.device().sessionActive());

    const QStringList lines = logLines();
    const QStringList probes = lines.filter(QRegularExpression(QStringLiteral("response timeout|received after")));
    // One line for the noisy port and one for the pump; the port that could not be opened leaves
    // neither.
    QCOMPARE(probes.size(), 2);
    QCOMPARE(probes[0], QStringLiteral("DEBUG %1: response timeout").arg(noisy.port()));
    // The port name is a path and may hold characters with a meaning in a pattern, hence the
    // escape.
    const QRegularExpression received(QStringLiteral("^INFO %1 Protocol v1\\.18\\.0 received after (\\d+) ms$")
                                          .arg(QRegularExpression::escape(pump.port())));
    const QRegularExpressionMatch match = received.match(probes[1]);
    QVERIFY2(match.hasMatch(), qPrintable(probes[1]));
    QVERIFY(match.captured(1).toInt() < PumpSession::kProbeTimeoutMs);
    QVERIFY(lines.contains(QStringLiteral("INFO protocolObject_SessionStarted")));
    // The junk reached the link while its port was probed.
    QVERIFY(lines.contains(QStringLiteral("INFO Transport error:Receive transport error")));
}

void TestPumpSession::withoutPortsNothingIsOpened()
{
    scan({});
    // A second listing shows that an empty list does not end the scan. The status is still emitted
    // just once.
    QVERIFY(WaitFor([this] { return listings >= 2; }, 2000));
    QCOMPARE(statuses, QStringList{kScanning});
    QCOMPARE(link->attempts, QStringList());
    QCOMPARE(connections, QList<bool>());
    QVERIFY(!link->isPortOpen());
}

void TestPumpSession::keepAlivesEverySecondUntilThreeAreMissed()
{
    Device pump;
    QVERIFY(connectTo(pump));

    // The first ping is answered, then the pump falls silent.
    QVERIFY(WaitFor([&pump] { return pump.count(Attribute::KeepAlive) == 1; }, 2000));
    // A silent pump still reports the requests it receives, so the unanswered pings can be counted
    // and timed below.
    pump.device().setMisbehaviour(Silent());
    QVERIFY(WaitFor([this] { return statuses.size() == 4; }, 3000));
    QCOMPARE(statuses, (QStringList{kScanning, kConnected, kDisconnected, kScanning}));
    QCOMPARE(connections, (QList<bool>{true, false}));
    // The first two misses each cause a resend, the third ends the connection.
    QCOMPARE(logLines().filter(QStringLiteral("keepAliveTimeout")),
             (QStringList{QStringLiteral("INFO keepAliveTimeout, no response, retrying"),
                          QStringLiteral("INFO keepAliveTimeout, no response, retrying"),
                          QStringLiteral("INFO keepAliveTimeout, no response, disconnecting")}));
    QVERIFY(!link->isPortOpen());

    // Two pings a second apart, then the two resends.
    QList<qint64> at;
    // Requests are copied before times. Both lists only grow, so times has an entry for each index
    // even if a request arrives between the two copies.
    const QList<sim::Request> requests = pump.requests();
    const QList<qint64> times = pump.times();
    for (int i = 0; i < requests.size(); ++i) {
        if (requests[i].attribute == Attribute::KeepAlive) {
            at << times[i];
        }
    }
    // at[0] is the answered ping, at[1] the first one missed, at[2] and at[3] its resends.
    QVERIFY2(at.size() >= 4, qPrintable(QString::number(at.size())));
    const qint64 first = at[0] - connectedAt;
    const qint64 second = at[1] - at[0];
    QVERIFY2(first >= 900 && first <= 1500, qPrintable(QString::number(first)));
    QVERIFY2(second >= 900 && second <= 1500, qPrintable(QString::number(second)));
    // Both resends follow within less than one ping period, so they do not wait for the next
    // regular ping.
    QVERIFY2(at[3] - at[1] < 900, qPrintable(QString::number(at[3] - at[1])));

    pump.device().setMisbehaviour({});
    QVERIFY(WaitFor([this] { return statuses.count(kConnected) == 2; }, 2000));
    QCOMPARE(connections, (QList<bool>{true, false, true}));
    // One start for each of the two connections.
    QCOMPARE(pump.count(Attribute::StartSession), 2);
}

void TestPumpSession::failedProbesAndStartsGoBackToScanning()
{
    Device pump(Refusing());
    QVERIFY(pump.ok);
    scan({pump.port()});

    // Requests that other parts sent while no port was open fill the request log. They
    // belong to no connection: the probe's open ends them, and the probe goes out.
    int stale = 0;
    {
        // The port is opened only once the event loop runs again, so the log is filled before the
        // probe. The block releases the send lock before the waiting starts.
        communication::SendGuard guard(link->sendLock());
        baltrin::protocol::ProtocolMessage request;
        request.type = baltrin::protocol::message::Request;
        request.object = baltrin::protocol::ProtocolObjectId::Pump;
        request.instance = 1;
        // The bound ends the loop if the log never fills up; a count below 1000 afterwards shows
        // that the log really turned a request away.
        while (stale < 1000
               && requestLog->AddRequestHeader(request) == baltrin::protocol::ProtocolRequestLogInterface::RequestAdded) {
            ++stale;
        }
    }
    QVERIFY(stale > 0 && stale < 1000);

    // The pump refuses the session.
    QVERIFY(WaitFor([this] { return statuses.size() == 3; }, 2000));
    QVERIFY(!logged(QStringLiteral("INFO Cannot send ping, disconnecting")));
    QCOMPARE(link->attempts.size(), 1);
    QCOMPARE(statuses, (QStringList{kScanning, kDisconnected, kScanning}));
    // A refused start reports false although no true came before it.
    QCOMPARE(connections, QList<bool>{false});
    QVERIFY(logged(QStringLiteral("INFO sessionStart refused, disconnecting")));
    QVERIFY(!link->isPortOpen());
    QVERIFY(!pump.device().sessionActive());

    // Then the start cannot even be queued: the version signal comes just before it,
    // and the link is filled up there.
    pump.device().setMisbehaviour({});
    // Shared with the lambda because the connection lasts until cleanup() deletes the session,
    // after this function's locals are gone.
    auto fill = std::make_shared<bool>(true);
    connect(session, &PumpSession::protocolVersionChanged, this, [this, fill] {
        // The first keep-alive that is not accepted sets the flag to false and ends the loop. It
        // stays false, so the next version signal adds nothing and the third attempt can connect.
        for (int i = 0; *fill && i < 1000; ++i) {
            *fill = link->protocolObjects()->protocolObject()->RequestKeepAlive();
        }
    });
    QVERIFY(WaitFor([this] { return statuses.size() == 5; }, 2000));
    QVERIFY(!*fill);
    QVERIFY(logged(QStringLiteral("INFO connectPump, can't start session")));
    QVERIFY(!link->isPortOpen());

    QVERIFY(WaitFor([this] { return statuses.contains(kConnected); }, 2000));
    QCOMPARE(statuses,
             (QStringList{kScanning, kDisconnected, kScanning, kDisconnected, kScanning, kConnected}));
    QCOMPARE(connections, (QList<bool>{false, false, true}));
    // Three opens of the same port: the refused start, the start that could not be queued, and the
    // one that connected.
    QCOMPARE(link->attempts, QStringList(3, pump.port()));
    // Nothing of the failed sends left the link: no stale request or keep-alive, and the start
    // only where it was sent. A probe answered after its time-out (a slow machine) is probed again.
    QList<int> probes = pump.attributes();
    // Joins neighbouring version requests into one. The second attempt sends a version request but
    // no start, so Version, StartSession, Version, Version, StartSession becomes Version,
    // StartSession, Version, StartSession.
    probes.erase(std::unique(probes.begin(), probes.end(),
                             [](int a, int b) { return a == Attribute::Version && b == Attribute::Version; }),
                 probes.end());
    QCOMPARE(probes, (QList<int>{Attribute::Version, Attribute::StartSession, Attribute::Version,
                                 Attribute::StartSession}));
    QVERIFY(pump.device().sessionActive());
}

void TestPumpSession::disconnectPumpWhileConnectedStopsTheSession()
{
    Device pump;
    QVERIFY(connectTo(pump));
    session->disconnectPump();
    QVERIFY(WaitFor([this] { return statuses.size() == 4; }, 2000));
    QCOMPARE(statuses, (QStringList{kScanning, kConnected, kDisconnected, kScanning}));
    QCOMPARE(connections, (QList<bool>{true, false}));
    QCOMPARE(pump.count(Attribute::StopSession), 1);
    QVERIFY(!pump.device().sessionActive());
    QVERIFY(!link->isPortOpen());
    const QStringList lines = logLines();
    const qsizetype asked = lines.indexOf(QStringLiteral("INFO disconnectPump"));
    // indexOf() gives -1 for a missing line, so with this check the next one also proves that the
    // stop was logged.
    QVERIFY(asked >= 0);
    QVERIFY(lines.indexOf(QStringLiteral("INFO protocolObject_SessionStopped")) > asked);
}

void TestPumpSession::disconnectPumpWhileScanningDoesNothing()
{
    Device silent(Silent());
    QVERIFY(silent.ok);
    scan({silent.port()});
    // While the probe waits for its answer.
    QVERIFY(WaitFor([&silent] { return silent.count(Attribute::Version) == 1; }, 2000));
    session->disconnectPump();
    // The probe still runs into its own time-out, so the call did not cut it short.
    QVERIFY(WaitFor([&] { return logged(QStringLiteral("DEBUG %1: response timeout").arg(silent.port())); }, 1000));
    QCOMPARE(silent.attributes(), QList<int>{Attribute::Version});
    QCOMPARE(statuses, QStringList{kScanning});
    QCOMPARE(connections, QList<bool>());
    QVERIFY(!logged(QStringLiteral("INFO disconnectPump")));
    QVERIFY(!link->isPortOpen());
}

void TestPumpSession::startScanningWhileConnectedClosesWithoutStop()
{
    Device pump;
    Device silent(Silent());
    QVERIFY(pump.ok && silent.ok);
    scan({pump.port(), silent.port()});
    QVERIFY(WaitFor([this] { return statuses.contains(kConnected); }, 2000));
    // A version answer while no probe waits must not let a later probe pass unanswered.
    QVERIFY(link->protocolObjects()->protocolObject()->RequestVersion());
    QVERIFY(WaitFor([this] { return versions.size() == 2; }, 1000));

    const int closes = link->closes;
    session->startScanning();
    // Compared without waiting: session and test share a thread here, so the signals arrive inside
    // startScanning(). Scanning comes twice, once after Disconnected as with other disconnects and
    // once more for the new scan.
    QCOMPARE(statuses, (QStringList{kScanning, kConnected, kDisconnected, kScanning, kScanning}));
    QCOMPARE(connections, (QList<bool>{true, false}));
    QVERIFY(link->closes > closes);
    QVERIFY(!link->isPortOpen());

    // Goes on with the port after the last one probed, which does not answer.
    QVERIFY(WaitFor([&] { return logged(QStringLiteral("DEBUG %1: response timeout").arg(silent.port())); }, 2000));
    QCOMPARE(link->attempts, (QStringList{pump.port(), silent.port()}));
    QCOMPARE(statuses.size(), 5);
    QCOMPARE(connections, (QList<bool>{true, false}));
    QCOMPARE(pump.count(Attribute::StopSession), 0);
    QVERIFY(pump.device().sessionActive()); // never told
}

void TestPumpSession::linkErrorsAreOnlyLogged()
{
    emit link->protocolError(baltrin::protocol::message::InvalidMessageId);
    emit link->transportError(QStringLiteral("Receive transport error"));
    // No scan was started and the file began empty, so these two lines are the whole log.
    QCOMPARE(logLines(), (QStringList{QStringLiteral("INFO Protocol error InvalidMessageId"),
                                      QStringLiteral("INFO Transport error:Receive transport error")}));
    QCOMPARE(statuses, QStringList());
    QCOMPARE(connections, QList<bool>());
}

void TestPumpSession::hangUpThenANewPumpBehindTheSameLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both devices get this link path, so the port name the session knows stays valid when the
    // pump behind it changes.
    const QString path = dir.filePath(QStringLiteral("pump"));
    auto first = std::make_unique<Device>(sim::Misbehaviour{}, path);
    QVERIFY(connectTo(*first));
    QCOMPARE(first->port(), path);

    first->pump.endpoint().hangUp();
    // The link closes the port at once; the session learns of it by its keep-alives.
    QVERIFY(WaitFor([this] { return !link->isPortOpen(); }, 1000));
    // The closed port alone changes no status; the session still counts as connected until its
    // keep-alives are missed.
    QCOMPARE(statuses.last(), kConnected);
    QVERIFY(WaitFor([this] { return statuses.size() == 4; }, 3000));
    QCOMPARE(statuses, (QStringList{kScanning, kConnected, kDisconnected, kScanning}));
    QVERIFY(logged(QStringLiteral("INFO keepAliveTimeout, no response, disconnecting")));

    // Opened while the session is already scanning, which then finds it without another call.
    Device second({}, path);
    QVERIFY2(second.ok, qPrintable(second.error));
    QVERIFY(WaitFor([this] { return statuses.count(kConnected) == 2; }, 2000));
    QCOMPARE(connections, (QList<bool>{true, false, true}));
    QVERIFY(second.device().sessionActive());
    QVERIFY(link->isPortOpen());
}

void TestPumpSession::deletingTheLinkWhileProbing_data()
{
    QTest::addColumn<bool>("inLinkThread");
    QTest::newRow("this thread") << false;
    QTest::newRow("link thread quits") << true;
}

void TestPumpSession::deletingTheLinkWhileProbing()
{
    QFETCH(bool, inLinkThread);
    Device silent(Silent());
    QVERIFY(silent.ok);
    ports = {silent.port()};
    // Tells whether the session was destroyed; the plain pointer would dangle without notice.
    const QPointer<PumpSession> watched(session);

    if (inLinkThread) {
        thread = std::make_unique<QThread>();
        link->moveToThread(thread.get());
        // Deleted by its own thread once its loop has ended.
        connect(thread.get(), &QThread::finished, link.data(), &QObject::deleteLater);
        thread->start();
        // The session moved along with its link, so the scan has to start in that thread and is
        // queued there instead of called from here.
        QMetaObject::invokeMethod(session, &PumpSession::startScanning, Qt::QueuedConnection);
    } else {
        session->startScanning();
    }
    // The request has reached the device and gets no answer, so the link is deleted in the middle
    // of a probe.
    QVERIFY(WaitFor([&silent] { return silent.count(Attribute::Version) == 1; }, 2000));

    if (inLinkThread) {
        thread->quit();
        QVERIFY(thread->wait(5000));
    } else {
        delete link.data();
    }
    QVERIFY(link.isNull());
    QVERIFY(watched.isNull());
    // The object is gone, and cleanup() works through the link, which is null by now.
    session = nullptr;
    // Past the probe's time-out: nothing of the session may still fire.
    QTest::qWait(PumpSession::kProbeTimeoutMs);
    QCOMPARE(statuses, QStringList{kScanning});
}

// Runs on a QCoreApplication, which gives the event loop without needing a display.
QTEST_GUILESS_MAIN(TestPumpSession)
#include "tst_pumpsession.moc"
