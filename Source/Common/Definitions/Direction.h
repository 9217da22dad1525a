#pragma once

#include <cstdint>

namespace baltrin {

// The pump's running direction, one byte on the wire. Any byte other than 0 is
// reverse, so the enum may hold values beyond those named.
enum class Direction : std::uint8_t {
    Forward = 0,
    Reverse = 1,
};

constexpr bool IsForward(Direction direction)
{
    return direction == Direction::Forward;
}

} // namespace baltrin
