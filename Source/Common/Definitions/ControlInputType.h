#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace pump {

// The pump's control input, one byte on the wire.
enum class ControlInput : std::uint8_t {
    None = 0,
    EnableLine = 1,
    Voltage = 2,
    Current = 3,
    Frequency = 4,
    Application = 5,
    Network = 6,
    Count = 7,
};

// True for the inputs that have a name; check before ControlInputToString.
constexpr bool IsValidControlInput(ControlInput controlInput)
{
    return static_cast<std::size_t>(controlInput) < static_cast<std::size_t>(ControlInput::Count);
}

// The input's name. Count and above break the precondition and throw std::runtime_error.
const char* ControlInputToString(ControlInput controlInput);

// The first input whose name starts with the text (at most 11 characters compared);
// None when no name does, for an empty text and for a null pointer. Never fails.
ControlInput ControlInputFromString(const char* text);

} // namespace pump
} // namespace baltrin
