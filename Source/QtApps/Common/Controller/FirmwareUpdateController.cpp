/*
 * Turns the firmware update model's signals into the texts and flags the screens show, and carries
 * the screens' requests into the model's thread. startUpdate goes through callModel, which waits
 * for the model and takes in the signals the call caused; loadBundle goes through postToModel,
 * which does not wait. Outcomes come back through the on... slots, where onStateChanged keeps the
 * last state told, and stage reports count only while that state is Updating. Progress texts pass
 * through setProgress, which drops repeats and writes the status line as well.
 */
#include "FirmwareUpdateController.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMetaObject>
#include <QThread>

#include <iterator>
#include <limits>

#include "Controller/SlotArguments.h"
#include "Logger/Logger.h"
#include "Model/Files/DialogFile.h"

namespace firmwareUpdate {

using State = FirmwareUpdateModelState;

namespace {

// The controller's own texts for the pump's stages; the model logs other names.
const char* stageDescription(baltrin::firmwareUpdate::FirmwareUpdateStage stage)
{
    // Indexed by the stage's numeric value, so the order of the texts has to follow the enum. The
    // texts are only marked for translation here; callers look them up under the same context
    // name, and a differing context would leave them untranslated.
    static const char* const kDescriptions[] = {
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Ready"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Erasing"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Erase failed"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Programming"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Program failed"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Verifying"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Verify failed"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Failed"),
        QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Success"),
    };
    const auto index = static_cast<std::size_t>(stage);
    // The nine texts cover the values 0 to 8; a stage of 9, or a negative one that the cast turned
    // into a huge index, reads "Unknown" instead of running past the table.
    return index < std::size(kDescriptions) ? kDescriptions[index]
                                            : QT_TRANSLATE_NOOP("FirmwareUpdateStageDescription", "Unknown");
}

} // namespace

FirmwareUpdateController::FirmwareUpdateController(QObject* parent, common::ArchiveReaderInterface* reader,
                                                   communication::PumpDetailsController* detailsController,
                                                   communication::PumpSessionController* sessionController,
                                                   communication::objects::ProtocolObjects* protocolObjects,
                                                   communication::PumpValues* values, QObject* modelParent)
    : QObject(parent)
    , mModel(new FirmwareUpdateModel(modelParent, reader, detailsController, sessionController, protocolObjects,
                                     values))
{
    // With the default connection type Qt decides at each emission: a signal from another thread
    // is queued for this object's thread, one from the same thread runs the slot at once. The
    // slots therefore run in this controller's thread and need no lock for the members.
    connect(mModel, &FirmwareUpdateModel::bundleLoaded, this, &FirmwareUpdateController::onBundleLoaded);
    connect(mModel, &FirmwareUpdateModel::bundleNotLoaded, this, &FirmwareUpdateController::onBundleNotLoaded);
    connect(mModel, &FirmwareUpdateModel::imagesChanged, this, &FirmwareUpdateController::onImagesChanged);
    connect(mModel, &FirmwareUpdateModel::stateChanged, this, &FirmwareUpdateController::onStateChanged);
    connect(mModel, &FirmwareUpdateModel::statusUpdated, this, &FirmwareUpdateController::onStatusUpdated);
    connect(mModel, &FirmwareUpdateModel::noFirmwareForPump, this, &FirmwareUpdateController::onNoFirmwareForPump);
    connect(mModel, &FirmwareUpdateModel::restartNotDone, this, &FirmwareUpdateController::onRestartNotDone);

    mUpdating = false;
    emit updatingChanged();
    mUpdateEnabled = false;
    emit updateEnabledChanged();
    // The same words and percentage as the NotReady row in onStateChanged, so a first NotReady
    // from the model finds the progress text in place and setProgress leaves it alone.
    setProgress(tr("Firmware not loaded or not connected"), 0);
}

