#pragma once

#include <cstdint>

#include "Model/PumpSettings/PumpSettingsObjectInterface.h"

namespace communication {
class PumpValues;
}

namespace pumpSettings {
namespace network {

// "network": the IP configuration of a pump with a network module.
class PumpSettingsNetworkObject : public PumpSettingsObjectInterface {
    Q_OBJECT
public:
    explicit PumpSettingsNetworkObject(communication::PumpValues* values);

    void RequestFromPump() override;
    bool FromJson(const QJsonObject& json, PumpSettingsResultType* error) override;
    void ApplyToPump() override;
    const char* Name() const override { return "network"; }

private:
    static constexpr int kIpConfigValue = 0;

    void BuildDocument() override;

    communication::PumpValues* mValues;
    // Held as QHostAddress holds IPv4 addresses.
    std::uint32_t mIpAddress = 0;
    std::uint32_t mSubnetMask = 0;
    std::uint32_t mGatewayAddress = 0;
    bool mDhcp = false;
};

} // namespace network
} // namespace pumpSettings
