#pragma once

#include <QMetaType>

#include <cstdint>

namespace baltrin {

// A software or protocol version as the device reports it, one byte per part.
struct SemanticVersion
{
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;

    friend bool operator==(const SemanticVersion& a, const SemanticVersion& b)
    {
        return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
    }
    friend bool operator!=(const SemanticVersion& a, const SemanticVersion& b) { return !(a == b); }
};

} // namespace baltrin

Q_DECLARE_METATYPE(baltrin::SemanticVersion)
