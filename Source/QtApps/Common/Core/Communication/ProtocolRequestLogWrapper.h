#pragma once

#include <cstdint>
#include <memory>

#include "Core/Communication/LinkRequestLog.h"
#include "Protocol/ProtocolRequestLog.h"

namespace wrappers {
class SystemWrapper;
}

namespace communication {

// The application's request log: owns the log and the clock it stamps requests with.
//
// The one place that decides which requests are sent once: those whose repetition would
// change the pump again (a restart, a log clear, a firmware transfer's start, an address
// change that restarts the network module). Such a request is never resent: it waits
// kOnceOnlyWaitMs for its answer, and its time-out is handed on then; an answer that comes
// within kOnceOnlyLateMs after that is still handed on as its answer. Until then the same
// request is refused by the log, so that it reaches the pump once whoever asks again.
// Everything that resends or reports such a request asks isOnceOnly.
class ProtocolRequestLogWrapper : public LinkRequestLog {
public:
    static constexpr std::uint32_t kTimeoutMs = 100;
    static constexpr std::uint32_t kOnceOnlyWaitMs = 1000;
    static constexpr std::uint32_t kOnceOnlyLateMs = 4000;

    // True for the requests described above.
    static bool isOnceOnly(const baltrin::protocol::ProtocolMessage& request);
    // The same, for a request described by its parts; suppressesReset: an address Set
    // carrying the flag that keeps the network module from restarting.
    static bool isOnceOnly(std::uint8_t object, std::uint8_t attribute, std::uint8_t operation,
                           bool suppressesReset = false);

    // timeoutMs: how long a request waits for its answer; the protocol's own by default.
    explicit ProtocolRequestLogWrapper(std::uint32_t timeoutMs = kTimeoutMs);
    ~ProtocolRequestLogWrapper() override;

    ProtocolRequestLogWrapper(const ProtocolRequestLogWrapper&) = delete;
    ProtocolRequestLogWrapper& operator=(const ProtocolRequestLogWrapper&) = delete;

    void ClearRequestHeaders() override;
    int AddRequestHeader(baltrin::protocol::ProtocolMessage& message) override;
    bool RetrieveRequestHeader(baltrin::protocol::ProtocolMessage& message) override;
    void RemoveRequestHeader(std::uint8_t id) override;

    void CheckTimeouts(baltrin::protocol::ProtocolInterface& engine) override;
    void TimeOutPending(baltrin::protocol::ProtocolInterface& engine,
                        baltrin::protocol::SparedObject spared) override;
    std::uint32_t GetTimeoutMs() const override;

private:
    std::unique_ptr<wrappers::SystemWrapper> mSystem;
    std::unique_ptr<baltrin::protocol::ProtocolRequestLog> mLog;
};

} // namespace communication
