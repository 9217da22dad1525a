/*
 * Runs the pump link as a cycle driven by timers and protocol answers: a scan tick opens one
 * serial port and asks for the protocol version, an answer in time turns the probe into a session,
 * and a keep-alive timer then watches that session. The flags probing and sessionActive tell which
 * phase is running, so late answers and repeated calls can be ignored. Time-outs are retried a
 * fixed number of times. A lost, refused or stopped session goes through RestartScanning, which
 * resets the shared state and begins the cycle again.
 */
#include "PumpSession.h"

#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/SerialPortList.h"
#include "Logger/Logger.h"

namespace communication {

namespace {
const QString kScanning = QStringLiteral("Scanning...");
const QString kConnected = QStringLiteral("Connected.");
const QString kDisconnected = QStringLiteral("Disconnected.");
} // namespace

// The timers are members but also children of this object, so they move along when it changes
// thread. comms_ must not be null, since the protocol object is fetched through it here.
PumpSession::PumpSession(ProtocolCommsInterface* comms_)
    : QObject(comms_)
    , comms(comms_)
    , protocolObject(comms_->protocolObjects()->protocolObject())
    , keepAliveTimer(this)
    , scanTimer(this)
    , probeTimeoutTimer(this)
    , restartTimer(this)
    , portWatch(new SerialPortWatch(this))
{
    // Installs the default lister, which reads portWatch; the initializer list has already created
    // that.
    setPortLister({});
    probeTimeoutTimer.setSingleShot(true);
    restartTimer.setSingleShot(true);
    restartTimer.setInterval(kRestartNoticeMs);

    connect(comms, &ProtocolCommsInterface::protocolError, this, &PumpSession::protocolErrorHandler);
    connect(comms, &ProtocolCommsInterface::transportError, this, &PumpSession::transportErrorHandler);
    connect(&keepAliveTimer, &QTimer::timeout, this, &PumpSession::onKeepAliveTimer);
    connect(&scanTimer, &QTimer::timeout, this, &PumpSession::CheckNextPort);
    connect(&probeTimeoutTimer, &QTimer::timeout, this, &PumpSession::onProbeTimeout);
    // The end of the restart notice is handled like a lost session: the port closes and the scan
    // begins again.
    connect(&restartTimer, &QTimer::timeout, this, [this] {
        logInfo(QStringLiteral("pumpRestarting, session ended"));
        RestartScanning();
    });

    using objects::ProtocolObject;
    connect(protocolObject, &ProtocolObject::getKeepAliveResponse, this,
            &PumpSession::protocolObject_KeepAliveReceived);
    connect(protocolObject, &ProtocolObject::setStartSessionResponse, this,
            &PumpSession::protocolObject_SessionStarted);
    connect(protocolObject, &ProtocolObject::setStopSessionResponse, this,
            &PumpSession::protocolObject_SessionStopped);
    connect(protocolObject, &ProtocolObject::sessionStartTimeout, this,
            &PumpSession::protocolObject_sessionStartTimeout);
    connect(protocolObject, &ProtocolObject::sessionStopTimeout, this,
            &PumpSession::protocolObject_sessionStopTimeout);
    connect(protocolObject, &ProtocolObject::keepAliveTimeout, this,
            &PumpSession::protocolObject_keepAliveTimeout);
    connect(protocolObject, &ProtocolObject::getVersionResponse, this,
            &PumpSession::protocolObject_getVersionResponse);
    connect(protocolObject, &ProtocolObject::setStartSessionRefused, this,
            &PumpSession::protocolObject_sessionStartRefused);
    connect(protocolObject, &ProtocolObject::setStopSessionRefused, this,
            &PumpSession::protocolObject_sessionStopRefused);
}

PumpSession::~PumpSession() = default;

// A std::function without a target counts as false, so passing {} brings the default back after a
// custom lister.
void PumpSession::setPortLister(PortLister lister)
{
    portLister = lister ? std::move(lister) : PortLister([this] { return portWatch->portNames(); });
}

// Ends a running session first, so listeners hear of its loss before the new scan is announced.
// Called during a scan, it starts the interval afresh.
void PumpSession::startScanning()
{
    if (sessionActive) {
        RestartScanning();
    }
    comms->clearPendingRequests();
    portWatch->invalidate();
    scanTimer.start(kScanIntervalMs);
    emit pumpConnectionStatus(kScanning);
}

void PumpSession::CheckNextPort()
{
    // A probe waits 200 ms and ticks come every 500 ms, so a tick normally finds none. The check
    // covers a time-out delivered late, whose port would otherwise be replaced in mid-probe.
    if (probing) {
        return;
    }
    const QStringList ports = portLister();
    if (ports.isEmpty()) {
        return;
    }
    // Walks the ports in turn: with three ports, counter values 3, 4 and 5 give indices 0, 1 and
    // 2. The list is read on each tick, and the modulo keeps the index valid when it has shrunk.
    const QString port = ports.at(static_cast<int>(static_cast<std::uint32_t>(portCounter) %
                                                   static_cast<std::uint32_t>(ports.size())));
    ++portCounter;
    if (portCounter < 0) {
        portCounter = 0;
    }

    // The counter has already moved on, so the next tick passes over a port that cannot be opened.
    if (!comms->open(port)) {
        return;
    }

    versionReceived = false;
    if (!protocolObject->RequestVersion()) {
        logInfo(QStringLiteral("Cannot send ping, disconnecting"));
        comms->close();
        // A log filled while no port was open never empties by time-outs, since no port
        // stays open long enough: without this every later probe would fail as well.
        comms->clearPendingRequests();
        return;
    }

    // The answer, the port's other traffic and queued calls are handled by the
    // thread's own event loop while the probe waits for its time-out.
    probing = true;
    probePort = port;
    probeTimer.restart();
    probeTimeoutTimer.start(kProbeTimeoutMs);
}

// Closes the silent port and leaves scanTimer running, so the next tick tries the following port.
// With probing cleared, a version answer that arrives later starts no session.
void PumpSession::onProbeTimeout()
{
    if (!probing) {
        return;
    }
    probing = false;
    logDebug(QStringLiteral("%1: response timeout").arg(probePort));
    comms->close();
}

void PumpSession::FinishProbe()
{
    CancelProbe();
    logInfo(QStringLiteral("%1 %2 received after %3 ms").arg(probePort, protocolVersionText).arg(versionElapsedMs));
    versionReceived = false;
    // Set before the pump has confirmed the start, so disconnectPump and pumpRestarting already
    // act while that request is outstanding.
    sessionActive = true;
    // Further ticks would open other ports over the one the pump answered on.
    scanTimer.stop();
    if (!protocolObject->RequestStartSession(kSessionStartValue)) {
        logInfo(QStringLiteral("connectPump, can't start session"));
        RestartScanning();
    }
}

void PumpSession::CancelProbe()
{
    probing = false;
    probeTimeoutTimer.stop();
}

void PumpSession::protocolObject_getVersionResponse(baltrin::SemanticVersion version)
{
    // Read first, so that the work below does not count as answer time.
    versionElapsedMs = probeTimer.isValid() ? probeTimer.elapsed() : 0;
    protocolVersionText = QStringLiteral("Protocol v%1.%2.%3")
                              .arg(static_cast<unsigned>(version.major))
                              .arg(static_cast<unsigned>(version.minor))
                              .arg(static_cast<unsigned>(version.patch));
    versionReceived = true;
    // Sent before FinishProbe, so listeners know the version before the session is reported as
    // connected.
    emit protocolVersionChanged(version);
    if (probing) {
        FinishProbe();
    }
}

void PumpSession::protocolObject_SessionStarted()
{
    logInfo(QStringLiteral("protocolObject_SessionStarted"));
    emit pumpConnectionChanged(true);
    emit pumpConnectionStatus(kConnected);
    sessionStartTimeoutCount = 0;
    keepAliveTimeoutCount = 0;
    // Started here and not in FinishProbe, so the timer sends no keep-alive before the pump has
    // accepted the session.
    keepAliveTimer.start(kKeepAliveIntervalMs);
}

void PumpSession::onKeepAliveTimer()
{
    if (!protocolObject->RequestKeepAlive()) {
        logInfo(QStringLiteral("onKeepAliveTimer, can't send ping, disconnecting"));
        RestartScanning();
    }
}

void PumpSession::protocolObject_KeepAliveReceived()
{
    keepAliveTimeoutCount = 0;
}

void PumpSession::protocolObject_keepAliveTimeout()
{
    // Counts misses in a row, since an answer sets the count back to zero. Misses one and two
    // repeat the request at once and the third ends the session; keepAliveTimer goes on sending
    // its own requests meanwhile.
    ++keepAliveTimeoutCount;
    if (keepAliveTimeoutCount <= 2) {
        logInfo(QStringLiteral("keepAliveTimeout, no response, retrying"));
        protocolObject->RequestKeepAlive();
    } else {
        logInfo(QStringLiteral("keepAliveTimeout, no response, disconnecting"));
        RestartScanning();
    }
}

void PumpSession::protocolObject_sessionStartTimeout()
{
    // Together with the request from FinishProbe the pump gets three chances: time-outs one and
    // two send the start again, the third gives up.
    ++sessionStartTimeoutCount;
    if (sessionStartTimeoutCount <= 2) {
        logInfo(QStringLiteral("sessionStartTimeout, no response, retrying"));
        protocolObject->RequestStartSession(kSessionStartValue);
    } else {
        logInfo(QStringLiteral("sessionStartTimeout, no response, disconnecting"));
        RestartScanning();
    }
}

void PumpSession::protocolObject_sessionStopTimeout()
{
    // Follows the rule of the start: two repeats, then the port is closed without the pump's
    // confirmation.
    ++sessionStopTimeoutCount;
    if (sessionStopTimeoutCount <= 2) {
        logInfo(QStringLiteral("sessionStopTimeout, no response, retrying"));
        protocolObject->RequestStopSession();
    } else {
        logInfo(QStringLiteral("sessionStopTimeout, no response, disconnecting"));
        RestartScanning();
    }
}

// A refused start or stop would otherwise leave the session waiting for an
// answer that never comes: treat it as a lost session and scan again.
void PumpSession::protocolObject_sessionStartRefused()
{
    logInfo(QStringLiteral("sessionStart refused, disconnecting"));
    RestartScanning();
}

void PumpSession::protocolObject_sessionStopRefused()
{
    logInfo(QStringLiteral("sessionStop refused, disconnecting"));
    RestartScanning();
}

// Once the stop request is accepted, the session still counts as active until the answer, a
// refusal or the third time-out reaches RestartScanning.
void PumpSession::disconnectPump()
{
    if (!sessionActive) {
        return;
    }
    logInfo(QStringLiteral("disconnectPump"));
    // No request went out, so no answer can end the session; it is ended here instead.
    if (!protocolObject->RequestStopSession()) {
        logInfo(QStringLiteral("RequestStopSession, can't stop session"));
        comms->close();
        restartTimer.stop();
        sessionActive = false;
        emit pumpConnectionChanged(false);
        emit pumpConnectionStatus(kDisconnected);
    }
}

void PumpSession::pumpRestarting()
{
    // A second acknowledgement during the notice must not push the end back: with calls at 0 and
    // 1000 ms, the session still ends at 1500 ms.
    if (!sessionActive || restartTimer.isActive()) {
        return;
    }
    logInfo(QStringLiteral("pumpRestarting, the pump dropped the session"));
    restartTimer.start();
}

void PumpSession::protocolObject_SessionStopped()
{
    logInfo(QStringLiteral("protocolObject_SessionStopped"));
    RestartScanning();
}

void PumpSession::RestartScanning()
{
    // The timers stop before the port closes, so neither a probe time-out nor a keep-alive of the
    // old session fires into the new scan.
    CancelProbe();
    restartTimer.stop();
    keepAliveTimer.stop();
    comms->close();
    emit pumpConnectionChanged(false);
    emit pumpConnectionStatus(kDisconnected);
    sessionActive = false;
    // Gives the next session its full set of retries.
    keepAliveTimeoutCount = 0;
    sessionStartTimeoutCount = 0;
    sessionStopTimeoutCount = 0;
    comms->clearPendingRequests();
    // A lost pump may be a pulled adapter: look at the system's ports afresh.
    portWatch->invalidate();
    // The first probe follows one interval later, after 500 ms, not at once.
    scanTimer.start(kScanIntervalMs);
    emit pumpConnectionStatus(kScanning);
}

// Writes to the log and leaves the session alone; the time-out and refusal slots decide its fate.
// A null name is logged as empty text.
void PumpSession::protocolErrorHandler(baltrin::protocol::message::Status status)
{
    const char* name = baltrin::protocol::StatusName(status);
    logInfo(QStringLiteral("Protocol error %1").arg(QString::fromLatin1(name != nullptr ? name : "")));
}

void PumpSession::transportErrorHandler(QString error)
{
    logInfo(QStringLiteral("Transport error:%1").arg(error));
}

} // namespace communication
