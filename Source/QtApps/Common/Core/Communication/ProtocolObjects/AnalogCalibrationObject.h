#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The linear calibration (slope, offset) of each analogue input (object 4, instance 3).
// Never answers the pump: whatever it cannot use it reports by a signal, and every
// message counts as handled.
class AnalogCalibrationObject : public QObject,
                                public baltrin::protocol::ProtocolBaseObject,
                                public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    // Attributes 0 to 2 each hold one input's calibration: slope then offset, two floats.
    static constexpr std::uint8_t kCalibrationCount = 3;

    AnalogCalibrationObject(baltrin::protocol::ProtocolMessagingInterface* protocol,
                            communication::SendLock& sendLock);

    // Sent for any attribute; the pump judges it.
    bool GetCalibration(std::uint8_t attribute);
    // Attributes 0 to 2 with finite floats only; anything else is not sent.
    bool SetCalibration(std::uint8_t attribute, float slope, float offset);

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void invalidAttribute(std::uint8_t attribute);
    void invalidOperation();
    void invalidType();
    void invalidData(std::uint8_t attribute);
    void nakGet(std::uint8_t attribute);
    void getTimeout(std::uint8_t attribute);
    void setTimeout(std::uint8_t attribute);
    void ackSetCalibration(bool success, std::uint8_t attribute);
    void ackGetCalibration(std::uint8_t attribute, float slope, float offset);

private:
    void HandleGetAck(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
