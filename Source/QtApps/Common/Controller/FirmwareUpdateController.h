#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>

#include "Model/FirmwareUpdate/FirmwareBundle.h"
#include "Model/FirmwareUpdate/FirmwareUpdateModel.h"

namespace common {
class ArchiveReaderInterface;
}

namespace communication {
class PumpDetailsController;
class PumpSessionController;
class PumpValues;
namespace objects {
class ProtocolObjects;
}
} // namespace communication

namespace firmwareUpdate {

// The screens' face of the firmware update: loads a bundle, starts the transfer and
// turns the model's reports into texts and flags.
//
// The model lives in the communication thread. Every call into it runs there, through
// a blocking invocation when this controller is in another thread, and the model's
// signals that call caused are delivered before the call returns; so a QML call sees
// its effect on the properties at once. A bundle load is the exception: a file can keep its
// reader waiting (a slow medium), so the window does not wait for it, and its outcome comes
// with the model's signals.
class FirmwareUpdateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl bundleFolder READ bundleFolder NOTIFY bundleFolderChanged)
    Q_PROPERTY(QStringList images READ images NOTIFY imagesChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool updateEnabled READ updateEnabled NOTIFY updateEnabledChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY errorDescriptionChanged)
public:
    // The model is created with modelParent (the link) as its parent, which deletes it.
    FirmwareUpdateController(QObject* parent, common::ArchiveReaderInterface* reader,
                             communication::PumpDetailsController* detailsController,
                             communication::PumpSessionController* sessionController,
                             communication::objects::ProtocolObjects* protocolObjects,
                             communication::PumpValues* values, QObject* modelParent);

    QStringList images() const { return mImages; }
    QString progressText() const { return mProgressText; }
    int progressValue() const { return mProgressValue; }
    QString status() const { return mStatus; }
    bool updateEnabled() const { return mUpdateEnabled; }
    bool updating() const { return mUpdating; }
    QString errorDescription() const { return mErrorDescription; }

    // For wiring and tests; it lives in the model parent's thread.
    FirmwareUpdateModel* model() const { return mModel; }

    // Where the bundle dialog opens: the folder of the last bundle chosen in this run, else the home.
    QUrl bundleFolder() const;

signals:
    void bundleFolderChanged();
    void imagesChanged();
    void progressChanged();
    void statusChanged();
    void updateEnabledChanged();
    void updatingChanged();
    void errorDescriptionChanged();
    void errorOccurred();
    // Once for each update whose restart the pump acknowledged: it boots the new image.
    void updateSucceeded();
    // The restart after a successful transfer was not acknowledged (refused, unanswered or not
    // sent): the sentence that says so, again for a refusal that follows the time-out; the pump
    // runs its old firmware.
    void restartNotDone(QString message);
    // A transfer under way ended with the connection: how far it got, translated.
    void operationCutShort(QString report);

public slots:
    // Starts nothing when the index is not a whole number that is a position in images.
    void startUpdate(double imageIndex);
    // The file a dialog answered (see files::DialogFile); anything else loads nothing. Returns
    // before the file is read; a failure raises errorOccurred.
    void loadBundle(const QUrl& bundleFile);

    void onBundleLoaded(firmwareUpdate::FirmwareBundle::InfoType bundle);
    void onBundleNotLoaded(firmwareUpdate::FirmwareBundle::Failure failure);
    void onImagesChanged(QList<firmwareUpdate::FirmwareBundle::ImageType> images);
    void onStateChanged(firmwareUpdate::FirmwareUpdateModelState state);
    void onStatusUpdated(baltrin::firmwareUpdate::FirmwareUpdateStage stage, size_t progress);
    void onNoFirmwareForPump();
    void onRestartNotDone(communication::SetOutcome::Value outcome);

private:
    // Runs call with the model in the model's thread; false when there is no model to run it.
    template <typename Call>
    bool callModel(Call call);
    // Runs call with the model in the model's thread without waiting for it; false when there is
    // no model to run it.
    template <typename Call>
    bool postToModel(Call call);
    void setProgress(const QString& text, int percent);
    void setStatus(const QString& message);
    void setError(const QString& description);
    static QString imageText(const FirmwareBundle::ImageType& image);
    QString cutShortReport() const;

    QPointer<FirmwareUpdateModel> mModel;
    QStringList mImages;
    QString mProgressText;
    int mProgressValue = 0;
    QString mStatus;
    bool mUpdateEnabled = false;
    bool mUpdating = false;
    QString mErrorDescription;
    // The last bundle a dialog answered with; kept over pumps for the run.
    QString mLastBundleFile;
    // The model's state as its signals told it, in the order they were emitted.
    FirmwareUpdateModelState mModelState = FirmwareUpdateModelState::NotReady;
    // The pump's last report of the running transfer; none before its first.
    struct Reached {
        bool reported = false;
        baltrin::firmwareUpdate::FirmwareUpdateStage stage{};
        int progress = 0;
    } mReached;
};

} // namespace firmwareUpdate
