/*
 * Turns each reported speed range into the smallest speed step its input can resolve: the speed
 * span divided by the number of input steps, rounded up. Current and voltage share one formula and
 * differ in the two constants given to the base class, while frequency counts timer ticks between
 * two periods. All of them end in ToDrpm, which makes the result fit the signal's unsigned value.
 */
#include "SpeedResolution.h"

#include <cmath>
#include <limits>

#include "Model/PumpValues/PumpValues.h"

namespace speedResolution {

using communication::objects::QSpeedRangeProfile;

namespace {

constexpr std::uint32_t kCurrentSpanMicroamps = 16000;
constexpr std::uint32_t kCurrentSteps = 10500;
constexpr std::uint32_t kVoltageSpanMillivolts = 10000;
constexpr std::uint32_t kVoltageSteps = 15256;

// One tick of the pump's 90 MHz input timer, in seconds.
constexpr double kTickSeconds = 1.0 / 90000000.0;
constexpr std::uint32_t kLowestFrequencyHz = 2;

std::uint32_t Unsigned(std::int32_t field)
{
    // Keeps the 32 bits and rereads them, so -1 becomes 4294967295.
    return static_cast<std::uint32_t>(field);
}

// Never casts what has no integer value: not a number or infinite gives 0, and a
// whole number beyond the 32 bits gives the largest step there is.
template <typename Real>
uint ToDrpm(Real resolution)
{
    if (!std::isfinite(resolution) || resolution < Real(0))
        return 0;
    // The bound is 2^32 because a float holds it exactly, whereas 4294967295 would round up to it.
    if (resolution >= Real(4294967296.0))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<uint>(resolution);
}

} // namespace

SpeedResolutionBase::SpeedResolutionBase(std::uint32_t firstConstant, std::uint32_t secondConstant)
    : QObject(nullptr)
    , mFirstConstant(firstConstant)
    , mSecondConstant(secondConstant)
{
}

void SpeedResolutionBase::onSpeedRangeUpdate(QSpeedRangeProfile profile)
{
    // Both ends become floats before the subtraction, since unsigned values would wrap if the
    // minimum were the larger.
    const float speedSpan =
        std::fabs(float(Unsigned(profile.MaximumSpeedDrpm)) - float(Unsigned(profile.MinimumSpeedDrpm)));
    const float inputSpan = std::fabs(float(Unsigned(profile.MaximumInput)) - float(Unsigned(profile.MinimumInput)));
    const float steps = (inputSpan / float(mFirstConstant)) * float(mSecondConstant);
    // 4000 to 20000 microamperes is 10500 steps; over 45000 drpm that is 4.29, reported as 5.
    // Rounding up also keeps a step below 1 from becoming 0.
    const uint resolution = steps == 0.0F ? 0 : ToDrpm(std::ceil(speedSpan / steps));
    emit speedResolutionUpdate(resolution);
}

SpeedResolutionCurrent::SpeedResolutionCurrent(communication::PumpValues* values)
    : SpeedResolutionBase(kCurrentSpanMicroamps, kCurrentSteps)
{
    // The slot is protected in the base class, so its address can be taken here only through the
    // derived class's name.
    connect(values->pumpCurrentSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &SpeedResolutionCurrent::onSpeedRangeUpdate);
}

SpeedResolutionVoltage::SpeedResolutionVoltage(communication::PumpValues* values)
    : SpeedResolutionBase(kVoltageSpanMillivolts, kVoltageSteps)
{
    connect(values->pumpVoltageSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &SpeedResolutionVoltage::onSpeedRangeUpdate);
}

SpeedResolutionFrequency::SpeedResolutionFrequency()
    : QObject(nullptr)
{
}

void SpeedResolutionFrequency::onSpeedRangeUpdate(QSpeedRangeProfile profile)
{
    const std::uint32_t minimumInput = Unsigned(profile.MinimumInput);
    const std::uint32_t maximumInput = Unsigned(profile.MaximumInput);
    // Also keeps zero out of the reciprocals below.
    if (minimumInput < kLowestFrequencyHz || maximumInput < kLowestFrequencyHz)
        return;
    // 10000 to 100000 Hz gives 8100 - 2 = 8098 ticks; 45000 drpm over them is 5.56, reported as 6.
    const double ticks = (1.0 / double(minimumInput) - 1.0 / double(maximumInput)) / kTickSeconds - 2.0;
    const double speedSpan = double(Unsigned(profile.MaximumSpeedDrpm)) - double(Unsigned(profile.MinimumSpeedDrpm));
    const uint resolution = ticks == 0.0 ? 0 : ToDrpm(std::ceil(std::fabs(speedSpan / ticks)));
    emit speedResolutionUpdate(resolution);
}

} // namespace speedResolution
