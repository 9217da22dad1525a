// orvane-pump-simulator: a simulated pump on a pseudo-terminal.
//
// Prints "PORT <path>" on stdout once the port is ready; the application
// opens that path (list it in ORVANE_LINK_EXTRA_PORTS). Runs until SIGINT or
// SIGTERM, or until it hangs up by itself with --hang-up-after.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "Bytes.h"
#include "ProtocolTestSim.h"
#include "FirmwareSim.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"

#include <QTimer>

namespace {

// The handler writes to end 0 and the event loop reads from end 1. It is global because a signal
// handler gets no context of its own.
int gSignalPipe[2] = {-1, -1};

// Runs at any point of the program, so it does nothing but write(), which is allowed in a signal
// handler; Qt calls are not. The byte's value doesn't matter, only its arrival.
void OnSignal(int)
{
    const char byte = 1;
    (void)!::write(gSignalPipe[0], &byte, 1);
}

// SIGINT and SIGTERM end the event loop from inside it, so the link is removed.
bool InstallSignalHandlers(QObject* context)
{
    // The pair must exist before the handlers are installed, or an early signal would write to
    // descriptor -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier] {
        char byte = 0;
        (void)!::read(gSignalPipe[1], &byte, 1);
        // One signal is enough to leave the loop. A later one still writes its byte, but nothing
        // reacts to it, so the cleanup in main() runs undisturbed.
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// An absent option succeeds and leaves the caller's default in value. A present one must be a
// whole number from 0 up: "0" passes, "-5" and "12x" fail. On failure value may already be
// overwritten, so the caller must not go on with it.
bool ParseCount(const QCommandLineParser& parser, const QString& name, int& value)
{
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    value = parser.value(name).toInt(&ok);
    return ok && value >= 0;
}

// "1.18.0" gives 1, 18 and 0; "1.18" and "1.256.0" are refused. Parts are stored as they are read,
// so a failure can leave the version half changed.
bool ParseVersion(const QString& text, quint8 version[3])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint part = parts[i].toUInt(&ok);
        if (!ok || part > 255) {
            return false;
        }
        version[i] = quint8(part);
    }
    return true;
}

// "object.instance.attribute", each 0 to 255.
std::optional<sim::Address> ParseAddress(const QString& text)
{
    // "5.1.9" becomes object 5, instance 1, attribute 9, the enable line's speed in
    // SpeedCommanderSim.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return std::nullopt;
    }
    quint8 numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint number = parts[i].toUInt(&ok);
        if (!ok || number > 255) {
            return std::nullopt;
        }
        numbers[i] = quint8(number);
    }
    return sim::Address{numbers[0], numbers[1], numbers[2]};
}

// A pump takes a few seconds to start again after a reset.
constexpr int kDefaultRestartMs = 3000;

// Only prints; the caller returns the exit code, 2 for a bad option value and 1 when the start
// itself fails.
void Fail(const QString& text)
{
    std::fprintf(stderr, "orvane-pump-simulator: %s\n", qPrintable(text));
}

} // namespace

