/*
 * Asks for and sets the sample counts of two input filters, subscribes to their live data and
 * reports everything that comes back as Qt signals. The public requests go through SendGet,
 * SendSetNumSamples or the subscribe helpers, which share mRequest and are handed the send lock
 * with it. HandleMessage sorts incoming messages by type: time-outs first, then answers to
 * HandleReply and the pump's own requests to HandleRequest. From there the payload readers unpack
 * the numbers, and a payload they cannot read ends in invalidData instead of a value.
 */
#include "AnalogFilterObject.h"

#include <limits>

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

// Decides both which attributes may be subscribed to and which incoming updates are accepted, so
// the two cannot drift apart.
bool IsFilterData(std::uint8_t attribute)
{
    return attribute == AnalogFilterObject::FilterDataCurrent || attribute == AnalogFilterObject::FilterDataVoltage;
}

} // namespace

AnalogFilterObject::AnalogFilterObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::AnalogIn, 4)
    , mSendLock(sendLock)
{
    // These fields stay the same for the object's whole life; each send supplies attribute,
    // operation and any payload.
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool AnalogFilterObject::GetNumSamplesCurrent()
{
    return SendGet(NumSamplesCurrent);
}

bool AnalogFilterObject::GetNumSamplesCurrentLimits()
{
    return SendGet(NumSamplesCurrentLimits);
}

bool AnalogFilterObject::GetNumSamplesVoltage()
{
    return SendGet(NumSamplesVoltage);
}

bool AnalogFilterObject::GetNumSamplesVoltageLimits()
{
    return SendGet(NumSamplesVoltageLimits);
}

bool AnalogFilterObject::SetNumSamplesCurrent(std::uint64_t numSamples, std::uint8_t* sentId)
{
    return SendSetNumSamples(NumSamplesCurrent, numSamples, sentId);
}

bool AnalogFilterObject::SetNumSamplesVoltage(std::uint64_t numSamples, std::uint8_t* sentId)
{
    return SendSetNumSamples(NumSamplesVoltage, numSamples, sentId);
}

bool AnalogFilterObject::Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange)
{
    // The sample counts and their limits, attributes 1 to 4, are refused here without sending;
    // they are fetched with the Get methods.
    if (!IsFilterData(attribute))
        return false;
    return SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
}

bool AnalogFilterObject::Unsubscribe(std::uint8_t attribute)
{
    if (!IsFilterData(attribute))
        return false;
    return SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
}

bool AnalogFilterObject::SendGet(std::uint8_t attribute)
{
    return SendRequestWithoutPayload(mSendLock, mProtocol, mRequest, attribute, bp::Get);
}

// The largest count that goes through is 4294967295. One more, 4294967296, would become 0 in the
// cast, so it returns false before anything is sent and sentId stays untouched.
bool AnalogFilterObject::SendSetNumSamples(std::uint8_t attribute, std::uint64_t numSamples, std::uint8_t* sentId)
{
    // Cutting the count to its low 32 bits would set a different filter.
    if (numSamples > std::numeric_limits<std::uint32_t>::max())
        return false;
    return SendRequestValue(mSendLock, mProtocol, mRequest, attribute, bp::Set, static_cast<std::uint32_t>(numSamples),
                            OV_HERE, sentId);
}

bool AnalogFilterObject::HandleMessage(bp::ProtocolMessage& message)
{
    switch (message.type) {
    case msg::NakStatus:
        // Has to come before HandleReply, which takes a NakStatus for the pump's refusal: an
        // unanswered Set would then emit ackSetNumSamples with success false.
        if (message.status == msg::RequestAckTimeout) {
            EmitRequestTimeout(*this, message);
            return true;
        }
        HandleReply(message);
        return true;
    case msg::AckStatus:
        HandleReply(message);
        return true;
    case msg::Request:
        HandleRequest(message);
        return true;
    default:
        emit invalidType();
        return true;
    }
}

void AnalogFilterObject::HandleRequest(bp::ProtocolMessage& message)
{
    // The operation is judged before the attribute, so a Get coming from the pump for attribute 9
    // is reported as invalidOperation, not invalidAttribute.
    if (message.operation != bp::Update)
        emit invalidOperation();
    else if (!IsFilterData(message.attribute))
        emit invalidAttribute(message.attribute);
    else
        HandleUpdate(message);
}

void AnalogFilterObject::HandleReply(bp::ProtocolMessage& message)
{
    // Only AckStatus and NakStatus messages are passed to this method, so anything not accepted
    // here is a refusal.
    const bool accepted = message.type == msg::AckStatus;
    switch (message.operation) {
    case bp::Get:
        // The attribute is checked before the outcome: a refused Get of attribute 5 emits
        // invalidAttribute(5), while a refused Get of 1 emits nakGet(1).
        switch (message.attribute) {
        case NumSamplesCurrent:
        case NumSamplesVoltage:
            if (accepted)
                HandleGetNumSamples(message);
            else
                emit nakGet(message.attribute);
            return;
        case NumSamplesCurrentLimits:
        case NumSamplesVoltageLimits:
            if (accepted)
                HandleGetNumSamplesLimits(message);
            else
                emit nakGet(message.attribute);
            return;
        default:
            emit invalidAttribute(message.attribute);
            return;
        }
    case bp::Set:
        // A refusal is reported whatever the attribute. The message id goes along so that a caller
        // can match the answer to the id it received through sentId.
        if (!accepted)
            emit ackSetNumSamples(message.attribute, false, message.id);
        else if (message.attribute == NumSamplesCurrent || message.attribute == NumSamplesVoltage)
            emit ackSetNumSamples(message.attribute, true, message.id);
        else
            emit invalidAttribute(message.attribute);
        return;
    case bp::Sub:
    case bp::Unsub:
        // The filter data's subscriptions are not acknowledged.
        return;
    default:
        emit invalidOperation();
        return;
    }
}

void AnalogFilterObject::HandleUpdate(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    AnalogFilterData data;
    // The reads follow the order of the record, four floats of 4 bytes making 16. The first failed
    // read stops the chain, and the partly filled data is dropped, so receivers get whole records
    // only.
    if (!reader.ReadFloat(data.input) || !reader.ReadFloat(data.output) || !reader.ReadFloat(data.inputVariance)
        || !reader.ReadFloat(data.outputVariance)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit invalidData(message.attribute);
        return;
    }
    emit updateFilterData(message.attribute, data);
}

void AnalogFilterObject::HandleGetNumSamples(bp::ProtocolMessage& message)
{
    std::uint32_t numSamples = 0;
    if (!message.GetReader().ReadU32(numSamples)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit invalidData(message.attribute);
        return;
    }
    emit ackGetNumSamples(message.attribute, std::size_t(numSamples));
}

void AnalogFilterObject::HandleGetNumSamplesLimits(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    // Minimum comes first on the wire. The pair is passed on as received, with no check that the
    // minimum is the smaller.
    if (!reader.ReadU32(minimum) || !reader.ReadU32(maximum)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit invalidData(message.attribute);
        return;
    }
    emit ackGetNumSamplesLimits(message.attribute, std::size_t(minimum), std::size_t(maximum));
}

} // namespace objects
} // namespace communication
