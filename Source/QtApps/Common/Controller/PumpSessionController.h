#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"

namespace communication {

class ProtocolCommsInterface;
class PumpDetailsController;
class PumpReset;
class PumpSession;

// Publishes whether a pump is connected and the session's status text, and lets
// QML start the scan and end the session.
//
// It also keeps what the end of a connection cut short (a translated sentence for each
// operation), until the user dismisses them. A report belongs to the connection whose end cut it
// short, whichever of the link's end and the session's notice of the loss comes first: a report
// made while the session still counts as connected is that session's once the link has left its
// connection, else the loss before it. The reports of one lost connection join; the first report
// of a later loss replaces them. The start-up screen shows them only while they
// tell of the loss just past; the next main screen shows them until dismissed, naming the pump
// they are about when another pump is connected.
class PumpSessionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pumpConnected READ pumpConnected NOTIFY connectedStatusChanged)
    Q_PROPERTY(QString sessionStatus READ sessionStatus NOTIFY sessionStatusChanged)
    Q_PROPERTY(QStringList cutShortReports READ cutShortReports NOTIFY cutShortReportsChanged)
    // The reports tell of the end of the last connection (not of an earlier one).
    Q_PROPERTY(bool cutShortByLastLoss READ cutShortByLastLoss NOTIFY cutShortContextChanged)
    // The serial number of the pump the reports are about, while a pump known to have another
    // one is connected; empty otherwise (also when either serial number is not known).
    Q_PROPERTY(QString cutShortOtherPump READ cutShortOtherPump NOTIFY cutShortContextChanged)
public:
    PumpSessionController(ProtocolCommsInterface* comms, PumpDetailsController* detailsController,
                          QObject* parent = nullptr);
    ~PumpSessionController() override;

    bool pumpConnected() const { return mConnected.load(std::memory_order_acquire); }
    QString sessionStatus() const { return mSessionStatus; }
    // Oldest first.
    QStringList cutShortReports() const { return mCutShort.reports; }
    bool cutShortByLastLoss() const;
    QString cutShortOtherPump() const;

    // The session lives in the communication thread; only for wiring and tests.
    PumpSession* session() const { return mSession; }
    // Ends the session once the pump acknowledges a restart sent through reset, after the
    // acknowledgement's other receivers have had it.
    void endSessionOnRestart(PumpReset* reset);

signals:
    void startScanning();
    void disconnectPump();
    void connectedStatusChanged();
    void sessionStatusChanged();
    // The session with a pump ended: the one notice on which every controller and model
    // forgets what it holds of that pump. After connectedStatusChanged.
    void pumpDisconnected();
    void cutShortReportsChanged();
    void cutShortContextChanged();

public slots:
    // An operation that the end of a connection cut short; blank text and a repeat of a
    // shown report add nothing.
    void reportCutShort(QString report);
    void dismissCutShortReports();

private slots:
    void pumpConnectionChanged(bool connected);
    void pumpConnectionStatusChanged(QString status);
    void onGetPumpDetailsResponse(communication::objects::PumpDetails details);

private:
    // Lives in the communication thread and goes before this controller, at the end of the run.
    QPointer<ProtocolCommsInterface> mLink;
    PumpDetailsController* mDetailsController;
    PumpSession* mSession;
    // The link's connection the session runs on, as the link numbered it when the session's
    // start reached this controller.
    std::uint64_t mSessionLink = 0;
    // Written in the GUI thread, read from the communication thread as well.
    std::atomic<bool> mConnected{false};
    QString mSessionStatus;
    // Connections that have opened in this run; the n-th one's end is loss n.
    int mConnectionsOpened = 0;
    // The serial numbers of the pump connected and of the one whose connection ended last
    // (empty while not reported).
    QString mConnectedSerial;
    QString mLostSerial;
    struct CutShort {
        QStringList reports;
        int loss = 0;   // the loss they tell of
        QString serial; // of the pump that loss took away
    } mCutShort;
    // The loss the reports shown now tell of: the one just past, or while connected the one before.
    int lastLoss() const;
    // The connection that ended, or is ending, whose operation a report made now tells of.
    bool connectionEnding() const;
};

} // namespace communication
