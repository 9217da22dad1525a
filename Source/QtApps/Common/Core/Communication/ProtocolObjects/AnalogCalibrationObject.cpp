/*
 * Sends Get and Set requests for an input's slope and offset and turns what comes back into Qt
 * signals. Both requests are built in the one mRequest member, so it is filled and sent under the
 * send lock. The bool a request returns speaks only for the sending; the outcome comes later
 * through HandleMessage, which picks the signal from type, status, operation and attribute.
 */
#include "AnalogCalibrationObject.h"

#include <QLocale>

#include <cmath>

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// The float is widened to double first, so the digits are the shortest that give back that double:
// 0.5F logs as 0.5, but 0.1F as 0.10000000149011612.
QString Shortest(float value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

AnalogCalibrationObject::AnalogCalibrationObject(bp::ProtocolMessagingInterface* protocol,
                                                 communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::AnalogIn, 3)
    , mSendLock(sendLock)
{
    // Type, object and instance are the same for every request, so they are set once; the senders
    // change only attribute, operation and payload.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool AnalogCalibrationObject::GetCalibration(std::uint8_t attribute)
{
    logDebug(QStringLiteral("GetCalibration attr:%1").arg(attribute));
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, bp::Get);
}

bool AnalogCalibrationObject::SetCalibration(std::uint8_t attribute, float slope, float offset)
{
    logDebug(QStringLiteral("SetCalibration attr:%1 slope:%2 offset:%3").arg(attribute).arg(Shortest(slope), Shortest(offset)));
    // A NaN or infinite calibration would wreck every reading of the input.
    if (attribute >= kCalibrationCount || !std::isfinite(slope) || !std::isfinite(offset))
        return false;
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = attribute;
    mRequest.operation = bp::Set;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    // Slope goes first, as HandleGetAck reads it. Both are plain floats, so a swapped order would
    // pass unnoticed and exchange the two values.
    if (!writer.WriteFloat(slope) || !writer.WriteFloat(offset)) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    mRequest.CommitWriter();
    return mProtocol->Send(mRequest);
}

bool AnalogCalibrationObject::HandleMessage(bp::ProtocolMessage& message)
{
    // A time-out also arrives as a NakStatus, so it must be caught before the refusals; otherwise
    // an unanswered Get would emit nakGet.
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        if (message.operation == bp::Get)
            emit getTimeout(message.attribute);
        else if (message.operation == bp::Set)
            emit setTimeout(message.attribute);
        return true;
    }
    if (message.type != msg::AckStatus && message.type != msg::NakStatus) {
        emit invalidType();
        return true;
    }

    const bool accepted = message.type == msg::AckStatus;
    switch (message.operation) {
    case bp::Get:
        if (message.attribute >= kCalibrationCount)
            emit invalidAttribute(message.attribute);
        else if (accepted)
            HandleGetAck(message);
        else
            emit nakGet(message.attribute);
        break;
    // Here a refusal is looked at before the attribute, the reverse of Get: a refused Set of
    // attribute 7 emits ackSetCalibration(false, 7), a refused Get of 7 emits invalidAttribute(7).
    case bp::Set:
        if (!accepted)
            emit ackSetCalibration(false, message.attribute);
        else if (message.attribute >= kCalibrationCount)
            emit invalidAttribute(message.attribute);
        else
            emit ackSetCalibration(true, message.attribute);
        break;
    default:
        emit invalidOperation();
        break;
    }
    return true;
}

void AnalogCalibrationObject::HandleGetAck(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    float slope = 0.0F;
    float offset = 0.0F;
    if (!reader.ReadFloat(slope) || !reader.ReadFloat(offset)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit invalidData(message.attribute);
        return;
    }
    emit ackGetCalibration(message.attribute, slope, offset);
}

} // namespace objects
} // namespace communication
