#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/SemanticVersion.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The session layer of the device (object 0, instance 0): keep-alive, protocol
// version, session start and stop. Never answers the device.
class ProtocolObject : public QObject, public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        KeepAlive = 0,
        Version = 1,
        StartSession = 2,
        StopSession = 3,
    };

    ProtocolObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool RequestKeepAlive();
    bool RequestVersion();
    bool RequestStartSession(std::uint16_t value);
    bool RequestStopSession();

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void getVersionResponse(baltrin::SemanticVersion version);
    void setStartSessionResponse();
    void setStopSessionResponse();
    void getKeepAliveResponse();
    void sessionStartTimeout();
    void sessionStopTimeout();
    void keepAliveTimeout();
    // The device answered the start or stop with a NakStatus.
    void setStartSessionRefused();
    void setStopSessionRefused();

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation);
    bool HandleVersionResponse(baltrin::protocol::ProtocolMessage& message);

    baltrin::protocol::ProtocolMessagingInterface* mProtocol;
    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
    baltrin::SemanticVersion mVersion;
};

} // namespace objects
} // namespace communication
