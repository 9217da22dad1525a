#pragma once

#include <cstdint>

namespace device {

// The protocol library's view of the host: clock, waiting and log output.
class SystemInterface {
public:
    virtual ~SystemInterface() = default;

    // Milliseconds since an arbitrary start; users that keep 32 bits take the low part.
    virtual std::uint64_t GetTimeMs() = 0;
    // Blocks the caller for the given time, serving the host's events meanwhile.
    virtual void Wait(std::uint32_t milliseconds) = 0;
    // Writes one zero-terminated line to the host's log.
    virtual void Log(const char* text) = 0;
    // A free-form description of the host; never null.
    virtual const char* GetSystemInfo() = 0;
};

} // namespace device
