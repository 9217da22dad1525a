#include "FirmwareUpdateModel.h"

#include <QMetaObject>

#include <vector>

#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/ProductType.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace firmwareUpdate {

using baltrin::firmwareUpdate::FirmwareUpdateStage;
using State = FirmwareUpdateModelState;

FirmwareUpdateModel::FirmwareUpdateModel(QObject* parent, common::ArchiveReaderInterface* reader,
                                         communication::PumpDetailsController* detailsController,
                                         communication::PumpSessionController* sessionController,
                                         communication::objects::ProtocolObjects* protocolObjects,
                                         communication::PumpValues* values)
    : QObject(parent)
    , mDetailsController(detailsController)
    , mSessionController(sessionController)
    , mValues(values)
    , mFirmwareUpdateObject(protocolObjects->firmwareUpdateObject())
    , mBundle(reader)
    , mWatchdog(new QTimer(this))
{
    qRegisterMetaType<FirmwareUpdateModelState>();
    qRegisterMetaType<FirmwareBundle::InfoType>();
    qRegisterMetaType<FirmwareBundle::Failure>();
    qRegisterMetaType<QList<FirmwareBundle::ImageType>>();
    qRegisterMetaType<FirmwareUpdateStage>();

    mWatchdog->setSingleShot(true);
    mWatchdog->setInterval(kWatchdogMs);
    // A coarse timer may fire up to 5 % early; the pump is given its full time.
    mWatchdog->setTimerType(Qt::PreciseTimer);

    connect(mWatchdog, &QTimer::timeout, this, &FirmwareUpdateModel::onTimerTimeout);
    connect(mSessionController, &communication::PumpSessionController::connectedStatusChanged, this,
            &FirmwareUpdateModel::onConnectedStatusChanged);
    connect(mDetailsController, &communication::PumpDetailsController::deviceDetailsChanged, this,
            &FirmwareUpdateModel::onDeviceDetailsChanged);
    connect(mDetailsController, &communication::PumpDetailsController::pumpDetailsChanged, this,
            &FirmwareUpdateModel::onPumpDetailsChanged);
    connect(mFirmwareUpdateObject, &communication::objects::FirmwareUpdateObject::statusUpdate, this,
            &FirmwareUpdateModel::onStatusUpdate);
    connect(mFirmwareUpdateObject, &communication::objects::FirmwareUpdateObject::firmwareDataRequest, this,
            &FirmwareUpdateModel::onFirmwareDataRequest);
    connect(mValues->pumpReset(), &communication::PumpReset::resetFinished, this,
            &FirmwareUpdateModel::onResetFinished);
    connect(mValues->pumpReset(), &communication::PumpReset::resetNotSent, this,
            &FirmwareUpdateModel::onResetNotSent);
}

bool FirmwareUpdateModel::loadBundle(const QString& path)
{
    const bool loaded = mBundle.load(path);
    ++mBundleGeneration;
    refresh();
    if (loaded) {
        emit bundleLoaded(mBundle.info());
    } else {
        emit bundleNotLoaded(mBundle.failure());
    }
    return loaded;
}

bool FirmwareUpdateModel::selectImage(int index)
{
    if (index < 0 || index >= mImages.size()) {
        return false;
    }
    mSelectedIndex = index;
    refresh();
    return true;
}

bool FirmwareUpdateModel::start()
{
    refresh();
    if (mState != State::Ready) {
        return false;
    }
    // Its restart could not go out while another awaits its answer, and that one may cut it.
    if (mValues->pumpReset()->isBusy()) {
        logInfo(QStringLiteral("Firmware update not started: a restart of the pump is under way"));
        return false;
    }
    mFirmwareUpdateObject->Start(static_cast<std::uint8_t>(mCurrentImage.bank & 0xFF),
                                 static_cast<std::uint32_t>(mCurrentImage.data.size()));
    mTransferArmed = true;
    setState(State::Updating);
    mWatchdog->start();
    return true;
}

