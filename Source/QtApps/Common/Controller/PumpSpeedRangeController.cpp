#include "PumpSpeedRangeController.h"

#include <QMetaObject>

#include <cstring>
#include <limits>
#include <optional>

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

// The range the arguments make, or nothing (logged) when a field is out of the profile's reach.
std::optional<QSpeedRangeProfile> RangeOf(const char* slot, double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                          double maxInput, double hysteresis)
{
    std::int32_t fields[5] = {};
    int count = 0;
    for (const double argument : {minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis}) {
        const auto field = arguments::wholeNumber(slot, argument, 0, kProfileFieldMax);
        if (!field)
            return std::nullopt;
        fields[count++] = std::int32_t(*field);
    }
    return QSpeedRangeProfile{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

template <typename Range>
void SendRange(PumpValues* values, Range* (PumpValues::*range)(), const QSpeedRangeProfile& profile, OwnSets* own,
               const QString& valueName)
{
    own->sent(valueName);
    QMetaObject::invokeMethod(
        (values->*range)(), [values, range, profile] { (values->*range)()->setSpeedRange(profile); },
        Qt::AutoConnection);
}

// The value refuses, and reports as a failed Set, what rounds to 2^32 or more.
template <typename Hysteresis>
void SendHysteresis(PumpValues* values, Hysteresis* (PumpValues::*value)(), std::int64_t whole, OwnSets* own,
                    const QString& valueName)
{
    own->sent(valueName);
    const float nearest = static_cast<float>(whole);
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

    connect(mValues->pumpCurrentSpeedRange(), &PumpValueBase::getValueAborted, this,
            [this] { readLostFor({"currentProfileDrpm"}); });
    connect(mValues->pumpVoltageSpeedRange(), &PumpValueBase::getValueAborted, this,
            [this] { readLostFor({"voltageProfileDrpm"}); });
    connect(mValues->pumpFrequencySpeedRange(), &PumpValueBase::getValueAborted, this,
            [this] { readLostFor({"frequencyProfileDrpm"}); });
    connect(mValues->pumpEnableLineSpeed(), &PumpValueBase::getValueAborted, this,
            [this] { readLostFor({"enableLineTargetSpeedDrpm"}); });
    forwardSetOutcomes(this, mValues->pumpCurrentSpeedRange(), QStringLiteral("currentSpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpVoltageSpeedRange(), QStringLiteral("voltageSpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpFrequencySpeedRange(), QStringLiteral("frequencySpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpCurrentHysteresis(), QStringLiteral("currentHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpVoltageHysteresis(), QStringLiteral("voltageHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpFrequencyHysteresis(), QStringLiteral("frequencyHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpEnableLineSpeed(), QStringLiteral("enableLineSpeed"), &mOwnSets);
}

PumpSpeedRangeController::PumpState::PumpState()
    : currentProfile(kStartProfile)
    , currentLimits(kStartProfile)
    , frequencyProfile(kStartProfile)
    , frequencyLimits(kStartProfile)
    , voltageProfile(kStartProfile)
    , voltageLimits(kStartProfile)
{
}

void PumpSpeedRangeController::forgetPump()
{
    mOwnSets.forget();
    const bool anyReading = !mPump.known.reading().isEmpty();
    const bool anyKnown = mPump.known.clear();
    mPump = PumpState();
    emit voltageTargetSpeedChanged();
    emit voltageSpeedResolutionChanged();
    emit currentTargetSpeedChanged();
    emit currentSpeedResolutionChanged();
    emit frequencyTargetSpeedChanged();
    emit frequencySpeedResolutionChanged();
    emit enableLineSpeedChanged();
    emit currentProfileChanged();
    emit currentLimitsChanged();
    emit frequencyProfileChanged();
    emit frequencyLimitsChanged();
    emit voltageProfileChanged();
    emit voltageLimitsChanged();
    emit enableLineLowerLimitChanged();
    emit enableLineUpperLimitChanged();
    if (anyKnown)
        emit knownChanged();
    if (anyReading)
        emit readingChanged();
}

void PumpSpeedRangeController::mark(std::initializer_list<const char*> names)
{
    if (mPump.known.mark(names))
        emit knownChanged();
    if (mPump.known.finishReading(names))
        emit readingChanged();
}

void PumpSpeedRangeController::readLostFor(std::initializer_list<const char*> names)
{
    if (!mPump.known.finishReading(names))
        return;
    emit readingChanged();
    emit readLost();
}

void PumpSpeedRangeController::readAgain(const QStringList& names)
{
    bool started = false;
    for (const QString& name : names) {
        PumpValueBase* value = nullptr;
        if (name == QLatin1String("currentProfileDrpm"))
            value = mValues->pumpCurrentSpeedRange();
        else if (name == QLatin1String("voltageProfileDrpm"))
            value = mValues->pumpVoltageSpeedRange();
        else if (name == QLatin1String("frequencyProfileDrpm"))
            value = mValues->pumpFrequencySpeedRange();
        else if (name == QLatin1String("enableLineTargetSpeedDrpm"))
            value = mValues->pumpEnableLineSpeed();
        if (value == nullptr) {
            logWarning(QStringLiteral("PumpSpeedRangeController readAgain, no such value: %1").arg(name));
            continue;
        }
        started = mPump.known.startReading(name) || started;
        if (value == mValues->pumpEnableLineSpeed())
            getEnableLineSpeed();
        else
            QMetaObject::invokeMethod(static_cast<PumpSpeedRangeBase*>(value), &PumpSpeedRangeBase::getSpeedRange,
                                      Qt::AutoConnection);
    }
    if (started)
        emit readingChanged();
}

bool PumpSpeedRangeController::reported(const char* slot, const QString& valueName,
                                        std::initializer_list<const char*> names)
{
    const char* missing = mPump.known.firstMissing(names);
    if (missing != nullptr)
        refuseNotKnown(this, valueName, slot, missing);
    return missing == nullptr;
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
    const char* slot = "setCurrentSpeedRangeDrpm";
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile && reported(slot, QStringLiteral("currentSpeedRange"), {"currentProfileDrpm", "currentLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpCurrentSpeedRange, *profile, &mOwnSets, QStringLiteral("currentSpeedRange"));
}

void PumpSpeedRangeController::setCurrentHysteresis(double hysteresis)
{
    const char* slot = "setCurrentHysteresis";
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && reported(slot, QStringLiteral("currentHysteresis"), {"currentLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpCurrentHysteresis, *whole, &mOwnSets, QStringLiteral("currentHysteresis"));
}

void PumpSpeedRangeController::setFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                     double maxInput, double hysteresis)
{
    const char* slot = "setFrequencySpeedRangeDrpm";
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile && reported(slot, QStringLiteral("frequencySpeedRange"), {"frequencyProfileDrpm", "frequencyLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpFrequencySpeedRange, *profile, &mOwnSets, QStringLiteral("frequencySpeedRange"));
}

void PumpSpeedRangeController::setFrequencyHysteresis(double hysteresis)
{
    const char* slot = "setFrequencyHysteresis";
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && reported(slot, QStringLiteral("frequencyHysteresis"), {"frequencyLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpFrequencyHysteresis, *whole, &mOwnSets, QStringLiteral("frequencyHysteresis"));
}

void PumpSpeedRangeController::setVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                     double maxInput, double hysteresis)
{
    const char* slot = "setVoltageSpeedRangeDrpm";
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile && reported(slot, QStringLiteral("voltageSpeedRange"), {"voltageProfileDrpm", "voltageLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpVoltageSpeedRange, *profile, &mOwnSets, QStringLiteral("voltageSpeedRange"));
}

void PumpSpeedRangeController::setVoltageHysteresis(double hysteresis)
{
    const char* slot = "setVoltageHysteresis";
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && reported(slot, QStringLiteral("voltageHysteresis"), {"voltageLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpVoltageHysteresis, *whole, &mOwnSets, QStringLiteral("voltageHysteresis"));
}

void PumpSpeedRangeController::setEnableLineSpeedDrpm(double speedArgument)
{
    const char* slot = "setEnableLineSpeedDrpm";
    const auto speed = arguments::wholeNumber(slot, speedArgument, 0, 0xFFFFFFFF);
    if (!speed
        || !reported(slot, QStringLiteral("enableLineSpeed"), {"enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"}))
        return;
    const auto speedDrpm = std::uint32_t(*speed);
    mOwnSets.sent(QStringLiteral("enableLineSpeed"));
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
    mPump.voltageTargetSpeed = BitForBit(speedDrpm);
    emit voltageTargetSpeedChanged();
    mark({"voltageTargetSpeedDrpm"});
}

void PumpSpeedRangeController::speedResolutionVoltage_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mPump.voltageSpeedResolution = speedResolutionDrpm;
    emit voltageSpeedResolutionChanged();
    mark({"voltageSpeedResolutionDrpm"});
}

void PumpSpeedRangeController::pumpCurrentTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mPump.currentTargetSpeed = BitForBit(speedDrpm);
    emit currentTargetSpeedChanged();
    mark({"currentTargetSpeedDrpm"});
}

void PumpSpeedRangeController::speedResolutionCurrent_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mPump.currentSpeedResolution = speedResolutionDrpm;
    emit currentSpeedResolutionChanged();
    mark({"currentSpeedResolutionDrpm"});
}

void PumpSpeedRangeController::pumpFrequencyTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mPump.frequencyTargetSpeed = BitForBit(speedDrpm);
    emit frequencyTargetSpeedChanged();
    mark({"frequencyTargetSpeedDrpm"});
}

void PumpSpeedRangeController::speedResolutionFrequency_speedResolutionChanged(uint speedResolutionDrpm)
{
    mPump.frequencySpeedResolution = speedResolutionDrpm;
    emit frequencySpeedResolutionChanged();
    mark({"frequencySpeedResolutionDrpm"});
}

void PumpSpeedRangeController::pumpEnableLineSpeed_getEnableLineSpeedResponse(std::uint32_t speedDrpm)
{
    mPump.enableLineTargetSpeed = BitForBit(speedDrpm);
    emit enableLineSpeedChanged();
    mark({"enableLineTargetSpeedDrpm"});
}

void PumpSpeedRangeController::pumpEnableLineLimits_getEnableLineLimitResponse(std::uint32_t lowerLimitDrpm,
                                                                               std::uint32_t upperLimitDrpm)
{
    const std::int32_t lower = BitForBit(lowerLimitDrpm);
    const std::int32_t upper = BitForBit(upperLimitDrpm);
    if (lower != mPump.enableLineLowerLimit) {
        mPump.enableLineLowerLimit = lower;
        emit enableLineLowerLimitChanged();
    }
    if (upper != mPump.enableLineUpperLimit) {
        mPump.enableLineUpperLimit = upper;
        emit enableLineUpperLimitChanged();
    }
    mark({"enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"});
}

void PumpSpeedRangeController::pumpCurrentSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.currentProfile = profile;
    emit currentProfileChanged();
    mark({"currentProfileDrpm"});
}

void PumpSpeedRangeController::pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.currentLimits = limits;
    emit currentLimitsChanged();
    mark({"currentLimitsDrpm"});
}

void PumpSpeedRangeController::pumpFrequencySpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.frequencyProfile = profile;
    emit frequencyProfileChanged();
    mark({"frequencyProfileDrpm"});
}

void PumpSpeedRangeController::pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.frequencyLimits = limits;
    emit frequencyLimitsChanged();
    mark({"frequencyLimitsDrpm"});
}

void PumpSpeedRangeController::pumpVoltageSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.voltageProfile = profile;
    emit voltageProfileChanged();
    mark({"voltageProfileDrpm"});
}

void PumpSpeedRangeController::pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.voltageLimits = limits;
    emit voltageLimitsChanged();
    mark({"voltageLimitsDrpm"});
}

} // namespace communication
