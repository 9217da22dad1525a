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
        const std::uint32_t wait = mAnswerWait != nullptr ? mAnswerWait(message) : 0;
        header.timeoutMs = wait > mTimeoutMs ? wait : mTimeoutMs;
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
    header = RequestHeader();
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
        const RequestHeader& header = mHeaders[slot];
        if (header.inUse == 0 || AgeMs(now, header.timeMs) <= header.timeoutMs) {
            continue;
        }
        PrepareTimeoutReply(mTimeoutReply, static_cast<std::uint8_t>(slot));
        (void)engine.HandleIncoming(mTimeoutReply);
    }
}

void ProtocolRequestLog::TimeOutPending(ProtocolInterface& engine, SparedObject spared)
{
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const RequestHeader& header = mHeaders[slot];
        if (header.inUse == 0 || (spared != nullptr && spared(header.object))) {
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
