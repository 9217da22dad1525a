// orvane-protocol-check: runs the protocol conformance test and the bandwidth
// measurement against a pump, on a real serial port (--port) or behind the simulator
// executable, which it starts itself. Prints each verdict and the throughput of the
// three bandwidth modes.
//
// Exit status: 0 every verdict passed and every mode carried payloads without error,
// 1 otherwise, 2 bad options, 3 no session with the pump.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <log4qt/propertyconfigurator.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/ProtocolBandwidth/ProtocolBandwidth.h"
#include "Model/ProtocolTest/ProtocolTest.h"
#include "Model/PumpSession.h"

namespace {

// Results go to stdout, flushed line by line, so that a reader on a pipe sees each one as it is
// produced and not when the buffer fills.
void Print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Only reports on stderr; the caller still has to clean up and choose the exit status.
void Fail(const QString& text)
{
    std::fprintf(stderr, "orvane-protocol-check: %s\n", qPrintable(text));
}

// Runs the event loop until done() or the time is up; false on time-out.
bool Wait(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // time-out of 0. Both are looked at only between rounds of event processing, so a slow handler
    // can stretch the wait.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// Waits with the event loop running, so timers and signals are still served, which a plain sleep
// would hold up. The extra second is only a margin: the condition itself becomes true after ms.
void Pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    Wait([&clock, ms] { return clock.elapsed() >= ms; }, ms + 1000);
}

void ConfigureLog(bool verbose)
{
    // Log output goes to stderr, which leaves stdout to the verdicts and rates. Without --verbose
    // only warnings and worse are let through.
    Log4Qt::PropertyConfigurator::configure(Log4Qt::Properties::load(
        QStringLiteral("log4j.logger.primary=%1, C\n"
                       "log4j.appender.C=org.apache.log4j.ConsoleAppender\n"
                       "log4j.appender.C.target=STDERR_TARGET\n"
                       "log4j.appender.C.layout=org.apache.log4j.PatternLayout\n"
                       "log4j.appender.C.layout.ConversionPattern=%p %m%n\n")
            .arg(verbose ? QStringLiteral("INFO") : QStringLiteral("WARN"))
            .toUtf8()));
}

// Starts the simulator and reads the port it prints; empty on failure.
QString StartSimulator(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProgram(program);
    process.setArguments(arguments);
    // The simulator's stderr passes straight through to ours, while its stdout stays readable here
    // for the port line.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(5000)) {
        Fail(QStringLiteral("cannot start %1").arg(program));
        return {};
    }
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // The line may arrive in pieces, so output is gathered until a newline shows up. The loop also
    // ends after 5 s or as soon as the simulator exits, and the prefix check below then decides.
    while (!output.contains('\n') && clock.elapsed() < 5000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    const QByteArray line = output.left(output.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        Fail(QStringLiteral("the simulator gave no port"));
        return {};
    }
    // Skips the five characters of "PORT ": the line "PORT /dev/pts/3" gives "/dev/pts/3".
    return QString::fromLocal8Bit(line.mid(5));
}

// Tally of one bandwidth mode. The counts go on rising while Measure() waits for late answers, but
// the rate is fixed before that, so payloads times size over the run time can come out above
// bytesPerSecond.
struct ModeReport {
    int payloads = 0;
    int errors = 0;
    QString last;
    qint64 bytesPerSecond = 0;
};

// One bandwidth mode for the given time; start(false) ends it. The rate is counted here
// over the whole run: the measurement's own tick may cover only part of a short one.
ModeReport Measure(communication::ProtocolBandwidth& bandwidth, void (communication::ProtocolBandwidth::*result)(QString),
                   const std::function<void(bool)>& start, int size, int seconds, int periodMs)
{
    ModeReport report;
    const QString payloadPrefix = QStringLiteral("bytes in ");
    const QMetaObject::Connection connection =
        QObject::connect(&bandwidth, result, &bandwidth, [&report, &payloadPrefix](const QString& text) {
            if (text.isEmpty()) {
                return; // the subscribe request went out
            }
            report.last = text;
            // Results arrive only as text, so the wording decides: text with "bytes in " in it
            // counts as a payload, any other non-empty text as an error.
            if (text.contains(payloadPrefix)) {
                ++report.payloads;
            } else {
                ++report.errors;
            }
        });
    QElapsedTimer clock;
    clock.start();
    // Started only once the handler is connected, so the first result is counted too.
    start(true);
    Pause(seconds * 1000);
    start(false);
    // Computed before the wait below, so neither late payloads nor the waiting time enter the
    // rate. For example, 200 payloads of 256 bytes in 2000 ms give 200 * 256 * 1000 / 2000 = 25600
    // bytes/s. The product is formed in 64 bits because a long run exceeds 32, and qMax keeps the
    // divisor from being zero.
    report.bytesPerSecond = qint64(report.payloads) * size * 1000 / qMax<qint64>(1, clock.elapsed());
    Pause(2 * periodMs + 100); // the answers still on their way
    // The handler holds references to locals of this call, so it must be disconnected before they
    // go out of scope.
    QObject::disconnect(connection);
    return report;
}

} // namespace

