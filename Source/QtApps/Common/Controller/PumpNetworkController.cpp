/*
 * Holds the IP configuration and MAC address the pump reports, and sends the user's change of the
 * IP configuration, one at a time. setIpConfig() checks the input, draws a ticket and turns busy;
 * the answers carry the ticket back, and ownSet() tells this controller's Set from others. A
 * time-out keeps ticket and busy state until the late answer or the end of that wait. forgetPump()
 * drops both, along with what was held of the pump.
 */
#include "PumpNetworkController.h"

#include <QMetaObject>

#include <optional>

#include "Controller/SetOutcomes.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/Network/NetworkAddressText.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

using baltrin::protocol::IpConfig;

PumpNetworkController::PumpNetworkController(ProtocolCommsInterface* /*comms*/, PumpValues* values, QObject* parent)
    : QObject(parent)
    , mValues(values)
{
    connect(mValues->pumpNetworkIpConfig(), &PumpNetworkIpConfig::ipConfigUpdate, this,
            &PumpNetworkController::pumpNetworkIpConfig_ipConfigChanged);
    connect(mValues->pumpNetworkMacAddress(), &PumpNetworkMacAddress::getMacAddressStringResult, this,
            &PumpNetworkController::pumpNetworkMacAddress_macAddressChanged);
    // The controller's own address Set, by its ticket: a settings load's Sets of the value,
    // answered before, beside or after it, are the load's.
    PumpNetworkIpConfig* value = mValues->pumpNetworkIpConfig();
    connect(value, &PumpNetworkIpConfig::setOfTicketFinished, this, [this](quint64 ticket, SetOutcome::Value outcome) {
        if (!ownSet(ticket, outcome))
            return;
        // Told before endOwnSet(), so a receiver called directly still finds ipConfigBusy true,
        // and a setIpConfig() from there sends nothing.
        emit setFinished(QStringLiteral("ipConfig"), outcome);
        // After a time-out the answer may still come late.
        if (outcome != SetOutcome::TimedOut)
            endOwnSet();
    });
    connect(value, &PumpNetworkIpConfig::lateSetOfTicketFinished, this,
            [this](quint64 ticket, SetOutcome::Value outcome) {
                if (!ownSet(ticket, outcome))
                    return;
                emit lateSetFinished(QStringLiteral("ipConfig"), outcome);
                endOwnSet();
            });
    // The late wait can end without an answer; no outcome is told then, only the busy state is
    // lifted.
    connect(value, &PumpNetworkIpConfig::lateWaitOfTicketEnded, this, [this](quint64 ticket) {
        if (ticket != 0 && ticket == mOwnSet)
            endOwnSet();
    });
}

bool PumpNetworkController::ownSet(quint64 ticket, SetOutcome::Value outcome) const
{
    // Ticket 0 means none, so it must not match an mOwnSet of 0 while no Set is awaited.
    if (ticket != 0 && ticket == mOwnSet)
        return true;
    logNotOwnSet(QStringLiteral("ipConfig"), outcome);
    return false;
}

void PumpNetworkController::endOwnSet()
{
    // The ticket goes first: a receiver of ipConfigBusyChanged may call setIpConfig() at once, and
    // clearing afterwards would wipe the new ticket and leave the controller busy with a Set it no
    // longer recognises.
    mOwnSet = 0;
    setIpConfigBusy(false);
}

void PumpNetworkController::setIpConfigBusy(bool busy)
{
    if (busy == mIpConfigBusy)
        return;
    mIpConfigBusy = busy;
    emit ipConfigBusyChanged();
}

bool PumpNetworkController::dhcpEnabled() const
{
    return mPump.ipConfig.dhcp;
}

QString PumpNetworkController::gatewayAddress() const
{
    return ipv4AddressText(mPump.ipConfig.gatewayAddress);
}

QString PumpNetworkController::ipAddress() const
{
    return ipv4AddressText(mPump.ipConfig.ipAddress);
}

QString PumpNetworkController::subnetMask() const
{
    return ipv4AddressText(mPump.ipConfig.subnetMask);
}

QString PumpNetworkController::macAddress() const
{
    return mPump.macAddress;
}

