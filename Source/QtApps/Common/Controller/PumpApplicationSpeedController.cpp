#include "PumpApplicationSpeedController.h"

#include <QMetaObject>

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
    connect(mValues->pumpApplicationSpeed(), &PumpValueBase::setAnswered, this,
            &PumpApplicationSpeedController::onApplicationSpeedSetAnswered);
    // A Set given up after its sends gets no answer: it is done with all the same.
    connect(mValues->pumpApplicationSpeed(), &PumpValueBase::setFinished, this, [this](SetOutcome outcome) {
        if (outcome == SetOutcome::TimedOut)
            onApplicationSpeedSetAnswered();
    });
}

void PumpApplicationSpeedController::subscribe()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationOverrideActive(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpMaxApplicationSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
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
    const auto speed = arguments::wholeNumber("setApplicationSpeedDrpm", speedDrpm, 0, kMaxShownSpeedDrpm);
    if (!speed)
        return;
    // Given with the direction shown: a direction still waiting is settled by this.
    mDirectionPending = false;
    sendApplicationSpeed(std::uint16_t(*speed));
}

void PumpApplicationSpeedController::getApplicationSpeedEnable()
{
    QMetaObject::invokeMethod(mValues->pumpApplicationSpeedEnable(),
                              &PumpApplicationSpeedEnable::getApplicationSpeedEnable, Qt::AutoConnection);
}

void PumpApplicationSpeedController::setApplicationSpeedEnable(bool enable)
{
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
    if (direction == mMotorDirection)
        return;
    mMotorDirection = direction;
    emit motorDirectionChanged();
    if (mSpeedSentUnreported || mSpeedReported) {
        sendCommandedSpeed();
        return;
    }
    // Nothing known of this pump's speed: sending one would set a speed nobody chose.
    mDirectionPending = true;
    getApplicationSpeed();
}

void PumpApplicationSpeedController::pumpConnectionChanged(bool connected)
{
    if (connected)
        return;
    mSpeedReported = false;
    mSpeedSentUnreported = false;
    mSetsUnanswered = 0;
    mDirectionPending = false;
    // Nothing of the pump that went is shown for the next: its override, direction, speed and
    // maximum are as at start-up until it reports its own (a maximum of 0 takes no speed).
    if (mOverrideActive) {
        mOverrideActive = false;
        emit applicationOverrideActiveChanged();
    }
    if (mMotorDirection != Clockwise) {
        mMotorDirection = Clockwise;
        emit motorDirectionChanged();
    }
    setShownSpeed(0);
    if (mMaxApplicationSpeedDrpm != 0) {
        mMaxApplicationSpeedDrpm = 0;
        emit pumpMaxApplicationSpeedDrpmChanged();
    }
}

void PumpApplicationSpeedController::onApplicationSpeedGetAborted()
{
    if (!mDirectionPending)
        return;
    mDirectionPending = false;
    logInfo(QStringLiteral("setMotorDirection, the pump did not report its speed, nothing sent"));
}

void PumpApplicationSpeedController::onApplicationSpeedSetRefused()
{
    // Refused or given up: the pump's reports hold again.
    mSpeedSentUnreported = false;
}

void PumpApplicationSpeedController::onApplicationSpeedSetAnswered()
{
    if (mSetsUnanswered > 0)
        --mSetsUnanswered;
}

void PumpApplicationSpeedController::sendCommandedSpeed()
{
    if (mSpeedSentUnreported) {
        sendApplicationSpeed(ShownSpeed(mSentSpeed));
        return;
    }
    if (mReportedMagnitude > kMaxShownSpeedDrpm) {
        logInfo(QStringLiteral("setMotorDirection, reported speed %1 out of range, nothing sent").arg(mReportedMagnitude));
        return;
    }
    sendApplicationSpeed(std::uint16_t(mReportedMagnitude));
}

void PumpApplicationSpeedController::sendApplicationSpeed(std::uint16_t speedDrpm)
{
    const std::int32_t signedSpeed = mMotorDirection == Anticlockwise ? -std::int32_t(speedDrpm) : speedDrpm;
    mSpeedSentUnreported = true;
    mSentSpeed = signedSpeed;
    ++mSetsUnanswered;
    QMetaObject::invokeMethod(
        mValues->pumpApplicationSpeed(),
        [this, signedSpeed] { mValues->pumpApplicationSpeed()->setApplicationSpeed(signedSpeed); },
        Qt::AutoConnection);
}

void PumpApplicationSpeedController::pumpApplicationSpeed_getApplicationSpeedResponse(std::int32_t speedDrpm)
{
    mSpeedReported = true;
    mReportedMagnitude = speedDrpm < 0 ? -std::int64_t(speedDrpm) : speedDrpm;
    // Every Set answered: this report follows them (it is the read-back, or later).
    if (mSpeedSentUnreported && (speedDrpm == mSentSpeed || mSetsUnanswered == 0))
        mSpeedSentUnreported = false;
    if (mSpeedSentUnreported) {
        setShownSpeed(speedDrpm);
        return;
    }
    if (mDirectionPending) {
        // The direction is the one written; the speed goes out with it unless the pump has it already.
        mDirectionPending = false;
        setShownSpeed(speedDrpm);
        const bool asWritten = speedDrpm == 0 || (speedDrpm < 0) == (mMotorDirection == Anticlockwise);
        if (!asWritten)
            sendCommandedSpeed();
        return;
    }
    if (speedDrpm < 0 && mMotorDirection != Anticlockwise) {
        mMotorDirection = Anticlockwise;
        emit motorDirectionChanged();
    } else if (speedDrpm > 0 && mMotorDirection != Clockwise) {
        mMotorDirection = Clockwise;
        emit motorDirectionChanged();
    }
    setShownSpeed(speedDrpm);
}

void PumpApplicationSpeedController::setShownSpeed(std::int32_t speedDrpm)
{
    const std::uint16_t shown = ShownSpeed(speedDrpm);
    if (shown != mApplicationSpeedDrpm) {
        mApplicationSpeedDrpm = shown;
        emit pumpApplicationSpeedDrpmChanged();
    }
}

void PumpApplicationSpeedController::pumpMaxApplicationSpeed_getMaxApplicationSpeedResponse(std::int32_t speedDrpm)
{
    // A maximum is never negative; one that were would mean no speed at all.
    mMaxApplicationSpeedDrpm = speedDrpm < 0 ? 0 : ShownSpeed(speedDrpm);
    emit pumpMaxApplicationSpeedDrpmChanged();
}

void PumpApplicationSpeedController::pumpApplicationOverrideActiveChanged(bool active)
{
    // Reported ten times a second: a screen that acts on the signal acts on a change only.
    if (active == mOverrideActive)
        return;
    mOverrideActive = active;
    emit applicationOverrideActiveChanged();
}

void PumpApplicationSpeedController::pumpApplicationSpeedEnable_getApplicationSpeedResponse(bool enabled)
{
    if (enabled == mSpeedEnable)
        return;
    mSpeedEnable = enabled;
    emit pumpApplicationSpeedEnableChanged();
}

} // namespace communication
