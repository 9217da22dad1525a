#include "PumpAnalogFilterController.h"

#include <QMetaObject>

#include "Controller/AnalogFilterVariance.h"
#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

using objects::AnalogFilterData;
using objects::QSpeedRangeProfile;

PumpAnalogFilterController::PumpAnalogFilterController(ProtocolCommsInterface* /*comms*/, PumpValues* values,
                                                       QObject* parent)
    : QObject(parent)
    , mValues(values)
    , mCurrentVariance(new AnalogFilterVariance(kFilterDataPeriodMs, &mCurrentRange, this))
    , mVoltageVariance(new AnalogFilterVariance(kFilterDataPeriodMs, &mVoltageRange, this))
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
    connect(mCurrentVariance, &AnalogFilterVariance::varianceUpdate, this,
            &PumpAnalogFilterController::currentVarianceChanged);
    // Unanswered before a pump is connected; the range then follows whoever asks for it.
    mValues->pumpCurrentSpeedRange()->getSpeedRange();
    forwardSetOutcomes(this, mValues->pumpAnalogFilterNumSamplesCurrent(), QStringLiteral("currentNumSamples"));
    forwardSetOutcomes(this, mValues->pumpAnalogFilterNumSamplesVoltage(), QStringLiteral("voltageNumSamples"));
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
    connect(mVoltageVariance, &AnalogFilterVariance::varianceUpdate, this,
            &PumpAnalogFilterController::voltageVarianceChanged);
    mValues->pumpVoltageSpeedRange()->getSpeedRange();
    mVoltageVariance->start();
    // The limits are the pump's: none of the last pump's holds for the next until it reports.
    connect(mValues->link(), &ProtocolCommsInterface::connectionEnded, this, [this] {
        pumpCurrent_numSamplesLimitsChanged(0, 0);
        pumpVoltage_numSamplesLimitsChanged(0, 0);
    });
}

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
    const auto count = arguments::wholeNumber("setCurrentNumSamples", numSamplesArgument, 0, 0xFFFFFFFF);
    if (!count)
        return;
    const auto numSamples = std::size_t(*count);
    QMetaObject::invokeMethod(
        mValues->pumpAnalogFilterNumSamplesCurrent(),
        [this, numSamples] { mValues->pumpAnalogFilterNumSamplesCurrent()->setNumSamples(numSamples); },
        Qt::AutoConnection);
}

void PumpAnalogFilterController::subscribeCurrentFilterData()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataCurrent(), &PumpValueBase::subscribe, Qt::AutoConnection);
    getCurrentNumSamples();
    getCurrentNumSamplesMax();
}

void PumpAnalogFilterController::unsubscribeCurrentFilterData()
{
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
    const auto count = arguments::wholeNumber("setVoltageNumSamples", numSamplesArgument, 0, 0xFFFFFFFF);
    if (!count)
        return;
    const auto numSamples = std::size_t(*count);
    QMetaObject::invokeMethod(
        mValues->pumpAnalogFilterNumSamplesVoltage(),
        [this, numSamples] { mValues->pumpAnalogFilterNumSamplesVoltage()->setNumSamples(numSamples); },
        Qt::AutoConnection);
}

void PumpAnalogFilterController::subscribeVoltageFilterData()
{
    QMetaObject::invokeMethod(mValues->pumpAnalogFilterDataVoltage(), &PumpValueBase::subscribe, Qt::AutoConnection);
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
    mCurrentNumSamples = numSamples;
    emit currentNumSamplesChanged();
}

void PumpAnalogFilterController::pumpCurrent_numSamplesLimitsChanged(size_t /*minimum*/, size_t maximum)
{
    mCurrentNumSamplesMax = maximum;
    emit currentNumSamplesMaxChanged();
}

void PumpAnalogFilterController::pumpCurrent_filterDataChanged(AnalogFilterData data)
{
    mCurrentFilterData = data;
    mCurrentVariance->addSample(data);
    emit currentFilterDataChanged();
}

void PumpAnalogFilterController::pumpCurrentSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mCurrentRange = profile;
}

void PumpAnalogFilterController::pumpVoltage_numSamplesChanged(size_t numSamples)
{
    mVoltageNumSamples = numSamples;
    emit voltageNumSamplesChanged();
}

void PumpAnalogFilterController::pumpVoltage_numSamplesLimitsChanged(size_t /*minimum*/, size_t maximum)
{
    mVoltageNumSamplesMax = maximum;
    emit voltageNumSamplesMaxChanged();
}

void PumpAnalogFilterController::pumpVoltage_filterDataChanged(AnalogFilterData data)
{
    mVoltageFilterData = data;
    mVoltageVariance->addSample(data);
    emit voltageFilterDataChanged();
}

void PumpAnalogFilterController::pumpVoltageSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mVoltageRange = profile;
}

} // namespace communication
