#include "PumpType.h"

#include <cstddef>

namespace baltrin {
namespace pump {

namespace {

// Types 9 and 10 differ from 1 and 4 only in firmware, so they share the display name.
constexpr const char* kPumpTypeNames[] = {
    "Unknown",
    "Stepper Analog",
    "Stepper Analog Voltage",
    "Stepper Analog Current",
    "Stepper Network",
    "Stepper Network Voltage",
    "Stepper Network Current",
    "BLDC Analog",
    "BLDC Network",
    "Stepper Analog",
    "Stepper Network",
};

} // namespace

const char* PumpTypeName(std::uint8_t pumpType)
{
    if (pumpType >= sizeof(kPumpTypeNames) / sizeof(kPumpTypeNames[0])) {
        return "Error";
    }
    return kPumpTypeNames[pumpType];
}

} // namespace pump
} // namespace baltrin
