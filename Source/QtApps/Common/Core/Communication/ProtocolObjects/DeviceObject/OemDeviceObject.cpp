/*
 * Turns calls into requests to the pump and the pump's replies into signals. A request is built,
 * sent under the send lock and then forgotten, so receivers tell replies apart by the attribute
 * and, for a Set, by the request id. HandleMessage sorts out time-outs first, then the pump's own
 * requests, and passes answers to reads on to a handler for their attribute. Those handlers decode
 * the values before they emit, so a receiver gets no half-read ones.
 */
#include "OemDeviceObject.h"

#include <limits>

#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// The id is not filled in here; RequestSetPumpHead reads it after Send. The payload starts empty,
// which is already right for the reads, while the two Sets write theirs afterwards.
bp::ProtocolMessage NewRequest(std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                               std::uint8_t operation)
{
    bp::ProtocolMessage request;
    request.type = msg::Request;
    request.object = object;
    request.instance = instance;
    request.attribute = attribute;
    request.operation = operation;
    request.payloadLength = 0;
    return request;
}

} // namespace

OemDeviceObject::OemDeviceObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Device, 2)
    , mSendLock(sendLock)
{
}

bool OemDeviceObject::RequestGetAll()
{
    return SendWithoutPayload(AllDetails, bp::GetAll);
}

bool OemDeviceObject::RequestGetPumpHead()
{
    return SendWithoutPayload(FittedPumpHead, bp::Get);
}

bool OemDeviceObject::RequestGetPumpHeads()
{
    return SendWithoutPayload(AcceptedPumpHeads, bp::Get);
}

bool OemDeviceObject::RequestGetTarnPortCliEnable()
{
    return SendWithoutPayload(TarnPortCliEnable, bp::Get);
}

bool OemDeviceObject::RequestGetProductDescription()
{
    return SendWithoutPayload(ProductDescription, bp::Get);
}

bool OemDeviceObject::RequestSetPumpHead(const QString& name, std::uint8_t* sentId)
{
    const QByteArray encoded = name.toLocal8Bit();
    communication::SendGuard guard(mSendLock);
    bp::ProtocolMessage request = NewRequest(object, instance, FittedPumpHead, bp::Set);
    // A C string: an embedded NUL ends the name.
    if (!request.GetWriter().WriteString(encoded.constData())) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    request.CommitWriter();
    if (!mProtocol->Send(request))
        return false;
    // The id is passed on only after a successful Send; on failure sentId is left untouched.
    // receivedSetAck and setTimedOut carry an id too, so the caller can find the outcome of its
    // own Set among others.
    if (sentId != nullptr)
        *sentId = request.id;
    return true;
}

bool OemDeviceObject::RequestSetTarnPortCliEnable(bool enable)
{
    communication::SendGuard guard(mSendLock);
    bp::ProtocolMessage request = NewRequest(object, instance, TarnPortCliEnable, bp::Set);
    if (!request.GetWriter().WriteU8(enable ? 1 : 0)) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    request.CommitWriter();
    return mProtocol->Send(request);
}

bool OemDeviceObject::SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation)
{
    communication::SendGuard guard(mSendLock);
    bp::ProtocolMessage request = NewRequest(object, instance, attribute, operation);
    return mProtocol->Send(request);
}

bool OemDeviceObject::HandleMessage(bp::ProtocolMessage& message)
{
    // A time-out has the type NakStatus as well, so it is taken out first; further down it would
    // be reported as the pump's refusal.
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        if (message.operation == bp::Get || message.operation == bp::GetAll)
            emit getTimedOut(message.attribute);
        else if (message.operation == bp::Set)
            emit setTimedOut(message.attribute, message.id);
        return true;
    }

    if (message.type == msg::Request)
        return SendNakInvalidMessageData(message);

    if (message.type != msg::AckStatus && message.type != msg::NakStatus)
        return false;

    // Both parts are needed: an AckStatus whose status is not Success counts as failed for a Set
    // or a reset. Reads go by the type alone.
    const bool accepted = message.type == msg::AckStatus && message.status == msg::Success;
    switch (message.operation) {
    case bp::Get:
    case bp::GetAll: {
        // A refused read is said, so that its reader stops waiting; the description is
        // reported either way.
        if (message.type == msg::NakStatus && message.operation == bp::Get && message.attribute != ProductDescription) {
            emit getRefused(message.attribute);
            return true;
        }
        // A refusal never carries a value: whatever payload it has is not read.
        bp::ProtocolMessageReader refused(message.payload, 0);
        // A refused product description takes the same path as an answered one, with a reader of
        // length zero. The reader is bound by reference, so refused has to be a named object that
        // lives until the handlers return.
        bp::ProtocolMessageReader& reader = message.type == msg::AckStatus ? message.GetReader() : refused;
        if (message.operation == bp::GetAll)
            return HandleGetAllResponse(reader);
        return HandleGetResponse(message.attribute, reader);
    }
    case bp::Set:
        emit receivedSetAck(accepted, message.attribute, static_cast<msg::Status>(message.status), message.id);
        return true;
    case bp::Reset:
        // An acknowledged reset of an attribute other than FramReset is reported as false.
        emit receivedResetFramAck(accepted && message.attribute == FramReset);
        return true;
    default:
        return SendNakInvalidOperation(message);
    }
}

