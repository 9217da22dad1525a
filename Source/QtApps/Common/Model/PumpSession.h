#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/SemanticVersion.h"

namespace communication {

namespace objects {
class ProtocolObject;
}

class SerialPortWatch;

// Finds the pump by probing the serial ports in turn, opens a session with it,
// keeps it alive and falls back to scanning when it is lost. Lives in the
// communication thread (its parent is the link).
class PumpSession : public QObject {
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    static constexpr int kScanIntervalMs = 500;
    static constexpr int kKeepAliveIntervalMs = 1000;
    static constexpr int kProbeTimeoutMs = 200;
    static constexpr std::uint16_t kSessionStartValue = 1000;
    // How long a session outlives the pump's acknowledgement of a restart: long enough for
    // the answer to be read on the screen that asked for it.
    static constexpr int kRestartNoticeMs = 1500;

    explicit PumpSession(ProtocolCommsInterface* comms);
    ~PumpSession() override;

    // Where the port names come from; the default lists the system's serial ports
    // (read again when the device set changes) and the extra ports named in the environment.
    void setPortLister(PortLister lister);

signals:
    void pumpConnectionChanged(bool connected);
    void pumpConnectionStatus(QString status);
    void protocolVersionChanged(baltrin::SemanticVersion protocolVersion);

public slots:
    void startScanning();
    void disconnectPump();
    // The pump acknowledged a restart: it has dropped the session and its subscriptions,
    // even if it answers the keep-alive again before it is missed. The session ends
    // kRestartNoticeMs later (sooner if the pump is missed first) and the scan starts again.
    void pumpRestarting();
    void onKeepAliveTimer();
    void protocolObject_getVersionResponse(baltrin::SemanticVersion version);
    void protocolObject_KeepAliveReceived();
    void protocolObject_SessionStarted();
    void protocolObject_SessionStopped();
    void protocolObject_sessionStartTimeout();
    void protocolObject_sessionStopTimeout();
    void protocolObject_keepAliveTimeout();
    void protocolObject_sessionStartRefused();
    void protocolObject_sessionStopRefused();
    void protocolErrorHandler(baltrin::protocol::message::Status status);
    void transportErrorHandler(QString error);

private:
    void CheckNextPort();
    void onProbeTimeout();
    void FinishProbe();
    void RestartScanning();
    void CancelProbe();

    ProtocolCommsInterface* comms;
    objects::ProtocolObject* protocolObject;
    QTimer keepAliveTimer;
    QTimer scanTimer;
    QTimer probeTimeoutTimer; // single shot: the probe waits without a nested event loop
    QTimer restartTimer;      // single shot: the end of a session the pump restarted
    std::int32_t portCounter = 0;
    bool versionReceived = false;
    QElapsedTimer probeTimer;
    std::int64_t versionElapsedMs = 0;
    QString protocolVersionText;
    std::uint64_t sessionStartTimeoutCount = 0;
    std::uint64_t sessionStopTimeoutCount = 0;
    bool sessionActive = false;
    std::uint32_t keepAliveTimeoutCount = 0;
    bool probing = false;
    QString probePort;
    SerialPortWatch* portWatch;
    PortLister portLister;
};

} // namespace communication
