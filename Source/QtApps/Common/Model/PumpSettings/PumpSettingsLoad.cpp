#include "PumpSettingsLoad.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "Logger/Logger.h"
#include "Model/Files/RegularFile.h"
#include "Model/PumpSettings/PumpSettingsObjectInterface.h"
#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {

PumpSettingsLoad::PumpSettingsLoad(communication::PumpValues* values)
    : PumpSettings(values)
{
    mRebootTimer.setSingleShot(true);
    connect(&mRebootTimer, &QTimer::timeout, this, &PumpSettingsLoad::onRebootTimerElapsed);
    connect(&mTimeout, &QTimer::timeout, this, &PumpSettingsLoad::OnTimeout);
    connect(this, &PumpSettingsLoad::pumpDetailsReceived, this, &PumpSettingsLoad::onPumpDetailsReceived);
}

bool PumpSettingsLoad::IsBusy() const
{
    return PumpSettings::IsBusy() || mRebootTimer.isActive();
}

void PumpSettingsLoad::load(QUrl userSelectedFile)
{
    if (!MayStart("load")) {
        emit loadResult(false, PumpSettingsResultType::Busy);
        return;
    }
    // Read-only: a missing file is not created, and a write-protected one loads.
    PumpSettingsResultType error = PumpSettingsResultType::FileOpenError;
    if (!SetFile(userSelectedFile) || !OpenRegularFile(&error)) {
        Report(false, error);
        return;
    }
    const bool read = ReadRoot(&error);
    mFile.close();
    if (!read) {
        Report(false, error);
        return;
    }
    mApplying = false;
    BeginPass();
}

bool PumpSettingsLoad::OpenRegularFile(PumpSettingsResultType* error)
{
    // A named pipe or a device would block the window until something wrote to it, and holds
    // no settings file anyway.
    const QString path = mFile.fileName();
    switch (files::RegularFile::openForReading(mFile, path)) {
    case files::RegularFile::Status::Opened:
        return true;
    case files::RegularFile::Status::NotRegular:
        logInfo(QStringLiteral("Not a regular file: %1").arg(path));
        *error = PumpSettingsResultType::NotRegularFile;
        return false;
    case files::RegularFile::Status::Unopenable:
        break;
    }
    logInfo(QStringLiteral("Could not open selected file"));
    *error = PumpSettingsResultType::FileOpenError;
    return false;
}

bool PumpSettingsLoad::ReadRoot(PumpSettingsResultType* error)
{
    // One byte more than allowed tells a file that is too large, whatever size it claims.
    const QByteArray content = mFile.read(kMaxFileSize + 1);
    if (content.size() > kMaxFileSize) {
        logInfo(QStringLiteral("Settings file larger than %1 bytes").arg(kMaxFileSize));
        *error = PumpSettingsResultType::InvalidFileFormat;
        return false;
    }
    if (mFile.error() != QFileDevice::NoError) {
        *error = PumpSettingsResultType::FileOpenError;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = PumpSettingsResultType::InvalidFileFormat;
        return false;
    }
    mRoot = document.object();
    return true;
}

void PumpSettingsLoad::onPumpDetailsReceived()
{
    CreateObjects();
    PumpSettingsResultType error = PumpSettingsResultType::InvalidFileFormat;
    if (!ReadObjectsFromJson(&error)) {
        DeleteObjects();
        Report(false, error);
        return;
    }
    // Queued: readiness is judged after the signal that completed an area has returned.
    mApplying = false;
    for (auto& entry : mObjects) {
        connect(entry.second, &PumpSettingsObjectInterface::prepared, this, &PumpSettingsLoad::onObjectPrepared,
                Qt::QueuedConnection);
        entry.second->ReadBeforeApply();
    }
}

void PumpSettingsLoad::onObjectPrepared()
{
    if (!mTimeout.isActive() || mApplying)
        return;
    for (const auto& entry : mObjects) {
        if (!entry.second->IsPrepared())
            return;
    }
    // The reads may have brought the pump's values into the areas: the file's are taken again.
    PumpSettingsResultType error = PumpSettingsResultType::InvalidFileFormat;
    if (!ReadObjectsFromJson(&error)) {
        DeleteObjects();
        Report(false, error);
        return;
    }
    // A value the pump would refuse would leave half the file applied: nothing is sent.
    for (const auto& entry : mObjects) {
        const QString value = entry.second->OutOfRange();
        if (!value.isEmpty()) {
            logInfo(QStringLiteral("Settings file value out of the pump's range: %1").arg(value));
            mOutOfRange = QStringLiteral("%1.%2").arg(entry.first, value);
            DeleteObjects();
            Report(false, PumpSettingsResultType::OutOfRange);
            return;
        }
    }
    mApplying = true;
    for (auto& entry : mObjects) {
        connect(entry.second, &PumpSettingsObjectInterface::ready, this, &PumpSettingsLoad::onObjectReady,
                Qt::QueuedConnection);
        entry.second->ApplyToPump();
    }
}

bool PumpSettingsLoad::ReadObjectsFromJson(PumpSettingsResultType* error)
{
    for (const auto& entry : mObjects) {
        *error = PumpSettingsResultType::InvalidFileFormat;
        const auto member = mRoot.constFind(entry.first);
        if (member == mRoot.constEnd() || !entry.second->FromJson(member->toObject(), error))
            return false;
    }
    return true;
}

void PumpSettingsLoad::onObjectReady()
{
    if (!mTimeout.isActive() || !mApplying)
        return;
    bool applied = true;
    for (const auto& entry : mObjects) {
        if (!entry.second->IsReady())
            return;
        applied = applied && entry.second->AllApplied();
    }
    DeleteObjects();
    if (!applied) {
        // Restarting would make a half-written configuration take effect.
        logInfo(QStringLiteral("The pump refused settings; no reset"));
        Report(false, PumpSettingsResultType::ApplyError);
        return;
    }
    mRebootTimer.start(kRebootDelayMs);
    Report(true, PumpSettingsResultType::SuccessRebooting);
}

void PumpSettingsLoad::onRebootTimerElapsed()
{
    // The reset's answer, or that it did not go out, is told with this load as its asker.
    Send([this] { mValues->pumpReset()->reset(communication::PumpReset::Asker::SettingsLoad); });
    emit busyChanged();
}

void PumpSettingsLoad::ConnectionLost()
{
    if (mRebootTimer.isActive()) {
        // Every Set was accepted and reported; only the reset is dropped, with the pump it was for.
        mRebootTimer.stop();
        logInfo(QStringLiteral("Connection lost before the reset; no reset"));
        emit busyChanged();
        emit resetDropped();
        return;
    }
    mProgressAtLoss = Progress::NothingSent;
    if (mApplying) {
        mProgressAtLoss = Progress::SentUnanswered;
        for (const auto& entry : mObjects) {
            if (entry.second->AnyWriteAccepted())
                mProgressAtLoss = Progress::SomeAccepted;
        }
    }
    DeleteObjects();
    Report(false, PumpSettingsResultType::ConnectionLost);
}

void PumpSettingsLoad::Report(bool success, PumpSettingsResultType result)
{
    emit busyChanged();
    emit loadResult(success, result);
}

void PumpSettingsLoad::OnTimeout()
{
    logInfo(QStringLiteral("OnTimeout: Timed out applying config."));
    DeleteObjects();
    Report(false, PumpSettingsResultType::PumpResponseTimeout);
}

} // namespace pumpSettings
