#pragma once

#include <cstdint>

#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"

namespace communication {

// What an input's speed range must meet to go to the pump: the one rule of a range page's boxes
// and of the range an Apply sends after reading the pump's range again. Each speed lies within
// the limits' speeds and each input within the limits' inputs, and the high input lies at least
// the input's minimum gap above the low one. Either speed may be the larger: a range may fall as
// the input rises. The hysteresis goes as the pump holds it and is not looked at.
class SpeedRangeRule {
public:
    // In the order of the controller's inputs.
    enum Input { Current, Voltage, Frequency };

    // The smallest gap between the low and the high input, in the input's unit: 1.5 mA (in µA),
    // 1.5 V (in mV), 2 Hz.
    static std::int32_t minimumInputGap(Input input);

    static bool allows(const objects::QSpeedRangeProfile& range, const objects::QSpeedRangeProfile& limits,
                       std::int64_t minimumInputGap);
    // The same for the numbers of a page, in device units: the speeds at the low and the high
    // input, then the two inputs, and the limits in the same order. False as well when one is
    // not a whole number from 0 to 2^31 - 1, which the profile cannot hold.
    static bool allows(const double (&range)[4], const double (&limits)[4], double minimumInputGap);
};

} // namespace communication
