#include "PumpApplicationSpeedController.h"

#include <QMetaObject>

#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

namespace {

// Widened first: the magnitude of the lowest int32 does not fit in 32 bits.
std::uint16_t ShownSpeed(std::int64_t speedDrpm)
{
    const std::int64_t magnitude = speedDrpm < 0 ? -speedDrpm : speedDrpm;
    return magnitude > PumpApplicationSpeedController::kMaxShownSpeedDrpm
        ? PumpApplicationSpeedController::kMaxShownSpeedDrpm
        : static_cast<std::uint16_t>(magnitude);
}

} // namespace

PumpApplicationSpeedController::PumpApplicationSpeedController(ProtocolCommsInterface* /*comms*/,
                                                               PumpValues* values, QObject* parent)
    : QObject(parent)
    , mValues(values)
{
    connect(mValues->pumpApplicationSpeed(), &PumpApplicationSpeed::getApplicationSpeedResponse, this,
            &PumpApplicationSpeedController::pumpApplicationSpeed_getApplicationSpeedResponse);
    connect(mValues->pumpMaxApplicationSpeed(), &PumpMaxApplicationSpeed::getMaxApplicationSpeedResponse, this,
            &PumpApplicationSpeedController::pumpMaxApplicationSpeed_getMaxApplicationSpeedResponse);
    connect(mValues->pumpApplicationOverrideActive(),
            &PumpApplicationOverrideActive::getApplicationOverrideActiveResponse, this,
            &PumpApplicationSpeedController::pumpApplicationOverrideActiveChanged);
    connect(mValues->pumpApplicationSpeedEnable(), &PumpApplicationSpeedEnable::getApplicationSpeedEnableResponse,
            this, &PumpApplicationSpeedController::pumpApplicationSpeedEnable_getApplicationSpeedResponse);
    connect(mValues->pumpApplicationSpeed(), &PumpValueBase::getValueAborted, this,
            &PumpApplicationSpeedController::onApplicationSpeedGetAborted);
    connect(mValues->pumpApplicationSpeed(), &PumpValueBase::setValueAborted, this,
            &PumpApplicationSpeedController::onApplicationSpeedSetRefused);
    connect(mValues->pumpApplicationSpeed(), &PumpValueBase::setFinished, this,
            &PumpApplicationSpeedController::onApplicationSpeedSetFinished);
    forwardSetOutcomes(this, mValues->pumpApplicationSpeedEnable(), QStringLiteral("pumpApplicationSpeedEnable"));
    forwardSetOutcomes(this, mValues->pumpApplicationOverrideActive(), QStringLiteral("applicationOverrideActive"));
}

void PumpApplicationSpeedController::subscribe()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationOverrideActive(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpMaxApplicationSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    // The speed is reported on change only: a pump at rest would leave it not known, and no
    // speed could be sent with a direction the pump has not reported.
    getApplicationSpeed();
}

void PumpApplicationSpeedController::unsubscribe()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationOverrideActive(), &PumpValueBase::unsubscribe,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpMaxApplicationSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
}

void PumpApplicationSpeedController::getApplicationSpeed()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeed(), &PumpApplicationSpeed::getApplicationSpeed,
                              Qt::AutoConnection);
}

void PumpApplicationSpeedController::setApplicationSpeedDrpm(double speedDrpm)
{
    const char* slot = "setApplicationSpeedDrpm";
    const auto speed = arguments::wholeNumber(slot, speedDrpm, 0, kMaxShownSpeedDrpm);
    if (!speed)
        return;
    // The sign goes with it, and a speed above the pump's maximum is not one it takes.
    if (!mPump.known.require(this, slot, QString(), {"pumpApplicationSpeedDrpm", "pumpMaxApplicationSpeedDrpm"}))
        return;
    // Given with the direction shown: a direction still waiting is settled by this.
    mPump.directionPending = false;
    sendApplicationSpeed(std::uint16_t(*speed), SpeedSetFor::Speed);
}

void PumpApplicationSpeedController::getApplicationSpeedEnable()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeedEnable(),
                              &PumpApplicationSpeedEnable::getApplicationSpeedEnable, Qt::AutoConnection);
}

