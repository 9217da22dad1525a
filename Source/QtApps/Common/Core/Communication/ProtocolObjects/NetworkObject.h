#pragma once

#include <QMetaType>
#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Logger/Logger.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace baltrin {
namespace protocol {

// The network module's IPv4 configuration. Each address is a host-order number whose
// most significant byte is the first number of the dotted form (192.168.1.10 is
// 0xC0A8010A), as QHostAddress takes and gives it.
struct IpConfig
{
    bool dhcp = false;
    std::uint32_t ipAddress = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gatewayAddress = 0;

    friend bool operator==(const IpConfig& a, const IpConfig& b)
    {
        return a.dhcp == b.dhcp && a.ipAddress == b.ipAddress && a.subnetMask == b.subnetMask
            && a.gatewayAddress == b.gatewayAddress;
    }
    friend bool operator!=(const IpConfig& a, const IpConfig& b) { return !(a == b); }
};

// The network module's type byte, passed on as the pump reports it.
enum class AnybusModuleType : std::uint8_t {};

} // namespace protocol
} // namespace baltrin

namespace communication {
namespace objects {

// The field-network module of network pumps (object 6, instance 1): its type,
// version, MAC address, IPv4 configuration and link status, and its file system.
class NetworkObject : public ProtocolObjectSubscribeInterface,
                      public baltrin::protocol::ProtocolBaseObject,
                      public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        ModuleType = 1,
        ModuleVersion = 2,
        MacAddressAttribute = 3,
        IpConfiguration = 4,
        LinkStatus = 5,
        FileSystem = 6,
    };

    static constexpr std::size_t MacAddressLength = 6;
    using MacAddress = std::array<std::uint8_t, MacAddressLength>;

    // On the wire: DHCP byte, then the three addresses most significant byte first.
    static constexpr std::size_t kIpRecordSize = 13;

    NetworkObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // The requests of the IP configuration give the id the request went out with (sentId),
    // which its answer, refusal or time-out carries.
    bool GetAnybusModule();
    bool GetAnybusVersion();
    bool GetMacAddress();
    bool GetIpConfig(std::uint8_t* sentId = nullptr);
    // The IP record followed by the suppress-reset flag.
    bool SetIpSettings(const baltrin::protocol::IpConfig& ipConfig, const bool suppressReset,
                       std::uint8_t* sentId = nullptr);
    bool ResetIpConfig(std::uint8_t* sentId = nullptr);
    bool ResetFileSystem();

    // Any attribute.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // Each with the id of the request it answers.
    void getTimedOut(std::uint8_t attribute, std::uint8_t id);
    void setTimedOut(std::uint8_t attribute, std::uint8_t id);
    // The pump refused a Get, Set, Reset or Unsub.
    void ackUnhandledType(std::uint8_t attribute, std::uint8_t id);
    void ackSet(std::uint8_t attribute, std::uint8_t id);
    void ackReset(std::uint8_t attribute, std::uint8_t id);
    void getAnybusModuleResult(baltrin::protocol::AnybusModuleType anybusModuleType);
    void getAnybusVersionResult(std::uint8_t major, std::uint8_t minor, std::uint8_t build);
    void getMacAddressResult(communication::objects::NetworkObject::MacAddress macAddress);
    void getIpConfigResult(baltrin::protocol::IpConfig ipConfig);
    void updateIpConfig(baltrin::protocol::IpConfig ipConfig);
    void updateLinkStatus(bool linkConnected, bool port1Connected, bool port2Connected, bool ipEstablished);

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation, std::uint8_t* sentId = nullptr);
    bool HandleDeviceRequest(baltrin::protocol::ProtocolMessage& message);
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool GetAnybusModuleHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetAnybusVersionHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetMacAddressHandler(baltrin::protocol::ProtocolMessage& message);
    bool ReadIpConfig(baltrin::protocol::ProtocolMessage& message, baltrin::protocol::IpConfig& ipConfig);
    bool UpdateLinkStatusHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(baltrin::protocol::IpConfig)
Q_DECLARE_METATYPE(baltrin::protocol::AnybusModuleType)
Q_DECLARE_METATYPE(communication::objects::NetworkObject::MacAddress)
