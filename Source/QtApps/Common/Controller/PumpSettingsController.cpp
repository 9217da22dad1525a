/*
 * Sits between the screens and the pump's value objects: slots check a request and pass it on, and
 * the answers come back as signals that fill mPump, mark the value as known and notify the
 * properties. Sets started here are noted in mOwnSets, so that their outcomes can be told from
 * those of a settings load using the same value objects. Restarts share one gate, mResetBusy,
 * which updateResetBusy derives from the settings operations, a pending pumphead change, the delay
 * timer and PumpReset. Each restart carries its asker, and that decides which signal reports its
 * end. When a session ends, forgetPump reports what was cut short and then clears the pump's
 * state.
 */
#include "PumpSettingsController.h"

#include <QDateTime>
#include <QMetaObject>

#include <utility>

#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/Files/DialogFile.h"
#include "Model/PumpSettings/PumpSettingsLoad.h"
#include "Model/PumpSettings/PumpSettingsSave.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

using pumpSettings::PumpSettingsResult;
using pumpSettings::PumpSettingsResultType;

namespace {

// Above this a float no longer holds every whole number: the pump would get another one.
constexpr double kLargestExactCeleration = 16777216.0;

} // namespace

// Takes values as a plain pointer that the destructor does not delete. It is dereferenced
// throughout the body and in later slots, so it must not be null and must outlive the calls made
// here.
PumpSettingsController::PumpSettingsController(PumpValues* values, QObject* parent)
    : QObject(parent)
    , mSettingsLoad(new pumpSettings::PumpSettingsLoad(values))
    , mSettingsSave(new pumpSettings::PumpSettingsSave(values))
    , mValues(values)
{
    // A save and a load would read and write the same values under each other.
    mSettingsLoad->SetPeer(mSettingsSave);
    mSettingsSave->SetPeer(mSettingsLoad);

    using C = PumpSettingsController;
    // The response connections come in one pattern: the value object's signal leads to a slot that
    // stores the answer in mPump. Nothing is stored when a Set is sent, so a property keeps the
    // pump's last report until a new one arrives.
    connect(values->pumpControlInput(), &PumpControlInput::getControlInputResponse, this,
            &C::pumpControlInput_getControlInputResponse);
    connect(values->pumpAcceleration(), &PumpAcceleration::getAccelerationResponse, this,
            &C::pumpAcceleration_getAccelerationResponse);
    connect(values->pumpDeceleration(), &PumpDeceleration::getDecelerationResponse, this,
            &C::pumpDeceleration_getDecelerationResponse);
    connect(values->pumpCelerationLimits(), &PumpCelerationLimits::getLimitsResponse, this,
            &C::pumpCelerationLimits_getLimitsResponse);
    connect(values->pumpTorqueIndex(), &PumpTorqueIndex::getTorqueIndexResponse, this,
            &C::pumpTorqueIndex_getTorqueIndexResponse);
    connect(values->pumpHead(), &PumpHead::getHeadResponse, this, &C::pumpHead_getPumpHeadResponse);
    connect(values->pumpHead(), &PumpHead::setHeadAck, this, &C::pumpHead_setHeadAck);
    connect(values->pumpHead(), &PumpHead::setValueAborted, this, &C::pumpHead_setValueAborted);
    connect(values->pumpPrimeSpeed(), &PumpPrimeSpeed::getPrimeSpeedResponse, this,
            &C::pumpPrimeSpeed_getPrimeSpeedResponse);
    // These names must equal those the response slots pass to mPump.known.mark, because ReadAgain
    // works on that same KnownValues object. They follow the property names, hence primeSpeedDrpm
    // here but primeSpeed in the Set outcomes below.
    mReadAgain.add("acceleration", values->pumpAcceleration(), [this] { getAcceleration(); });
    mReadAgain.add("deceleration", values->pumpDeceleration(), [this] { getDeceleration(); });
    mReadAgain.add("celerationLimits", values->pumpCelerationLimits(), [this] { getCelerationLimits(); });
    mReadAgain.add("primeSpeedDrpm", values->pumpPrimeSpeed(), [this] { getPrimeSpeed(); });
    mReadAgain.add("pumpHead", values->pumpHead(), [this] { getPumpHead(); });
    connect(mSettingsLoad, &pumpSettings::PumpSettingsLoad::loadResult, this, &C::pumpSettings_loadResult);
    connect(mSettingsSave, &pumpSettings::PumpSettingsSave::saveResult, this, &C::pumpSettingsSave_saveResult);
    connect(mSettingsLoad, &pumpSettings::PumpSettingsLoad::resetDropped, this, [this] {
        emit operationCutShort(tr("Settings loaded, but the pump was not restarted: the connection ended. "
                                  "They take effect when the pump restarts."));
    });
    connect(values->pumpReset(), &PumpReset::resetFinished, this, &C::onResetFinished);
    connect(values->pumpReset(), &PumpReset::resetNotSent, this, &C::onResetNotSent);
    // Notes who is waiting from the moment the reset goes out. onResetFinished clears the note,
    // and if the session ends first, forgetPump uses it to choose the sentence to report.
    connect(values->pumpReset(), &PumpReset::resetSent, this,
            [this](PumpReset::Asker asker) { mRestartAwaited = asker; });
    connect(values->pumpReset(), &PumpReset::busyChanged, this, &C::updateResetBusy);
    // Folds the busy states of save and load into one flag and signals only when it flips. The
    // flag is stored before updateResetBusy runs because that method reads mSettingsBusy; in the
    // other order resetBusy would be worked out from the old state.
    const auto followBusy = [this] {
        const bool busy = mSettingsLoad->IsBusy() || mSettingsSave->IsBusy();
        if (busy == mSettingsBusy)
            return;
        mSettingsBusy = busy;
        emit settingsBusyChanged();
        updateResetBusy();
    };
    connect(mSettingsLoad, &pumpSettings::PumpSettings::busyChanged, this, followBusy);
    connect(mSettingsSave, &pumpSettings::PumpSettings::busyChanged, this, followBusy);

    // A settings load sends all of these too; its result speaks for its own Sets.
    forwardSetOutcomes(this, values->pumpAcceleration(), QStringLiteral("acceleration"), &mOwnSets);
    forwardSetOutcomes(this, values->pumpDeceleration(), QStringLiteral("deceleration"), &mOwnSets);
    forwardSetOutcomes(this, values->pumpPrimeSpeed(), QStringLiteral("primeSpeed"), &mOwnSets);
    forwardSetOutcomes(this, values->pumpHead(), QStringLiteral("pumpHead"), &mOwnSets);
    forwardSetOutcomes(this, values->pumpControlInput(), QStringLiteral("controlInput"), &mOwnSets);

    // Single shot, so one acknowledged pumphead change leads to one reset. Qt stops such a timer
    // before it emits timeout, so onResetTimer already finds isActive() false.
    mResetTimer.setSingleShot(true);
    connect(&mResetTimer, &QTimer::timeout, this, &C::onResetTimer);
}

