#include "PumpNetworkIpConfig.h"

#include <QThread>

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
    // No answer can come for the late Set any more (the request log has let its id go).
    connect(this, &PumpValueBase::lateAnswerWaitEnded, this, [this] {
        if (!mLateSetId)
            return;
        const std::optional<Sent> set = take(*mLateSetId);
        mLateSetId.reset();
        if (set)
            emit lateWaitOfTicketEnded(set->ticket);
    });
}

void PumpNetworkIpConfig::get()
{
    std::uint8_t id = 0;
    if (mNetworkObject->GetIpConfig(&id))
        mSent[id] = Sent{Operation::Get, {}, false};
    else
        logInfo(QStringLiteral("get, unable to send request"));
}

void PumpNetworkIpConfig::set(IpConfig ipConfig, bool suppressReset)
{
    setWithTicket(ipConfig, suppressReset, 0);
}

void PumpNetworkIpConfig::setWithTicket(IpConfig ipConfig, bool suppressReset, quint64 ticket)
{
    if (!sendSet(Sent{Operation::Set, ipConfig, suppressReset, ticket})) {
        logInfo(QStringLiteral("set, unable to send request"));
        // No answer can come for it.
        emit lateAnswerWaitEnded();
        emit setOfTicketFinished(ticket, SetOutcome::NotSent);
    }
}

void PumpNetworkIpConfig::set(IpConfig ipConfig)
{
    set(ipConfig, false);
}

bool PumpNetworkIpConfig::sendSet(const Sent& set)
{
    std::uint8_t id = 0;
    if (!mNetworkObject->SetIpSettings(set.ipConfig, set.suppressReset, &id))
        return false;
    mSent[id] = set;
    return true;
}

void PumpNetworkIpConfig::retrySet()
{
    mResendSent = sendSet(mResent);
    if (!mResendSent)
        logInfo(QStringLiteral("retrySet, unable to send request"));
}

void PumpNetworkIpConfig::reset()
{
    std::uint8_t id = 0;
    if (mNetworkObject->ResetIpConfig(&id))
        mSent[id] = Sent{Operation::Reset, {}, false};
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
    onAckGetValue(attribute());
    emit getIpConfigResult(ipConfig);
}

void PumpNetworkIpConfig::onSetDefaultValueSuccess(bool success)
{
    emit ipResetResult(success);
}

std::optional<PumpNetworkIpConfig::Sent> PumpNetworkIpConfig::take(std::uint8_t id)
{
    const auto found = mSent.find(id);
    if (found == mSent.end())
        return std::nullopt;
    const Sent sent = found->second;
    mSent.erase(found);
    return sent;
}

void PumpNetworkIpConfig::endOfTicket(const Sent& set, SetOutcome::Value outcome, bool late)
{
    if (late)
        emit lateSetOfTicketFinished(set.ticket, outcome);
    else
        emit setOfTicketFinished(set.ticket, outcome);
}

bool PumpNetworkIpConfig::isLateSet(std::uint8_t id) const
{
    return mLateSetId == id && awaitingLateAnswer();
}

// The request goes before the base resends, which adds a new one.
void PumpNetworkIpConfig::onGetTimedOut(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    take(id);
    onGetValueTimeout(attribute);
}

void PumpNetworkIpConfig::onSetTimedOut(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    // That Set has timed out already: it awaits its late answer, not another end.
    if (isLateSet(id)) {
        logInfo(QStringLiteral("onSetTimedOut, the Set of that id awaits its late answer"));
        return;
    }
    const std::optional<Sent> set = take(id);
    if (!set || set->operation != Operation::Set) {
        logInfo(QStringLiteral("onSetTimedOut, no Set of this value has that id"));
        return;
    }
    // Each Set is resent, or waited for late, by its own kind: a load's beside the user's.
    const bool once = ProtocolRequestLogWrapper::isOnceOnly(baltrin::protocol::ProtocolObjectId::Network,
                                                            NetworkObject::IpConfiguration, baltrin::protocol::Set,
                                                            set->suppressReset);
    mResent = *set;
    mResendSent = false;
    setSentOnce(once);
    onSetValueTimeout(attribute);
    if (mResendSent)
        return;
    // Given up, or its resend could not go out: this Set ends here.
    emit setOfTicketFinished(set->ticket, SetOutcome::TimedOut);
    if (once && awaitingLateAnswer()) {
        if (mLateSetId) {
            // Only one late Set is awaited: the older one's answer can no longer be told apart.
            const std::optional<Sent> older = take(*mLateSetId);
            if (older)
                emit lateWaitOfTicketEnded(older->ticket);
        }
        mLateSetId = id;
        mSent[id] = *set;
    } else {
        emit lateWaitOfTicketEnded(set->ticket);
    }
}

void PumpNetworkIpConfig::onAckSet(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    const bool late = isLateSet(id);
    if (late)
        mLateSetId.reset();
    const std::optional<Sent> set = take(id);
    onSetAnswer(attribute, true, late);
    if (set && set->operation == Operation::Set)
        endOfTicket(*set, SetOutcome::Accepted, late);
}

void PumpNetworkIpConfig::onAckReset(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    take(id);
    onAckSetDefaultValue(attribute);
}

void PumpNetworkIpConfig::onRefused(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    const bool late = isLateSet(id);
    const std::optional<Sent> refused = take(id);
    if (!refused) {
        // Nothing of ours has that id (a refused Unsubscribe, or an answer after its time-out).
        logInfo(QStringLiteral("onRefused, no request of this value has that id"));
        return;
    }
    switch (refused->operation) {
    case Operation::Get:
        logInfo(QStringLiteral("get, refused"));
        onAckGetValue(attribute);
        break;
    case Operation::Set:
        if (late)
            mLateSetId.reset();
        onSetAnswer(attribute, false, late);
        endOfTicket(*refused, SetOutcome::Refused, late);
        break;
    case Operation::Reset:
        onNakSetDefaultValue(attribute);
        break;
    }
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