void FirmwareUpdateModel::onConnectedStatusChanged()
{
    // The flag is re-announced when the pump's details come in; only a real change counts,
    // or every such announcement would abandon a running transfer.
    const bool connected = mSessionController->pumpConnected();
    if (connected == mConnected) {
        return;
    }
    mConnected = connected;
    mDeviceDetailsSeen = false;
    mPumpDetailsSeen = false;
    mTransferArmed = false;
    mRestartAsked = false;
    mMissingReportedFor.clear();

    if (connected) {
        refresh();
        return;
    }
    mDeviceDetails = {};
    mPumpDetails = {};
    // A bundle chosen for the pump that went is not applied to whichever pump comes next:
    // the user chooses again.
    mBundle.reset();
    ++mBundleGeneration;
    setImages({});
    setState(State::Disconnected);
    mWatchdog->stop();
    selectImages();
    setState(State::NotReady);
}

void FirmwareUpdateModel::onDeviceDetailsChanged(communication::objects::DeviceDetails details)
{
    // The same record again on the same connection changes nothing (it comes from two sources).
    if (mDeviceDetailsSeen && details == mDeviceDetails) {
        return;
    }
    mDeviceDetails = details;
    mDeviceDetailsSeen = mConnected;
    detailsArrived();
}

void FirmwareUpdateModel::onPumpDetailsChanged(communication::objects::PumpDetails details)
{
    if (mPumpDetailsSeen && details == mPumpDetails) {
        return;
    }
    mPumpDetails = details;
    mPumpDetailsSeen = mConnected;
    detailsArrived();
}

void FirmwareUpdateModel::onStatusUpdate(FirmwareUpdateStage stage, uint8_t progress)
{
    logInfo(QStringLiteral(">>> Device::FirmwareUpdate::StatusUpdate: %1 [%2]")
                .arg(QString::fromLatin1(baltrin::firmwareUpdate::FirmwareUpdateStageName(stage)))
                .arg(progress));
    applyStatus(stage);
    emit statusUpdated(stage, progress);
}

bool FirmwareUpdateModel::onFirmwareDataRequest(uint8_t bank, uint32_t offset, uint16_t size)
{
    // The object has checked the request against the started transfer; this checks it
    // against what the model itself is sending, which a refresh may have replaced.
    const auto imageSize = static_cast<quint64>(mCurrentImage.data.size());
    const char* refusal = nullptr;
    if (mState != State::Updating) {
        refusal = "no transfer";
    } else if (bank != static_cast<uint8_t>(mCurrentImage.bank & 0xFF)) {
        refusal = "another bank";
    } else if (quint64(offset) + size > imageSize) {
        refusal = "beyond the image";
    }
    if (refusal != nullptr) {
        logWarning(QStringLiteral("Firmware data request not served: bank %1, offset %2, size %3 (%4)")
                       .arg(bank)
                       .arg(offset)
                       .arg(size)
                       .arg(QString::fromLatin1(refusal)));
        return false;
    }

    mWatchdog->start();
    const auto* begin = reinterpret_cast<const std::uint8_t*>(mCurrentImage.data.constData()) + offset;
    mFirmwareUpdateObject->SendFirmwareData(bank, offset, std::vector<std::uint8_t>(begin, begin + size));
    return true;
}

void FirmwareUpdateModel::onTimerTimeout()
{
    mWatchdog->stop();
    sendAbortIfConnected();
    setState(State::TimedOut);
    setState(State::Failed);
}

QString FirmwareUpdateModel::deviceString() const
{
    return communication::productTypeName(mDeviceDetails.productType) + QLatin1Char('.')
        + QString::fromLatin1(communication::controlTypeName(mPumpDetails.pumpType));
}

void FirmwareUpdateModel::refresh()
{
    sendAbortIfConnected();
    reselect();
}

// The pump's details come as a connection opens, whose own refresh has already stopped any
// transfer: another stop request for each would make their number depend on which came first.
// Details that change under a transfer of ours abandon it.
void FirmwareUpdateModel::detailsArrived()
{
    if (mTransferArmed) {
        refresh();
        return;
    }
    reselect();
}

void FirmwareUpdateModel::reselect()
{
    mWatchdog->stop();
    selectImages();
    const bool ready = mConnected && !mImages.isEmpty() && !mCurrentImage.data.isEmpty();
    setState(ready ? State::Ready : State::NotReady);
    checkForMissingFirmware();
}

