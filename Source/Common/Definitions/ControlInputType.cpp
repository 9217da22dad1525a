#include "ControlInputType.h"

#include <cstring>

#include "Protocol/ProtocolAssert.h"
#include "Protocol/ProtocolMessage.h"

namespace baltrin {
namespace pump {

namespace {

constexpr const char* kControlInputNames[static_cast<std::size_t>(ControlInput::Count)] = {
    "None", "Enable line", "Voltage", "Current", "Frequency", "Application", "Network",
};

// Length of the longest name; a longer text still matches the name it begins with.
constexpr std::size_t kMaxComparedLength = 11;

} // namespace

const char* ControlInputToString(ControlInput controlInput)
{
    // The thrown text carries this line number; keep the assertion where it is.
    BALTRIN_ASSERT((size_t)controlInput < (size_t)ControlInput::Count);
    return kControlInputNames[static_cast<std::size_t>(controlInput)];
}

ControlInput ControlInputFromString(const char* text)
{
    if (text == nullptr) {
        return ControlInput::None;
    }
    const std::size_t length = protocol::BoundedStringLength(text, kMaxComparedLength);
    for (std::size_t i = 0; i < static_cast<std::size_t>(ControlInput::Count); ++i) {
        if (std::strncmp(text, kControlInputNames[i], length) == 0) {
            return static_cast<ControlInput>(i);
        }
    }
    return ControlInput::None;
}

} // namespace pump
} // namespace baltrin
