/*
 * Maps a loader stage byte to its display text. The table follows the enum's numbering, so 8 gives
 * "Success" and 9 lies past its nine entries.
 */
#include "FirmwareUpdateStage.h"

namespace baltrin {
namespace firmwareUpdate {

const char* FirmwareUpdateStageName(FirmwareUpdateStage stage)
{
    static const char* const kNames[] = {
        "Ready", "Erasing", "Erase failed", "Programming", "Programming failed", "Verifying", "Verify failed",
        "Failed", "Success",
    };
    const auto index = static_cast<std::uint8_t>(stage);
    return index < sizeof kNames / sizeof kNames[0] ? kNames[index] : "Unknown";
}

} // namespace firmwareUpdate
} // namespace baltrin