void PumpNetworkController::subscribe()
{
    QMetaObject::invokeMethod(mValues->pumpNetworkIpConfig(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpNetworkLinkStatus(), &PumpValueBase::subscribe, Qt::AutoConnection);
}

void PumpNetworkController::getAnybusModule()
{
    QMetaObject::invokeMethod(mValues->pumpNetworkAnybusModule(), &PumpNetworkAnybusModule::getAnybusModule,
                              Qt::AutoConnection);
}

void PumpNetworkController::getAnybusVersion()
{
    QMetaObject::invokeMethod(mValues->pumpNetworkAnybusVersion(), &PumpNetworkAnybusVersion::getAnybusVersion,
                              Qt::AutoConnection);
}

void PumpNetworkController::getMacAddress()
{
    // subscribe() does not cover the MAC address, so it is asked for here; the answer arrives in
    // pumpNetworkMacAddress_macAddressChanged().
    QMetaObject::invokeMethod(mValues->pumpNetworkMacAddress(), &PumpNetworkMacAddress::getMacAddress,
                              Qt::AutoConnection);
}

bool PumpNetworkController::setIpConfig(bool dhcp, const QString& ip, const QString& subnetMask,
                                        const QString& gateway)
{
    // A typed address must not go out beside another pump's mask or gateway, nor replace a
    // configuration nobody has seen.
    if (!mPump.known.require(this, "setIpConfig", QStringLiteral("ipConfig"), {"ipAddress"}))
        return false;
    if (mIpConfigBusy) {
        logInfo(QStringLiteral("setIpConfig, an address Set awaits its answer, nothing sent"));
        return false;
    }
    IpConfig config;
    config.dhcp = dhcp;
    if (!dhcp) {
        const auto refuse = [](const char* which) {
            logInfo(QStringLiteral("setIpConfig, %1 is not an IPv4 address, nothing sent").arg(QLatin1String(which)));
            return false;
        };
        const std::optional<std::uint32_t> address = parseIpv4Address(ip);
        if (!address)
            return refuse("IP address");
        const std::optional<std::uint32_t> gatewayAddress = parseIpv4Address(gateway);
        if (!gatewayAddress)
            return refuse("gateway");
        const std::optional<std::uint32_t> mask = parseIpv4Address(subnetMask);
        if (!mask)
            return refuse("subnet mask");
        config.ipAddress = *address;
        config.subnetMask = *mask;
        config.gatewayAddress = *gatewayAddress;
    }
    // Counting up first makes the first ticket 1, which keeps 0 for none, and forgetPump() does
    // not restart the count, so an old answer does not match a newer Set. Ticket and busy state
    // are set before the call, since a direct call could end the Set at once.
    mOwnSet = ++mTickets;
    setIpConfigBusy(true);
    PumpNetworkIpConfig* value = mValues->pumpNetworkIpConfig();
    // The configuration and ticket are copied into the call, which runs later when the value lives
    // in another thread; mOwnSet may have changed by then.
    QMetaObject::invokeMethod(
        value, [value, config, ticket = mOwnSet] { value->setWithTicket(config, false, ticket); }, Qt::AutoConnection);
    return true;
}

void PumpNetworkController::pumpNetworkIpConfig_ipConfigChanged(IpConfig ipConfig)
{
    mPump.ipConfig = ipConfig;
    emit ipConfigChanged();
    mPump.known.mark(this, {"dhcpEnabled", "ipAddress", "subnetMask", "gatewayAddress"});
}

void PumpNetworkController::pumpNetworkMacAddress_macAddressChanged(QString macAddress)
{
    mPump.macAddress = macAddress;
    emit macAddressChanged();
    mPump.known.mark(this, {"macAddress"});
}

void PumpNetworkController::forgetPump()
{
    // No answer of its Set is told now: a Set sent after is not that one.
    endOwnSet();
    // The names are needed after the reset below, which empties `known` along with the addresses.
    const KnownValues forgotten = mPump.known;
    mPump = {};
    emit ipConfigChanged();
    emit macAddressChanged();
    forgotten.announceForgotten(this);
}

} // namespace communication
