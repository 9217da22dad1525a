// Round trip of a Get over the application's serial link: N requests one after
// another, each sent once the previous one is answered.
//
//   link_roundtrip [--port PATH] [--count N] [--request keepalive|version]
//
// Without --port a simulated pump serves in-process, in a thread of its own, on a
// pty; with it, the link opens PATH (an orvane-pump-simulator's port or link).

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "SimulatedPump.h"

using communication::objects::ProtocolObject;

namespace {

// Requests sent first and left out of the timings: a count of 1000 sends 1020. One lost among them
// still counts as lost.
constexpr int kWarmUp = 20;
constexpr int kLostAfterMs = 500;

// Sends the next request when the last one is answered, or given up for lost.
class Runner : public QObject {
public:
    Runner(ProtocolObject* object, bool keepAlive, int count)
        : mObject(object)
        , mKeepAlive(keepAlive)
        , mRemaining(count + kWarmUp)
    {
        // Sized up front so that storing a sample never allocates between requests.
        mSamples.resize(std::size_t(count));
        mWatchdog.setSingleShot(true);
        connect(&mWatchdog, &QTimer::timeout, this, [this] {
            ++mLost;
            next();
        });
        if (keepAlive) {
            connect(object, &ProtocolObject::getKeepAliveResponse, this, &Runner::answered);
        } else {
            connect(object, &ProtocolObject::getVersionResponse, this, &Runner::answered);
        }
        mClock.start();
    }

    // Starts one request, or ends the event loop when none remain. It is reached from an answer, a
    // time-out or a refused send, so one request at a time is under way.
    void next()
    {
        if (mRemaining == 0) {
            QCoreApplication::quit();
            return;
        }
        --mRemaining;
        // Numbers the requests from 1, so 1 to 20 are warm-up and 21 is the first one timed.
        ++mGeneration;
        // Armed before the send, because answered() ignores an answer that finds the watchdog
        // stopped. The clock is read after it, to keep the timer's start out of the measurement.
        mWatchdog.start(kLostAfterMs);
        mSentAtNs = mClock.nsecsElapsed();
        if (!(mKeepAlive ? mObject->RequestKeepAlive() : mObject->RequestVersion())) {
            ++mLost;
            mWatchdog.stop();
            // Queued rather than called, so that a link refusing every request does not nest one
            // call per request.
            QMetaObject::invokeMethod(this, &Runner::next, Qt::QueuedConnection);
        }
    }

    std::vector<qint64> samples() const
    {
        // Lost requests leave unused zeros at the end of mSamples, which must not reach the
        // statistics.
        return std::vector<qint64>(mSamples.begin(), mSamples.begin() + std::ptrdiff_t(mTimed));
    }
    int lost() const { return mLost; }

private:
    void answered()
    {
        // Read before anything else, so that the bookkeeping below is not timed.
        const qint64 elapsedNs = mClock.nsecsElapsed() - mSentAtNs;
        if (!mWatchdog.isActive()) {
            return; // late, already counted as lost
        }
        mWatchdog.stop();
        if (mGeneration > kWarmUp && mTimed < mSamples.size()) {
            mSamples[mTimed++] = elapsedNs;
        }
        // Not from inside the engine's dispatch of the answer.
        QMetaObject::invokeMethod(this, &Runner::next, Qt::QueuedConnection);
    }

