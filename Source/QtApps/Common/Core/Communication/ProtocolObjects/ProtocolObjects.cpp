#include "ProtocolObjects.h"

namespace communication {
namespace objects {

ProtocolObjects::ProtocolObjects(baltrin::protocol::ProtocolMessagingInterface* protocol,
                                 communication::SendLock& sendLock)
    : mDeviceObject(protocol, sendLock)
    , mProtocolObject(protocol, sendLock)
    , mProtocolTestObject(protocol, sendLock)
    , mProtocolBandwidthObject(protocol, sendLock)
{
    protocol->RegisterMessageHandler(&mDeviceObject);
    protocol->RegisterMessageHandler(&mProtocolBandwidthObject);
    protocol->RegisterMessageHandler(&mProtocolObject);
    protocol->RegisterMessageHandler(&mProtocolTestObject);
}

DeviceObject* ProtocolObjects::deviceObject()
{
    return &mDeviceObject;
}

ProtocolObject* ProtocolObjects::protocolObject()
{
    return &mProtocolObject;
}

} // namespace objects
} // namespace communication
