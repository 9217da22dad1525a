#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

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
//
// It also tells the link's resends from new requests (requestOf): a request entered while told
// so (setEnteringResends), or one of the same kind entered while a time-out is handed on, is the
// request of that kind that timed out last, sent again, not a new one.
class ProtocolRequestLogWrapper : public baltrin::protocol::ProtocolRequestLogInterface,
                                  public baltrin::protocol::ProtocolRequestTimeoutInterface {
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
    void TimeOutPending(baltrin::protocol::ProtocolInterface& engine, baltrin::protocol::SparedObject spared);
    std::uint32_t GetTimeoutMs() const override;

    // Requests entered until told otherwise are resends of requests that timed out (under the
    // link's send lock).
    void setEnteringResends(bool resends) { mEnteringResends = resends; }
    // Which request the one last entered under this id is, when it is of this kind: a number of its
    // own for a new request, its original's for the link's resend of one that timed out; 0 for
    // none. Safe from any thread (a pump's own, reading what it received). A request sent once is
    // never taken for a resend, so a second one shows; a resend that reaches a pump its original
    // never reached is a request there.
    std::uint64_t requestOf(std::uint8_t id, std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                            std::uint8_t operation) const;

private:
    struct Entered {
        std::uint8_t object = 0xFF;
        std::uint8_t instance = 0xFF;
        std::uint8_t attribute = 0xFF;
        std::uint8_t operation = 0xFF;
        std::uint64_t request = 0;

        bool sameKind(const Entered& other) const
        {
            return object == other.object && instance == other.instance && attribute == other.attribute
                && operation == other.operation;
        }
        std::uint32_t kind() const
        {
            return std::uint32_t(object) << 24 | std::uint32_t(instance) << 16 | std::uint32_t(attribute) << 8
                | operation;
        }
    };


    std::unique_ptr<wrappers::SystemWrapper> mSystem;
    std::unique_ptr<baltrin::protocol::ProtocolRequestLog> mLog;
    // The request whose time-out is being handed on (its kind), while it is.
    bool mHandingOnTimeout = false;
    bool mEnteringResends = false;
    Entered mTimingOut;
    std::uint64_t mLastRequest = 0;
    // By kind, the request of that kind that timed out last: what a resend of that kind sends again.
    std::map<std::uint32_t, std::uint64_t> mTimedOut;
    mutable std::mutex mEnteredLock;
    // By id, the request last entered under it; ids go round, so an id keeps its entry for a while.
    std::array<Entered, baltrin::protocol::ProtocolRequestLog::kSlotCount> mEntered{};
};

} // namespace communication
