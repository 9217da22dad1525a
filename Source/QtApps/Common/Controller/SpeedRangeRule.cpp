/*
 * Decides whether an input's speed range fits within the limits. The rule itself stands once, in
 * the overload that takes profiles; the one for a page's doubles first makes sure that each number
 * survives the conversion to a profile's 32-bit fields, then passes them on to it.
 */
#include "SpeedRangeRule.h"

#include <cmath>
#include <limits>

namespace communication {

using objects::QSpeedRangeProfile;

namespace {

bool Within(std::int64_t value, std::int64_t lowest, std::int64_t highest)
{
    return value >= lowest && value <= highest;
}

bool ProfileField(double value)
{
    return std::isfinite(value) && std::floor(value) == value && value >= 0
        && value <= double(std::numeric_limits<std::int32_t>::max());
}

} // namespace

std::int32_t SpeedRangeRule::minimumInputGap(Input input)
{
    switch (input) {
    case Current:
    case Voltage:
        return 1500;
    case Frequency:
        break;
    }
    // Frequency leaves the switch for this value, as would a number outside the enum.
    return 2;
}

bool SpeedRangeRule::allows(const QSpeedRangeProfile& range, const QSpeedRangeProfile& limits,
                            std::int64_t minimumInputGap)
{
    // The gap is taken in 64 bits, where the difference of two 32-bit inputs cannot overflow. With
    // a gap of 1500, inputs 4000 and 5500 pass, while 4000 and 5499 fail, as do swapped inputs,
    // whose difference is negative.
    return Within(range.MinimumSpeedDrpm, limits.MinimumSpeedDrpm, limits.MaximumSpeedDrpm)
        && Within(range.MaximumSpeedDrpm, limits.MinimumSpeedDrpm, limits.MaximumSpeedDrpm)
        && Within(range.MinimumInput, limits.MinimumInput, limits.MaximumInput)
        && Within(range.MaximumInput, limits.MinimumInput, limits.MaximumInput)
        && std::int64_t(range.MaximumInput) - range.MinimumInput >= minimumInputGap;
}

bool SpeedRangeRule::allows(const double (&range)[4], const double (&limits)[4], double minimumInputGap)
{
    // All checks come before the conversion below: casting NaN or an out-of-range double to an
    // integer is undefined, and a fraction would be cut off unnoticed.
    for (int i = 0; i < 4; ++i) {
        if (!ProfileField(range[i]) || !ProfileField(limits[i]))
            return false;
    }
    if (!ProfileField(minimumInputGap))
        return false;
    const auto profile = [](const double (&fields)[4]) {
        return QSpeedRangeProfile{std::int32_t(fields[0]), std::int32_t(fields[1]), std::int32_t(fields[2]),
                                  std::int32_t(fields[3]), 0};
    };
    return allows(profile(range), profile(limits), std::int64_t(minimumInputGap));
}

} // namespace communication
