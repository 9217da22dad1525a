#pragma once

#include <cstdint>

namespace baltrin {
namespace firmwareUpdate {

// The stage the pump's firmware loader reports, one byte on the wire. Failed and
// Success end a transfer. The pump may send values above Success; they are passed on
// as they are, so never index a table by a stage without checking it first.
enum class FirmwareUpdateStage : std::uint8_t {
    Ready = 0,
    Erasing = 1,
    EraseFailed = 2,
    Programming = 3,
    ProgrammingFailed = 4,
    Verifying = 5,
    VerifyFailed = 6,
    Failed = 7,
    Success = 8,
};

constexpr bool IsFinalStage(FirmwareUpdateStage stage)
{
    return stage == FirmwareUpdateStage::Failed || stage == FirmwareUpdateStage::Success;
}

// "Ready", "Erasing", ... "Success"; "Unknown" for any other value.
const char* FirmwareUpdateStageName(FirmwareUpdateStage stage);

} // namespace firmwareUpdate
} // namespace baltrin