void PumpApplicationSpeedController::setApplicationSpeedEnable(bool enable)
{
    if (!mPump.known.require(this, "setApplicationSpeedEnable", QString(), {"pumpApplicationSpeedEnable"}))
        return;
    QMetaObject::invokeMethod(
        mValues->pumpApplicationSpeedEnable(),
        [this, enable] { mValues->pumpApplicationSpeedEnable()->setApplicationSpeedEnable(enable); },
        Qt::AutoConnection);
}

void PumpApplicationSpeedController::getApplicationOverrideActive()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationOverrideActive(),
                              &PumpApplicationOverrideActive::getApplicationOverrideActive, Qt::AutoConnection);
}

void PumpApplicationSpeedController::setApplicationOverrideActive(bool active)
{
    if (!mPump.known.require(this, "setApplicationOverrideActive", QString(), {"applicationOverrideActive"}))
        return;
    QMetaObject::invokeMethod(
        mValues->pumpApplicationOverrideActive(),
        [this, active] { mValues->pumpApplicationOverrideActive()->setApplicationOverrideActive(active); },
        Qt::AutoConnection);
}

void PumpApplicationSpeedController::getMaxApplicationSpeed()
{
    QMetaObject::invokeMethod(mValues->pumpMaxApplicationSpeed(), &PumpMaxApplicationSpeed::getMaxApplicationSpeed,
                              Qt::AutoConnection);
}

void PumpApplicationSpeedController::setMotorDirection(MotorDirection direction)
{
    if (direction != Clockwise && direction != Anticlockwise) {
        logInfo(QStringLiteral("setMotorDirection, %1 is no direction, ignored").arg(int(direction)));
        return;
    }
    if (direction == mPump.motorDirection)
        return;
    mPump.motorDirection = direction;
    emit motorDirectionChanged();
    if (mPump.speedSentUnreported || mPump.known.contains("pumpApplicationSpeedDrpm")) {
        sendCommandedSpeed();
        return;
    }
    // Nothing known of this pump's speed: sending one would set a speed nobody chose.
    mPump.directionPending = true;
    getApplicationSpeed();
}

void PumpApplicationSpeedController::forgetPump()
{
    const KnownValues forgotten = mPump.known;
    mPump = {};
    // Every signal, changed or not: a screen that kept a value of its own drops it too.
    emit pumpApplicationSpeedDrpmChanged();
    emit pumpMaxApplicationSpeedDrpmChanged();
    emit applicationOverrideActiveChanged();
    emit pumpApplicationSpeedEnableChanged();
    emit motorDirectionChanged();
    forgotten.announceForgotten(this);
}

void PumpApplicationSpeedController::onApplicationSpeedGetAborted()
{
    if (!mPump.directionPending)
        return;
    mPump.directionPending = false;
    logInfo(QStringLiteral("setMotorDirection, the pump did not report its speed, nothing sent"));
}

void PumpApplicationSpeedController::onApplicationSpeedSetRefused()
{
    // Refused or given up: the pump's reports hold again.
    mPump.speedSentUnreported = false;
}

void PumpApplicationSpeedController::onApplicationSpeedSetFinished(SetOutcome::Value outcome)
{
    // A Set of a pump since forgotten ends here unnamed: its outcome is nothing of this pump.
    if (mPump.speedSets.isEmpty())
        return;
    const SpeedSetFor reason = mPump.speedSets.takeFirst();
    // A direction the pump did not take is not shown as its own: the switch shows the pump's.
    if (reason == SpeedSetFor::Direction && outcome != SetOutcome::Accepted && mPump.speedSets.isEmpty()
        && mPump.known.contains("pumpApplicationSpeedDrpm") && mPump.motorDirection != mPump.reportedDirection) {
        mPump.motorDirection = mPump.reportedDirection;
        emit motorDirectionChanged();
    }
    emit setFinished(reason == SpeedSetFor::Direction ? QStringLiteral("motorDirection")
                                                      : QStringLiteral("pumpApplicationSpeedDrpm"),
                     outcome);
}

void PumpApplicationSpeedController::sendCommandedSpeed()
{
    if (mPump.speedSentUnreported) {
        sendApplicationSpeed(ShownSpeed(mPump.sentSpeed), SpeedSetFor::Direction);
        return;
    }
    if (mPump.reportedMagnitude > kMaxShownSpeedDrpm) {
        logInfo(QStringLiteral("setMotorDirection, reported speed %1 out of range, nothing sent")
                    .arg(mPump.reportedMagnitude));
        reportNotKnown(this, QStringLiteral("motorDirection"));
        return;
    }
    sendApplicationSpeed(std::uint16_t(mPump.reportedMagnitude), SpeedSetFor::Direction);
}

