#include "PumpSessionController.h"

#include "Controller/PumpDetailsController.h"
#include "Logger/Logger.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpReset.h"

namespace communication {

PumpSessionController::PumpSessionController(ProtocolCommsInterface* comms, PumpDetailsController* detailsController,
                                             QObject* parent)
    : QObject(parent)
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
    connect(reset, &PumpValueBase::setSuccess, mSession, &PumpSession::pumpRestarting, Qt::QueuedConnection);
}

void PumpSessionController::pumpConnectionChanged(bool connected)
{
    const bool wasConnected = mConnected.exchange(connected, std::memory_order_acq_rel);
    if (connected && !wasConnected)
        ++mConnectionsOpened;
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
    // While disconnected a report tells of the loss just past; while connected (an operation
    // that gave up late, after the next pump was found) of the loss before this connection.
    const int loss = lastLoss();
    logInfo(QStringLiteral("Cut short by the end of connection %1: %2").arg(loss).arg(report));
    if (loss > mCutShort.loss || mCutShort.reports.isEmpty()) {
        mCutShort = {{report}, loss, mLostSerial};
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
