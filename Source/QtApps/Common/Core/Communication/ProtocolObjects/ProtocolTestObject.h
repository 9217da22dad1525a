#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// Canned requests and answers (object 0, instance 1) for testing the device's
// protocol conformance.
class ProtocolTestObject : public QObject,
                           public baltrin::protocol::ProtocolBaseObject,
                           public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    ProtocolTestObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool SendRequestThatTimesOut();
    bool SendRequestWithInvalidAttribute();
    bool SendRequestWithInvalidInstance();
    bool SendRequestWithInvalidObject();
    bool SendRequestWithInvalidOperation();
    // Ask the device to send us a request of the named kind.
    bool RequestPumpSendsRequestThatTimesOut();
    bool RequestPumpSendsInvalidAttribute();
    bool RequestPumpSendsInvalidInstance();
    bool RequestPumpSendsInvalidObject();
    bool RequestPumpSendsInvalidOperation();

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void protocolAck(baltrin::protocol::message::Status status);
    void protocolResponse(baltrin::protocol::message::Type type, baltrin::protocol::message::Status status);
    void protocolTestResult(baltrin::protocol::message::Status status);

private:
    // Every request is a Get to 0/1 without payload, the attribute left as it was;
    // the invalid-field requests then spoil one field.
    void PresetGet();
    bool SendGetOfAttribute(std::uint8_t attribute);
    bool HandleDeviceRequest(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
