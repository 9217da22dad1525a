#include "ProtocolRequestLogWrapper.h"

#include "SystemWrapper.h"

namespace communication {

ProtocolRequestLogWrapper::ProtocolRequestLogWrapper()
    : mSystem(std::make_unique<wrappers::SystemWrapper>())
    , mLog(std::make_unique<baltrin::protocol::ProtocolRequestLog>(kTimeoutMs, mSystem.get()))
{
}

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
