#include "PumpSettings.h"

#include <QMetaObject>

#include "Logger/Logger.h"
#include "Model/PumpSettings/PumpSettingsAnalogObject.h"
#include "Model/PumpSettings/PumpSettingsNetworkObject.h"
#include "Model/PumpSettings/PumpSettingsOemPumpObject.h"
#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {

PumpSettings::PumpSettings(communication::PumpValues* values)
    : mValues(values)
{
    qRegisterMetaType<PumpSettingsResultType>();
    mTimeout.setSingleShot(true);
    connect(values->pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse, this,
            &PumpSettings::onGetPumpDetailsResponse);
}

PumpSettings::~PumpSettings()
{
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

bool PumpSettings::SetFile(const QUrl& url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty()) {
        logInfo(QStringLiteral("Could not open selected file"));
        return false;
    }
    if (mFile.isOpen())
        mFile.close();
    mFile.setFileName(path);
    return true;
}

void PumpSettings::RequestPumpDetails()
{
    mAwaitingDetails = true;
    QMetaObject::invokeMethod(mValues->pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAll,
                              Qt::AutoConnection);
}

void PumpSettings::onGetPumpDetailsResponse(communication::objects::PumpDetails details)
{
    // The details controller and the other settings object ask for the same answer.
    if (!mAwaitingDetails)
        return;
    mAwaitingDetails = false;
    mPumpDetails = details;
    emit pumpDetailsReceived();
}

void PumpSettings::CreateObjects()
{
    for (auto& entry : mObjects)
        entry.second->deleteLater();
    mObjects.clear();

    auto* oemPump = new oemPump::PumpSettingsOemPumpObject(mValues, &mPumpDetails);
    mObjects[QString::fromLatin1(oemPump->Name())] = oemPump;
    PumpSettingsObjectInterface* inputs = nullptr;
    if (mPumpDetails.isNetworkPump != 0) {
        inputs = new network::PumpSettingsNetworkObject(mValues);
    } else {
        inputs = new analog::PumpSettingsAnalogObject(mValues);
    }
    mObjects[QString::fromLatin1(inputs->Name())] = inputs;
}

void PumpSettings::StartTimeout()
{
    mTimeout.start(kTimeoutMs);
    emit busyChanged();
}

void PumpSettings::DeleteObjects()
{
    mTimeout.stop();
    mAwaitingDetails = false;
    for (auto& entry : mObjects)
        entry.second->deleteLater();
    mObjects.clear();
}

} // namespace pumpSettings
