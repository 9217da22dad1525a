#pragma once

#include <cstdint>

namespace baltrin {
namespace pump {

// Display name of the pump-type byte; "Error" for an unknown type. Never null.
const char* PumpTypeName(std::uint8_t pumpType);

} // namespace pump
} // namespace baltrin
