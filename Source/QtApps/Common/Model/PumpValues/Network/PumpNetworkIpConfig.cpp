#include "PumpNetworkIpConfig.h"

#include <QThread>

#include <algorithm>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/Network/NetworkAddressText.h"

namespace communication {

using baltrin::protocol::IpConfig;
using objects::NetworkObject;

namespace {

constexpr std::uint16_t kPeriodMs = 1000;

// The request log answers for a request within 200 ms (a request sent once: within its
// longer wait and 100 ms), by the pump or by its time-out; past this nothing about a
// request can arrive any more, even through a busy queue.
constexpr qint64 kAnswerWindowMs = ProtocolRequestLogWrapper::kOnceOnlyWaitMs + 1000;

NetworkObject* networkObjectOf(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->networkObject();
}

} // namespace

PumpNetworkIpConfig::PumpNetworkIpConfig(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::IpConfiguration, QStringLiteral("IpConfig"), networkObjectOf(comms), kPeriodMs,
                    true)
    , mNetworkObject(networkObjectOf(comms))
{
    moveToThread(comms->thread());
    mClock.start();
    setSetDefaultSentOnce(ProtocolRequestLogWrapper::isOnceOnly(
        baltrin::protocol::ProtocolObjectId::Network, NetworkObject::IpConfiguration, baltrin::protocol::Reset));

    connect(mNetworkObject, &NetworkObject::updateIpConfig, this, &PumpNetworkIpConfig::onUpdateIpConfig);
    connect(mNetworkObject, &NetworkObject::getIpConfigResult, this, &PumpNetworkIpConfig::onGetIpConfigResult);
    connect(mNetworkObject, &NetworkObject::ackSet, this, &PumpNetworkIpConfig::onAckSet);
    connect(this, &PumpNetworkIpConfig::retrySetValue, this, &PumpNetworkIpConfig::retrySet);
    connect(mNetworkObject, &NetworkObject::ackReset, this, &PumpNetworkIpConfig::onAckReset);
    connect(this, &PumpNetworkIpConfig::setDefaultValueSuccess, this, &PumpNetworkIpConfig::onSetDefaultValueSuccess);
    connect(this, &PumpNetworkIpConfig::retrySetDefaultValue, this, &PumpNetworkIpConfig::reset);
    connect(this, &PumpNetworkIpConfig::retryGetValue, this, &PumpNetworkIpConfig::get);
    connect(mNetworkObject, &NetworkObject::setTimedOut, this, &PumpNetworkIpConfig::onSetTimedOut);
    connect(mNetworkObject, &NetworkObject::getTimedOut, this, &PumpNetworkIpConfig::onGetTimedOut);
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this, &PumpNetworkIpConfig::onRefused);
}

void PumpNetworkIpConfig::get()
{
    if (mNetworkObject->GetIpConfig())
        sent(Operation::Get);
    else
        logInfo(QStringLiteral("get, unable to send request"));
}

void PumpNetworkIpConfig::set(IpConfig ipConfig, bool suppressReset)
{
    mIpConfig = ipConfig;
    mSuppressReset = suppressReset;
    setSentOnce(ProtocolRequestLogWrapper::isOnceOnly(baltrin::protocol::ProtocolObjectId::Network,
                                                      NetworkObject::IpConfiguration, baltrin::protocol::Set,
                                                      suppressReset));
    if (mNetworkObject->SetIpSettings(mIpConfig, mSuppressReset)) {
        sent(Operation::Set);
    } else {
        logInfo(QStringLiteral("set, unable to send request"));
        // No answer can come for it.
        emit lateAnswerWaitEnded();
    }
}

void PumpNetworkIpConfig::set(IpConfig ipConfig)
{
    set(ipConfig, false);
}

void PumpNetworkIpConfig::retrySet()
{
    if (mNetworkObject->SetIpSettings(mIpConfig, mSuppressReset))
        sent(Operation::Set);
    else
        logInfo(QStringLiteral("retrySet, unable to send request"));
}

void PumpNetworkIpConfig::reset()
{
    if (mNetworkObject->ResetIpConfig())
        sent(Operation::Reset);
    else
        logInfo(QStringLiteral("reset, unable to send request"));
}

