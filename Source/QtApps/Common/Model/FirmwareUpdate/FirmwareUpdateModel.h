#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
// Also declares the stage's meta-type, which the signals below need.
#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "Model/FirmwareUpdate/FirmwareBundle.h"
#include "Model/PumpValues/PumpReset.h"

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
Q_NAMESPACE

enum class FirmwareUpdateModelState : int {
    NotReady = 0,     // no fitting image, or no pump connected
    Ready = 1,        // connected, and a fitting image with data is current
    Updating = 2,     // start request sent, transfer under way
    TimedOut = 3,     // the watchdog expired; passed through on the way to Failed
    Disconnected = 4, // the pump was lost; passed through on the way to NotReady
    Failed = 5,
    Success = 6,      // the transfer succeeded; its restart awaits the pump's answer
    Reboot = 7,       // the pump acknowledged the restart that boots the new image
    NotRestarted = 8, // the restart was refused, unanswered or not sent: the old firmware runs
};
Q_ENUM_NS(FirmwareUpdateModelState)

// Runs a firmware transfer to the connected pump: picks the bundle's images that fit
// it, starts the transfer, answers the pump's data requests from the current image and
// guards the whole with a watchdog. A loss of connection forgets the bundle.
//
// The update ends with the pump's answer to the restart that boots the new image: Reboot once
// acknowledged (also late, after NotRestarted), NotRestarted with restartNotDone(outcome) when
// refused (also late), unanswered or not sent. A start waits for no other restart: none is made while a
// reset of the pump awaits its answer.
//
// Lives in the communication thread (its parent is the link) and is only ever touched
// there: the controller reaches the plain operations through blocking invocations (a bundle
// load through a queued one, so the window never waits on a file), the GUI-thread signals arrive queued, the connected flag is an atomic read. So nothing
// here needs a lock and the watchdog is started and stopped in its own thread.
class FirmwareUpdateModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kWatchdogMs = 5000;

    FirmwareUpdateModel(QObject* parent, common::ArchiveReaderInterface* reader,
                        communication::PumpDetailsController* detailsController,
                        communication::PumpSessionController* sessionController,
                        communication::objects::ProtocolObjects* protocolObjects, communication::PumpValues* values);

    bool loadBundle(const QString& path);
    // The image stays the one sent until the list of fitting images itself changes.
    bool selectImage(int index);
    bool start();
    FirmwareUpdateModelState state() const { return mState; }
    bool isBundleLoaded() const { return mBundle.isLoaded(); }

signals:
    void bundleLoaded(firmwareUpdate::FirmwareBundle::InfoType bundle);
    // A load failed, for that reason (see FirmwareBundle::load).
    void bundleNotLoaded(firmwareUpdate::FirmwareBundle::Failure failure);
    void imagesChanged(QList<firmwareUpdate::FirmwareBundle::ImageType> images);
    void stateChanged(firmwareUpdate::FirmwareUpdateModelState state);
    void statusUpdated(baltrin::firmwareUpdate::FirmwareUpdateStage stage, size_t progress);
    // The restart after a successful transfer was Refused, TimedOut (unanswered) or NotSent;
    // emitted after the state NotRestarted, for each answer: a refusal that follows the time-out
    // comes again with the state unchanged.
    void restartNotDone(communication::SetOutcome::Value outcome);
    // A loaded bundle has nothing for the pump that is connected and fully described.
    // Raised once per bundle, pump and connection.
    void noFirmwareForPump();

public slots:
    void onConnectedStatusChanged();
    void onDeviceDetailsChanged(communication::objects::DeviceDetails details);
    void onPumpDetailsChanged(communication::objects::PumpDetails details);
    void onStatusUpdate(baltrin::firmwareUpdate::FirmwareUpdateStage stage, uint8_t progress);
    // False when the request is refused: outside a transfer, another bank or beyond the image.
    bool onFirmwareDataRequest(uint8_t bank, uint32_t offset, uint16_t size);
    void onTimerTimeout();
    // The pump's answer to a reset; only the one this model asked for counts.
    void onResetFinished(communication::PumpReset::Asker asker, communication::SetOutcome::Value outcome);
    void onResetNotSent(communication::PumpReset::Asker asker);

private:
    QString deviceString() const;
    // Stops any transfer, then chooses the image and the state again.
    void refresh();
    void reselect();
    void detailsArrived();
    void selectImages();
    void setImages(const QList<FirmwareBundle::ImageType>& images);
    void applyStatus(baltrin::firmwareUpdate::FirmwareUpdateStage stage);
    void setState(FirmwareUpdateModelState state);
    void sendAbortIfConnected();
    void checkForMissingFirmware();

    communication::PumpDetailsController* mDetailsController;
    communication::PumpSessionController* mSessionController;
    communication::PumpValues* mValues;
    communication::objects::FirmwareUpdateObject* mFirmwareUpdateObject;
    FirmwareBundle mBundle;
    QTimer* mWatchdog;
    FirmwareUpdateModelState mState = FirmwareUpdateModelState::NotReady;
    bool mConnected = false;
    communication::objects::DeviceDetails mDeviceDetails{};
    communication::objects::PumpDetails mPumpDetails{};
    QList<FirmwareBundle::ImageType> mImages;
    FirmwareBundle::ImageType mCurrentImage;

    // Which image of the list is sent; kept across refreshes of the same list.
    int mSelectedIndex = 0;
    QString mImagesKey;
    // Bumped by every load, so that a selection or a report never outlives its bundle.
    quint64 mBundleGeneration = 0;
    // Images are chosen only once the pump has described itself on this connection.
    bool mDeviceDetailsSeen = false;
    bool mPumpDetailsSeen = false;
    // A transfer started on this connection that has not yet led to the restart; only
    // then do the pump's final stages count.
    bool mTransferArmed = false;
    // The restart after this connection's transfer was asked for; its answer ends the update.
    bool mRestartAsked = false;
    // Bundle generation and device string the missing firmware was last reported for.
    QString mMissingReportedFor;
};

} // namespace firmwareUpdate