// The return value tells whether the call ran, not whether the model did what was asked; that
// comes with its signals.
template <typename Call>
bool FirmwareUpdateController::callModel(Call call)
{
    FirmwareUpdateModel* model = mModel.data();
    if (model == nullptr) {
        // The link, and the model with it, is gone at shut-down before this controller.
        logWarning(QStringLiteral("Firmware update model not available"));
        return false;
    }
    QThread* thread = model->thread();
    // A blocking queued call to the own thread would wait for itself forever, so here the call is
    // made directly.
    if (thread == QThread::currentThread()) {
        call(model);
        return true;
    }
    // A stopped thread takes nothing from its event queue, and the blocking call below would not
    // return.
    if (!thread->isRunning()) {
        logWarning(QStringLiteral("Firmware update model's thread is not running"));
        return false;
    }
    // The lambda may hold call by reference because this function does not go on until the call
    // has run.
    QMetaObject::invokeMethod(
        model, [model, &call]() { call(model); }, Qt::BlockingQueuedConnection);
    // What the model emitted during the call waits in this thread's queue; take it now,
    // so the properties show the call's outcome when it returns, in the model's order.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return true;
}

// Like callModel, but returns once the call is queued: true means handed over, not done. When both
// objects share a thread the call still runs at once, and the caller does wait for it.
template <typename Call>
bool FirmwareUpdateController::postToModel(Call call)
{
    FirmwareUpdateModel* model = mModel.data();
    if (model == nullptr) {
        logWarning(QStringLiteral("Firmware update model not available"));
        return false;
    }
    if (model->thread() == QThread::currentThread()) {
        call(model);
        return true;
    }
    if (!model->thread()->isRunning()) {
        logWarning(QStringLiteral("Firmware update model's thread is not running"));
        return false;
    }
    // Here call is captured by value, since this function has returned, and its argument is gone,
    // by the time the model's thread runs the lambda. Whatever call itself captures must outlive
    // the caller too.
    QMetaObject::invokeMethod(
        model, [model, call]() { call(model); }, Qt::QueuedConnection);
    return true;
}

void FirmwareUpdateController::startUpdate(double imageIndexArgument)
{
    // The model checks that it names one of its images.
    const auto index = communication::arguments::wholeNumber("startUpdate", imageIndexArgument, 0,
                                                             std::numeric_limits<int>::max());
    // The upper bound given above is the largest int, so the conversion below cannot overflow.
    if (!index)
        return;
    const auto imageIndex = int(*index);
    // Selecting and starting go in one call, so nothing else queued for the model's thread can
    // come between them and change the selection. A refused index ends the call without a start.
    callModel([imageIndex](FirmwareUpdateModel* model) {
        if (model->selectImage(imageIndex)) {
            model->start();
        }
    });
}

void FirmwareUpdateController::loadBundle(const QUrl& bundleFile)
{
    const files::DialogFile::Result file = files::DialogFile::localPath(bundleFile);
    if (!file.accepted()) {
        logInfo(QStringLiteral("Firmware bundle not loaded, ") + file.refusal);
        onBundleNotLoaded(firmwareUpdate::FirmwareBundle::Failure::Unreadable);
        return;
    }
    // Remembered before the file is read, so a bundle that then fails to load still moves the
    // dialog's start folder. A refused file returned above and leaves the folder as it was.
    if (file.path != mLastBundleFile) {
        mLastBundleFile = file.path;
        emit bundleFolderChanged();
    }
    const QString path = file.path;
    // Not read at all: nothing is known of its contents.
    if (!postToModel([path](FirmwareUpdateModel* model) { model->loadBundle(path); }))
        onBundleNotLoaded(firmwareUpdate::FirmwareBundle::Failure::Unreadable);
}

// Reached by the model's signal and also directly from loadBundle, when the file is refused or no
// model can take the request. Flags, images and progress stay as they are.
void FirmwareUpdateController::onBundleNotLoaded(firmwareUpdate::FirmwareBundle::Failure failure)
{
    using Failure = firmwareUpdate::FirmwareBundle::Failure;
    // Any failure other than the two tested here reads as an invalid bundle.
    mErrorDescription = failure == Failure::NotRegular   ? tr("The selected firmware bundle is not a regular file.")
                        : failure == Failure::Unreadable ? tr("The selected firmware bundle could not be opened.")
                                                         : tr("The selected firmware bundle is invalid.");
    // Unlike setError, this path puts the description in the status line too.
    setStatus(mErrorDescription);
    emit errorDescriptionChanged();
    emit errorOccurred();
}

