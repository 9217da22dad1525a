#include "PumpSpeedRangeController.h"

#include <QMetaObject>

#include <cstring>
#include <limits>

#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"

namespace communication {

using objects::QSpeedRangeProfile;
using speedResolution::SpeedResolutionBase;
using speedResolution::SpeedResolutionCurrent;
using speedResolution::SpeedResolutionFrequency;
using speedResolution::SpeedResolutionVoltage;

namespace {

// What the screens show before the pump has answered.
const QSpeedRangeProfile kStartProfile{0, 6000, 0, 1, 1};

// The profile's fields are signed 32-bit; the pump's are unsigned but never larger.
constexpr std::int64_t kProfileFieldMax = std::numeric_limits<std::int32_t>::max();

std::int32_t BitForBit(std::uint32_t value)
{
    std::int32_t stored = 0;
    std::memcpy(&stored, &value, sizeof stored);
    return stored;
}

template <typename Range>
void SendRange(PumpValues* values, Range* (PumpValues::*range)(), const char* slot, double minSpeedDrpm,
               double maxSpeedDrpm, double minInput, double maxInput, double hysteresis)
{
    std::int32_t fields[5] = {};
    int count = 0;
    for (const double argument : {minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis}) {
        const auto field = arguments::wholeNumber(slot, argument, 0, kProfileFieldMax);
        if (!field)
            return;
        fields[count++] = std::int32_t(*field);
    }
    const QSpeedRangeProfile profile{fields[0], fields[1], fields[2], fields[3], fields[4]};
    QMetaObject::invokeMethod(
        (values->*range)(), [values, range, profile] { (values->*range)()->setSpeedRange(profile); },
        Qt::AutoConnection);
}

// The value refuses, and reports as a failed Set, what rounds to 2^32 or more.
template <typename Hysteresis>
void SendHysteresis(PumpValues* values, Hysteresis* (PumpValues::*value)(), const char* slot, double hysteresis)
{
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (!whole)
        return;
    const float nearest = static_cast<float>(*whole);
    QMetaObject::invokeMethod(
        (values->*value)(), [values, value, nearest] { (values->*value)()->set(nearest); }, Qt::AutoConnection);
}

} // namespace

PumpSpeedRangeController::PumpSpeedRangeController(ProtocolCommsInterface* /*comms*/, PumpValues* values,
                                                   SpeedResolutionCurrent* currentResolution,
                                                   SpeedResolutionVoltage* voltageResolution,
                                                   SpeedResolutionFrequency* frequencyResolution, QObject* parent)
    : QObject(parent)
    , mValues(values)
    , mCurrentProfile(kStartProfile)
    , mCurrentLimits(kStartProfile)
    , mFrequencyProfile(kStartProfile)
    , mFrequencyLimits(kStartProfile)
    , mVoltageProfile(kStartProfile)
    , mVoltageLimits(kStartProfile)
{
    using C = PumpSpeedRangeController;
    // The order matters: a current or voltage range reaches its calculator, and so the
    // resolution, before the profile here; the registry connects the frequency
    // calculator after this controller is built, so there the profile comes first.
    connect(mValues->pumpCurrentTargetSpeed(), &PumpCurrentTargetSpeed::currentTargetSpeedChanged, this,
            &C::pumpCurrentTargetSpeed_targetSpeedChanged);
    connect(currentResolution, &SpeedResolutionBase::speedResolutionUpdate, this,
            &C::speedResolutionCurrent_speedResolutionChanged);
    connect(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpCurrentSpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpCurrentSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse);
    connect(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeedResponse, this,
            &C::pumpEnableLineSpeed_getEnableLineSpeedResponse);
    connect(mValues->pumpEnableLineSpeedLimits(), &PumpEnableLineSpeedLimits::onGetEnableLineSpeedLimitsResponse,
            this, &C::pumpEnableLineLimits_getEnableLineLimitResponse);
    connect(mValues->pumpFrequencyTargetSpeed(), &PumpFrequencyTargetSpeed::frequencyTargetSpeedChanged, this,
            &C::pumpFrequencyTargetSpeed_targetSpeedChanged);
    connect(frequencyResolution, &SpeedResolutionFrequency::speedResolutionUpdate, this,
            &C::speedResolutionFrequency_speedResolutionChanged);
    connect(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpFrequencySpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpFrequencySpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse);
    connect(mValues->pumpVoltageTargetSpeed(), &PumpVoltageTargetSpeed::voltageTargetSpeedChanged, this,
            &C::pumpVoltageTargetSpeed_targetSpeedChanged);
    connect(voltageResolution, &SpeedResolutionBase::speedResolutionUpdate, this,
            &C::speedResolutionVoltage_speedResolutionChanged);
    connect(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpVoltageSpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpVoltageSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse);

    forwardSetOutcomes(this, mValues->pumpCurrentSpeedRange(), QStringLiteral("currentSpeedRange"));
    forwardSetOutcomes(this, mValues->pumpVoltageSpeedRange(), QStringLiteral("voltageSpeedRange"));
    forwardSetOutcomes(this, mValues->pumpFrequencySpeedRange(), QStringLiteral("frequencySpeedRange"));
    forwardSetOutcomes(this, mValues->pumpCurrentHysteresis(), QStringLiteral("currentHysteresis"));
    forwardSetOutcomes(this, mValues->pumpVoltageHysteresis(), QStringLiteral("voltageHysteresis"));
    forwardSetOutcomes(this, mValues->pumpFrequencyHysteresis(), QStringLiteral("frequencyHysteresis"));
    forwardSetOutcomes(this, mValues->pumpEnableLineSpeed(), QStringLiteral("enableLineSpeed"));
    // The limits are the pump's: the next pump's start as at start-up until it reports its own.
    connect(mValues->link(), &ProtocolCommsInterface::connectionEnded, this, [this] {
        pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse(kStartProfile);
        pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse(kStartProfile);
        pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse(kStartProfile);
        pumpEnableLineLimits_getEnableLineLimitResponse(0, 0);
    });
}

void PumpSpeedRangeController::subscribe()
{
    QMetaObject::invokeMethod(mValues->pumpVoltageTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencyTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
}

void PumpSpeedRangeController::unsubscribe()
{
    QMetaObject::invokeMethod(mValues->pumpVoltageTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencyTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
}

void PumpSpeedRangeController::getAllSpeedRanges()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeed,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
}

void PumpSpeedRangeController::getAllSpeedRangeLimits()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeedLimits(),
                              &PumpEnableLineSpeedLimits::getEnableLineSpeedLimits, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimits,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRangeLimits(),
                              &PumpSpeedRangeLimitsBase::getSpeedRangeLimits, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimits,
                              Qt::AutoConnection);
}

