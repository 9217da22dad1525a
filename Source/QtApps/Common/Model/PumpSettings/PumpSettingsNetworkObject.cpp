#include "PumpSettingsNetworkObject.h"


#include "Model/PumpValues/Network/NetworkAddressText.h"
#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {
namespace network {

using baltrin::protocol::IpConfig;
using communication::PumpNetworkIpConfig;

namespace {

const char* const kDhcp = "dhcp";
const char* const kIpAddress = "ipAddress";
const char* const kSubnetMask = "subnetMask";
const char* const kGatewayAddress = "gatewayAddress";

} // namespace

PumpSettingsNetworkObject::PumpSettingsNetworkObject(communication::PumpValues* values)
    : mValues(values)
{
    // The answer to our Get only: the subscription's updates are not a read.
    connect(values->pumpNetworkIpConfig(), &PumpNetworkIpConfig::getIpConfigResult, this,
            [this](const IpConfig& config) {
                mDhcp = config.dhcp;
                mIpAddress = config.ipAddress;
                mSubnetMask = config.subnetMask;
                mGatewayAddress = config.gatewayAddress;
                ReadAnswered(kIpConfigValue);
            });
    WatchWrite(kIpConfigValue, values->pumpNetworkIpConfig(), &PumpNetworkIpConfig::setSuccess);
}

void PumpSettingsNetworkObject::RequestFromPump()
{
    StartReadPass({kIpConfigValue});
    Send([v = mValues] { v->pumpNetworkIpConfig()->get(); });
}

bool PumpSettingsNetworkObject::FromJson(const QJsonObject& json, PumpSettingsResultType* error)
{
    *error = PumpSettingsResultType::InvalidFileFormat;
    if (!json::HasExactlyKeys(json, {kIpAddress, kSubnetMask, kGatewayAddress, kDhcp}))
        return false;
    const QJsonValue dhcp = json.value(QLatin1String(kDhcp));
    if (!dhcp.isBool())
        return false;
    // Only the dotted form of IPv4 (a member that is not text reads as ""): anything else
    // would reach the pump as a different address.
    const auto gateway = communication::parseIpv4Address(json.value(QLatin1String(kGatewayAddress)).toString());
    const auto address = communication::parseIpv4Address(json.value(QLatin1String(kIpAddress)).toString());
    const auto mask = communication::parseIpv4Address(json.value(QLatin1String(kSubnetMask)).toString());
    if (!gateway || !address || !mask)
        return false;
    mDhcp = dhcp.toBool();
    mGatewayAddress = *gateway;
    mIpAddress = *address;
    mSubnetMask = *mask;
    return true;
}

void PumpSettingsNetworkObject::ApplyToPump()
{
    StartWritePass({kIpConfigValue});
    ApplyScope scope(this);
    // Sent as the file gives them, also with DHCP on; the reset is the load's, after every area.
    IpConfig config;
    config.dhcp = mDhcp;
    config.ipAddress = mIpAddress;
    config.subnetMask = mSubnetMask;
    config.gatewayAddress = mGatewayAddress;
    Send([v = mValues, config] { v->pumpNetworkIpConfig()->set(config, true); });
}

void PumpSettingsNetworkObject::BuildDocument()
{
    QJsonObject document;
    document.insert(QLatin1String(kDhcp), mDhcp);
    document.insert(QLatin1String(kIpAddress), communication::ipv4AddressText(mIpAddress));
    document.insert(QLatin1String(kSubnetMask), communication::ipv4AddressText(mSubnetMask));
    document.insert(QLatin1String(kGatewayAddress), communication::ipv4AddressText(mGatewayAddress));
    mDocument = document;
}

} // namespace network
} // namespace pumpSettings
