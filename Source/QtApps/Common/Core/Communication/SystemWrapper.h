#pragma once

#include <QElapsedTimer>

#include <cstdint>

#include "Protocol/SystemInterface.h"

namespace wrappers {

// The protocol library's host services over Qt: clock from construction, waiting, logging.
class SystemWrapper : public device::SystemInterface {
public:
    SystemWrapper();
    ~SystemWrapper() override = default;

    SystemWrapper(const SystemWrapper&) = delete;
    SystemWrapper& operator=(const SystemWrapper&) = delete;

    // Milliseconds since this wrapper was built.
    std::uint64_t GetTimeMs() override;
    // Blocks the calling thread; serves none of its events.
    void Wait(std::uint32_t milliseconds) override;
    // One info-level Qt message.
    void Log(const char* text) override;
    const char* GetSystemInfo() override;

private:
    QElapsedTimer mElapsed;
};

} // namespace wrappers