void PumpSpeedRangeController::setAllSpeedRangeDefaults()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::setDefaultEnableLineSpeed,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
}

void PumpSpeedRangeController::setCurrentSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                        double maxInput, double hysteresis)
{
    SendRange(mValues, &PumpValues::pumpCurrentSpeedRange, "setCurrentSpeedRangeDrpm", minSpeedDrpm, maxSpeedDrpm,
              minInput, maxInput, hysteresis);
}

void PumpSpeedRangeController::setCurrentHysteresis(double hysteresis)
{
    SendHysteresis(mValues, &PumpValues::pumpCurrentHysteresis, "setCurrentHysteresis", hysteresis);
}

void PumpSpeedRangeController::setFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                          double maxInput, double hysteresis)
{
    SendRange(mValues, &PumpValues::pumpFrequencySpeedRange, "setFrequencySpeedRangeDrpm", minSpeedDrpm,
              maxSpeedDrpm, minInput, maxInput, hysteresis);
}

void PumpSpeedRangeController::setFrequencyHysteresis(double hysteresis)
{
    SendHysteresis(mValues, &PumpValues::pumpFrequencyHysteresis, "setFrequencyHysteresis", hysteresis);
}

void PumpSpeedRangeController::setVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                        double maxInput, double hysteresis)
{
    SendRange(mValues, &PumpValues::pumpVoltageSpeedRange, "setVoltageSpeedRangeDrpm", minSpeedDrpm, maxSpeedDrpm,
              minInput, maxInput, hysteresis);
}