QUrl FirmwareUpdateController::bundleFolder() const
{
    return files::DialogFile::startFolder(mLastBundleFile);
}

void FirmwareUpdateController::onBundleLoaded(firmwareUpdate::FirmwareBundle::InfoType bundle)
{
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // version string would stay as text.
    QString text = tr("Firmware bundle loaded\nBuild version: %1\nBuild time: %2\nModels:\n")
                       .arg(bundle.version, bundle.time.toString(Qt::ISODate));
    for (const FirmwareBundle::ImageType& image : bundle.images) {
        text += QStringLiteral(" * %1\n").arg(imageText(image));
    }
    setStatus(text);
}

// Replaces the whole list and keeps the model's order, because the position of a text in it is the
// index a screen hands to startUpdate.
void FirmwareUpdateController::onImagesChanged(QList<firmwareUpdate::FirmwareBundle::ImageType> images)
{
    mImages.clear();
    for (const FirmwareBundle::ImageType& image : images) {
        mImages.append(imageText(image));
    }
    emit imagesChanged();
}

void FirmwareUpdateController::onStateChanged(firmwareUpdate::FirmwareUpdateModelState state)
{
    struct Row {
        State state;
        bool updating;
        int updateEnabled; // -1: unchanged
        const char* text;
        int percent;
    };
    // A state without a row would change mModelState but no flag or text. The -1 rows keep the
    // earlier flag: Updating switched it off, so after Updating and then TimedOut it stays off,
    // whereas Failed switches it on for another try.
    static const Row kRows[] = {
        {State::NotReady, false, 0, QT_TR_NOOP("Firmware not loaded or not connected"), 0},
        {State::Ready, false, 1, QT_TR_NOOP("Ready to update"), 0},
        {State::Updating, true, 0, QT_TR_NOOP("Updating..."), 0},
        {State::TimedOut, false, -1, QT_TR_NOOP("Timed out waiting for response"), 100},
        {State::Disconnected, false, -1, QT_TR_NOOP("Disconnected"), 100},
        {State::Failed, false, 1, QT_TR_NOOP("Update failed"), 100},
        // Still under way: the update ends with its restart's answer.
        {State::Success, true, 0, QT_TR_NOOP("Updating..."), 100},
        {State::Reboot, false, 0, QT_TR_NOOP("Rebooting..."), 100},
        // Its words come with each answer (onRestartNotDone), a late refusal's too.
        {State::NotRestarted, false, 0, nullptr, 100},
    };
    // Both compare with the previous state and so must come before mModelState is overwritten. A
    // repeated Reboot does not announce success twice, and a connection lost in Ready or Success
    // is not reported as a transfer cut short.
    const bool succeeded = state == State::Reboot && mModelState != State::Reboot;
    const bool cutShort = state == State::Disconnected && mModelState == State::Updating;
    // Cleared on entering Updating, so a report about this transfer cannot quote the stage an
    // earlier one reached.
    if (state == State::Updating && mModelState != State::Updating)
        mReached = {};
    mModelState = state;
    for (const Row& row : kRows) {
        if (row.state != state) {
            continue;
        }
        mUpdating = row.updating;
        emit updatingChanged();
        if (row.updateEnabled >= 0) {
            mUpdateEnabled = row.updateEnabled != 0;
            emit updateEnabledChanged();
        }
        // NotRestarted has no text; the progress line stays until onRestartNotDone writes its
        // message.
        if (row.text != nullptr)
            setProgress(tr(row.text), row.percent);
        break;
    }
    // After the texts, so that a screen confirming it finds them set.
    if (succeeded) {
        emit updateSucceeded();
    }
    if (cutShort) {
        const QString report = cutShortReport();
        logWarning(QStringLiteral("Firmware transfer cut short by the lost connection: %1").arg(report));
        emit operationCutShort(report);
    }
}

