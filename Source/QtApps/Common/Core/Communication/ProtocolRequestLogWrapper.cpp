/*
 * Forwards request-log calls to an owned log and supplies the rule that decides which requests
 * that log treats as sent once. The constructor installs AnswerWait as a callback, which
 * classifies a request through isOnceOnly and returns its wait in milliseconds. The message form
 * of isOnceOnly reduces a request to its parts, so callers without a message get the same
 * decision.
 */
#include "ProtocolRequestLogWrapper.h"

#include "SystemWrapper.h"

namespace communication {

namespace bp = baltrin::protocol;

namespace {

constexpr std::uint8_t kNetworkIpConfiguration = 4;
// Offset of the suppress-reset flag in an IP configuration Set.
constexpr std::uint16_t kSuppressResetOffset = 13;

std::uint32_t AnswerWait(const bp::ProtocolMessage& request)
{
    return ProtocolRequestLogWrapper::isOnceOnly(request) ? ProtocolRequestLogWrapper::kOnceOnlyWaitMs : 0;
}

} // namespace

bool ProtocolRequestLogWrapper::isOnceOnly(const bp::ProtocolMessage& request)
{
    if (request.type != bp::message::Request)
        return false;
    // A Set too short to hold the flag is not an address Set the module takes.
    const bool suppressesReset =
        request.payloadLength <= kSuppressResetOffset || request.payload[kSuppressResetOffset] != 0;
    // The flag is byte 13: a 13-byte payload ends before it and counts as suppressing, while 14
    // bytes ending in zero give false, which makes a Set of the network object's attribute 4
    // once-only.
    return isOnceOnly(request.object, request.attribute, request.operation, suppressesReset);
}

bool ProtocolRequestLogWrapper::isOnceOnly(std::uint8_t object, std::uint8_t attribute, std::uint8_t operation,
                                           bool suppressesReset)
{
    // Reset and Start count for whatever object they address; suppressesReset matters only to Set.
    switch (operation) {
    case bp::Reset: // device restart, network module resets, log clear
    case bp::Start: // firmware transfer
        return true;
    case bp::Set:
        // An address Set without the suppress-reset flag restarts the network module.
        return object == bp::ProtocolObjectId::Network && attribute == kNetworkIpConfiguration && !suppressesReset;
    default:
        return false;
    }
}

// mSystem is declared before mLog, so the clock exists when its raw pointer is passed on and
// outlives the log.
ProtocolRequestLogWrapper::ProtocolRequestLogWrapper(std::uint32_t timeoutMs)
    : mSystem(std::make_unique<wrappers::SystemWrapper>())
    , mLog(std::make_unique<baltrin::protocol::ProtocolRequestLog>(timeoutMs, mSystem.get()))
{
    mLog->SetAnswerWait(&AnswerWait, kOnceOnlyLateMs);
}

// Defaulted here because unique_ptr needs the complete SystemWrapper type to delete it.
ProtocolRequestLogWrapper::~ProtocolRequestLogWrapper() = default;

void ProtocolRequestLogWrapper::ClearRequestHeaders()
{
    mLog->ClearRequestHeaders();
}

int ProtocolRequestLogWrapper::AddRequestHeader(baltrin::protocol::ProtocolMessage& message)
{
    return mLog->AddRequestHeader(message);
}

bool ProtocolRequestLogWrapper::RetrieveRequestHeader(baltrin::protocol::ProtocolMessage& message)
{
    return mLog->RetrieveRequestHeader(message);
}

void ProtocolRequestLogWrapper::RemoveRequestHeader(std::uint8_t id)
{
    mLog->RemoveRequestHeader(id);
}

void ProtocolRequestLogWrapper::CheckTimeouts(baltrin::protocol::ProtocolInterface& engine)
{
    mLog->CheckTimeouts(engine);
}

void ProtocolRequestLogWrapper::TimeOutPending(baltrin::protocol::ProtocolInterface& engine,
                                               baltrin::protocol::SparedObject spared)
{
    mLog->TimeOutPending(engine, spared);
}

std::uint32_t ProtocolRequestLogWrapper::GetTimeoutMs() const
{
    return mLog->GetTimeoutMs();
}

} // namespace communication