bool OemDeviceObject::HandleGetResponse(std::uint8_t attribute, bp::ProtocolMessageReader& reader)
{
    switch (attribute) {
    case FittedPumpHead:
        return HandleGetPumpHeadResponse(reader);
    case AcceptedPumpHeads:
        return HandleGetPumpHeadsResponse(reader);
    case TarnPortCliEnable:
        return HandleGetTarnPortCliEnableResponse(reader);
    case ProductDescription:
        // The outcome is in the signal's success flag, so the message counts as handled even when
        // the text was unreadable.
        HandleGetProductDescriptionResponse(reader);
        return true;
    default:
        return false;
    }
}

bool OemDeviceObject::HandleGetAllResponse(bp::ProtocolMessageReader& reader)
{
    PumpDetails details;
    // The reads follow the order of the fields in the payload, and && stops at the first that
    // fails, so a later field is never taken from the wrong place. The description stays empty
    // here; it has a request of its own.
    const bool read = reader.ReadU8(details.pumpType) && reader.ReadU8(details.motorType)
        && reader.ReadU8(details.pumpHead)
        && reader.ReadString(details.serialNumber, details.serialNumberLength, sizeof details.serialNumber)
        && reader.ReadString(details.partNumber, details.partNumberLength, sizeof details.partNumber)
        && reader.ReadU8(details.isNetworkPump) && reader.ReadU8(details.isStepperPump);
    // A pumphead the table does not know could not be named anywhere.
    if (!read || !baltrin::pump::IsValidPumpHead(baltrin::pump::PumpHead(details.pumpHead))) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit receivedPumpDetails(details);
    return true;
}

bool OemDeviceObject::HandleGetPumpHeadResponse(bp::ProtocolMessageReader& reader)
{
    std::uint8_t index = 0;
    // The index is judged only after it was read: without a byte to read it would still be 0 and
    // could pass for a real pumphead.
    if (!reader.ReadU8(index) || !baltrin::pump::IsValidPumpHead(baltrin::pump::PumpHead(index))) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit receivedPumpHead(baltrin::pump::PumpHead(index));
    return true;
}

bool OemDeviceObject::HandleGetPumpHeadsResponse(bp::ProtocolMessageReader& reader)
{
    QList<QPumpHeadParameterTypes> heads;
    // The list has no count in front: rows follow one another until the payload ends. After the
    // name a row has 6 bytes, 4 for the speed and 1 for each motor flag. One bad or cut-off row
    // rejects the whole list, so receivers never get part of it.
    while (reader.Remaining() > 0) {
        char name[kPumpHeadNameSize] = {};
        std::size_t nameLength = 0;
        std::uint32_t ratedSpeed = 0;
        std::uint8_t bldc = 0;
        std::uint8_t stepper = 0;
        // The table has kMaxPumpHeads rows; a longer list, a name too long for a row or a
        // speed beyond the field's range is not one the pump can mean.
        if (std::size_t(heads.size()) == kMaxPumpHeads || !reader.ReadString(name, nameLength, sizeof name)
            || !reader.ReadU32(ratedSpeed) || !reader.ReadU8(bldc) || !reader.ReadU8(stepper)
            || ratedSpeed > std::uint32_t(std::numeric_limits<std::int32_t>::max())) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return false;
        }
        // The range test keeps this cast exact: 2147483647 is the highest speed taken, and
        // 2147483648 would not fit.
        heads.append(QPumpHeadParameterTypes{QString::fromUtf8(name, qsizetype(nameLength)),
                                             std::int32_t(ratedSpeed), bldc != 0, stepper != 0});
    }
    // An empty payload skips the loop and ends here as a failure, so receivedPumpHeads carries at
    // least one pumphead.
    if (heads.isEmpty()) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    emit receivedPumpHeads(heads);
    return true;
}

bool OemDeviceObject::HandleGetTarnPortCliEnableResponse(bp::ProtocolMessageReader& reader)
{
    std::uint8_t enabled = 0;
    if (!reader.ReadU8(enabled)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    // Any non-zero byte means enabled: 1 and 2 both give true.
    emit receivedCliEnableAck(enabled != 0);
    return true;
}

// Reported either way: the details are complete without their description.
void OemDeviceObject::HandleGetProductDescriptionResponse(bp::ProtocolMessageReader& reader)
{
    PumpDetails details;
    const bool read =
        reader.ReadString(details.productDescription, details.productDescriptionLength, sizeof details.productDescription);
    if (!read) {
        // Drops whatever the failed read left behind, so receivers get an all-zero record with
        // success false.
        details = PumpDetails();
    }
    emit receivedProductDescription(read, details);
}

} // namespace objects
} // namespace communication
