/*
 * Asks the pump's network module for its identity and addresses, changes or resets its IP
 * configuration, and reports link changes. Requests without a payload go through
 * SendWithoutPayload, while SetIpSettings fills the shared mRequest itself; both hold the send
 * lock until the request's id has been copied out. HandleMessage takes the pump's updates, acks
 * and naks and turns them into signals. The same record reader, ReadIpConfig, serves both the
 * answer to a Get and an update sent by the pump.
 */
#include "NetworkObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// The addresses are the protocol's only big-endian fields.
bool ReadBigEndianU32(bp::ProtocolMessageReader& reader, std::uint32_t& value)
{
    // The bytes C0 A8 01 0A become 0xC0A8010A, which is 192.168.1.10. Each byte is widened to
    // unsigned before the shift, since a plain byte would be promoted to a signed int and 0xC0 <<
    // 24 does not fit one.
    std::uint8_t bytes[4] = {};
    if (!reader.ReadBytes(bytes, sizeof bytes))
        return false;
    value = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8)
        | std::uint32_t(bytes[3]);
    return true;
}

bool WriteBigEndianU32(bp::ProtocolMessageWriter& writer, std::uint32_t value)
{
    // The reverse of ReadBigEndianU32: each cast keeps the lowest 8 bits of the shifted value, so
    // 0xC0A8010A >> 16 = 0xC0A8 gives A8.
    const std::uint8_t bytes[4] = {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                                   std::uint8_t(value)};
    return writer.WriteBytes(bytes, sizeof bytes);
}

} // namespace

NetworkObject::NetworkObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Network, 1)
    , mSendLock(sendLock)
{
    // Set once for all requests; the sending methods fill in attribute, operation and payload.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool NetworkObject::GetAnybusModule()
{
    return SendWithoutPayload(ModuleType, bp::Get);
}

bool NetworkObject::GetAnybusVersion()
{
    return SendWithoutPayload(ModuleVersion, bp::Get);
}

bool NetworkObject::GetMacAddress()
{
    return SendWithoutPayload(MacAddressAttribute, bp::Get);
}

bool NetworkObject::GetIpConfig(std::uint8_t* sentId)
{
    return SendWithoutPayload(IpConfiguration, bp::Get, sentId);
}

bool NetworkObject::SetIpSettings(const bp::IpConfig& ipConfig, const bool suppressReset, std::uint8_t* sentId)
{
    // Held to the end of the function, because attribute, payload, sending and reading the id all
    // use the one mRequest. Another thread sending in between could mix two requests or leave a
    // foreign id.
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = IpConfiguration;
    mRequest.operation = bp::Set;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    // Writes 14 bytes in wire order: 1 for DHCP, 3 x 4 for the addresses and 1 for the
    // suppress-reset flag. The first failed write ends the chain, and nothing is sent.
    if (!writer.WriteU8(ipConfig.dhcp ? 1 : 0) || !WriteBigEndianU32(writer, ipConfig.ipAddress)
        || !WriteBigEndianU32(writer, ipConfig.subnetMask) || !WriteBigEndianU32(writer, ipConfig.gatewayAddress)
        || !writer.WriteU8(suppressReset ? 1 : 0)) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    // The written payload has to be committed before the message is handed to Send.
    mRequest.CommitWriter();
    if (!mProtocol->Send(mRequest))
        return false;
    // Copied only after a successful send, so on failure the caller's variable keeps its old
    // value.
    if (sentId != nullptr)
        *sentId = mRequest.id;
    return true;
}

bool NetworkObject::ResetIpConfig(std::uint8_t* sentId)
{
    // Shares its attribute with GetIpConfig and SetIpSettings; the operation alone makes it a
    // reset.
    return SendWithoutPayload(IpConfiguration, bp::Reset, sentId);
}

bool NetworkObject::ResetFileSystem()
{
    // Acknowledged by the same ackReset signal as ResetIpConfig; the attribute, FileSystem or
    // IpConfiguration, tells them apart.
    return SendWithoutPayload(FileSystem, bp::Reset);
}

bool NetworkObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    // The attribute is passed on unchecked, unlike in MotorObject. HandleDeviceRequest accepts
    // updates of IpConfiguration and LinkStatus and answers others with an invalid-attribute nak.
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool NetworkObject::Unsubscribe(std::uint8_t attribute)
{
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool NetworkObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation, std::uint8_t* sentId)
{
    // The request message is shared: its id is read before another send can take it.
    communication::SendGuard guard(mSendLock);
    if (!SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, operation))
        return false;
    if (sentId != nullptr)
        *sentId = mRequest.id;
    return true;
}

