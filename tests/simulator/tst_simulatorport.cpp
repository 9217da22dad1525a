/*
 * Drives a simulated pump through a real pseudo-terminal, both in this process and as a separate
 * executable. Each exchange opens the port as an application would, sends a framed request and
 * decodes what comes back. With the pump in the same process, both ends share one thread, so the
 * waiting loops must also run the event loop or the pump could not answer. The tests also cover
 * the symbolic link that names the port, the hang-up, and the executable's output, exit codes and
 * clean-up.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "SimulatedPump.h"
#include "Wire.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

constexpr sim::Address kVersion{bp::ProtocolObjectId::Protocol, 0, 1};

// The application's end of the port, opened the plain way.
class Port {
public:
    explicit Port(const QString& path)
    {
        // Non-blocking, so a read that finds nothing returns at once instead of stalling the
        // thread a pump may share. O_NOCTTY keeps the terminal from becoming the test process's
        // controlling one.
        mFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios tty{};
        // Raw mode is needed for binary frames: the default line discipline would hold input until
        // a newline, echo bytes back and translate some of them.
        if (mFd >= 0 && ::tcgetattr(mFd, &tty) == 0) {
            ::cfmakeraw(&tty);
            ::tcsetattr(mFd, TCSANOW, &tty);
        }
    }
    ~Port()
    {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    // The descriptor has one owner; a copy would close it a second time.
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool isOpen() const { return mFd >= 0; }

    // A partial write counts as failure, as does -1; nothing is retried.
    bool write(const QByteArray& bytes) { return ::write(mFd, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

    // Reads until a message arrives or the time is up; serves this thread's
    // events meanwhile, for a pump in the same process.
    bool waitForMessage(int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        // A message already in rx ends the wait at once, and nothing here removes old ones. To
        // wait for a second reply, clear rx.messages or use a new Port.
        while (rx.messages.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            pollfd fd{mFd, POLLIN, 0};
            // Ten milliseconds at most, so that events are served again soon even when the line is
            // silent.
            if (::poll(&fd, 1, 10) > 0 && (fd.revents & POLLIN) != 0) {
                char buffer[512];
                const ssize_t count = ::read(mFd, buffer, sizeof buffer);
                if (count > 0) {
                    rx.feed(QByteArray(buffer, int(count)));
                }
            }
        }
        return !rx.messages.isEmpty();
    }

    // True once the far end has gone: the pty reports a hang-up or a read error.
    bool waitForHangUp(int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();
            pollfd fd{mFd, POLLIN, 0};
            if (::poll(&fd, 1, 10) > 0) {
                // poll() reports POLLHUP and POLLERR without their being requested in events.
                if ((fd.revents & (POLLHUP | POLLERR)) != 0) {
                    return true;
                }
                char buffer[512];
                const ssize_t count = ::read(mFd, buffer, sizeof buffer);
                // On Linux, reading a pty whose master has closed fails with EIO. Bytes that
                // arrive before that are read and dropped; any other error just goes round again
                // until the deadline.
                if (count == 0 || (count < 0 && errno == EIO)) {
                    return true;
                }
            }
        }
        return false;
    }

    wire::Decoder rx;

private:
    int mFd = -1;
};

QString LinkTarget(const QString& path)
{
    return QFileInfo(path).symLinkTarget();
}

} // namespace

class TestSimulatorPort : public QObject {
    Q_OBJECT

private slots:
    void answersOverThePty();
    void linkNamesThePort();
    void hangUp();
    void executableServesAndStopsOnSignal();
    void executableHangsUpByItself();
    void executableRejectsBadOptions();
};

void TestSimulatorPort::answersOverThePty()
{
    sim::SimulatedPump pump;
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    QVERIFY(pump.portName().startsWith(QLatin1String("/dev/pts/")));

    // The application may close and reopen the port between requests.
    for (int round = 0; round < 2; ++round) {
        // A new Port each round also means an empty decoder, so first() is this round's reply: id
        // 7, then id 8.
        Port port(pump.portName());
        QVERIFY(port.isOpen());
        QVERIFY(port.write(wire::Request(quint8(7 + round), kVersion, bp::Get)));
        QVERIFY(port.waitForMessage());
        const wire::Message reply = port.rx.messages.first();
        QCOMPARE(reply.id, quint8(7 + round));
        QCOMPARE(reply.type, quint8(msg::AckStatus));
        // One byte for each part of the version, here 1, 18 and 0 (hex 12 is 18).
        QCOMPARE(reply.payload, QByteArray::fromHex("011200"));
        QCOMPARE(port.rx.errors, 0);
    }
}

void TestSimulatorPort::linkNamesThePort()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("pump"));
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/old-pump"), link)); // left by an earlier run

    {
        // The inner scope destroys the pump, which must take its link away with it.
        sim::SimulatedPump pump;
        QString error;
        QVERIFY2(pump.open(link, &error), qPrintable(error));
        QCOMPARE(pump.portName(), link);
        QCOMPARE(LinkTarget(link), pump.endpoint().slavePath());

        Port port(link);
        QVERIFY(port.write(wire::Request(1, kVersion, bp::Get)));
        QVERIFY(port.waitForMessage());
        QCOMPARE(port.rx.messages.first().payload, QByteArray::fromHex("011200"));
    }
    // isSymLink() rather than exists(), which follows the link and would also be false for one
    // left dangling.
    QVERIFY(!QFileInfo(link).isSymLink());

    // Anything but a link is left alone.
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    sim::SimulatedPump pump;
    QString error;
    QVERIFY(!pump.open(file, &error));
    QVERIFY(error.contains(QLatin1String("not a symbolic link")));
    QVERIFY(QFileInfo(file).isFile());
}

void TestSimulatorPort::hangUp()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("pump"));
    sim::SimulatedPump pump;
    QSignalSpy hungUp(&pump.endpoint(), &sim::PtyEndpoint::hungUp);
    // No events run between open() and waitForHangUp(), so the port is opened before a timer in
    // this thread can fire.
    pump.endpoint().setHangUpAfter(100);
    QVERIFY(pump.open(link));
    Port port(link);
    QVERIFY(port.isOpen());
    QVERIFY(port.waitForHangUp());
    QCOMPARE(hungUp.count(), 1);
    QVERIFY(!pump.endpoint().isOpen());
    // The pump object is still alive, so it is the hang-up that removed the link, not the
    // destructor.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimulatorPort::executableServesAndStopsOnSignal()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("pump"));
    const QString portFile = dir.filePath(QStringLiteral("port"));
    QProcess simulator;
    simulator.start(QStringLiteral(SIMULATOR_EXECUTABLE),
                    {QStringLiteral("--link"), link, QStringLiteral("--port-file"), portFile,
                     QStringLiteral("--pump-version"), QStringLiteral("2.3.4"), QStringLiteral("--verbose")});
    QVERIFY(simulator.waitForStarted());
    // The PORT line is the sign of readiness: the port file and the link are used only after it.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 10000);
    QCOMPARE(simulator.readLine().trimmed(), QByteArray("PORT ") + QFile::encodeName(link));
    QFile written(portFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QFile::encodeName(link) + '\n');

    {
        Port port(link);
        QVERIFY(port.write(wire::Request(9, kVersion, bp::Get)));
        QVERIFY(port.waitForMessage());
        QCOMPARE(port.rx.messages.first().id, quint8(9));
        // The version 2.3.4 from the command line, one byte per part.
        QCOMPARE(port.rx.messages.first().payload, QByteArray::fromHex("020304"));
    }

    simulator.terminate();
    QVERIFY(simulator.waitForFinished(10000));
    // terminate() sends SIGTERM, whose default action would show as CrashExit; a normal exit means
    // the program handled it.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    QVERIFY(simulator.readAllStandardError().contains("RX id=9 Protocol 0/0 att=1 Get len=0"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFile::exists(portFile));
}

void TestSimulatorPort::executableHangsUpByItself()
{
    QProcess simulator;
    simulator.start(QStringLiteral(SIMULATOR_EXECUTABLE), {QStringLiteral("--hang-up-after"), QStringLiteral("0.3")});
    QVERIFY(simulator.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 10000);
    const QByteArray line = simulator.readLine().trimmed();
    QVERIFY(line.startsWith("PORT /dev/pts/"));
    // Drops the five characters of "PORT ", so "PORT /dev/pts/4" gives "/dev/pts/4".
    Port port(QString::fromLocal8Bit(line.mid(5)));
    QVERIFY(port.isOpen());
    QVERIFY(port.waitForHangUp());
    // No signal is sent here: the process must end of its own accord after the hang-up.
    QVERIFY(simulator.waitForFinished(10000));
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
}

void TestSimulatorPort::executableRejectsBadOptions()
{
    // A negative delay, a version of two parts instead of three, and 256, one more than a byte
    // holds.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--reply-delay"), QStringLiteral("-5")},
                                         QStringList{QStringLiteral("--pump-version"), QStringLiteral("1.2")},
                                         QStringList{QStringLiteral("--product-type"), QStringLiteral("256")}}) {
        QProcess simulator;
        simulator.start(QStringLiteral(SIMULATOR_EXECUTABLE), arguments);
        QVERIFY(simulator.waitForFinished(10000));
        QCOMPARE(simulator.exitCode(), 2);
        // Without a PORT line, a caller reading standard output cannot take the failed start for a
        // working port.
        QVERIFY(simulator.readAllStandardOutput().isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSimulatorPort)
#include "tst_simulatorport.moc"
