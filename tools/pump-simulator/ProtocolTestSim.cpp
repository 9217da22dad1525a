/*
 * Gives an application something to try its protocol handling on: one object makes the pump send
 * odd requests, stay silent or let a request time out, another moves payloads of a chosen size in
 * either direction. The handlers answer first and leave the pump's own requests to a later turn of
 * the event loop; onAnswered() then notices the timeout and sends the retry. Each flag in mFaults
 * makes one kind of behaviour go wrong on purpose and is read while a request or its outcome is
 * being handled.
 */
#include "ProtocolTestSim.h"

#include <QTimer>

#include <utility>
#include <vector>

#include "Bytes.h"
#include "CallIn.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

// Room in one message: the payload limit, less the u16 size that leads a device payload.
constexpr int kMaxDevicePayload = int(bp::kMaxPayloadLength) - 2;

using FaultMember = bool ProtocolTestSim::Faults::*;

// Ties each name to its member, so parse() and names() work from the same list. A new fault can be
// selected only once it has an entry here.
const std::vector<std::pair<QString, FaultMember>>& FaultTable()
{
    static const std::vector<std::pair<QString, FaultMember>> table{
        {QStringLiteral("answers-unanswerable"), &ProtocolTestSim::Faults::answersUnanswerable},
        {QStringLiteral("accepts-invalid-attribute"), &ProtocolTestSim::Faults::acceptsInvalidAttribute},
        {QStringLiteral("accepts-invalid-operation"), &ProtocolTestSim::Faults::acceptsInvalidOperation},
        {QStringLiteral("sends-valid-requests"), &ProtocolTestSim::Faults::sendsValidRequests},
        {QStringLiteral("never-retries"), &ProtocolTestSim::Faults::neverRetries},
        {QStringLiteral("corrupts-payloads"), &ProtocolTestSim::Faults::corruptsPayloads},
    };
    return table;
}

// Exactly two bytes are cut out, as read() demands. Bytes after them are ignored, so a caller that
// cares about the total length checks it itself.
bool ReadU16(const QByteArray& payload, int offset, quint16& value)
{
    return payload.size() >= offset + 2 && bytes::read(payload.mid(offset, 2), value);
}

} // namespace

