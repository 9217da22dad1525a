/*
 * Links a screen to the pump's analog filter for two inputs, current and voltage, with mirrored
 * code for each. Requests go to the value objects; their signals come back to slots that store the
 * value in mPump, emit its change signal and then mark its name as known. Filter samples also feed
 * one AnalogFilterVariance per input, whose updates announce the speed variances. A sample count
 * can be set only once the present count and its maximum are known. forgetPump() returns this
 * state to its defaults when the pump goes.
 */
#include "PumpAnalogFilterController.h"

#include <QMetaObject>

#include "Controller/AnalogFilterVariance.h"
#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

using objects::AnalogFilterData;
using objects::QSpeedRangeProfile;

// Each variance object receives the address of a range inside mPump, so mPump must stay in place
// as long as they do; they are children of this controller, which deletes them.
PumpAnalogFilterController::PumpAnalogFilterController(ProtocolCommsInterface* /*comms*/, PumpValues* values,
                                                       QObject* parent)
    : QObject(parent)
    , mValues(values)
    , mCurrentVariance(new AnalogFilterVariance(kFilterDataPeriodMs, &mPump.currentRange, this))
    , mVoltageVariance(new AnalogFilterVariance(kFilterDataPeriodMs, &mPump.voltageRange, this))
{
    connect(mValues->pumpAnalogFilterNumSamplesCurrent(), &PumpAnalogFilterNumSamplesBase::numSamplesChanged, this,
            &PumpAnalogFilterController::pumpCurrent_numSamplesChanged);
    connect(mValues->pumpAnalogFilterNumSamplesCurrentLimits(),
            &PumpAnalogFilterNumSamplesLimitsBase::numSamplesLimitsChanged, this,
            &PumpAnalogFilterController::pumpCurrent_numSamplesLimitsChanged);
    connect(mValues->pumpAnalogFilterDataCurrent(), &PumpAnalogFilterDataBase::filterDataChanged, this,
            &PumpAnalogFilterController::pumpCurrent_filterDataChanged);
    connect(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &PumpAnalogFilterController::pumpCurrentSpeedRange_getSpeedRangeResponse);
    // The flag tells varianceTicked() which input the update belongs to: true for current, false
    // for voltage.
    connect(mCurrentVariance, &AnalogFilterVariance::varianceUpdate, this, [this] { varianceTicked(true); });
    // Unanswered before a pump is connected; the range then follows whoever asks for it.
    mValues->pumpCurrentSpeedRange()->getSpeedRange();
    // The same mOwnSets goes to sendOwnSet() in the setters, so both must keep using one object.
    // The name is the one marked in mPump.known.
    forwardSetOutcomes(this, mValues->pumpAnalogFilterNumSamplesCurrent(), QStringLiteral("currentNumSamples"),
                       &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpAnalogFilterNumSamplesVoltage(), QStringLiteral("voltageNumSamples"),
                       &mOwnSets);
    // Started after varianceUpdate is connected, so that even the first update reaches
    // varianceTicked().
    mCurrentVariance->start();

    connect(mValues->pumpAnalogFilterNumSamplesVoltage(), &PumpAnalogFilterNumSamplesBase::numSamplesChanged, this,
            &PumpAnalogFilterController::pumpVoltage_numSamplesChanged);
    connect(mValues->pumpAnalogFilterNumSamplesVoltageLimits(),
            &PumpAnalogFilterNumSamplesLimitsBase::numSamplesLimitsChanged, this,
            &PumpAnalogFilterController::pumpVoltage_numSamplesLimitsChanged);
    connect(mValues->pumpAnalogFilterDataVoltage(), &PumpAnalogFilterDataBase::filterDataChanged, this,
            &PumpAnalogFilterController::pumpVoltage_filterDataChanged);
    connect(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &PumpAnalogFilterController::pumpVoltageSpeedRange_getSpeedRangeResponse);
    connect(mVoltageVariance, &AnalogFilterVariance::varianceUpdate, this, [this] { varianceTicked(false); });
    // Asked only after the response signal is connected, so an answer cannot be missed.
    mValues->pumpVoltageSpeedRange()->getSpeedRange();
    mVoltageVariance->start();

    // Ties each name to its value object and to the getter that requests it. Only values with a
    // getter are entered; filter data comes by subscription and the variances are computed from
    // it.
    mReadAgain.add("currentNumSamples", mValues->pumpAnalogFilterNumSamplesCurrent(),
                   [this] { getCurrentNumSamples(); });
    mReadAgain.add("voltageNumSamples", mValues->pumpAnalogFilterNumSamplesVoltage(),
                   [this] { getVoltageNumSamples(); });
    mReadAgain.add("currentNumSamplesMax", mValues->pumpAnalogFilterNumSamplesCurrentLimits(),
                   [this] { getCurrentNumSamplesMax(); });
    mReadAgain.add("voltageNumSamplesMax", mValues->pumpAnalogFilterNumSamplesVoltageLimits(),
                   [this] { getVoltageNumSamplesMax(); });
}