    // Not owned; it comes from the link, which must outlive the runner.
    ProtocolObject* mObject;
    bool mKeepAlive;
    int mRemaining;
    int mGeneration = 0;
    int mLost = 0;
    qint64 mSentAtNs = 0;
    QElapsedTimer mClock;
    QTimer mWatchdog;
    std::vector<qint64> mSamples;
    std::size_t mTimed = 0;
};

// Nearest rank, in microseconds: with 10 samples, q 0.5 gives rank 5, index 4, and q 0.99 gives
// rank 10, index 9. The samples must be in ascending order and not empty, as size() - 1 would
// wrap.
double quantileUs(const std::vector<qint64>& sorted, double q)
{
    const auto rank = std::size_t(std::ceil(q * double(sorted.size())));
    return double(sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)]) / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Round trip of Gets over the serial link."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Open <path> instead of an in-process simulated pump."),
         QStringLiteral("path")},
        {QStringLiteral("count"), QStringLiteral("Requests to time (default 1000)."), QStringLiteral("n"),
         QStringLiteral("1000")},
        {QStringLiteral("request"), QStringLiteral("keepalive (default) or version."), QStringLiteral("kind"),
         QStringLiteral("keepalive")},
    });
    parser.process(app);
    bool countOk = false;
    const int count = parser.value(QStringLiteral("count")).toInt(&countOk);
    const QString request = parser.value(QStringLiteral("request"));
    if (!countOk || count <= 0 || (request != QLatin1String("keepalive") && request != QLatin1String("version"))) {
        std::fprintf(stderr, "link_roundtrip: bad option value (see --help)\n");
        return 2;
    }

    // The pump's side runs in its own thread, as it would in its own process.
    QThread pumpThread;
    // Stays null when a port is given, which later selects the printed label and skips the pump's
    // teardown.
    sim::SimulatedPump* pump = nullptr;
    QString port = parser.value(QStringLiteral("port"));
    if (port.isEmpty()) {
        // Must be running before the blocking call below, which waits for this thread's event loop
        // to carry it out.
        pumpThread.start();
        pump = new sim::SimulatedPump;
        pump->moveToThread(&pumpThread);
        QString error;
        bool opened = false;
        // The lambda may refer to local variables because the call returns only after it has run.
        QMetaObject::invokeMethod(
            pump, [&] { opened = pump->open({}, &error); }, Qt::BlockingQueuedConnection);
        if (!opened) {
            std::fprintf(stderr, "link_roundtrip: %s\n", qPrintable(error));
            return 1;
        }
        port = pump->portName();
    }

    // Exit status: 0 when every request was answered, 1 when a port fails to open, a request is
    // lost or nothing was timed, 2 for bad options. The scope below ends before the pump is
    // deleted, so the link goes first, and within it the runner goes before the link and the link
    // before its request log.
    int status = 0;
    {
        communication::ProtocolRequestLogWrapper requestLog;
        communication::ProtocolComms link(&requestLog);
        if (!link.open(port)) {
            std::fprintf(stderr, "link_roundtrip: cannot open %s\n", qPrintable(port));
            status = 1;
        } else {
            Runner runner(link.protocolObjects()->protocolObject(), request == QLatin1String("keepalive"), count);
            // Posted, so that the first request leaves from inside the running event loop like the
            // later ones.
            QMetaObject::invokeMethod(&runner, &Runner::next, Qt::QueuedConnection);
            QCoreApplication::exec();

            std::vector<qint64> sorted = runner.samples();
            std::sort(sorted.begin(), sorted.end());
            std::printf("link_roundtrip: %s Get, %s, %d timed, %d lost\n", qPrintable(request),
                        pump != nullptr ? "in-process simulated pump" : qPrintable(port), int(sorted.size()),
                        runner.lost());
            // Without a sample there is no minimum, mean or quantile to print.
            if (sorted.empty()) {
                status = 1;
            } else {
                const double meanUs =
                    double(std::accumulate(sorted.begin(), sorted.end(), qint64(0))) / double(sorted.size()) / 1000.0;
                std::printf("roundtrip_us min=%.0f median=%.0f p90=%.0f p99=%.0f max=%.0f mean=%.0f\n",
                            double(sorted.front()) / 1000.0, quantileUs(sorted, 0.5), quantileUs(sorted, 0.9),
                            quantileUs(sorted, 0.99), double(sorted.back()) / 1000.0, meanUs);
                status = runner.lost() == 0 ? 0 : 1;
            }
        }
    }

    if (pump != nullptr) {
        // A QObject should be deleted in its own thread while that thread still runs. Only then is
        // the thread stopped, and waited for, since destroying a running QThread aborts the
        // program.
        QMetaObject::invokeMethod(
            pump, [pump] { delete pump; }, Qt::BlockingQueuedConnection);
        pumpThread.quit();
        pumpThread.wait();
    }
    return status;
}
