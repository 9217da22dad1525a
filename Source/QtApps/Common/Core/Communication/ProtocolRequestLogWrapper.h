#pragma once

#include <cstdint>
#include <memory>

#include "Protocol/ProtocolRequestLog.h"

namespace wrappers {
class SystemWrapper;
}

namespace communication {

// The application's request log: owns the log and the clock it stamps requests with.
//
// A request whose repetition would change the pump again (a restart, a log clear, a
// firmware transfer's start, an address change that restarts the network module) is sent
// once and never resent: it waits kOnceOnlyWaitMs for its answer, so that a pump that
// answers late is still heard.
class ProtocolRequestLogWrapper : public baltrin::protocol::ProtocolRequestLogInterface,
                                  public baltrin::protocol::ProtocolRequestTimeoutInterface {
public:
    static constexpr std::uint32_t kTimeoutMs = 100;
    static constexpr std::uint32_t kOnceOnlyWaitMs = 1000;

    // True for the requests described above.
    static bool isOnceOnly(const baltrin::protocol::ProtocolMessage& request);

    ProtocolRequestLogWrapper();
    ~ProtocolRequestLogWrapper() override;

    ProtocolRequestLogWrapper(const ProtocolRequestLogWrapper&) = delete;
    ProtocolRequestLogWrapper& operator=(const ProtocolRequestLogWrapper&) = delete;

    void ClearRequestHeaders() override;
    int AddRequestHeader(baltrin::protocol::ProtocolMessage& message) override;
    bool RetrieveRequestHeader(baltrin::protocol::ProtocolMessage& message) override;
    void RemoveRequestHeader(std::uint8_t id) override;

    void CheckTimeouts(baltrin::protocol::ProtocolInterface& engine) override;
    void TimeOutPending(baltrin::protocol::ProtocolInterface& engine, baltrin::protocol::SparedObject spared);
    std::uint32_t GetTimeoutMs() const override;

private:
    std::unique_ptr<wrappers::SystemWrapper> mSystem;
    std::unique_ptr<baltrin::protocol::ProtocolRequestLog> mLog;
};

} // namespace communication
