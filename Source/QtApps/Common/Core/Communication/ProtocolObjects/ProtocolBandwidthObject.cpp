/*
 * Measures the link by moving payloads with a known byte pattern and reporting how many bytes
 * arrived intact. The three senders fill the shared mRequest under the send lock, and the outcome
 * comes back later through HandleMessage as a signal. A device-to-app transfer is checked here
 * byte by byte, an app-to-device transfer is judged by the size the device returns, and subscribed
 * payloads arrive as device requests that are acknowledged once their pattern has been checked.
 */
#include "ProtocolBandwidthObject.h"

#include "Core/Communication/ProtocolObjects/RequestSender.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace {

enum Attribute : std::uint8_t {
    DevicePayload = 0,
    AppPayload = 1,
    SubscribedPayload = 2,
};

// Keeps a payload that ends too early apart from one holding a wrong byte: the two are reported
// with different error texts, and only the first is logged.
enum class PatternCheck { Matches, Unreadable, Differs };

// Reads count bytes and checks that each equals its index modulo 256.
PatternCheck CheckPattern(bp::ProtocolMessageReader& reader, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        std::uint8_t byte = 0;
        if (!reader.ReadU8(byte))
            return PatternCheck::Unreadable;
        // The cast makes the expected value wrap: index 255 expects 255, index 256 expects 0 and
        // index 257 expects 1. A count of 0 never gets here and matches.
        if (byte != static_cast<std::uint8_t>(index))
            return PatternCheck::Differs;
    }
    return PatternCheck::Matches;
}

QString DataValueError()
{
    return QStringLiteral("Response Data Value error");
}

QString DataError()
{
    return QStringLiteral("Response Data error");
}

} // namespace

ProtocolBandwidthObject::ProtocolBandwidthObject(bp::ProtocolMessagingInterface* protocol,
                                                 communication::SendLock& sendLock)
    : bp::ProtocolMessageHandler(bp::ProtocolObjectId::Protocol, 2)
    , mProtocol(protocol)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
}

bool ProtocolBandwidthObject::DeviceSendsPayload(std::uint64_t size)
{
    // The cast drops the higher bits, so a size of 65537 asks the device for 1 byte.
    return SendRequestValue(mSendLock, mProtocol, mRequest, DevicePayload, bp::Get, static_cast<std::uint16_t>(size),
                            OV_HERE);
}

bool ProtocolBandwidthObject::AppSendsPayload(std::uint64_t size)
{
    // Held from the first field to Send, because all senders fill the same mRequest and a second
    // one could otherwise overwrite it halfway.
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = AppPayload;
    mRequest.operation = bp::Get;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    // The payload is the size followed by the pattern: a size of 3 is written as the u16 3 and
    // then the bytes 0, 1 and 2.
    bool written = writer.WriteU16(static_cast<std::uint16_t>(size));
    // Stops at the first byte that does not fit, so a huge size ends quickly.
    for (std::uint64_t index = 0; written && index < size; ++index)
        written = writer.WriteU8(static_cast<std::uint8_t>(index));
    // Leaves before CommitWriter and Send, so a payload that did not fit is never sent in part.
    if (!written) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    mRequest.CommitWriter();
    return mProtocol->Send(mRequest);
}

bool ProtocolBandwidthObject::AppSendsSubscribeRequest(bool subscribe, std::uint64_t size, std::uint64_t period)
{
    communication::SendGuard guard(mSendLock);
    mRequest.attribute = SubscribedPayload;
    mRequest.operation = subscribe ? bp::Sub : bp::Unsub;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    // The order is fixed: period, one byte, then size. The 0 stands where SendSubscribe writes its
    // onChange flag, so updates are asked for by period. An Unsub carries the same payload.
    if (!writer.WriteU16(static_cast<std::uint16_t>(period)) || !writer.WriteU8(0)
        || !writer.WriteU16(static_cast<std::uint16_t>(size))) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    mRequest.CommitWriter();
    return mProtocol->Send(mRequest);
}

bool ProtocolBandwidthObject::HandleMessage(bp::ProtocolMessage& message)
{
    // Subscribed payloads are requests from the device, not answers, so they are taken out before
    // the tests for acks and errors.
    if (message.type == msg::Request && message.attribute == SubscribedPayload)
        return HandleSubscribedPayload(message);

    if (message.type == msg::AckStatus) {
        // The two payload Gets have to be picked out here, because the test below also accepts Get
        // and would report them as a subscription ack.
        if (message.operation == bp::Get) {
            if (message.attribute == DevicePayload)
                return HandleDevicePayload(message);
            if (message.attribute == AppPayload)
                return HandleAppPayloadSize(message);
        }
        if (message.operation == bp::Get || message.operation == bp::Sub || message.operation == bp::Unsub) {
            emit protocolSubscribeAck();
            return true;
        }
        return false;
    }

    // What reaches this point is no ack. Type and status are passed on unchanged so that the
    // receiver can tell what went wrong; the attribute decides between the receive and the
    // transmit signal.
    const auto type = static_cast<msg::Type>(message.type);
    const auto status = static_cast<msg::Status>(message.status);
    switch (message.attribute) {
    case DevicePayload:
        emit protocolRxError(type, status);
        return true;
    case AppPayload:
        emit protocolTxError(type, status);
        return true;
    default:
        return false;
    }
}

bool ProtocolBandwidthObject::HandleSubscribedPayload(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    // There is no size in front of these bytes, so the pattern is checked over the whole payload
    // length.
    switch (CheckPattern(reader, message.payloadLength)) {
    case PatternCheck::Matches:
        break;
    case PatternCheck::Unreadable:
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit protocolSubscribeResult(false, 0, DataError());
        return false;
    // A mismatch is reported to listeners but not acknowledged to the device, as is a failed read
    // above.
    case PatternCheck::Differs:
        emit protocolSubscribeResult(false, 0, DataValueError());
        return false;
    }
    emit protocolSubscribeResult(true, message.payloadLength, QString());
    // The received message itself is turned into the ack and sent back, so mRequest is not
    // touched. The result has already been emitted, so a failed send changes only the return
    // value.
    message.SetAck();
    return mProtocol->Send(message);
}

bool ProtocolBandwidthObject::HandleDevicePayload(bp::ProtocolMessage& message)
{
    bp::ProtocolMessageReader& reader = message.GetReader();
    std::uint16_t count = 0;
    // The payload begins with its own byte count, and the pattern starts at 0 after it: a count of
    // 3 must be followed by 0, 1 and 2. Bytes beyond the count are not looked at.
    if (!reader.ReadU16(count)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit protocolRxResult(false, 0, QStringLiteral("ResponseSize error"));
        return false;
    }
    switch (CheckPattern(reader, count)) {
    case PatternCheck::Matches:
        break;
    case PatternCheck::Unreadable:
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit protocolRxResult(false, 0, DataError());
        return false;
    case PatternCheck::Differs:
        emit protocolRxResult(false, 0, DataValueError());
        return false;
    }
    emit protocolRxResult(true, count, QString());
    return true;
}

bool ProtocolBandwidthObject::HandleAppPayloadSize(bp::ProtocolMessage& message)
{
    std::uint16_t size = 0;
    // The size in the ack is passed on as it is, without comparing it with the size that was sent;
    // that is left to the receiver of the signal.
    if (!message.GetReader().ReadU16(size)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        emit protocolTxResult(false, 0, QStringLiteral("Size error"));
        return false;
    }
    emit protocolTxResult(true, size, QString());
    return true;
}

} // namespace objects
} // namespace communication
