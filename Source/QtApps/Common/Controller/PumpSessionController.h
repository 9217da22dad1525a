#pragma once

#include <QObject>
#include <QString>

#include <atomic>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"

namespace communication {

class ProtocolCommsInterface;
class PumpDetailsController;
class PumpSession;

// Publishes whether a pump is connected and the session's status text, and lets
// QML start the scan and end the session.
class PumpSessionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pumpConnected READ pumpConnected NOTIFY connectedStatusChanged)
    Q_PROPERTY(QString sessionStatus READ sessionStatus NOTIFY sessionStatusChanged)
public:
    PumpSessionController(ProtocolCommsInterface* comms, PumpDetailsController* detailsController,
                          QObject* parent = nullptr);
    ~PumpSessionController() override;

    bool pumpConnected() const { return mConnected.load(std::memory_order_acquire); }
    QString sessionStatus() const { return mSessionStatus; }

    // The session lives in the communication thread; only for wiring and tests.
    PumpSession* session() const { return mSession; }

signals:
    void startScanning();
    void disconnectPump();
    void connectedStatusChanged();
    void sessionStatusChanged();
    // The session with a pump ended: the one notice on which every controller and model
    // forgets what it holds of that pump. After connectedStatusChanged.
    void pumpDisconnected();

private slots:
    void pumpConnectionChanged(bool connected);
    void pumpConnectionStatusChanged(QString status);
    void onGetPumpDetailsResponse(communication::objects::PumpDetails details);

private:
    PumpDetailsController* mDetailsController;
    PumpSession* mSession;
    // Written in the GUI thread, read from the communication thread as well.
    std::atomic<bool> mConnected{false};
    QString mSessionStatus;
};

} // namespace communication
