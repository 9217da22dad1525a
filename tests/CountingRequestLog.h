#pragma once

// The link's request log as the tests give it to the link: the application's own, with the
// requests numbered around it, so that a pump can count each request once however often the link
// sent it (simlink::CountRequests).

#include <array>
#include <cstdint>
#include <map>
#include <mutex>

#include "Core/Communication/LinkRequestLog.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"

namespace simlink {

// Hands everything on to the wrapped log, which decides it all, and numbers what it took: a
// request entered while the link enters resends (setEnteringResends), or one of the same kind
// entered while a time-out is handed on, is the request of that kind that timed out last, sent
// again; any other request gets a number of its own. A request sent once is never taken for a
// resend. Give the link this log; the wrapped one must outlive it.
class CountingRequestLog : public communication::LinkRequestLog {
public:
    explicit CountingRequestLog(communication::LinkRequestLog& log)
        : mLog(log)
    {
    }

    CountingRequestLog(const CountingRequestLog&) = delete;
    CountingRequestLog& operator=(const CountingRequestLog&) = delete;

    void ClearRequestHeaders() override { mLog.ClearRequestHeaders(); }
    int AddRequestHeader(baltrin::protocol::ProtocolMessage& message) override
    {
        const int result = mLog.AddRequestHeader(message);
        if (result == RequestAdded) {
            Entered entered{message.object, message.instance, message.attribute, message.operation, 0};
            const bool resend = !communication::ProtocolRequestLogWrapper::isOnceOnly(message)
                && (mEnteringResends || (mHandingOnTimeout && entered.sameKind(mTimingOut)));
            const auto timedOut = resend ? mTimedOut.find(entered.kind()) : mTimedOut.end();
            entered.request = timedOut != mTimedOut.end() ? timedOut->second : ++mLastRequest;
            const std::lock_guard<std::mutex> lock(mEnteredLock);
            mEntered[message.id] = entered;
        }
        return result;
    }
    bool RetrieveRequestHeader(baltrin::protocol::ProtocolMessage& message) override
    {
        namespace msg = baltrin::protocol::message;
        const bool unknown = mLog.RetrieveRequestHeader(message);
        if (!unknown && message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
            Entered timedOut{message.object, message.instance, message.attribute, message.operation, 0};
            {
                const std::lock_guard<std::mutex> lock(mEnteredLock);
                if (mEntered[message.id].sameKind(timedOut))
                    timedOut.request = mEntered[message.id].request;
            }
            if (timedOut.request != 0)
                mTimedOut[timedOut.kind()] = timedOut.request;
            // A time-out handed on: its handlers may send the same request again.
            if (mHandingOnTimeout)
                mTimingOut = timedOut;
        }
        return unknown;
    }
    void RemoveRequestHeader(std::uint8_t id) override { mLog.RemoveRequestHeader(id); }

    void CheckTimeouts(baltrin::protocol::ProtocolInterface& engine) override
    {
        mHandingOnTimeout = true;
        mTimingOut = Entered();
        mLog.CheckTimeouts(engine);
        mHandingOnTimeout = false;
    }
    void TimeOutPending(baltrin::protocol::ProtocolInterface& engine,
                        baltrin::protocol::SparedObject spared) override
    {
        mLog.TimeOutPending(engine, spared);
    }
    std::uint32_t GetTimeoutMs() const override { return mLog.GetTimeoutMs(); }
    void setEnteringResends(bool resends) override
    {
        mEnteringResends = resends;
        mLog.setEnteringResends(resends);
    }

    // Which request the one last entered under this id is, when it is of this kind: a number of its
    // own for a new request, its original's for the link's resend of one that timed out; 0 for
    // none. Safe from any thread (a pump's own, reading what it received).
    std::uint64_t requestOf(std::uint8_t id, std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                            std::uint8_t operation) const
    {
        const std::lock_guard<std::mutex> lock(mEnteredLock);
        const Entered& entered = mEntered[id];
        return entered.sameKind(Entered{object, instance, attribute, operation, 0}) ? entered.request : 0;
    }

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

    communication::LinkRequestLog& mLog;
    // Under the link's send lock; mEntered, which a pump reads, also under mEnteredLock.
    bool mHandingOnTimeout = false;
    bool mEnteringResends = false;
    // The request whose time-out is being handed on (its kind), while it is.
    Entered mTimingOut;
    std::uint64_t mLastRequest = 0;
    // By kind, the request of that kind that timed out last: what a resend of that kind sends again.
    std::map<std::uint32_t, std::uint64_t> mTimedOut;
    mutable std::mutex mEnteredLock;
    // By id, the request last entered under it; ids go round, so an id keeps its entry for a while.
    std::array<Entered, baltrin::protocol::ProtocolRequestLog::kSlotCount> mEntered{};
};

} // namespace simlink
