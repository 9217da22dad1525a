#pragma once

#include <QList>
#include <QObject>

#include <cstdint>

#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The stepper motor (object 3, instance 2): its torque index and the torque targets
// the index chooses from. Never answers the pump.
class MotorStepperObject : public QObject,
                           public baltrin::protocol::ProtocolBaseObject,
                           public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        TorqueIndex = 5,
        TorqueTargets = 6,
    };

    MotorStepperObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool GetTorqueIndex();
    bool GetTorqueTargets();
    bool SetTorqueIndex(std::uint8_t index);

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // The pump refused a Get.
    void ackGetResult(std::uint8_t attribute);
    void ackSetResult(std::uint8_t attribute);
    // The pump refused a Set.
    void nakSetResult(std::uint8_t attribute);
    void getTimeout(std::uint8_t attribute);
    void setTimeout(std::uint8_t attribute);
    void getTorqueIndexResponse(std::uint8_t index);
    void getTorqueTargetsResponse(QList<float> targetCurrentsA);

private:
    bool SendGet(std::uint8_t attribute);
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool GetTorqueIndexResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetTorqueTargetsResponseHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
