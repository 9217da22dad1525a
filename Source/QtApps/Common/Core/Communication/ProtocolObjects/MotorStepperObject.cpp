/*
 * Reads and sets the stepper's torque index and reads its list of torque targets. Requests go out
 * through the RequestSender.h helpers with the shared mRequest under the send lock; the pump's
 * answers come in through HandleMessage and leave as signals. Time-outs, refusals and acks are
 * signalled with the attribute alone, without a request id, so two Sets under way at once cannot
 * be told apart by their signals.
 */
#include "MotorStepperObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

MotorStepperObject::MotorStepperObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Motor, 2)
    , mSendLock(sendLock)
{
    // The instance is what separates this object from MotorObject, which has the same object id:
    // attribute 5 is the torque index here and the acceleration there.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool MotorStepperObject::GetTorqueIndex()
{
    return SendGet(TorqueIndex);
}

bool MotorStepperObject::GetTorqueTargets()
{
    return SendGet(TorqueTargets);
}

bool MotorStepperObject::SetTorqueIndex(std::uint8_t index)
{
    // The index goes out as given, without a comparison with the targets read earlier. The outcome
    // follows as ackSetResult, nakSetResult or setTimeout.
    return SendRequestValue(mSendLock, mProtocol, mRequest, TorqueIndex, bp::Set, index, OV_HERE);
}

bool MotorStepperObject::SendGet(std::uint8_t attribute)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, bp::Get);
}

bool MotorStepperObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::AckStatus:
        return HandleAck(message);
    case msg::NakStatus:
        // Time-outs share the NakStatus type with refusals, so the status is tested before the
        // operation. A nak for an operation other than Get or Set emits nothing but still counts
        // as handled.
        if (message.status == msg::RequestAckTimeout) {
            if (message.operation == bp::Get)
                emit getTimeout(message.attribute);
            else if (message.operation == bp::Set)
                emit setTimeout(message.attribute);
        } else if (message.operation == bp::Get) {
            emit ackGetResult(message.attribute);
        } else if (message.operation == bp::Set) {
            emit nakSetResult(message.attribute);
        }
        return true;
    default:
        // Requests from the pump are neither served nor answered.
        return false;
    }
}

bool MotorStepperObject::HandleAck(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get:
        switch (message.attribute) {
        case TorqueIndex:
            return GetTorqueIndexResponseHandler(message);
        case TorqueTargets:
            return GetTorqueTargetsResponseHandler(message);
        default:
            return SendNakInvalidAttribute(message);
        }
    case bp::Set:
        emit ackSetResult(message.attribute);
        return true;
    default:
        return false;
    }
}

bool MotorStepperObject::GetTorqueIndexResponseHandler(bp::ProtocolMessage& message)
{
    std::uint8_t index = 0;
    // An empty payload ends here: no signal is emitted, and HandleMessage returns false.
    if (!message.GetReader().ReadU8(index)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getTorqueIndexResponse(index);
    return true;
}

// As many whole floats as the payload holds; a ragged tail of 1 to 3 bytes is ignored.
bool MotorStepperObject::GetTorqueTargetsResponseHandler(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    QList<float> targets;
    // Reserves once for the whole list. A payload of 10 bytes reserves 2 places.
    targets.reserve(qsizetype(reader.Remaining() / sizeof(float)));
    float target = 0.0F;
    // The remaining length is tested before each read, so those 10 bytes give two floats and the
    // last 2 are left alone. The list keeps the order of the wire.
    while (reader.Remaining() >= sizeof(float) && reader.ReadFloat(target))
        targets.append(target);
    // Reached with fewer than 4 bytes, an empty payload included. Receivers of the signal can thus
    // rely on at least one target.
    if (targets.isEmpty()) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit getTorqueTargetsResponse(targets);
    return true;
}

} // namespace objects
} // namespace communication