void PumpApplicationSpeedController::sendApplicationSpeed(std::uint16_t speedDrpm, SpeedSetFor reason)
{
    const std::int32_t signedSpeed = mPump.motorDirection == Anticlockwise ? -std::int32_t(speedDrpm) : speedDrpm;
    mPump.speedSentUnreported = true;
    mPump.sentSpeed = signedSpeed;
    mPump.speedSets.append(reason);
    QMetaObject::invokeMethod(
        mValues->pumpApplicationSpeed(),
        [this, signedSpeed] { mValues->pumpApplicationSpeed()->setApplicationSpeed(signedSpeed); },
        Qt::AutoConnection);
}

void PumpApplicationSpeedController::pumpApplicationSpeed_getApplicationSpeedResponse(std::int32_t speedDrpm)
{
    mPump.reportedMagnitude = speedDrpm < 0 ? -std::int64_t(speedDrpm) : speedDrpm;
    if (speedDrpm != 0)
        mPump.reportedDirection = speedDrpm < 0 ? Anticlockwise : Clockwise;
    // Every Set answered: this report follows them (it is the read-back, or later).
    if (mPump.speedSentUnreported && (speedDrpm == mPump.sentSpeed || mPump.speedSets.isEmpty()))
        mPump.speedSentUnreported = false;
    // Shown first, so that a screen reading "known" finds the value with it.
    const auto shownThenKnown = [this](std::int32_t speed) {
        setShownSpeed(speed);
        mPump.known.mark(this, {"pumpApplicationSpeedDrpm", "motorDirection"});
    };
    if (mPump.speedSentUnreported) {
        shownThenKnown(speedDrpm);
        return;
    }
    if (mPump.directionPending) {
        // The direction is the one written; the speed goes out with it unless the pump has it already.
        mPump.directionPending = false;
        shownThenKnown(speedDrpm);
        const bool asWritten = speedDrpm == 0 || (speedDrpm < 0) == (mPump.motorDirection == Anticlockwise);
        if (!asWritten)
            sendCommandedSpeed();
        return;
    }
    if (speedDrpm < 0 && mPump.motorDirection != Anticlockwise) {
        mPump.motorDirection = Anticlockwise;
        emit motorDirectionChanged();
    } else if (speedDrpm > 0 && mPump.motorDirection != Clockwise) {
        mPump.motorDirection = Clockwise;
        emit motorDirectionChanged();
    }
    shownThenKnown(speedDrpm);
}

void PumpApplicationSpeedController::setShownSpeed(std::int32_t speedDrpm)
{
    const std::uint16_t shown = ShownSpeed(speedDrpm);
    if (shown != mPump.applicationSpeedDrpm) {
        mPump.applicationSpeedDrpm = shown;
        emit pumpApplicationSpeedDrpmChanged();
    }
}

void PumpApplicationSpeedController::pumpMaxApplicationSpeed_getMaxApplicationSpeedResponse(std::int32_t speedDrpm)
{
    // A maximum is never negative; one that were would mean no speed at all.
    mPump.maxApplicationSpeedDrpm = speedDrpm < 0 ? 0 : ShownSpeed(speedDrpm);
    emit pumpMaxApplicationSpeedDrpmChanged();
    mPump.known.mark(this, {"pumpMaxApplicationSpeedDrpm"});
}

void PumpApplicationSpeedController::pumpApplicationOverrideActiveChanged(bool active)
{
    // Reported ten times a second: a screen that acts on the signal acts on a change only.
    if (active != mPump.overrideActive) {
        mPump.overrideActive = active;
        emit applicationOverrideActiveChanged();
    }
    mPump.known.mark(this, {"applicationOverrideActive"});
}

void PumpApplicationSpeedController::pumpApplicationSpeedEnable_getApplicationSpeedResponse(bool enabled)
{
    if (enabled != mPump.speedEnable) {
        mPump.speedEnable = enabled;
        emit pumpApplicationSpeedEnableChanged();
    }
    mPump.known.mark(this, {"pumpApplicationSpeedEnable"});
}

} // namespace communication