// Runs in a fixed order: options, port, session, conformance test, bandwidth modes, teardown. A
// failed conformance test does not stop the bandwidth part; it only turns the exit status to 1.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-protocol-check"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the protocol conformance test and the bandwidth measurement against a pump."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("The pump's serial port (else the simulator is started)."),
         QStringLiteral("path")},
        {QStringLiteral("simulator"),
         QStringLiteral("The simulator executable (default: orvane-pump-simulator beside this program)."),
         QStringLiteral("program")},
        {QStringLiteral("simulator-arg"), QStringLiteral("An argument for the simulator (repeatable)."),
         QStringLiteral("argument")},
        {QStringLiteral("size"), QStringLiteral("Bandwidth payload size in bytes (default 256)."),
         QStringLiteral("bytes")},
        {QStringLiteral("period"), QStringLiteral("Bandwidth request period in ms (default 10)."),
         QStringLiteral("ms")},
        {QStringLiteral("seconds"), QStringLiteral("How long each bandwidth mode runs (default 2)."),
         QStringLiteral("s")},
        {QStringLiteral("no-bandwidth"), QStringLiteral("Run the conformance test only.")},
        {QStringLiteral("verbose"), QStringLiteral("Log what the test and the measurement do on stderr.")},
    });
    parser.process(app);

    // Gives the fallback when the option is absent and -1 when its value is not a number or is out
    // of range. Every minimum used below is at least 1, so -1 cannot be mistaken for a real value:
    // "--size 1279" gives -1 and ends with status 2.
    const auto number = [&parser](const QString& name, int fallback, int minimum, int maximum) {
        if (!parser.isSet(name)) {
            return fallback;
        }
        bool ok = false;
        const int value = parser.value(name).toInt(&ok);
        return ok && value >= minimum && value <= maximum ? value : -1;
    };
    const int size = number(QStringLiteral("size"), 256, 1, 1278);
    const int periodMs = number(QStringLiteral("period"), 10, 1, 60000);
    const int seconds = number(QStringLiteral("seconds"), 2, 1, 3600);
    if (size < 0 || periodMs < 0 || seconds < 0) {
        Fail(QStringLiteral("invalid option value (see --help)"));
        return 2;
    }
    ConfigureLog(parser.isSet(QStringLiteral("verbose")));
    communication::registerMetaTypes();

    QProcess simulator;
    QString port = parser.value(QStringLiteral("port"));
    // An empty --port value counts as no port and starts the simulator as well.
    if (port.isEmpty()) {
        const QString program = parser.isSet(QStringLiteral("simulator"))
                                    ? parser.value(QStringLiteral("simulator"))
                                    : QDir(QCoreApplication::applicationDirPath())
                                          .filePath(QStringLiteral("orvane-pump-simulator"));
        port = StartSimulator(simulator, program, parser.values(QStringLiteral("simulator-arg")));
        if (port.isEmpty()) {
            // No explicit stop is needed here: the QProcess destructor kills a simulator that is
            // still running.
            return 3;
        }
    }
    // Asks the simulator to end, and kills it if it has not done so after 3 s. Does nothing when
    // --port was used, since the process was never started.
    const auto stopSimulator = [&simulator] {
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            if (!simulator.waitForFinished(3000)) {
                simulator.kill();
                simulator.waitForFinished(1000);
            }
        }
    };

    // Declared before link, which holds a pointer to it: locals are destroyed in reverse order, so
    // the log wrapper outlives the link on every return path.
    communication::ProtocolRequestLogWrapper requestLog;
    auto link = std::make_unique<communication::ProtocolComms>(&requestLog);
    auto* session = new communication::PumpSession(link.get());
    // The session is offered just the chosen port, so scanning is confined to that one.
    session->setPortLister([port] { return QStringList{port}; });
    bool connected = false;
    // Connected before scanning starts, so an early connection is not missed. The flag follows the
    // signal both ways and drops back to false if the connection is lost.
    QObject::connect(session, &communication::PumpSession::pumpConnectionChanged,
                     [&connected](bool now) { connected = now; });
    session->startScanning();
    if (!Wait([&connected] { return connected; }, 5000)) {
        Fail(QStringLiteral("no session with the pump on %1").arg(port));
        link.reset();
        stopSimulator();
        return 3;
    }
    Print(QStringLiteral("Pump on %1").arg(port));

    communication::objects::ProtocolObjects* objects = link->protocolObjects();
    communication::ProtocolTest test(link.get(), objects->protocolTestObject());
    QStringList verdicts;
    bool complete = false;
    // The verdicts are copied because the signal hands over a reference to a list owned elsewhere.
    // The handler is in place before start(), so a test that finishes at once is still noticed.
    QObject::connect(&test, &communication::ProtocolTest::testsComplete, [&](QStringList& results) {
        verdicts = results;
        complete = true;
    });
    test.start();
    // The return value is not needed: after a time-out complete is still false and verdicts is
    // empty, so 0 of 10 is printed and the run fails.
    Wait([&complete] { return complete; }, 30000);
    const int passed = int(verdicts.filter(QStringLiteral(": Passed")).size());
    Print(QStringLiteral("Conformance:"));
    for (const QString& verdict : std::as_const(verdicts)) {
        Print(QStringLiteral("  ") + verdict);
    }
    Print(QStringLiteral("Conformance verdicts passed: %1 of 10").arg(passed));
    // Requires all 10 passes, not merely the absence of failures: a list with 9 passed verdicts
    // and nothing else fails.
    bool ok = complete && passed == 10;

    if (!parser.isSet(QStringLiteral("no-bandwidth"))) {
        using communication::ProtocolBandwidth;
        // Lives in this block only, so it is destroyed before link is reset at the end.
        ProtocolBandwidth bandwidth(objects->protocolBandwidthObject());
        const size_t bytes = size_t(size);
        const size_t period = size_t(periodMs);
        Print(QStringLiteral("Bandwidth: %1-byte payloads every %2 ms, %3 s per mode").arg(size).arg(periodMs).arg(seconds));
        // Pairs each mode's result signal with the call that switches it on and off, so one
        // Measure() serves all three. The lambdas capture by reference and must not outlive this
        // block.
        const struct {
            const char* name;
            void (ProtocolBandwidth::*result)(QString);
            std::function<void(bool)> start;
        } modes[] = {
            {"Rx", &ProtocolBandwidth::rxTestResult, [&](bool on) { bandwidth.testRx(on, bytes, period); }},
            {"Tx", &ProtocolBandwidth::txTestResult, [&](bool on) { bandwidth.testTx(on, bytes, period); }},
            {"Subscribe", &ProtocolBandwidth::subscribeTestResult,
             [&](bool on) { bandwidth.testSubscribe(on, bytes, period); }},
        };
        for (const auto& mode : modes) {
            const ModeReport report = Measure(bandwidth, mode.result, mode.start, size, seconds, periodMs);
            Print(QStringLiteral("  %1: %2 payloads, %3 bytes/s")
                      .arg(QLatin1String(mode.name))
                      .arg(report.payloads)
                      .arg(report.bytesPerSecond));
            Print(QStringLiteral("  %1 errors: %2%3")
                      .arg(QLatin1String(mode.name))
                      .arg(report.errors)
                      .arg(report.errors > 0 ? QStringLiteral(" (last: %1)").arg(report.last) : QString()));
            // A silent mode fails too: no errors but no payloads is not a pass. An earlier failure
            // stays in ok while the remaining modes still run and print.
            ok = ok && report.payloads > 0 && report.errors == 0;
        }
    }

    session->disconnectPump();
    Pause(100); // the stop-session request leaves
    // The link goes before the simulator, so our end of the port is given up while the other end
    // still exists.
    link.reset();
    stopSimulator();
    return ok ? 0 : 1;
}