// Checks the options, sets up the pump, and only then opens the port and announces it, so whoever
// reads the path meets a pump that is fully configured. Everything after app.exec() is cleanup,
// which is why signals and hang-ups end the loop rather than the process.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-pump-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated pump on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("link"), QStringLiteral("Make <path> a symbolic link to the port (removed at exit)."),
         QStringLiteral("path")},
        {QStringLiteral("port-file"), QStringLiteral("Write the port path to <file> once ready (removed at exit)."),
         QStringLiteral("file")},
        {QStringLiteral("pump-version"), QStringLiteral("Software version the pump reports (default 1.18.0)."),
         QStringLiteral("major.minor.patch")},
        {QStringLiteral("product-type"),
         QStringLiteral("Product-type byte of the device details (default: the profile's, 1)."), QStringLiteral("n")},
        {QStringLiteral("profile"),
         QStringLiteral("The pump to simulate: %1 (default analogue).")
             .arg(sim::PumpProfile::names().join(QStringLiteral(", "))),
         QStringLiteral("name")},
        {QStringLiteral("silent"), QStringLiteral("Never answer anything.")},
        {QStringLiteral("refuse-session"), QStringLiteral("Refuse every session start.")},
        {QStringLiteral("reply-delay"), QStringLiteral("Send everything <ms> late."), QStringLiteral("ms")},
        {QStringLiteral("drop-every"), QStringLiteral("Lose every <k>-th reply."), QStringLiteral("k")},
        {QStringLiteral("garbage-every"), QStringLiteral("Send a burst of junk bytes every <ms>."),
         QStringLiteral("ms")},
        {QStringLiteral("garbage-before-reply"), QStringLiteral("Send a burst of junk bytes before each reply.")},
        {QStringLiteral("nonconforming"),
         QStringLiteral("Serve the protocol test objects wrongly: all, or any of %1, joined by commas.")
             .arg(sim::ProtocolTestSim::Faults::names().join(QStringLiteral(", "))),
         QStringLiteral("faults")},
        {QStringLiteral("firmware-failure"),
         QStringLiteral("End every firmware transfer with this failure: erase, program, verify or silence."),
         QStringLiteral("kind")},
        {QStringLiteral("hang-up-after"), QStringLiteral("Hang up after <seconds>, then exit."),
         QStringLiteral("seconds")},
        {QStringLiteral("control-input"),
         QStringLiteral("Start under control input <n>: 0 none, 1 enable line, 2 voltage, 3 current, 4 frequency, "
                        "5 application, 6 network (default: the profile's)."),
         QStringLiteral("n")},
        {QStringLiteral("fault-every"),
         QStringLiteral("Raise a fault every <seconds> and clear it half way to the next (0: never)."),
         QStringLiteral("seconds")},
        {QStringLiteral("refuse-set"),
         QStringLiteral("Refuse every Set of this attribute with NakStatus InvalidMessageData (repeatable)."),
         QStringLiteral("object.instance.attribute")},
        {QStringLiteral("restart-time"),
         QStringLiteral("After a reset, answer nothing for <ms> while restarting, as a pump does (default %1; 0: "
                        "keep answering).")
             .arg(kDefaultRestartMs),
         QStringLiteral("ms")},
        {QStringLiteral("verbose"), QStringLiteral("Log every received request on stderr.")},
    });
    // Prints the help or an error and exits by itself for --help or an unknown option; the values
    // are checked below.
    parser.process(app);

    sim::Misbehaviour misbehaviour;
    misbehaviour.silent = parser.isSet(QStringLiteral("silent"));
    misbehaviour.refuseSession = parser.isSet(QStringLiteral("refuse-session"));
    misbehaviour.garbageBeforeReply = parser.isSet(QStringLiteral("garbage-before-reply"));
    const std::optional<sim::PumpProfile> profile =
        sim::PumpProfile::named(parser.isSet(QStringLiteral("profile")) ? parser.value(QStringLiteral("profile"))
                                                                        : QStringLiteral("analogue"));
    // The profile is empty for an unknown name. The fallback only avoids reading it here, as the
    // check below ends the program in that case.
    int productType = profile ? profile->productType : sim::PumpDevice::kDefaultProductType;
    quint8 version[3] = {1, 18, 0};
    const std::optional<sim::FirmwareSim::Outcome> firmwareOutcome = sim::FirmwareSim::outcomeNamed(
        parser.isSet(QStringLiteral("firmware-failure")) ? parser.value(QStringLiteral("firmware-failure"))
                                                         : QStringLiteral("success"));
    double hangUpAfterSeconds = 0;
    bool hangUpOk = true;
    if (parser.isSet(QStringLiteral("hang-up-after"))) {
        hangUpAfterSeconds = parser.value(QStringLiteral("hang-up-after")).toDouble(&hangUpOk);
    }
    // -1 stands for an option not given, which ParseCount() can't produce from valid input, so 0
    // remains a real choice.
    int controlInput = -1;
    int faultEverySeconds = 0;
    int restartMs = kDefaultRestartMs;
    // Each value is parsed before its upper bound is tested, as || works from left to right. The
    // limit of 86400 seconds also keeps the later conversion within an int: 86,400,000
    // milliseconds.
    if (!ParseCount(parser, QStringLiteral("control-input"), controlInput) || controlInput > 6
        || !ParseCount(parser, QStringLiteral("fault-every"), faultEverySeconds) || faultEverySeconds > 86400
        || !ParseCount(parser, QStringLiteral("restart-time"), restartMs) || restartMs > 600000) {
        Fail(QStringLiteral("invalid option value (see --help)"));
        return 2;
    }
    if (!profile || !firmwareOutcome || !ParseCount(parser, QStringLiteral("reply-delay"), misbehaviour.replyDelayMs)
        || !ParseCount(parser, QStringLiteral("drop-every"), misbehaviour.dropEveryKthReply)
        || !ParseCount(parser, QStringLiteral("garbage-every"), misbehaviour.garbageIntervalMs)
        || !ParseCount(parser, QStringLiteral("product-type"), productType) || productType > 255
        || (parser.isSet(QStringLiteral("pump-version"))
            && !ParseVersion(parser.value(QStringLiteral("pump-version")), version))
        || !hangUpOk || hangUpAfterSeconds < 0 || hangUpAfterSeconds > 86400) {
        Fail(QStringLiteral("invalid option value (see --help)"));
        return 2;
    }

    // The pump stays in the main thread here, so it is served by the event loop of app.exec().
    sim::SimulatedPump pump;
    sim::PumpDevice& device = pump.device();
    device.setVersion(version[0], version[1], version[2]);
    device.setProfile(*profile);
    device.setProductType(quint8(productType));
    device.setMisbehaviour(misbehaviour);
    device.setRestartMs(restartMs);
    if (controlInput >= 0) {
        // Goes straight into the store, where set() applies no validator and no read-only rule.
        device.store().set(sim::PumpSim::pump(sim::PumpSim::kControlInput), sim::bytes::u8(quint8(controlInput)));
    }
    // Faults that rise and clear by themselves, so a person trying the application sees them.
    QTimer faultTimer;
    quint8 nextFault = 1;
    if (faultEverySeconds > 0) {
        faultTimer.setInterval(faultEverySeconds * 1000);
        // Both the counter and the device are captured by reference. They are locals of main() and
        // outlive the loop in which the timer fires.
        QObject::connect(&faultTimer, &QTimer::timeout, &device, [&device, &nextFault, faultEverySeconds] {
            sim::PumpSim::raiseFault(device.store(), nextFault);
            // Runs through 1 to 7 and starts over: 6 % 7 + 1 is 7, and 7 % 7 + 1 is 1.
            nextFault = quint8(nextFault % 7 + 1);
            // Half the interval in milliseconds: with 10 seconds, a fault rises at 10, clears at
            // 15, and the next rises at 20. Clearing writes 0 over the whole value, so faults
            // raised in other ways go too.
            QTimer::singleShot(faultEverySeconds * 500, &device, [&device] {
                device.store().set(sim::PumpSim::pump(sim::PumpSim::kFaults), sim::bytes::le32(0));
            });
        });
        faultTimer.start();
    }
    if (parser.isSet(QStringLiteral("nonconforming"))) {
        const std::optional<sim::ProtocolTestSim::Faults> faults =
            sim::ProtocolTestSim::Faults::parse(parser.value(QStringLiteral("nonconforming")));
        if (!faults) {
            Fail(QStringLiteral("invalid option value (see --help)"));
            return 2;
        }
        sim::ProtocolTestSim::install(device)->setFaults(*faults);
    }
    const QStringList refusedSets = parser.values(QStringLiteral("refuse-set"));
    // The option may be repeated, and each address is checked in turn. One bad address ends the
    // program before a port exists.
    for (const QString& text : refusedSets) {
        const std::optional<sim::Address> address = ParseAddress(text);
        if (!address) {
            Fail(QStringLiteral("invalid option value (see --help)"));
            return 2;
        }
        device.refuseSets(*address);
    }
    sim::FirmwareSim::of(device)->setOutcome(*firmwareOutcome);
    if (parser.isSet(QStringLiteral("verbose"))) {
        QObject::connect(&device, &sim::PumpDevice::requestReceived, [](const sim::Request& request) {
            // Goes to stderr because scripts read the PORT line from stdout.
            std::fprintf(stderr, "RX %s\n", qPrintable(request.describe()));
        });
    }
    if (hangUpAfterSeconds > 0) {
        // Fractions of a second count: 0.5 becomes 500 ms. A time that rounds to 0, such as
        // 0.0004, is raised to 1 ms.
        pump.endpoint().setHangUpAfter(qMax(1, qRound(hangUpAfterSeconds * 1000)));
    }
    QObject::connect(&pump.endpoint(), &sim::PtyEndpoint::hungUp, &app, [] { QCoreApplication::exit(0); });

    // Installed before the port and its link are created. A signal that comes before the loop runs
    // leaves its byte waiting, and the loop then ends at once with the usual cleanup.
    if (!InstallSignalHandlers(&app)) {
        Fail(QStringLiteral("cannot install signal handlers"));
        return 1;
    }
    QString error;
    // Without --link the value is an empty string, the same as open()'s default for no link.
    if (!pump.open(parser.value(QStringLiteral("link")), &error)) {
        Fail(error);
        return 1;
    }
    const QString portFile = parser.value(QStringLiteral("port-file"));
    if (!portFile.isEmpty()) {
        QSaveFile file(portFile); // whole or not at all, for scripts that poll it
        // The path is written in the file system's encoding with a newline after it. The file
        // appears under its name only at commit(), when the port is already open.
        if (!file.open(QIODevice::WriteOnly) || file.write(QFile::encodeName(pump.portName()) + '\n') < 0
            || !file.commit()) {
            Fail(QStringLiteral("cannot write %1").arg(portFile));
            return 1;
        }
    }
    std::printf("PORT %s\n", qPrintable(pump.portName()));
    // Output to a pipe is buffered in blocks, so without the flush a waiting script would not see
    // the line while the simulator runs.
    std::fflush(stdout);

    const int code = app.exec();
    // Reached after a signal as well as after a timed hang-up, when the endpoint has already
    // reported hungUp. The port file goes last, once the port it names is closed.
    pump.endpoint().hangUp();
    if (!portFile.isEmpty()) {
        QFile::remove(portFile);
    }
    return code;
}
