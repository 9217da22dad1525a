#include "PumpSessionController.h"

#include "Controller/PumpDetailsController.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpReset.h"

namespace communication {

PumpSessionController::PumpSessionController(ProtocolCommsInterface* comms, PumpDetailsController* detailsController,
                                             QObject* parent)
    : QObject(parent)
    , mLink(comms)
    , mDetailsController(detailsController)
    , mSession(new PumpSession(comms))
{
    // The session is a child of the link and is deleted with it, in the
    // communication thread, before this controller goes; nothing here deletes it.
    connect(mSession, &PumpSession::pumpConnectionChanged, this, &PumpSessionController::pumpConnectionChanged);
    connect(mSession, &PumpSession::pumpConnectionStatus, this,
            &PumpSessionController::pumpConnectionStatusChanged);
    connect(mSession, &PumpSession::protocolVersionChanged, mDetailsController,
            &PumpDetailsController::versionChanged);
    connect(mDetailsController, &PumpDetailsController::pumpDetailsChanged, this,
            &PumpSessionController::onGetPumpDetailsResponse);
    connect(this, &PumpSessionController::disconnectPump, mSession, &PumpSession::disconnectPump);
    connect(this, &PumpSessionController::startScanning, mSession, &PumpSession::startScanning);
}

PumpSessionController::~PumpSessionController() = default;

void PumpSessionController::endSessionOnRestart(PumpReset* reset)
{
    // Queued: whoever waits for the reset's answer hears it before the session's end.
    connect(reset, &PumpReset::acknowledged, mSession, &PumpSession::pumpRestarting, Qt::QueuedConnection);
}

void PumpSessionController::pumpConnectionChanged(bool connected)
{
    const bool wasConnected = mConnected.exchange(connected, std::memory_order_acq_rel);
    if (connected && !wasConnected) {
        ++mConnectionsOpened;
        mSessionLink = mLink.isNull() ? 0 : mLink->connection();
    }
    if (!connected && wasConnected) {
        mLostSerial = mConnectedSerial;
        mConnectedSerial.clear();
    }
    emit connectedStatusChanged();
    emit cutShortContextChanged();
    if (connected) {
        mDetailsController->requestDetails();
    } else if (wasConnected) {
        emit pumpDisconnected();
    }
}

int PumpSessionController::lastLoss() const
{
    return pumpConnected() ? mConnectionsOpened - 1 : mConnectionsOpened;
}

bool PumpSessionController::connectionEnding() const
{
    // The link numbers its connections anew when a port closes: the session's notice of that
    // loss follows, and a save's or load's end (the link's notice) may come before it.
    return pumpConnected() && !mLink.isNull() && mLink->connection() != mSessionLink;
}

bool PumpSessionController::cutShortByLastLoss() const
{
    return !mCutShort.reports.isEmpty() && mCutShort.loss == lastLoss();
}

QString PumpSessionController::cutShortOtherPump() const
{
    if (!pumpConnected() || mCutShort.reports.isEmpty() || mCutShort.serial.isEmpty() || mConnectedSerial.isEmpty()
        || mConnectedSerial == mCutShort.serial)
        return {};
    return mCutShort.serial;
}

void PumpSessionController::onGetPumpDetailsResponse(communication::objects::PumpDetails details)
{
    Q_UNUSED(details);
    // Bindings on pumpConnected look again now that the details are in.
    if (pumpConnected()) {
        mConnectedSerial = mDetailsController->pumpSerial();
        // Reported while the link was ending, before this pump said which it is.
        if (!mCutShort.reports.isEmpty() && mCutShort.loss == mConnectionsOpened)
            mCutShort.serial = mConnectedSerial;
        emit connectedStatusChanged();
        emit cutShortContextChanged();
    }
}

void PumpSessionController::pumpConnectionStatusChanged(QString status)
{
    mSessionStatus = status;
    emit sessionStatusChanged();
}

void PumpSessionController::reportCutShort(QString report)
{
    report = report.trimmed();
    if (report.isEmpty())
        return;
    // While disconnected a report tells of the loss just past; while connected, of this
    // connection when the link has ended it already, else (an operation that gave up late,
    // after the next pump was found) of the loss before this connection.
    const bool ending = connectionEnding();
    const int loss = ending ? mConnectionsOpened : lastLoss();
    logInfo(QStringLiteral("Cut short by the end of connection %1: %2").arg(loss).arg(report));
    if (loss < mCutShort.loss && !mCutShort.reports.isEmpty())
        return;
    if (loss > mCutShort.loss || mCutShort.reports.isEmpty()) {
        mCutShort = {{report}, loss, ending ? mConnectedSerial : mLostSerial};
    } else if (!mCutShort.reports.contains(report)) {
        mCutShort.reports.append(report);
    } else {
        return;
    }
    emit cutShortReportsChanged();
    emit cutShortContextChanged();
}

void PumpSessionController::dismissCutShortReports()
{
    if (mCutShort.reports.isEmpty())
        return;
    mCutShort.reports.clear();
    emit cutShortReportsChanged();
    emit cutShortContextChanged();
}

} // namespace communication
