#pragma once

#include <cstdint>
#include <optional>

// QML converts a number to a slot's declared C++ type before the slot sees it: an
// unsigned parameter wraps -10, a 16-bit one wraps 65536 to 0, NaN becomes 0. Slots that
// QML calls with numbers therefore take them as double, the type QML holds them in, and
// check them here before anything is sent.
namespace communication::arguments {

// The value when it is a whole number from minimum to maximum; otherwise nothing, and a
// log line naming the slot.
std::optional<std::int64_t> wholeNumber(const char* slot, double value, std::int64_t minimum, std::int64_t maximum);

// The value when it is finite and from minimum to maximum; otherwise nothing, logged.
std::optional<double> finiteNumber(const char* slot, double value, double minimum, double maximum);

} // namespace communication::arguments