void PumpSpeedRangeController::setVoltageHysteresis(double hysteresis)
{
    SendHysteresis(mValues, &PumpValues::pumpVoltageHysteresis, "setVoltageHysteresis", hysteresis);
}

void PumpSpeedRangeController::setEnableLineSpeedDrpm(double speedArgument)
{
    const auto speed = arguments::wholeNumber("setEnableLineSpeedDrpm", speedArgument, 0, 0xFFFFFFFF);
    if (!speed)
        return;
    const auto speedDrpm = std::uint32_t(*speed);
    QMetaObject::invokeMethod(
        mValues->pumpEnableLineSpeed(),
        [this, speedDrpm] { mValues->pumpEnableLineSpeed()->setEnableLineSpeed(speedDrpm); }, Qt::AutoConnection);
}

void PumpSpeedRangeController::getEnableLineSpeed()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeed,
                              Qt::AutoConnection);
}

void PumpSpeedRangeController::getEnableLineLimits()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeedLimits(),
                              &PumpEnableLineSpeedLimits::getEnableLineSpeedLimits, Qt::AutoConnection);
}

void PumpSpeedRangeController::pumpVoltageTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mVoltageTargetSpeed = BitForBit(speedDrpm);
    emit voltageTargetSpeedChanged();
}

void PumpSpeedRangeController::speedResolutionVoltage_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mVoltageSpeedResolution = speedResolutionDrpm;
    emit voltageSpeedResolutionChanged();
}

void PumpSpeedRangeController::pumpCurrentTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mCurrentTargetSpeed = BitForBit(speedDrpm);
    emit currentTargetSpeedChanged();
}

void PumpSpeedRangeController::speedResolutionCurrent_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mCurrentSpeedResolution = speedResolutionDrpm;
    emit currentSpeedResolutionChanged();
}

void PumpSpeedRangeController::pumpFrequencyTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mFrequencyTargetSpeed = BitForBit(speedDrpm);
    emit frequencyTargetSpeedChanged();
}

void PumpSpeedRangeController::speedResolutionFrequency_speedResolutionChanged(uint speedResolutionDrpm)
{
    mFrequencySpeedResolution = speedResolutionDrpm;
    emit frequencySpeedResolutionChanged();
}

void PumpSpeedRangeController::pumpEnableLineSpeed_getEnableLineSpeedResponse(std::uint32_t speedDrpm)
{
    mEnableLineTargetSpeed = BitForBit(speedDrpm);
    emit enableLineSpeedChanged();
}

void PumpSpeedRangeController::pumpEnableLineLimits_getEnableLineLimitResponse(std::uint32_t lowerLimitDrpm,
                                                                               std::uint32_t upperLimitDrpm)
{
    const std::int32_t lower = BitForBit(lowerLimitDrpm);
    const std::int32_t upper = BitForBit(upperLimitDrpm);
    if (lower != mEnableLineLowerLimit) {
        mEnableLineLowerLimit = lower;
        emit enableLineLowerLimitChanged();
    }
    if (upper != mEnableLineUpperLimit) {
        mEnableLineUpperLimit = upper;
        emit enableLineUpperLimitChanged();
    }
}

void PumpSpeedRangeController::pumpCurrentSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mCurrentProfile = profile;
    emit currentProfileChanged();
}

void PumpSpeedRangeController::pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mCurrentLimits = limits;
    emit currentLimitsChanged();
}

void PumpSpeedRangeController::pumpFrequencySpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mFrequencyProfile = profile;
    emit frequencyProfileChanged();
}

void PumpSpeedRangeController::pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mFrequencyLimits = limits;
    emit frequencyLimitsChanged();
}

void PumpSpeedRangeController::pumpVoltageSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mVoltageProfile = profile;
    emit voltageProfileChanged();
}

void PumpSpeedRangeController::pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mVoltageLimits = limits;
    emit voltageLimitsChanged();
}

} // namespace communication
