#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace pump {

// The pumphead byte the pump reports; the table below is indexed by it.
// Any byte value may arrive, so the type holds values beyond Count too.
enum class PumpHead : std::uint8_t {
    None = 0,
    Count = 29,
};

constexpr std::size_t kPumpHeadCount = static_cast<std::size_t>(PumpHead::Count);

// One row of the pumphead table.
struct PumpHeadParameterTypes {
    const char* name;            // null outside the table
    std::uint32_t ratedSpeedDrpm;
    std::uint8_t bldc;           // 1 when the head suits a brushless motor
    std::uint8_t stepper;        // 1 when the head suits a stepper motor
};

// The row by value; outside the table the name is null and the rest zero.
PumpHeadParameterTypes GetPumpHeadParameters(PumpHead pumpHead);

constexpr bool IsValidPumpHead(PumpHead pumpHead)
{
    return static_cast<std::size_t>(pumpHead) < kPumpHeadCount;
}

// The row's name, or "" outside the table; never null.
const char* PumpHeadName(PumpHead pumpHead);

} // namespace pump
} // namespace baltrin