bool NetworkObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::Request:
        return HandleDeviceRequest(message);
    case msg::AckStatus:
        return HandleAck(message);
    case msg::NakStatus:
        // The status separates a request that timed out from one the pump refused, and has to be
        // tested first, as both are NakStatus messages.
        if (message.status == msg::RequestAckTimeout) {
            switch (message.operation) {
            case bp::Get:
                emit getTimedOut(message.attribute, message.id);
                break;
            case bp::Set:
                emit setTimedOut(message.attribute, message.id);
                break;
            case bp::Sub:
                emit subscribeTimeout(message.attribute);
                break;
            case bp::Unsub:
                emit unsubscribeTimeout(message.attribute);
                break;
            default:
                break;
            }
        } else if (message.operation == bp::Sub) {
            // A refused subscription uses the same signal as an accepted one, with false as its
            // first argument.
            emit ackSubscribeResult(false, message.attribute);
        } else {
            emit ackUnhandledType(message.attribute, message.id);
        }
        return true;
    default:
        return false;
    }
}

bool NetworkObject::HandleDeviceRequest(bp::ProtocolMessage& message)
{
    if (message.operation != bp::Update)
        return SendNakInvalidOperation(message);
    switch (message.attribute) {
    case IpConfiguration: {
        bp::IpConfig ipConfig;
        // A record that cannot be read is answered with a nak and not signalled, so receivers keep
        // their last good configuration. A good one is signalled before it is acknowledged.
        if (!ReadIpConfig(message, ipConfig))
            return SendNakInvalidMessageData(message);
        emit updateIpConfig(ipConfig);
        return SendAck(message);
    }
    case LinkStatus:
        if (!UpdateLinkStatusHandler(message))
            return SendNakInvalidMessageData(message);
        return SendAck(message);
    default:
        return SendNakInvalidAttribute(message);
    }
}

bool NetworkObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        switch (message.attribute) {
        case ModuleType:
            return GetAnybusModuleHandler(message);
        case ModuleVersion:
            return GetAnybusVersionHandler(message);
        case MacAddressAttribute:
            return GetMacAddressHandler(message);
        case IpConfiguration: {
            bp::IpConfig ipConfig;
            // The message is itself an answer, so an unreadable record is not answered with a nak
            // as an update would be; ReadIpConfig has already logged it.
            if (!ReadIpConfig(message, ipConfig))
                return false;
            emit getIpConfigResult(ipConfig);
            return true;
        }
        default:
            return SendNakInvalidAttribute(message);
        }
    case bp::Set:
        emit ackSet(message.attribute, message.id);
        return true;
    case bp::Reset:
        emit ackReset(message.attribute, message.id);
        return true;
    case bp::Sub:
        emit ackSubscribeResult(true, message.attribute);
        return true;
    case bp::Unsub:
        return true;
    default:
        return SendNakInvalidOperation(message);
    }
}

bool NetworkObject::GetAnybusModuleHandler(bp::ProtocolMessage& message)
{
    std::uint8_t type = 0;
    if (!message.GetReader().ReadU8(type)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // The enum has a fixed one-byte base and no named values, so the cast is valid for any byte
    // from 0 to 255.
    emit getAnybusModuleResult(bp::AnybusModuleType(type));
    return true;
}

bool NetworkObject::GetAnybusVersionHandler(bp::ProtocolMessage& message)
{
    std::uint8_t version[3] = {};
    // All three bytes, major, minor and build in that order, must be there; a shorter payload
    // emits nothing.
    if (!message.GetReader().ReadBytes(version, sizeof version)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getAnybusVersionResult(version[0], version[1], version[2]);
    return true;
}

bool NetworkObject::GetMacAddressHandler(bp::ProtocolMessage& message)
{
    MacAddress mac{};
    // Takes exactly MacAddressLength bytes, in the order they arrive.
    if (!message.GetReader().ReadBytes(mac.data(), mac.size())) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getMacAddressResult(mac);
    return true;
}

bool NetworkObject::ReadIpConfig(bp::ProtocolMessage& message, bp::IpConfig& ipConfig)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    std::uint8_t dhcp = 0;
    // Reads the 13 bytes in wire order. A short payload can leave ipConfig partly filled, for
    // instance with the address but not the mask, so callers must drop it when this returns false,
    // as both do.
    if (!reader.ReadU8(dhcp) || !ReadBigEndianU32(reader, ipConfig.ipAddress)
        || !ReadBigEndianU32(reader, ipConfig.subnetMask) || !ReadBigEndianU32(reader, ipConfig.gatewayAddress)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    ipConfig.dhcp = dhcp != 0;
    return true;
}

bool NetworkObject::UpdateLinkStatusHandler(bp::ProtocolMessage& message)
{
    std::uint8_t status = 0;
    if (!message.GetReader().ReadU8(status)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // Bits 0 to 3 are link, port 1, port 2 and IP established; higher bits are ignored. A status
    // of 0x0B means the link, port 1 and the IP are up and port 2 is not.
    emit updateLinkStatus((status & 0x01) != 0, (status & 0x02) != 0, (status & 0x04) != 0, (status & 0x08) != 0);
    return true;
}

} // namespace objects
} // namespace communication
