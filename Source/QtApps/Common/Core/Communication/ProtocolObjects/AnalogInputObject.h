#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The pump's live analogue readings (object 4, instance 1). The pump sends them only
// as subscribed updates, one float each; there is no other request.
class AnalogInputObject : public ProtocolObjectSubscribeInterface,
                          public baltrin::protocol::ProtocolBaseObject,
                          public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        InputCurrent = 0,    // microamperes
        InputVoltage = 1,    // millivolts
        InputFrequency = 2,  // hertz
        BusVoltage = 3,      // millivolts
        Temperature = 4,     // degrees Celsius
        AdcCurrent = 5,      // millivolts at the converter
        AdcVoltage = 6,
        AdcBusVoltage = 7,
        AttributeCount = 8,
    };

    AnalogInputObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // Attributes 0 to 7.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // Every answer of the pump, whatever it answered: success is an AckStatus. This is
    // how the object acknowledges Subscribe and Unsubscribe; it never emits ackSubscribeResult.
    void ackResult(bool success, std::uint8_t attribute);
    void updateInputCurrent(float currentMicroAmps);
    void updateInputVoltage(float voltageMilliVolts);
    void updateFrequency(float frequencyHz);
    void updateBusVoltage(float busVoltageMilliVolts);
    void updateTemperature(float temperatureDegC);
    void updateAdcCurrent(float adcCurrentMilliVolts);
    void updateAdcVoltage(float adcVoltageMilliVolts);
    void updateAdcBusVoltage(float adcBusVoltageMilliVolts);

private:
    bool UpdateHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