void FirmwareUpdateModel::selectImages()
{
    // Until the pump has described itself on this connection its details are zeros,
    // which must not pick an image for some other pump.
    QList<FirmwareBundle::ImageType> fitting;
    QString listKey;
    if (mConnected && mDeviceDetailsSeen && mPumpDetailsSeen) {
        const QString device = deviceString();
        listKey = QStringLiteral("%1/%2").arg(mBundleGeneration).arg(device);
        for (const FirmwareBundle::ImageType& image : mBundle.info().images) {
            if (image.device == device) {
                fitting.append(image);
            }
        }
    }
    // A choice holds for the list it was made in: same bundle, same pump.
    if (listKey != mImagesKey) {
        mImagesKey = listKey;
        mSelectedIndex = 0;
    }
    setImages(fitting);
}

void FirmwareUpdateModel::setImages(const QList<FirmwareBundle::ImageType>& images)
{
    mImages = images;
    if (mSelectedIndex >= mImages.size()) {
        mSelectedIndex = 0;
    }
    mCurrentImage = mImages.isEmpty() ? FirmwareBundle::ImageType{} : mImages.at(mSelectedIndex);
    emit imagesChanged(mImages);
}

void FirmwareUpdateModel::applyStatus(FirmwareUpdateStage stage)
{
    if (mState == State::Updating) {
        mWatchdog->start();
    }
    if (!baltrin::firmwareUpdate::IsFinalStage(stage)) {
        return;
    }
    if (!mTransferArmed) {
        logWarning(QStringLiteral("Firmware update stage %1 ignored: no transfer of ours under way")
                       .arg(QString::fromLatin1(baltrin::firmwareUpdate::FirmwareUpdateStageName(stage))));
        return;
    }

    mWatchdog->stop();
    if (stage == FirmwareUpdateStage::Failed) {
        sendAbortIfConnected();
        setState(State::Failed);
        return;
    }

    // Success: the pump runs the new firmware after its restart, whose answer ends the update;
    // the bundle has served.
    mTransferArmed = false;
    mRestartAsked = true;
    setState(State::Success);
    mBundle.reset();
    ++mBundleGeneration;
    mImages.clear();
    QMetaObject::invokeMethod(
        mValues->pumpReset(),
        [values = mValues] { values->pumpReset()->reset(communication::PumpReset::Asker::Firmware); },
        Qt::AutoConnection);
}

void FirmwareUpdateModel::onResetFinished(communication::PumpReset::Asker asker,
                                          communication::SetOutcome::Value outcome)
{
    if (asker != communication::PumpReset::Asker::Firmware || !mRestartAsked) {
        return;
    }
    // A late acknowledgement follows its time-out: it is the answer still.
    if (outcome == communication::SetOutcome::Accepted) {
        mRestartAsked = false;
        setState(State::Reboot);
        return;
    }
    if (outcome == communication::SetOutcome::Refused) {
        mRestartAsked = false;
    }
    // A refusal after the time-out finds the state NotRestarted already: the outcome is news.
    setState(State::NotRestarted);
    emit restartNotDone(outcome);
}

void FirmwareUpdateModel::onResetNotSent(communication::PumpReset::Asker asker)
{
    if (asker != communication::PumpReset::Asker::Firmware || !mRestartAsked) {
        return;
    }
    mRestartAsked = false;
    setState(State::NotRestarted);
    emit restartNotDone(communication::SetOutcome::NotSent);
}

void FirmwareUpdateModel::setState(FirmwareUpdateModelState state)
{
    if (state == mState) {
        return;
    }
    mState = state;
    emit stateChanged(state);
}

void FirmwareUpdateModel::sendAbortIfConnected()
{
    if (mConnected) {
        mFirmwareUpdateObject->Abort();
    }
}

void FirmwareUpdateModel::checkForMissingFirmware()
{
    if (!mBundle.isLoaded() || !mImages.isEmpty() || !mConnected || !mDeviceDetailsSeen || !mPumpDetailsSeen) {
        return;
    }
    const QString key = QStringLiteral("%1/%2").arg(mBundleGeneration).arg(deviceString());
    if (key == mMissingReportedFor) {
        return;
    }
    mMissingReportedFor = key;
    emit noFirmwareForPump();
}

} // namespace firmwareUpdate
