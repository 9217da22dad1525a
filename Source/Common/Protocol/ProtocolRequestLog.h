#pragma once

#include <cstddef>
#include <cstdint>

#include "ProtocolMessage.h"

namespace device {
class SystemInterface;
}

namespace baltrin {
namespace protocol {

class ProtocolInterface;

// One slot of the request log: what was asked, and when.
struct RequestHeader {
    std::uint8_t object = 0xFF;
    std::uint8_t instance = 0xFF;
    std::uint8_t attribute = 0xFF;
    std::uint8_t operation = 0xFF;
    std::uint8_t rawOperation = 0xFF;
    std::uint32_t timeMs = 0;
    std::uint32_t timeoutMs = 0;
    std::uint8_t inUse = 0;
    // A request that must not be sent twice (see SetAnswerWait).
    std::uint8_t onceOnly = 0;
    // Its time-out has been handed on; the slot waits for a late answer.
    std::uint8_t late = 0;
};

class ProtocolRequestLogInterface {
public:
    enum AddResult : int {
        RequestAdded = 0,
        RequestRefused = 1,
        RequestLogFull = 2,
    };

    virtual ~ProtocolRequestLogInterface() = default;

    // Frees every slot; the requests in them get neither reply nor time-out.
    virtual void ClearRequestHeaders() = 0;
    // Enters a request and sets its id to the slot taken; see AddResult.
    virtual int AddRequestHeader(ProtocolMessage& message) = 0;
    // Completes a reply from the slot named by its id and frees the slot.
    // True when no request with that id is outstanding (the message is untouched).
    virtual bool RetrieveRequestHeader(ProtocolMessage& message) = 0;
    virtual void RemoveRequestHeader(std::uint8_t id) = 0;
};

class ProtocolRequestTimeoutInterface {
public:
    virtual ~ProtocolRequestTimeoutInterface() = default;

    // Hands a time-out reply to the engine for every request older than the time-out.
    virtual void CheckTimeouts(ProtocolInterface& engine) = 0;
    virtual std::uint32_t GetTimeoutMs() const = 0;
};

// Which outstanding requests TimeOutPending leaves alone, by object.
using SparedObject = bool (*)(std::uint8_t object);

// How long a request waits for its answer; 0: the log's time-out.
using AnswerWait = std::uint32_t (*)(const ProtocolMessage& request);

// Outstanding requests, indexed by message id.
class ProtocolRequestLog : public ProtocolRequestLogInterface, public ProtocolRequestTimeoutInterface {
public:
    static constexpr std::size_t kSlotCount = 256;

    // The system supplies the clock and takes the log-full line; it is not owned.
    ProtocolRequestLog(std::uint32_t timeoutMs, device::SystemInterface* system);
    ~ProtocolRequestLog() override = default;

    ProtocolRequestLog(const ProtocolRequestLog&) = delete;
    ProtocolRequestLog& operator=(const ProtocolRequestLog&) = delete;

    void ClearRequestHeaders() override;
    int AddRequestHeader(ProtocolMessage& message) override;
    bool RetrieveRequestHeader(ProtocolMessage& message) override;
    void RemoveRequestHeader(std::uint8_t id) override;

    void CheckTimeouts(ProtocolInterface& engine) override;
    std::uint32_t GetTimeoutMs() const override;
    // Hands a time-out reply to the engine for every outstanding request, whatever its age,
    // except those of spared objects (none when null); one waiting for a late answer, which
    // had its time-out, is dropped silently.
    void TimeOutPending(ProtocolInterface& engine, SparedObject spared);
    // Requests entered from now on wait as long as this says (none when null). A request
    // that waits longer than the log's time-out is one that must not be sent twice: after
    // its time-out its slot stays lateWaitMs longer, so that an answer that comes late is
    // still handed on as its answer (the time-out first, then the answer); meanwhile the
    // same request (object, instance, attribute, operation) is refused, as is a second one
    // while the first waits. The end of the late wait is silent.
    void SetAnswerWait(AnswerWait wait, std::uint32_t lateWaitMs = 0)
    {
        mAnswerWait = wait;
        mLateWaitMs = lateWaitMs;
    }

private:
    // A request sent once of the same kind waits for its answer, in time or late.
    bool IsOutstanding(const ProtocolMessage& request) const;
    // Age of an entry at time nowMs, both as low 32 bits of the clock. An entry
    // stamped after nowMs (entered while a scan was running) is 0 ms old; any
    // difference of half the 32-bit range or more is taken to be that case.
    static std::uint32_t AgeMs(std::uint32_t nowMs, std::uint32_t entryMs);
    std::uint32_t NowMs() const;

    RequestHeader mHeaders[kSlotCount];
    // Where the search for a free slot starts; kept across a clear.
    std::size_t mNextSlot = 0;
    std::uint32_t mTimeoutMs;
    device::SystemInterface* mSystem;
    ProtocolMessage mTimeoutReply;
    AnswerWait mAnswerWait = nullptr;
    std::uint32_t mLateWaitMs = 0;
    // The slot whose time-out is being handed on, which keeps its slot for a late answer.
    int mTimingOutSlot = -1;
};

} // namespace protocol
} // namespace baltrin
