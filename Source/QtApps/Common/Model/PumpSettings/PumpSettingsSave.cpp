#include "PumpSettingsSave.h"

#include <QJsonDocument>
#include <QSaveFile>

#include "Logger/Logger.h"
#include "Model/Files/FileError.h"
#include "Model/Files/UserFile.h"
#include "Model/PumpSettings/PumpSettingsObjectInterface.h"

namespace pumpSettings {

PumpSettingsSave::PumpSettingsSave(communication::PumpValues* values)
    : PumpSettings(values)
{
    connect(&mTimeout, &QTimer::timeout, this, &PumpSettingsSave::OnTimeout);
    connect(this, &PumpSettingsSave::pumpDetailsReceived, this, &PumpSettingsSave::onPumpDetailsReceived);
}

void PumpSettingsSave::save(QUrl userSelectedFile, QVariant agreed)
{
    if (!MayStart("save")) {
        emit saveResult(false, PumpSettingsResultType::Busy);
        return;
    }
    mWriteError.clear();
    if (!SetFile(userSelectedFile, QLatin1String(kSuffix))) {
        Report(false, PumpSettingsResultType::FileOpenError);
        return;
    }
    mAgreed = files::AgreedFile::given(agreed, mFile.fileName());
    if (Refused({files::UserFile::check(mAgreed), {}}))
        return;
    // Proves that the file can be written, without creating or touching it: the unwritten
    // temporary file is dropped.
    QSaveFile probe(mFile.fileName());
    if (!probe.open(QIODevice::WriteOnly)) {
        logInfo(QStringLiteral("Could not open selected file: ") + probe.errorString());
        mWriteError = files::FileError::notOpened(probe);
        Report(false, PumpSettingsResultType::FileOpenError);
        return;
    }
    probe.cancelWriting();
    BeginPass();
}

// A named pipe or a device (or a link to one) is neither written to, which could wait on it, nor
// replaced by a regular file; a name that no longer holds what the user agreed to is not written.
bool PumpSettingsSave::Refused(const files::UserFile::Result& written)
{
    switch (written.status) {
    case files::UserFile::Status::Written:
        return false;
    case files::UserFile::Status::NotRegular:
        logInfo(QStringLiteral("Not a regular file: %1").arg(mFile.fileName()));
        Report(false, PumpSettingsResultType::NotRegularFile);
        return true;
    case files::UserFile::Status::Changed:
        logInfo(QStringLiteral("Not the file agreed to: %1").arg(mFile.fileName()));
        Report(false, PumpSettingsResultType::FileChanged);
        return true;
    case files::UserFile::Status::NotWritten:
        // Opened, and cut short (a full disk): not a file that could not be opened.
        logInfo(QStringLiteral("Couldn't write the save file: ") + written.error);
        mWriteError = written.error;
        Report(false, PumpSettingsResultType::NotWritten);
        return true;
    case files::UserFile::Status::NotOpened:
        logInfo(QStringLiteral("Couldn't open the save file: ") + written.error);
        mWriteError = written.error;
        break;
    }
    Report(false, PumpSettingsResultType::FileOpenError);
    return true;
}

// The pass has ended: the screens may offer a save or load again before they show the result.
void PumpSettingsSave::Report(bool success, PumpSettingsResultType result)
{
    emit busyChanged();
    emit saveResult(success, result);
}

void PumpSettingsSave::onPumpDetailsReceived()
{
    CreateObjects();
    for (auto& entry : mObjects) {
        connect(entry.second, &PumpSettingsObjectInterface::ready, this, &PumpSettingsSave::onObjectReady);
        entry.second->RequestFromPump();
    }
}

void PumpSettingsSave::onObjectReady()
{
    if (!mTimeout.isActive())
        return;
    WriteJsonToFile();
}

void PumpSettingsSave::WriteJsonToFile()
{
    for (const auto& entry : mObjects) {
        if (!entry.second->IsReady())
            return;
    }
    CollectObjectsJson();
    // The name is looked at again: it may have changed while the pump answered.
    if (Refused(files::UserFile::write(mAgreed, QJsonDocument(mRoot).toJson(QJsonDocument::Indented))))
        return;
    Report(true, PumpSettingsResultType::Success);
}

void PumpSettingsSave::CollectObjectsJson()
{
    mRoot = QJsonObject();
    for (const auto& entry : mObjects)
        mRoot.insert(QLatin1String(entry.second->Name()), entry.second->ToJson());
    DeleteObjects();
}

void PumpSettingsSave::ConnectionLost()
{
    DeleteObjects();
    Report(false, PumpSettingsResultType::ConnectionLost);
}

void PumpSettingsSave::OnTimeout()
{
    logInfo(QStringLiteral("OnTimeout: Timed out requesting settings."));
    DeleteObjects();
    Report(false, PumpSettingsResultType::PumpResponseTimeout);
}

} // namespace pumpSettings