void FirmwareUpdateController::onStatusUpdated(baltrin::firmwareUpdate::FirmwareUpdateStage stage, size_t progress)
{
    // The state as of this report: both come queued from the model in the order it emitted them.
    if (mModelState != State::Updating) {
        // A stage report outside Updating would overwrite the closing text, such as "Update
        // failed", and change what cutShortReport quotes.
        return;
    }
    mReached = {true, stage, static_cast<int>(progress)};
    setProgress(QCoreApplication::translate("FirmwareUpdateStageDescription", stageDescription(stage)),
                static_cast<int>(progress));
}

void FirmwareUpdateController::onNoFirmwareForPump()
{
    setError(tr("The selected firmware file does not contain any firmware for this pump model."));
}

void FirmwareUpdateController::onRestartNotDone(communication::SetOutcome::Value outcome)
{
    using communication::SetOutcome;
    // Outcomes other than Refused and NotSent all count as an unanswered restart.
    const QString message =
        outcome == SetOutcome::Refused
            ? tr("Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old "
                 "firmware until it restarts: Reset pump starts the new one.")
        : outcome == SetOutcome::NotSent
            ? tr("Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its "
                 "old firmware until it restarts: Reset pump starts the new one.")
            : tr("Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old "
                 "firmware until it restarts: Reset pump starts the new one.");
    logWarning(QStringLiteral("Firmware transferred, restart not done: %1").arg(SetOutcome::name(outcome)));
    // A repeat of the same message leaves the progress text untouched, yet the signal below is
    // still emitted.
    setProgress(message, 100);
    // After the texts, so that a screen showing it finds them set.
    emit restartNotDone(message);
}

void FirmwareUpdateController::setProgress(const QString& text, int percent)
{
    // Keeps the low eight bits and does not clamp to 100: 300 would show as 44. cutShortReport
    // masks the same way, so both name the same number.
    const int value = percent & 0xFF;
    const QString percentage = QStringLiteral("%1").arg(value, 3);
    // The percentage is padded to three characters: "Erasing" at 7 gives "Erasing [  7%]" here and
    // "[  7%] Erasing" in the status line.
    const QString progressText = QStringLiteral("%2 [%1%]").arg(percentage, text);
    // Without a change of stage or percentage the status keeps its earlier time stamp, and no
    // signal goes out.
    if (progressText == mProgressText) {
        return;
    }
    setStatus(QStringLiteral("[%1%] %2").arg(percentage, text));
    mProgressText = progressText;
    mProgressValue = value;
    emit progressChanged();
}

void FirmwareUpdateController::setStatus(const QString& message)
{
    mStatus = QStringLiteral("%1: %2").arg(QDateTime::currentDateTime().toString(Qt::ISODate), message);
    emit statusChanged();
}

// The description is set before errorOccurred, so a screen opened by that signal reads the new
// text. The status line is not touched.
void FirmwareUpdateController::setError(const QString& description)
{
    mErrorDescription = description;
    emit errorDescriptionChanged();
    emit errorOccurred();
}

QString FirmwareUpdateController::cutShortReport() const
{
    if (!mReached.reported) {
        return tr("Firmware update not completed: the connection was lost before the pump reported any progress. "
                  "The pump may need the update again.");
    }
    //: %1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation
    //: marks as a name; %2: its progress in percent
    return tr("Firmware update not completed: the connection was lost at %1 (%2%). "
              "The pump may need the update again.")
        .arg(QCoreApplication::translate("FirmwareUpdateStageDescription", stageDescription(mReached.stage)))
        .arg(mReached.progress & 0xFF);
}

// Device "A" with bank 2 gives "A (2)".
QString FirmwareUpdateController::imageText(const FirmwareBundle::ImageType& image)
{
    return QStringLiteral("%1 (%2)").arg(image.device).arg(image.bank);
}

} // namespace firmwareUpdate
