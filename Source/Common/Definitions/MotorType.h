#pragma once

#include <cstdint>

namespace baltrin {
namespace pump {

// Name of the motor-type byte; "Error" for an unknown type. Never null.
const char* MotorTypeName(std::uint8_t motorType);

} // namespace pump
} // namespace baltrin
