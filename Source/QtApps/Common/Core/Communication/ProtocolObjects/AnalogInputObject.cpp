/*
 * Subscribes to the pump's analogue readings and hands each update on as the signal of its
 * attribute. Unlike the calibration and filter objects, it answers the pump: an update is
 * acknowledged, or refused with the reason that fits. Answers to its own requests arrive in the
 * same HandleMessage and become ackResult or a time-out signal.
 */
#include "AnalogInputObject.h"

#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

AnalogInputObject::AnalogInputObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::AnalogIn, 1)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool AnalogInputObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    // AttributeCount is 8, so 7 is the last attribute sent; 8 and above return false without a
    // request.
    if (attribute >= AttributeCount)
        return false;
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool AnalogInputObject::Unsubscribe(std::uint8_t attribute)
{
    if (attribute >= AttributeCount)
        return false;
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool AnalogInputObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::NakStatus:
        // No answer came, so this must not reach ackResult(false), which stands for a refusal.
        // Time-outs of operations other than Sub and Unsub are handled without a signal.
        if (message.status == msg::RequestAckTimeout) {
            if (message.operation == bp::Sub)
                emit subscribeTimeout(message.attribute);
            else if (message.operation == bp::Unsub)
                emit unsubscribeTimeout(message.attribute);
            return true;
        }
        emit ackResult(false, message.attribute);
        return true;
    case msg::AckStatus:
        emit ackResult(true, message.attribute);
        return true;
    case msg::Request:
        if (message.operation != bp::Update)
            return SendNakInvalidOperation(message);
        // For an update, the result is that of sending the answer, not of reading the value.
        return UpdateHandler(message);
    default:
        return false;
    }
}

// The reading is read before the attribute is looked at: a short payload is bad
// data whatever it was meant for.
bool AnalogInputObject::UpdateHandler(bp::ProtocolMessage& message)
{
    float value = 0.0F;
    if (!message.GetReader().ReadFloat(value)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return SendNakInvalidMessageData(message);
    }
    switch (message.attribute) {
    case InputCurrent:
        emit updateInputCurrent(value);
        break;
    case InputVoltage:
        emit updateInputVoltage(value);
        break;
    case InputFrequency:
        emit updateFrequency(value);
        break;
    case BusVoltage:
        emit updateBusVoltage(value);
        break;
    case Temperature:
        emit updateTemperature(value);
        break;
    case AdcCurrent:
        emit updateAdcCurrent(value);
        break;
    case AdcVoltage:
        emit updateAdcVoltage(value);
        break;
    case AdcBusVoltage:
        emit updateAdcBusVoltage(value);
        break;
    default:
        // Leaves before the SendAck below, so each update gets one answer, either the
        // acknowledgement or a refusal.
        return SendNakInvalidAttribute(message);
    }
    // Sent after the signal, so directly connected receivers have already run when the pump gets
    // its answer.
    return SendAck(message);
}

} // namespace objects
} // namespace communication
