#include "PumpSessionController.h"

#include "Model/PumpSession.h"

namespace communication {

PumpSessionController::PumpSessionController(ProtocolCommsInterface* comms, QObject* parent)
    : QObject(parent)
    , mSession(new PumpSession(comms))
{
    // The session is a child of the link and is deleted with it, in the
    // communication thread; nothing here deletes it.
    connect(mSession, &PumpSession::pumpConnectionChanged, this, &PumpSessionController::pumpConnectionChanged);
    connect(mSession, &PumpSession::pumpConnectionStatus, this,
            &PumpSessionController::pumpConnectionStatusChanged);
    connect(this, &PumpSessionController::disconnectPump, mSession, &PumpSession::disconnectPump);
    connect(this, &PumpSessionController::startScanning, mSession, &PumpSession::startScanning);
}

PumpSessionController::~PumpSessionController() = default;

void PumpSessionController::pumpConnectionChanged(bool connected)
{
    mConnected.store(connected, std::memory_order_release);
    emit connectedStatusChanged();
}

void PumpSessionController::pumpConnectionStatusChanged(QString status)
{
    mSessionStatus = status;
    emit sessionStatusChanged();
}

} // namespace communication
