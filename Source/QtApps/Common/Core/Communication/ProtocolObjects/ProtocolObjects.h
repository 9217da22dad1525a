#pragma once

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolBandwidthObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolTestObject.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"

namespace communication {
namespace objects {

// The fixed set of protocol objects, one for each (object, instance) pair the
// application serves, registered with the engine as its message handlers.
class ProtocolObjects {
public:
    ProtocolObjects(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    ProtocolObjects(const ProtocolObjects&) = delete;
    ProtocolObjects& operator=(const ProtocolObjects&) = delete;

    DeviceObject* deviceObject();
    ProtocolObject* protocolObject();

private:
    DeviceObject mDeviceObject;
    ProtocolObject mProtocolObject;
    ProtocolTestObject mProtocolTestObject;
    ProtocolBandwidthObject mProtocolBandwidthObject;
};

} // namespace objects
} // namespace communication
