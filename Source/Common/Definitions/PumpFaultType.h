#pragma once

#include <cstddef>
#include <cstdint>

// The kind of a pump fault, one byte on the wire: what a fault simulation asks for
// and the pump echoes. Kind k (1 to 7) is the fault at index k - 1 of the fault list
// and is reported by bit k of the pump's fault word; 0 names no fault.
enum class PumpFaultType : std::uint8_t {
    None = 0,
    Overvoltage = 1,
    Undervoltage = 2,
    Overcurrent = 3,
    Software = 4,
    Stall = 5,
    OverTemperature = 6,
    Hardware = 7,
    Count = 8,
};

// Number of faults the pump reports, and of kinds that name one.
constexpr std::size_t kPumpFaultCount = 7;

// True for the kinds that name a fault (1 to 7); check before indexing by a kind.
constexpr bool IsValidPumpFaultType(PumpFaultType type)
{
    return type > PumpFaultType::None && type < PumpFaultType::Count;
}