void PumpAnalogFilterController::forgetPump()
{
    mOwnSets.forget();
    // Copied first because the next assignment empties mPump.known, while the announcement at the
    // end still needs the old names.
    const KnownValues forgotten = mPump.known;
    // Assigns into the existing object, so the range addresses held by the variance objects stay
    // valid. The two range-reported flags fall back as well, which keeps varianceTicked() from
    // marking figures until a range arrives again.
    mPump = PumpState();
    // Their figures go through varianceTicked, with nothing known.
    mCurrentVariance->forget();
    mVoltageVariance->forget();
    // Emitted after the reset, so whoever reads the properties in response gets the defaults and
    // not the old pump's values.
    emit currentNumSamplesChanged();
    emit currentNumSamplesMaxChanged();
    emit currentFilterDataChanged();
    emit voltageNumSamplesChanged();
    emit voltageNumSamplesMaxChanged();
    emit voltageFilterDataChanged();
    // Uses the copy, since mPump.known no longer holds the names.
    forgotten.announceForgotten(this);
}

void PumpAnalogFilterController::readAgain(const QStringList& names)
{
    mReadAgain.read(names);
}

void PumpAnalogFilterController::varianceTicked(bool current)
{
    if (current) {
        emit currentVarianceChanged();
        // A variance counts as known only with both a reported range and a sample. With a range
        // but no sample yet, an update still emits currentVarianceChanged but marks nothing.
        if (mPump.currentRangeReported && mPump.known.contains("currentFilterData"))
            mPump.known.mark(this, {"currentInputVarianceDrpm", "currentOutputVarianceDrpm"});
    } else {
        emit voltageVarianceChanged();
        // Checked against the voltage input's own range and data, so figures known for current do
        // not vouch for these.
        if (mPump.voltageRangeReported && mPump.known.contains("voltageFilterData"))
            mPump.known.mark(this, {"voltageInputVarianceDrpm", "voltageOutputVarianceDrpm"});
    }
}

// The figure lives in the variance object and not in mPump, which is why forgetPump() has to reset
// that object separately.
float PumpAnalogFilterController::currentInputVarianceDrpm() const
{
    return mCurrentVariance->inputVarianceDrpm();
}

float PumpAnalogFilterController::currentOutputVarianceDrpm() const
{
    return mCurrentVariance->outputVarianceDrpm();
}

float PumpAnalogFilterController::voltageInputVarianceDrpm() const
{
    return mVoltageVariance->inputVarianceDrpm();
}

float PumpAnalogFilterController::voltageOutputVarianceDrpm() const
{
    return mVoltageVariance->outputVarianceDrpm();
}

void PumpAnalogFilterController::getCurrentNumSamples()
{
    // Runs directly in the value object's own thread and is queued from any other; the result
    // arrives later in pumpCurrent_numSamplesChanged().
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterNumSamplesCurrent(),
                              &PumpAnalogFilterNumSamplesBase::getNumSamples, Qt::AutoConnection);
}

void PumpAnalogFilterController::getCurrentNumSamplesMax()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterNumSamplesCurrentLimits(),
                              &PumpAnalogFilterNumSamplesLimitsBase::getNumSamplesLimits, Qt::AutoConnection);
}

void PumpAnalogFilterController::setCurrentNumSamples(double numSamplesArgument)
{
    const char* slot = "setCurrentNumSamples";
    // Accepts whole numbers from 0 to 4294967295, the unsigned 32-bit range. Without a result the
    // slot ends before known is consulted or anything is sent.
    const auto count = arguments::wholeNumber(slot, numSamplesArgument, 0, 0xFFFFFFFF);
    if (!count || !mPump.known.require(this, slot, QStringLiteral("currentNumSamples"),
                                            {"currentNumSamples", "currentNumSamplesMax"}))
        return;
    const auto numSamples = std::size_t(*count);
    // The count is captured by value, so the lambda does not depend on this slot's variables
    // should it run after the slot returns.
    sendOwnSet(&mOwnSets, mValues->pumpAnalogFilterNumSamplesCurrent(),
               [numSamples](PumpAnalogFilterNumSamplesBase* value) { value->setNumSamples(numSamples); });
}

void PumpAnalogFilterController::subscribeCurrentFilterData()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataCurrent(), &PumpValueBase::subscribe, Qt::AutoConnection);
    // Also fetches the two values setCurrentNumSamples() requires, so subscribing is enough to
    // make the setter usable once the pump has answered.
    getCurrentNumSamples();
    getCurrentNumSamplesMax();
}

