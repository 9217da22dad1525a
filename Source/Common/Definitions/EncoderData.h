#pragma once

#include <cstdint>

namespace baltrin {
namespace encoder {

// Values of EncoderData::magneticField; the byte may hold others.
enum MagneticFieldStatus : std::uint8_t {
    NoChange = 0,
    Increase = 1,
    Decrease = 2,
};

// The motor encoder's diagnostics record.
struct EncoderData {
    std::uint32_t timeMs = 0;
    float absoluteAngleDeg = 0.0f;
    bool offsetCompensationFinished = false;
    bool cordicOverflow = false;
    bool linearityAlarm = false;
    std::uint8_t magneticField = NoChange; // kept as the raw byte so unknown values stay visible
};

// Name of the record's magnetic-field state; "Out of range" for an unknown value. Never null.
const char* MagneticFieldStatusName(const EncoderData& data);

} // namespace encoder
} // namespace baltrin