// The save and load objects have no parent: they go with the controller.
PumpSettingsController::~PumpSettingsController()
{
    delete mSettingsLoad;
    delete mSettingsSave;
}

void PumpSettingsController::subscribe()
{
    // With AutoConnection the call runs at once if the value object lives in the calling thread,
    // and is otherwise queued to the object's own thread. The other getters here rely on the same
    // rule, so their answer may come after the getter has returned.
    QMetaObject::invokeMethod(mValues->pumpPrimeSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
}

void PumpSettingsController::unsubscribe()
{
    QMetaObject::invokeMethod(mValues->pumpPrimeSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
}

void PumpSettingsController::save(QUrl filePath, QVariant agreed)
{
    // The folder is remembered before the save starts and whatever its result, so a save that
    // fails still moves the place where the next dialog opens.
    rememberFolder(filePath);
    mSettingsSave->save(std::move(filePath), std::move(agreed));
}

void PumpSettingsController::load(QUrl filePath)
{
    rememberFolder(filePath);
    updateResetBusy();
    // A load ends in a restart of its own, which would not go out while another is under way.
    if (mResetBusy && !mSettingsBusy) {
        // Reached only when a restart alone is in the way. A running save or load makes mResetBusy
        // true as well, but then the request goes on to mSettingsLoad, which refuses it and
        // reports that as its own result.
        logInfo(QStringLiteral("load, a restart of the pump is under way, nothing sent"));
        mLoadSuccess = false;
        mLoadResult = tr("Settings not loaded: a restart of the pump is under way.");
        emit configLoadResultReceived();
        return;
    }
    mSettingsLoad->load(std::move(filePath));
}

void PumpSettingsController::rememberFolder(const QUrl& filePath)
{
    const files::DialogFile::Result file = files::DialogFile::localPath(filePath);
    // A URL that is not accepted leaves the last folder as it was, and the same path again emits
    // nothing.
    if (file.accepted() && file.path != mLastSettingsFile) {
        mLastSettingsFile = file.path;
        emit settingsFolderChanged();
    }
}

QUrl PumpSettingsController::settingsFolder() const
{
    return files::DialogFile::startFolder(mLastSettingsFile);
}

QString PumpSettingsController::proposedSaveName(const QString& pumpSerial) const
{
    // The stem falls back to pump when nothing usable is left of the serial. The stamp is two
    // digits each for year, month and day, then for 24-hour time, so the names of one pump's saves
    // sort by time within a century.
    QString stem = files::DialogFile::nameFrom(pumpSerial);
    if (stem.isEmpty())
        stem = QStringLiteral("pump");
    return stem + QDateTime::currentDateTime().toString(QStringLiteral("_yyMMdd_hhmmss")) + QStringLiteral(".json");
}

void PumpSettingsController::resetPump()
{
    // mResetBusy is a cached value, so it is worked out again before it decides anything. Without
    // this a change in PumpReset not yet signalled could be missed.
    updateResetBusy();
    if (mResetBusy) {
        logInfo(QStringLiteral("resetPump, a settings operation or another reset runs, nothing sent"));
        return;
    }
    // The asker travels with the reset and comes back in onResetFinished or onResetNotSent, which
    // turn it into resetFinished for the user.
    mValues->pumpReset()->reset(PumpReset::Asker::User);
}

void PumpSettingsController::updateResetBusy()
{
    // A pumphead change passes through three of these in turn: mResetPending until the
    // acknowledgement, the running timer during the delay, then PumpReset itself. Code that moves
    // from one stage to the next must set the new one before calling this, or resetBusy drops for
    // a moment and lets another restart in.
    const bool busy =
        mSettingsBusy || mResetPending || mResetTimer.isActive() || mValues->pumpReset()->isBusy();
    if (busy == mResetBusy)
        return;
    mResetBusy = busy;
    emit resetBusyChanged();
}

// Each answer goes to whoever asked for the reset; a late one follows its time-out's.
void PumpSettingsController::onResetFinished(PumpReset::Asker asker, SetOutcome::Value outcome)
{
    mRestartAwaited.reset();
    // Starts the clock that forgetPump reads, since a time-out just before the end of a session
    // counts as cut short by it. A late answer enters this method again, stops that clock and
    // emits a second result in place of the first.
    if (outcome == SetOutcome::TimedOut) {
        mRestartUnansweredAsker = asker;
        mRestartUnanswered.start();
    } else {
        mRestartUnanswered.invalidate();
    }
    // The texts below have three cases: accepted, refused, and everything else, which is worded as
    // no answer. A new outcome value would fall into that last group.
    const bool restarted = outcome == SetOutcome::Accepted;
    // A refusal is the pump's answer; no answer leaves the restart unknown.
    const bool refused = outcome == SetOutcome::Refused;
    switch (asker) {
    case PumpReset::Asker::User:
        emit resetFinished(outcome);
        return;
    case PumpReset::Asker::SettingsLoad:
        // Success here means that the restart was accepted too. Settings the pump has taken but
        // not restarted for count as false, with a text saying when they take effect.
        mLoadSuccess = restarted;
        mLoadResult = restarted ? PumpSettingsResult::toString(PumpSettingsResultType::SuccessRebooting)
                      : refused ? tr("Settings loaded, but the pump was not restarted: it refused the restart. "
                                     "They take effect when the pump restarts.")
                                : tr("Settings loaded, but the restart was not confirmed: no answer from the "
                                     "pump. They take effect when the pump restarts.");
        emit configLoadResultReceived();
        return;
    case PumpReset::Asker::PumpHead:
        emit pumpHeadRestartFinished(restarted, restarted ? QString()
                                                : refused ? tr("The pump head was changed, but the pump was not "
                                                               "restarted: it refused the restart. The new pump head "
                                                               "takes effect when the pump restarts.")
                                                          : tr("The pump head was changed, but the restart was not "
                                                               "confirmed: no answer from the pump. The new pump "
                                                               "head takes effect when the pump restarts."));
        return;
    case PumpReset::Asker::Firmware:
        // The firmware panel says it (FirmwareUpdateController).
    case PumpReset::Asker::TorqueIndex:
        return;
    }
}

// Nothing went out: said to whoever asked, as an unanswered reset is.
void PumpSettingsController::onResetNotSent(PumpReset::Asker asker)
{
    // Starting the clock here means that a connection ending within kCutShortLookBackMs also leads
    // to a report from forgetPump, in addition to the message sent below.
    mRestartUnansweredAsker = asker;
    mRestartUnanswered.start();
    switch (asker) {
    case PumpReset::Asker::User:
        emit resetFinished(SetOutcome::NotSent);
        return;
    case PumpReset::Asker::SettingsLoad:
        mLoadSuccess = false;
        mLoadResult = tr("Settings loaded, but the pump was not restarted: the restart could not be sent. "
                         "They take effect when the pump restarts.");
        emit configLoadResultReceived();
        return;
    case PumpReset::Asker::PumpHead:
        emit pumpHeadRestartFinished(false, tr("The pump head was changed, but the pump was not restarted: the "
                                               "restart could not be sent. The new pump head takes effect when "
                                               "the pump restarts."));
        return;
    case PumpReset::Asker::Firmware:
    case PumpReset::Asker::TorqueIndex:
        return;
    }
}

void PumpSettingsController::readAgain(const QStringList& names)
{
    mReadAgain.read(names);
}

void PumpSettingsController::onResetTimer()
{
    // The reset is tied to the connection noted in setPumpHead; a false result means that
    // connection is gone. On success nothing is recomputed here, so mResetBusy stays true until a
    // later update, such as the one wired to PumpReset::busyChanged.
    if (!mValues->link()->sendOn(mResetConnection,
                                 [this] { mValues->pumpReset()->reset(PumpReset::Asker::PumpHead); })) {
        updateResetBusy();
        logInfo(QStringLiteral("Pumphead reset dropped: the connection it was due on has ended"));
        emit operationCutShort(tr("The pump head was changed, but the pump was not restarted: the connection "
                                  "ended. The new pump head takes effect when the pump restarts."));
    }
}

void PumpSettingsController::getPumpHead()
{
    QMetaObject::invokeMethod(mValues->pumpHead(), &PumpHead::get, Qt::AutoConnection);
}

void PumpSettingsController::setPumpHead(QString pumpHead)
{
    // Whether the pump restarts for it is judged against this pump's head.
    if (!mPump.known.require(this, "setPumpHead", QStringLiteral("pumpHead"), {"pumpHead"}))
        return;
    // Its restart would not go out while another is under way.
    updateResetBusy();
    if (mResetBusy) {
        logInfo(QStringLiteral("setPumpHead, a restart of the pump is under way, nothing sent"));
        // Queued so that setFinished arrives after this call has returned. A caller that notes its
        // request as pending after calling would otherwise get the outcome first.
        QMetaObject::invokeMethod(
            this, [this] { emit setFinished(QStringLiteral("pumpHead"), SetOutcome::RestartUnderWay); },
            Qt::QueuedConnection);
        return;
    }
    // Before the send: a Set that fails at once clears it again.
    mResetPending = true;
    // Taken before the send so that the reset, due a second after the acknowledgement, can be
    // matched to this connection. Reading it only when the timer fires would give whichever
    // connection is open by then.
    mResetConnection = mValues->link()->connection();
    updateResetBusy();
    // The text is captured by value because the lambda may run after this method has returned.
    // From here pumpHead_setHeadAck starts the timer, or pumpHead_setValueAborted cancels the
    // reset.
    sendOwnSet(&mOwnSets, mValues->pumpHead(), [pumpHead](PumpHead* value) { value->set(pumpHead); });
}

void PumpSettingsController::getControlInput()
{
    QMetaObject::invokeMethod(mValues->pumpControlInput(), &PumpControlInput::getControlInput, Qt::AutoConnection);
}

void PumpSettingsController::setControlInput(QString controlInput)
{
    // Every name starts with the empty text: it would select the first input of the table.
    if (controlInput.isEmpty()) {
        logInfo(QStringLiteral("setControlInput, no name given, nothing sent"));
        return;
    }
    // The UTF-8 buffer is a temporary that lives until the end of this statement, so the name is
    // converted here and the lambda captures only the resulting input.
    const baltrin::pump::ControlInput input =
        baltrin::pump::ControlInputFromString(controlInput.toUtf8().constData());
    sendOwnSet(&mOwnSets, mValues->pumpControlInput(),
               [input](PumpControlInput* value) { value->setControlInput(input); });
}

void PumpSettingsController::getAcceleration()
{
    QMetaObject::invokeMethod(mValues->pumpAcceleration(), &PumpAcceleration::getAcceleration, Qt::AutoConnection);
}

void PumpSettingsController::getDeceleration()
{
    QMetaObject::invokeMethod(mValues->pumpDeceleration(), &PumpDeceleration::getDeceleration, Qt::AutoConnection);
}

void PumpSettingsController::setAcceleration(double accelerationRpmPerSec)
{
    // The upper limit is 2^24. A float holds 16777216 exactly, but 16777217 would become 16777216,
    // so the pump would be sent a number nobody entered.
    const auto value =
        arguments::finiteNumber("setAcceleration", accelerationRpmPerSec, 0.0, kLargestExactCeleration);
    // The number is checked first, so one out of range ends here without a NotKnown outcome. The
    // limits must have been reported as well as the acceleration itself before a change is sent.
    if (!value
        || !mPump.known.require(this, "setAcceleration", QStringLiteral("acceleration"),
                                {"acceleration", "celerationLimits"}))
        return;
    // Converted outside the lambda, whose own parameter is also called value and hides the checked
    // number.
    const auto rpmPerSec = float(*value);
    sendOwnSet(&mOwnSets, mValues->pumpAcceleration(),
               [rpmPerSec](PumpAcceleration* value) { value->setAcceleration(rpmPerSec); });
}

void PumpSettingsController::setDeceleration(double decelerationRpmPerSec)
{
    const auto value =
        arguments::finiteNumber("setDeceleration", decelerationRpmPerSec, 0.0, kLargestExactCeleration);
    // Needs the pump's reported deceleration and the limits; a known acceleration does not count
    // for it.
    if (!value
        || !mPump.known.require(this, "setDeceleration", QStringLiteral("deceleration"),
                                {"deceleration", "celerationLimits"}))
        return;
    const auto rpmPerSec = float(*value);
    sendOwnSet(&mOwnSets, mValues->pumpDeceleration(),
               [rpmPerSec](PumpDeceleration* value) { value->setDeceleration(rpmPerSec); });
}

void PumpSettingsController::getCelerationLimits()
{
    QMetaObject::invokeMethod(mValues->pumpCelerationLimits(), &PumpCelerationLimits::getLimits, Qt::AutoConnection);
}

void PumpSettingsController::getTorqueIndex()
{
    QMetaObject::invokeMethod(mValues->pumpTorqueIndex(), &PumpTorqueIndex::getTorqueIndex, Qt::AutoConnection);
}

void PumpSettingsController::setTorqueIndexAndReboot(double torqueIndexArgument)
{
    const auto index = arguments::wholeNumber("setTorqueIndexAndReboot", torqueIndexArgument, 0, 0xFF);
    if (!index)
        return;
    // The cast loses nothing because the range was checked: 255 still fits, while 256 has already
    // returned above.
    const auto torqueIndex = std::uint8_t(*index);
    updateResetBusy();
    if (mResetBusy) {
        logInfo(QStringLiteral("setTorqueIndexAndReboot, a restart of the pump is under way, nothing sent"));
        return;
    }
    // Bypasses sendOwnSet, and the constructor forwards no outcomes for this value, so no
    // setFinished follows. mResetPending stays untouched as well: the restart belongs to the value
    // object's own operation and not to the pumphead timer.
    QMetaObject::invokeMethod(
        mValues->pumpTorqueIndex(),
        [this, torqueIndex] { mValues->pumpTorqueIndex()->setTorqueIndexAndReboot(torqueIndex); },
        Qt::AutoConnection);
}

void PumpSettingsController::getPrimeSpeed()
{
    QMetaObject::invokeMethod(mValues->pumpPrimeSpeed(), &PumpPrimeSpeed::getPrimeSpeed, Qt::AutoConnection);
}

void PumpSettingsController::setPrimeSpeedDrpm(double primeSpeedArgument)
{
    // The limit is 4294967295, the largest 32-bit value. A double holds every whole number up to
    // there exactly, so neither the argument nor the cast below changes it.
    const auto speed = arguments::wholeNumber("setPrimeSpeedDrpm", primeSpeedArgument, 0, 0xFFFFFFFF);
    if (!speed || !mPump.known.require(this, "setPrimeSpeedDrpm", QStringLiteral("primeSpeed"), {"primeSpeedDrpm"}))
        return;
    const auto primeSpeedDrpm = std::uint32_t(*speed);
    sendOwnSet(&mOwnSets, mValues->pumpPrimeSpeed(),
               [primeSpeedDrpm](PumpPrimeSpeed* value) { value->setPrimeSpeed(primeSpeedDrpm); });
}

void PumpSettingsController::pumpControlInput_getControlInputResponse(baltrin::pump::ControlInput controlInput)
{
    // The value passes only inputs of the table; anything else would break ControlInputToString.
    mPump.controlInput = baltrin::pump::IsValidControlInput(controlInput)
                             ? QString::fromUtf8(baltrin::pump::ControlInputToString(controlInput))
                             : QString();
    // The order is store, mark, then signal, here and in the other response slots. A listener
    // woken by either step then reads the new value. An input outside the table gives an empty
    // text but still counts as reported.
    mPump.known.mark(this, {"pumpControlInput"});
    emit pumpControlInputChanged();
}

void PumpSettingsController::pumpAcceleration_getAccelerationResponse(float acceleration)
{
    mPump.acceleration = acceleration;
    mPump.known.mark(this, {"acceleration"});
    emit accelerationChanged();
}

void PumpSettingsController::pumpDeceleration_getDecelerationResponse(float deceleration)
{
    mPump.deceleration = deceleration;
    mPump.known.mark(this, {"deceleration"});
    emit decelerationChanged();
}

void PumpSettingsController::pumpCelerationLimits_getLimitsResponse(objects::CelerationLimits limits)
{
    mPump.celerationLimits = limits;
    mPump.known.mark(this, {"celerationLimits"});
    emit celerationLimitsChanged();
}

void PumpSettingsController::pumpTorqueIndex_getTorqueIndexResponse(int torqueIndex)
{
    mPump.torqueIndex = torqueIndex;
    mPump.known.mark(this, {"torqueIndex"});
    emit torqueIndexChanged();
}

void PumpSettingsController::pumpHead_getPumpHeadResponse(QString pumpHead)
{
    mPump.pumpHead = std::move(pumpHead);
    mPump.known.mark(this, {"pumpHead"});
    emit pumpHeadChanged();
}

void PumpSettingsController::pumpHead_setHeadAck()
{
    // Acknowledgements of a settings load's pumphead Set arrive here too. Only a change made
    // through setPumpHead has set the flag, so the load's own restart is not doubled by a second
    // one.
    if (!mResetPending)
        return;
    mResetPending = false;
    // The timer is running before updateResetBusy is called, which keeps resetBusy true across the
    // change from pending to due.
    mResetTimer.start(int(mResetDelayMs));
    updateResetBusy();
}

// A pumphead Set that was not sent, was refused or was given up takes its reset with it,
// so that no later Set, from here or from a settings load, restarts the pump for it.
void PumpSettingsController::pumpHead_setValueAborted()
{
    // Only the pending flag is cleared. A timer already started by an acknowledgement keeps
    // running, because that change was taken by the pump and still needs its restart.
    mResetPending = false;
    updateResetBusy();
}

// The link drops what it has not sent or not heard back about when the session ends:
// a pumphead Set among them will never be acknowledged, and a reset due is not sent.
void PumpSettingsController::forgetPump()
{
    // The two cases exclude each other, since the acknowledgement clears mResetPending as it
    // starts the timer. A running timer therefore means the pump took the new head; a pending flag
    // means its answer never came.
    if (mResetTimer.isActive()) {
        emit operationCutShort(tr("The pump head was changed, but the pump was not restarted: the connection "
                                  "ended. The new pump head takes effect when the pump restarts."));
    } else if (mResetPending) {
        emit operationCutShort(tr("Pump head change not confirmed: the connection ended before the pump "
                                  "answered. The pump was not restarted."));
    }
    // isValid has to come first, as elapsed is undefined on an invalid timer. A reset given up
    // 1200 ms before the end is within the 3000 ms and is reported; one given up 3000 ms or more
    // before is not, having been told already.
    const bool resetJustUnanswered =
        mRestartUnanswered.isValid() && mRestartUnanswered.elapsed() < kCutShortLookBackMs;
    // A reset still awaiting its answer takes precedence over one given up earlier, so at most one
    // restart sentence is emitted.
    const std::optional<PumpReset::Asker> cut =
        mRestartAwaited ? mRestartAwaited : resetJustUnanswered ? std::optional(mRestartUnansweredAsker) : std::nullopt;
    if (cut == PumpReset::Asker::User) {
        emit operationCutShort(tr("Pump reset not confirmed: the connection ended before the pump answered."));
    } else if (cut == PumpReset::Asker::SettingsLoad) {
        emit operationCutShort(tr("Settings loaded, but the restart was not confirmed: the connection ended before "
                                  "the pump answered. They take effect when the pump restarts."));
    } else if (cut == PumpReset::Asker::PumpHead) {
        emit operationCutShort(tr("The pump head was changed, but the restart was not confirmed: the connection "
                                  "ended before the pump answered. The new pump head takes effect when the pump "
                                  "restarts."));
    } else if (cut == PumpReset::Asker::Firmware) {
        emit operationCutShort(tr("Firmware transferred, but the restart was not confirmed: the connection ended "
                                  "before the pump answered. The pump runs its old firmware until it restarts."));
    }
    // These are cleared only after the reports above have read them, and before updateResetBusy,
    // which would otherwise still count the pending change or the timer.
    mRestartAwaited.reset();
    mRestartUnanswered.invalidate();
    mResetPending = false;
    mResetTimer.stop();
    updateResetBusy();
    mOwnSets.forget();

    // Copied because the next statement wipes mPump.known, and announceForgotten needs to know
    // which names had been reported.
    const KnownValues forgotten = mPump.known;
    // Assigning in place resets the values and the known names together while keeping the address
    // of mPump.known, which mReadAgain points to. The signals follow only now, so that every
    // listener reads the starting values.
    mPump = {};
    emit accelerationChanged();
    emit decelerationChanged();
    emit celerationLimitsChanged();
    emit pumpControlInputChanged();
    emit torqueIndexChanged();
    emit pumpHeadChanged();
    emit primeSpeedChanged();
    forgotten.announceForgotten(this);
}

void PumpSettingsController::pumpPrimeSpeed_getPrimeSpeedResponse(uint32_t primeSpeed)
{
    mPump.primeSpeedDrpm = primeSpeed;
    mPump.known.mark(this, {"primeSpeedDrpm"});
    emit primeSpeedChanged();
}

void PumpSettingsController::pumpSettings_loadResult(bool success, PumpSettingsResultType result)
{
    // Every Set was taken: the load's message waits for its restart's answer.
    if (result == PumpSettingsResultType::SuccessRebooting) {
        // Nothing is emitted yet, so the load properties still show the previous result.
        // onResetFinished or onResetNotSent sets them for the SettingsLoad asker; if the
        // connection ends first, operationCutShort tells it instead.
        logInfo(QStringLiteral("Settings load applied, its restart is due"));
        return;
    }
    mLoadSuccess = success;
    mLoadResult = PumpSettingsResult::toString(result, mSettingsLoad->OutOfRangeValue());
    emit configLoadResultReceived();
    if (result != PumpSettingsResultType::ConnectionLost)
        return;
    using Progress = pumpSettings::PumpSettingsLoad::Progress;
    // A lost connection is told twice: as the load's result above, and here with how far the load
    // had come. There is no default case, so a Progress value added later reports nothing until it
    // gets its own.
    switch (mSettingsLoad->ProgressAtLoss()) {
    case Progress::NothingSent:
        emit operationCutShort(tr("Settings not loaded: the connection ended before any setting was sent."));
        break;
    case Progress::SentUnanswered:
        emit operationCutShort(tr("Settings load not completed: the connection ended after settings were sent, "
                                  "before the pump answered; it may have taken some of them. "
                                  "The pump was not restarted."));
        break;
    case Progress::SomeAccepted:
        emit operationCutShort(tr("Settings load not completed: the connection ended after the pump had taken "
                                  "some of the settings. The pump was not restarted."));
        break;
    }
}

void PumpSettingsController::pumpSettingsSave_saveResult(bool success, PumpSettingsResultType result)
{
    // Flag and text are both set before the signal, because the two properties share it and are
    // read again when it fires.
    mSaveSuccess = success;
    mSaveResult = PumpSettingsResult::toString(result, mSettingsSave->WriteError());
    emit configSaveResultReceived();
    if (result == PumpSettingsResultType::ConnectionLost)
        emit operationCutShort(tr("Settings not saved: the connection ended before all settings were read. "
                                  "No file was written."));
}

} // namespace communication