std::optional<ProtocolTestSim::Faults> ProtocolTestSim::Faults::parse(const QString& names)
{
    Faults faults;
    // Empty parts are skipped, so an empty text yields no faults. A part of nothing but spaces is
    // not empty here; trimmed, it matches no name and the whole text is rejected.
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        bool known = false;
        for (const auto& [faultName, member] : FaultTable()) {
            // The loop goes on after a match because "all" has to set every member of the table.
            if (trimmed == faultName || trimmed == QLatin1String("all")) {
                faults.*member = true;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return faults;
}

QStringList ProtocolTestSim::Faults::names()
{
    QStringList result;
    for (const auto& entry : FaultTable()) {
        result << entry.first;
    }
    return result;
}

ProtocolTestSim* ProtocolTestSim::install(PumpDevice& device)
{
    if (!inThreadOf(&device))
        return callIn(&device, [&] { return install(device); });
    if (ProtocolTestSim* existing = of(device)) {
        // The object already there is returned as it is, with its faults unchanged.
        return existing;
    }
    return new ProtocolTestSim(device);
}

ProtocolTestSim* ProtocolTestSim::of(PumpDevice& device)
{
    return device.findChild<ProtocolTestSim*>(QString(), Qt::FindDirectChildrenOnly);
}

QByteArray ProtocolTestSim::pattern(int size)
{
    QByteArray bytes(qMax(0, size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i) {
        // The values run from 0 to 255 and start over, so byte 256 is 0 again and byte 257 is 1.
        bytes[i] = char(quint8(i));
    }
    return bytes;
}

ProtocolTestSim::ProtocolTestSim(PumpDevice& device)
    : QObject(&device)
    , mDevice(device)
{
    serveTestObject();
    serveBandwidthObject();
    connect(&device, &PumpDevice::updateAnswered, this, &ProtocolTestSim::onAnswered);
}

QByteArray ProtocolTestSim::payloadOf(int size) const
{
    QByteArray bytes = pattern(size);
    if (mFaults.corruptsPayloads && !bytes.isEmpty()) {
        // Only the last byte changes and the length stays, so the difference shows in the content
        // alone: 00 01 02 becomes 00 01 58.
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x5A);
    }
    return bytes;
}

void ProtocolTestSim::sendFaultyLater(quint8 object, quint8 instance, quint8 attribute, quint8 operation)
{
    // With this fault the odd request is replaced by a Get of kRetry, the same request that
    // follows a timeout.
    if (mFaults.sendsValidRequests) {
        sendLater(bp::ProtocolObjectId::Protocol, kTestInstance, kRetry, bp::Get);
    } else {
        sendLater(object, instance, attribute, operation);
    }
}

void ProtocolTestSim::sendLater(quint8 object, quint8 instance, quint8 attribute, quint8 operation)
{
    // The zero delay lets the calling handler return its acknowledgement first; sent directly, the
    // pump's request would go out ahead of that answer. With `this` as context, the call is
    // dropped if the object is destroyed before then.
    QTimer::singleShot(0, this, [this, object, instance, attribute, operation] {
        (void)mDevice.sendRequest(Request{0, object, instance, attribute, operation, {}});
    });
}

void ProtocolTestSim::serveTestObject()
{
    mDevice.handleObject(bp::ProtocolObjectId::Protocol, kTestInstance, bp::Get, [this](const Request& request) -> std::optional<Reply> {
        switch (request.attribute) {
        case kSendInvalidObject:
            sendFaultyLater(kInvalid, kTestInstance, 0, bp::Get);
            return Reply::ack();
        case kSendInvalidInstance:
            sendFaultyLater(bp::ProtocolObjectId::Protocol, kInvalid, 0, bp::Get);
            return Reply::ack();
        case kSendInvalidAttribute:
            sendFaultyLater(bp::ProtocolObjectId::Protocol, kTestInstance, kInvalid, bp::Get);
            return Reply::ack();
        case kSendInvalidOperation:
            sendFaultyLater(bp::ProtocolObjectId::Protocol, kTestInstance, 0, kInvalid);
            return Reply::ack();
        case kUnanswered:
            // Reply::none() ends the matter without an answer, unlike an empty optional, which
            // would hand the request to the store and get one.
            return mFaults.answersUnanswerable ? Reply::ack() : Reply::none();
        case kSendRequestThatTimesOut:
            // Sent without sendFaultyLater(), so the valid-requests fault does not touch it:
            // onAnswered() recognises the timeout by this very attribute.
            sendLater(bp::ProtocolObjectId::Protocol, kTestInstance, kSendRequestThatTimesOut, bp::Get);
            return Reply::ack();
        default:
            // Left to the store, which holds no attribute here: InvalidAttribute.
            return mFaults.acceptsInvalidAttribute ? std::optional<Reply>(Reply::ack()) : std::nullopt;
        }
    });
    // This hook is for the operation number kInvalid alone; other operations are not caught by it.
    mDevice.handleObject(bp::ProtocolObjectId::Protocol, kTestInstance, kInvalid, [this](const Request&) -> std::optional<Reply> {
        // Left to the store: InvalidOperation.
        return mFaults.acceptsInvalidOperation ? std::optional<Reply>(Reply::ack()) : std::nullopt;
    });
}

void ProtocolTestSim::onAnswered(const Address& address, quint8 status)
{
    // The signal also tells of the pump's other requests, so both address and status must match.
    // The retry asks for a different attribute, so a timeout of its own does not set off another.
    const bool ownRequestTimedOut = address == Address{bp::ProtocolObjectId::Protocol, kTestInstance, kSendRequestThatTimesOut}
                                    && status == msg::RequestAckTimeout;
    if (ownRequestTimedOut && !mFaults.neverRetries) {
        (void)mDevice.sendRequest(Request{0, bp::ProtocolObjectId::Protocol, kTestInstance, kRetry, bp::Get, {}});
    }
}

void ProtocolTestSim::serveBandwidthObject()
{
    const Address subscribed{bp::ProtocolObjectId::Protocol, kBandwidthInstance, kSubscribedPayload};
    // The value starts empty and the application cannot Set it; its content comes from the Sub
    // handler below.
    mDevice.store().define(subscribed, {}).readOnly();

    mDevice.handle(Address{bp::ProtocolObjectId::Protocol, kBandwidthInstance, kDevicePayload}, bp::Get,
                   [this](const Request& request) -> std::optional<Reply> {
                       quint16 size = 0;
                       // The limit leaves room for the size that leads the answer: a request for 3
                       // bytes is answered 03 00 00 01 02.
                       if (!ReadU16(request.payload, 0, size) || size > kMaxDevicePayload) {
                           return Reply::nak(msg::InvalidMessageData);
                       }
                       return Reply::ack(bytes::le16(size) + payloadOf(size));
                   });
    mDevice.handle(Address{bp::ProtocolObjectId::Protocol, kBandwidthInstance, kAppPayload}, bp::Get,
                   [this](const Request& request) -> std::optional<Reply> {
                       quint16 size = 0;
                       // The announced size must equal the number of bytes behind it, and these
                       // must be the pattern: 02 00 00 01 is accepted and answered 02 00. With the
                       // corrupting fault the answer names one byte more, 03 00.
                       if (!ReadU16(request.payload, 0, size) || request.payload.size() - 2 != size
                           || request.payload.mid(2) != pattern(size)) {
                           return Reply::nak(msg::InvalidMessageData);
                       }
                       return Reply::ack(bytes::le16(mFaults.corruptsPayloads ? quint16(size + 1) : size));
                   });
    mDevice.handle(subscribed, bp::Sub, [this, subscribed](const Request& request) -> std::optional<Reply> {
        quint16 size = 0;
        // The size stands behind the first three bytes of the request, which are left for the
        // store to interpret. The full payload limit applies, as this value has no size in front
        // of it.
        if (!ReadU16(request.payload, 3, size) || size > int(bp::kMaxPayloadLength)) {
            return Reply::nak(msg::InvalidSubscribeRequest);
        }
        // Set before the request is passed on, so the store already holds the chosen payload when
        // it takes up the subscription.
        mDevice.store().set(subscribed, payloadOf(size));
        return std::nullopt; // the store keeps the subscription and sends the Updates
    });
}

} // namespace sim