void PumpAnalogFilterController::unsubscribeCurrentFilterData()
{
    // Leaves mPump as it is: the last sample and its known mark remain until forgetPump().
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataCurrent(), &PumpValueBase::unsubscribe,
                              Qt::AutoConnection);
}

void PumpAnalogFilterController::getVoltageNumSamples()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterNumSamplesVoltage(),
                              &PumpAnalogFilterNumSamplesBase::getNumSamples, Qt::AutoConnection);
}

void PumpAnalogFilterController::getVoltageNumSamplesMax()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterNumSamplesVoltageLimits(),
                              &PumpAnalogFilterNumSamplesLimitsBase::getNumSamplesLimits, Qt::AutoConnection);
}

void PumpAnalogFilterController::setVoltageNumSamples(double numSamplesArgument)
{
    const char* slot = "setVoltageNumSamples";
    // The same gate as in setCurrentNumSamples(), but on the voltage names, so the inputs unlock
    // independently.
    const auto count = arguments::wholeNumber(slot, numSamplesArgument, 0, 0xFFFFFFFF);
    if (!count || !mPump.known.require(this, slot, QStringLiteral("voltageNumSamples"),
                                            {"voltageNumSamples", "voltageNumSamplesMax"}))
        return;
    const auto numSamples = std::size_t(*count);
    sendOwnSet(&mOwnSets, mValues->pumpAnalogFilterNumSamplesVoltage(),
               [numSamples](PumpAnalogFilterNumSamplesBase* value) { value->setNumSamples(numSamples); });
}

void PumpAnalogFilterController::subscribeVoltageFilterData()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataVoltage(), &PumpValueBase::subscribe, Qt::AutoConnection);
    // Requests the count and its maximum for setVoltageNumSamples(), as the current side does for
    // its setter.
    getVoltageNumSamples();
    getVoltageNumSamplesMax();
}

void PumpAnalogFilterController::unsubscribeVoltageFilterData()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataVoltage(), &PumpValueBase::unsubscribe,
                              Qt::AutoConnection);
}

void PumpAnalogFilterController::pumpCurrent_numSamplesChanged(size_t numSamples)
{
    // Stored before either announcement, so a reader woken by the change signal or by the known
    // mark finds the new count.
    mPump.currentNumSamples = numSamples;
    emit currentNumSamplesChanged();
    mPump.known.mark(this, {"currentNumSamples"});
}

void PumpAnalogFilterController::pumpCurrent_numSamplesLimitsChanged(size_t /*minimum*/, size_t maximum)
{
    // Only the maximum is kept; the reported minimum is ignored.
    mPump.currentNumSamplesMax = maximum;
    emit currentNumSamplesMaxChanged();
    mPump.known.mark(this, {"currentNumSamplesMax"});
}

void PumpAnalogFilterController::pumpCurrent_filterDataChanged(AnalogFilterData data)
{
    mPump.currentFilterData = data;
    // Each sample goes to the variance object as well as into mPump, which holds only the latest
    // one.
    mCurrentVariance->addSample(data);
    emit currentFilterDataChanged();
    mPump.known.mark(this, {"currentFilterData"});
}

void PumpAnalogFilterController::pumpCurrentSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    // Written in place, where the variance object's pointer already leads. No signal follows: the
    // variances can be marked known at the next varianceUpdate, provided a sample has arrived.
    mPump.currentRange = profile;
    mPump.currentRangeReported = true;
}

void PumpAnalogFilterController::pumpVoltage_numSamplesChanged(size_t numSamples)
{
    mPump.voltageNumSamples = numSamples;
    emit voltageNumSamplesChanged();
    mPump.known.mark(this, {"voltageNumSamples"});
}

void PumpAnalogFilterController::pumpVoltage_numSamplesLimitsChanged(size_t /*minimum*/, size_t maximum)
{
    mPump.voltageNumSamplesMax = maximum;
    emit voltageNumSamplesMaxChanged();
    mPump.known.mark(this, {"voltageNumSamplesMax"});
}

void PumpAnalogFilterController::pumpVoltage_filterDataChanged(AnalogFilterData data)
{
    mPump.voltageFilterData = data;
    mVoltageVariance->addSample(data);
    emit voltageFilterDataChanged();
    // From here on a voltage update can mark its variances as known, if the range has been
    // reported too.
    mPump.known.mark(this, {"voltageFilterData"});
}

void PumpAnalogFilterController::pumpVoltageSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    // Each answer overwrites the previous range, and the flag stays set until forgetPump()
    // replaces mPump.
    mPump.voltageRange = profile;
    mPump.voltageRangeReported = true;
}

} // namespace communication
