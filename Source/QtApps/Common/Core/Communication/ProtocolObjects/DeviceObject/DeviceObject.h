#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The device's identity and version (object 1, instance 1), and its restart.
// Never answers the device.
class DeviceObject : public QObject,
                     public baltrin::protocol::ProtocolBaseObject,
                     public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    DeviceObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool GetAll();
    bool Reset();

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void receivedDeviceDetails(communication::objects::DeviceDetails details);
    void receivedResetAck();
    void getTimedOut(std::uint8_t attribute);
    void resetTimedOut();
    // The device answered the GetAll or the reset with a NakStatus.
    void getRefused(std::uint8_t attribute);
    void resetRefused();

private:
    bool SendWithoutPayload(std::uint8_t operation);
    bool HandleDetailsResponse(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