void PumpNetworkIpConfig::onUpdateIpConfig(IpConfig ipConfig)
{
    logInfo(QStringLiteral("onUpdateIpConfig:\n  DHCP: %1\n  IP: %2\n  Subnet: %3\n  Gateway: %4")
                .arg(boolToString(ipConfig.dhcp), ipv4AddressText(ipConfig.ipAddress),
                     ipv4AddressText(ipConfig.subnetMask), ipv4AddressText(ipConfig.gatewayAddress)));
    emit ipConfigUpdate(ipConfig);
}

void PumpNetworkIpConfig::onGetIpConfigResult(IpConfig ipConfig)
{
    answered(Operation::Get);
    onAckGetValue(attribute());
    emit getIpConfigResult(ipConfig);
}

void PumpNetworkIpConfig::onSetDefaultValueSuccess(bool success)
{
    emit ipResetResult(success);
}

// The outstanding entry goes before the base resends, which adds a new one.
void PumpNetworkIpConfig::onGetTimedOut(std::uint8_t attribute)
{
    if (attribute != this->attribute())
        return;
    answered(Operation::Get);
    onGetValueTimeout(attribute);
}

void PumpNetworkIpConfig::onSetTimedOut(std::uint8_t attribute)
{
    if (attribute != this->attribute())
        return;
    answered(Operation::Set);
    onSetValueTimeout(attribute);
}

void PumpNetworkIpConfig::onAckSet(std::uint8_t attribute)
{
    if (attribute != this->attribute())
        return;
    answered(Operation::Set);
    onAckSetValue(attribute);
}

void PumpNetworkIpConfig::onAckReset(std::uint8_t attribute)
{
    if (attribute != this->attribute())
        return;
    answered(Operation::Reset);
    onAckSetDefaultValue(attribute);
}

void PumpNetworkIpConfig::onRefused(std::uint8_t attribute)
{
    if (attribute != this->attribute())
        return;
    forgetExpired();
    if (mOutstanding.empty()) {
        // Nothing of ours is waiting (a refused Unsubscribe, or an answer too late).
        logInfo(QStringLiteral("onRefused, no request outstanding"));
        return;
    }
    const Operation refused = mOutstanding.front().operation;
    mOutstanding.pop_front();
    switch (refused) {
    case Operation::Get:
        logInfo(QStringLiteral("get, refused"));
        onAckGetValue(attribute);
        break;
    case Operation::Set:
        onNakSetValue(attribute);
        break;
    case Operation::Reset:
        onNakSetDefaultValue(attribute);
        break;
    }
}

void PumpNetworkIpConfig::sent(Operation operation)
{
    forgetExpired();
    mOutstanding.push_back(Outstanding{operation, mClock.elapsed()});
}

void PumpNetworkIpConfig::answered(Operation operation)
{
    forgetExpired();
    const auto it = std::find_if(mOutstanding.begin(), mOutstanding.end(),
                                 [operation](const Outstanding& o) { return o.operation == operation; });
    if (it != mOutstanding.end())
        mOutstanding.erase(it);
}

void PumpNetworkIpConfig::forgetExpired()
{
    const qint64 now = mClock.elapsed();
    while (!mOutstanding.empty() && now - mOutstanding.front().sentMs > kAnswerWindowMs)
        mOutstanding.pop_front();
}

PumpNetworkLinkStatus::PumpNetworkLinkStatus(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::LinkStatus, QStringLiteral("LinkStatus"), networkObjectOf(comms), kPeriodMs, true)
{
    moveToThread(comms->thread());

    connect(networkObjectOf(comms), &NetworkObject::updateLinkStatus, this, &PumpNetworkLinkStatus::onUpdateLinkStatus);
}

void PumpNetworkLinkStatus::onUpdateLinkStatus(bool linkConnected, bool port1Connected, bool port2Connected,
                                               bool ipEstablished)
{
    logInfo(QStringLiteral("onUpdateLinkStatus: \n  Link connected: %1\n  Port 1 connected: %2\n  Port 2 connected: "
                           "%3\n  IP Established: %4")
                .arg(boolToString(linkConnected), boolToString(port1Connected), boolToString(port2Connected),
                     boolToString(ipEstablished)));
    emit linkConnectedUpdate(linkConnected);
    emit port1ConnectedUpdate(port1Connected);
    emit port2ConnectedUpdate(port2Connected);
    emit ipEstablishedUpdate(ipEstablished);
}

} // namespace communication
