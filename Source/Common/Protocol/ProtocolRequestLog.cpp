#include "ProtocolRequestLog.h"

#include "ProtocolInterface.h"
#include "SystemInterface.h"

namespace baltrin {
namespace protocol {

namespace {

constexpr std::uint32_t kFutureAgeThreshold = 0x80000000u;

void PrepareTimeoutReply(ProtocolMessage& reply, std::uint8_t id)
{
    // Handlers may have turned the previous reply into something else in place.
    reply.id = id;
    reply.type = message::NakStatus;
    reply.status = message::RequestAckTimeout;
    reply.rawStatus = message::RequestAckTimeout;
    reply.payloadLength = 0;
}

} // namespace

ProtocolRequestLog::ProtocolRequestLog(std::uint32_t timeoutMs, device::SystemInterface* system)
    : mTimeoutMs(timeoutMs)
    , mSystem(system)
{
    PrepareTimeoutReply(mTimeoutReply, 0);
}

void ProtocolRequestLog::ClearRequestHeaders()
{
    for (RequestHeader& header : mHeaders) {
        header = RequestHeader();
    }
}

int ProtocolRequestLog::AddRequestHeader(ProtocolMessage& message)
{
    const std::uint32_t wait = mAnswerWait != nullptr ? mAnswerWait(message) : 0;
    const bool onceOnly = wait > mTimeoutMs;
    if (onceOnly && IsOutstanding(message)) {
        if (mSystem != nullptr) {
            mSystem->Log("ProtocolRequestLog::AddRequestHeader: Request sent once awaits its answer.\r\n");
        }
        return RequestRefused;
    }
    // Ids go round rather than lowest-free first: a reply that arrives after its request
    // timed out must find its id free (and be refused), not taken by the next request.
    for (std::size_t step = 0; step < kSlotCount; ++step) {
        const std::size_t slot = (mNextSlot + step) % kSlotCount;
        RequestHeader& header = mHeaders[slot];
        if (header.inUse != 0) {
            continue;
        }
        mNextSlot = (slot + 1) % kSlotCount;
        message.id = static_cast<std::uint8_t>(slot);
        header.object = message.object;
        header.instance = message.instance;
        header.attribute = message.attribute;
        header.operation = message.operation;
        header.rawOperation = message.rawOperation;
        header.inUse = 1;
        header.timeMs = NowMs();
        header.timeoutMs = onceOnly ? wait : mTimeoutMs;
        header.onceOnly = onceOnly ? 1 : 0;
        return RequestAdded;
    }
    if (mSystem != nullptr) {
        mSystem->Log("ProtocolRequestLog::AddRequestHeader: Request log full.\r\n");
    }
    return RequestLogFull;
}

bool ProtocolRequestLog::RetrieveRequestHeader(ProtocolMessage& message)
{
    RequestHeader& header = mHeaders[message.id];
    if (header.inUse == 0) {
        return true;
    }
    message.object = header.object;
    message.instance = header.instance;
    message.attribute = header.attribute;
    message.operation = header.operation;
    message.rawOperation = header.rawOperation;
    // The time-out of a request sent once leaves its slot to the late answer.
    if (header.late == 0 || static_cast<int>(message.id) != mTimingOutSlot) {
        header = RequestHeader();
    }
    return false;
}

bool ProtocolRequestLog::IsOutstanding(const ProtocolMessage& request) const
{
    for (const RequestHeader& header : mHeaders) {
        if (header.inUse != 0 && header.onceOnly != 0 && header.object == request.object
            && header.instance == request.instance && header.attribute == request.attribute
            && header.operation == request.operation) {
            return true;
        }
    }
    return false;
}

void ProtocolRequestLog::RemoveRequestHeader(std::uint8_t id)
{
    mHeaders[id] = RequestHeader();
}

void ProtocolRequestLog::CheckTimeouts(ProtocolInterface& engine)
{
    // One clock reading for the whole scan; handlers may enter new requests
    // meanwhile, and those must not expire in this scan.
    const std::uint32_t now = NowMs();
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        RequestHeader& header = mHeaders[slot];
        if (header.inUse == 0 || AgeMs(now, header.timeMs) <= header.timeoutMs) {
            continue;
        }
        if (header.late != 0) {
            // Its late wait is over: no answer can count any more.
            header = RequestHeader();
            continue;
        }
        if (header.onceOnly != 0 && mLateWaitMs > 0) {
            header.late = 1;
            header.timeoutMs += mLateWaitMs;
            mTimingOutSlot = static_cast<int>(slot);
        }
        PrepareTimeoutReply(mTimeoutReply, static_cast<std::uint8_t>(slot));
        (void)engine.HandleIncoming(mTimeoutReply);
        mTimingOutSlot = -1;
    }
}

void ProtocolRequestLog::TimeOutPending(ProtocolInterface& engine, SparedObject spared)
{
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        RequestHeader& header = mHeaders[slot];
        if (header.inUse == 0 || (spared != nullptr && spared(header.object))) {
            continue;
        }
        if (header.late != 0) {
            // Its time-out was handed on already.
            header = RequestHeader();
            continue;
        }
        PrepareTimeoutReply(mTimeoutReply, static_cast<std::uint8_t>(slot));
        (void)engine.HandleIncoming(mTimeoutReply);
    }
}

std::uint32_t ProtocolRequestLog::GetTimeoutMs() const
{
    return mTimeoutMs;
}

std::uint32_t ProtocolRequestLog::AgeMs(std::uint32_t nowMs, std::uint32_t entryMs)
{
    const std::uint32_t age = nowMs - entryMs;
    return age >= kFutureAgeThreshold ? 0 : age;
}

std::uint32_t ProtocolRequestLog::NowMs() const
{
    return mSystem != nullptr ? static_cast<std::uint32_t>(mSystem->GetTimeMs()) : 0;
}

} // namespace protocol
} // namespace baltrin
