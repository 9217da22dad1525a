/*
 * Carries the part of a settings pass that does not depend on its direction: it ties the pass to
 * one connection, asks for the pump details and builds the areas that suit the pump. BeginPass
 * starts the timer and sends the request, the answer is stored and passed on by
 * pumpDetailsReceived, and DeleteObjects ends the pass. The running time-out doubles as the busy
 * flag, so starting or stopping it changes what IsBusy reports. Areas send through Send, which
 * refuses once the connection has changed.
 */
#include "PumpSettings.h"

#include <QMetaObject>

#include "Logger/Logger.h"
#include "Model/Files/DialogFile.h"
#include "Model/PumpSettings/PumpSettingsAnalogObject.h"
#include "Model/PumpSettings/PumpSettingsNetworkObject.h"
#include "Model/PumpSettings/PumpSettingsOemPumpObject.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {

PumpSettings::PumpSettings(communication::PumpValues* values)
    : mValues(values)
{
    qRegisterMetaType<PumpSettingsResultType>();
    mTimeout.setSingleShot(true);
    connect(values->pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse, this,
            &PumpSettings::onGetPumpDetailsResponse);
    connect(values->link(), &communication::ProtocolCommsInterface::connectionEnded, this,
            &PumpSettings::checkConnection);
    // Taken from the link directly, because a connection that is already open sends no further
    // start notice.
    mOpenConnection = values->link()->connection();
    connect(values->link(), &communication::ProtocolCommsInterface::connectionStarted, this,
            [this](quint64 connection) { mOpenConnection = connection; });
}

PumpSettings::~PumpSettings()
{
    // Deleted at once and not by deleteLater: the areas hold a sender that captures this object,
    // so they must not outlive it.
    for (auto& entry : mObjects)
        delete entry.second;
}

bool PumpSettings::IsBusy() const
{
    return mTimeout.isActive();
}

bool PumpSettings::MayStart(const char* operation) const
{
    if (!IsBusy() && (mPeer == nullptr || !mPeer->IsBusy()))
        return true;
    logWarning(QStringLiteral("%1 refused: a settings save or load is running").arg(QLatin1String(operation)));
    return false;
}

bool PumpSettings::SetFile(const QUrl& url, const QString& suffix)
{
    const files::DialogFile::Result file = files::DialogFile::localPath(url, suffix);
    if (!file.accepted()) {
        logInfo(QStringLiteral("Could not open selected file, ") + file.refusal);
        return false;
    }
    // QFile does not allow a new name while the file is open.
    if (mFile.isOpen())
        mFile.close();
    mFile.setFileName(file.path);
    return true;
}

void PumpSettings::BeginPass()
{
    mConnection = mValues->link()->connection();
    mAwaitingDetails = true;
    // Must run before the check below, since the queued call acts only while the timer makes the
    // pass busy.
    StartTimeout();
    // The numbers differ when the link has moved on without a start notice, for example when it
    // reports 8 while the last notice said 7.
    if (mConnection != mOpenConnection) {
        // No pump answers on it: the pass would only end by its time-out, after the screens went.
        const std::uint64_t connection = mConnection;
        // Queued, so BeginPass returns before ConnectionLost runs. The captured number keeps the
        // call from ending a later pass on another connection.
        QMetaObject::invokeMethod(
            this,
            [this, connection] {
                if (!IsBusy() || mConnection != connection)
                    return;
                logInfo(QStringLiteral("Settings save or load started with no pump connected"));
                ConnectionLost();
            },
            Qt::QueuedConnection);
        return;
    }
    Send([this] { mValues->pumpDetailsGetAll()->getAll(); });
}

bool PumpSettings::Send(const std::function<void()>& send)
{
    if (mValues->link()->sendOn(mConnection, send))
        return true;
    // Ended after the link's notice was read, or before it arrives: end the pass once the caller returns.
    QMetaObject::invokeMethod(this, &PumpSettings::checkConnection, Qt::QueuedConnection);
    return false;
}

void PumpSettings::checkConnection()
{
    if (!IsBusy() || mValues->link()->connection() == mConnection)
        return;
    logInfo(QStringLiteral("Connection lost during a settings save or load"));
    ConnectionLost();
}

void PumpSettings::onGetPumpDetailsResponse(communication::objects::PumpDetails details)
{
    // The details controller and the other settings object ask for the same answer.
    if (!mAwaitingDetails)
        return;
    // Cleared before the signal, so a second answer to the same question does not start the work
    // twice.
    mAwaitingDetails = false;
    mPumpDetails = details;
    emit pumpDetailsReceived();
}

void PumpSettings::CreateObjects()
{
    // Deferred deletion, because this may be running inside a call from one of these areas.
    for (auto& entry : mObjects)
        entry.second->deleteLater();
    mObjects.clear();

    // The area keeps working with the address of mPumpDetails, so the details must be filled
    // before this point.
    auto* oemPump = new oemPump::PumpSettingsOemPumpObject(mValues, &mPumpDetails);
    mObjects[QString::fromLatin1(oemPump->Name())] = oemPump;
    PumpSettingsObjectInterface* inputs = nullptr;
    if (mPumpDetails.isNetworkPump != 0) {
        inputs = new network::PumpSettingsNetworkObject(mValues);
    } else {
        inputs = new analog::PumpSettingsAnalogObject(mValues);
    }
    mObjects[QString::fromLatin1(inputs->Name())] = inputs;
    for (auto& entry : mObjects)
        entry.second->SetSender([this](const std::function<void()>& send) { return Send(send); });
}

void PumpSettings::StartTimeout()
{
    mTimeout.start(kTimeoutMs);
    emit busyChanged();
}

void PumpSettings::DeleteObjects()
{
    // Stopping the timer is what makes the object idle again.
    mTimeout.stop();
    mAwaitingDetails = false;
    for (auto& entry : mObjects)
        entry.second->deleteLater();
    mObjects.clear();
}

} // namespace pumpSettings
