/*
 * Handles the pump's IP configuration, with Get, Set and Reset, and passes on its reports and
 * those of the link status. Refusals of all three requests arrive through one signal, so get and
 * reset record their operation under the request id in mSent, while Sets are followed by id in the
 * base class. onRefused uses that record to choose the right ending. The link status class only
 * receives reports and splits them into separate signals.
 */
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
    // Asks the same rule as set does, here for the Reset, so that the base class knows whether a
    // Reset may be sent only once.
    setSetDefaultSentOnce(ProtocolRequestLogWrapper::isOnceOnly(
        baltrin::protocol::ProtocolObjectId::Network, NetworkObject::IpConfiguration, baltrin::protocol::Reset));

    connect(mNetworkObject, &NetworkObject::updateIpConfig, this, &PumpNetworkIpConfig::onUpdateIpConfig);
    connect(mNetworkObject, &NetworkObject::getIpConfigResult, this, &PumpNetworkIpConfig::onGetIpConfigResult);
    connect(mNetworkObject, &NetworkObject::ackSet, this, &PumpNetworkIpConfig::onAckSetOfId);
    connect(mNetworkObject, &NetworkObject::ackReset, this, &PumpNetworkIpConfig::onAckReset);
    // The base class speaks of a default value; here that is the Reset, so its result and retry
    // signals are wired to the reset methods.
    connect(this, &PumpNetworkIpConfig::setDefaultValueSuccess, this, &PumpNetworkIpConfig::onSetDefaultValueSuccess);
    connect(this, &PumpNetworkIpConfig::retrySetDefaultValue, this, &PumpNetworkIpConfig::reset);
    connect(this, &PumpNetworkIpConfig::retryGetValue, this, &PumpNetworkIpConfig::get);
    connect(mNetworkObject, &NetworkObject::setTimedOut, this, &PumpNetworkIpConfig::onSetTimeoutOfId);
    connect(mNetworkObject, &NetworkObject::getTimedOut, this, &PumpNetworkIpConfig::onGetTimedOut);
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this, &PumpNetworkIpConfig::onRefused);
}

void PumpNetworkIpConfig::get()
{
    std::uint8_t id = 0;
    // An id is recorded only after a successful send; the initial 0 of a failed one must not enter
    // mSent, where it could be taken for a real request.
    if (mNetworkObject->GetIpConfig(&id))
        mSent[id] = Operation::Get;
    else
        logInfo(QStringLiteral("get, unable to send request"));
}

void PumpNetworkIpConfig::set(IpConfig ipConfig, bool suppressReset)
{
    // Without the flag the Set restarts the module: sent once, its answer awaited late.
    const bool once = ProtocolRequestLogWrapper::isOnceOnly(baltrin::protocol::ProtocolObjectId::Network,
                                                            NetworkObject::IpConfiguration, baltrin::protocol::Set,
                                                            suppressReset);
    // The lambda copies the configuration and the flag, and once was worked out from that same
    // flag, so what is sent and how it is followed agree.
    if (!sendSetById([this, ipConfig, suppressReset](
                         std::uint8_t* id) { return mNetworkObject->SetIpSettings(ipConfig, suppressReset, id); },
                     once))
        logInfo(QStringLiteral("set, unable to send request"));
}

// The ticket goes to followSet, and the Set itself takes the same path as one without a ticket.
void PumpNetworkIpConfig::setWithTicket(IpConfig ipConfig, bool suppressReset, quint64 ticket)
{
    followSet(ticket, [this, ipConfig, suppressReset] { set(ipConfig, suppressReset); });
}

// The flag is off here, so this form restarts the module.
void PumpNetworkIpConfig::set(IpConfig ipConfig)
{
    set(ipConfig, false);
}

void PumpNetworkIpConfig::reset()
{
    std::uint8_t id = 0;
    if (mNetworkObject->ResetIpConfig(&id))
        mSent[id] = Operation::Reset;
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

// Finds and removes in one step, so a recorded id counts once: with 7 recorded as Reset, take(7)
// gives Reset and a second take(7) gives nothing. The operation is copied before erase makes the
// iterator invalid.
std::optional<PumpNetworkIpConfig::Operation> PumpNetworkIpConfig::take(std::uint8_t id)
{
    const auto found = mSent.find(id);
    if (found == mSent.end())
        return std::nullopt;
    const Operation sent = found->second;
    mSent.erase(found);
    return sent;
}

// The request goes before the base resends, which adds a new one.
void PumpNetworkIpConfig::onGetTimedOut(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    take(id);
    onGetValueTimeout(attribute);
}

void PumpNetworkIpConfig::onAckReset(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    // The signal already says that a Reset was answered, so the result of take is not needed; the
    // call just clears the record.
    take(id);
    onAckSetDefaultValue(attribute);
}

void PumpNetworkIpConfig::onRefused(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != this->attribute())
        return;
    const std::optional<Operation> refused = take(id);
    if (!refused) {
        // A Set's refusal, or nothing of ours (a refused Unsubscribe, an answer after its
        // time-out): the base tells them apart by id.
        onNakSetOfId(attribute, id);
        return;
    }
    switch (*refused) {
    case Operation::Get:
        logInfo(QStringLiteral("get, refused"));
        // Ends the Get without a value: getIpConfigResult is not emitted, and this method only
        // logs the refusal.
        onAckGetValue(attribute);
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

// One report becomes four signals, emitted one after the other whether or not a value changed. A
// receiver of the first cannot yet rely on the other three having been passed on.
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
