/*
 * Runs the application's side of a firmware transfer: sends the start, the image pieces and the
 * stop, and answers the pump's data requests and stage reports. Start records the bank and image
 * size, and HandleMessage checks later data requests against them before they reach a receiver.
 * The three requests share one stored message, so that a time-out can send the last one again. The
 * send lock covers that message and the transfer state, and stays held while HandleMessage emits.
 * A directly connected receiver may call SendFirmwareData from there, so the lock must let its
 * holding thread take it again.
 */
#include "FirmwareUpdateObject.h"

#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Logger/Logger.h"

namespace communication {
namespace objects {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using baltrin::firmwareUpdate::FirmwareUpdateStage;

FirmwareUpdateObject::FirmwareUpdateObject(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
    : bp::ProtocolBaseObject(protocol)
    , bp::ProtocolMessageHandler(bp::ProtocolObjectId::Device, 3)
    , mSendLock(sendLock)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
    // Matches no reply until the first request is sent.
    mRequest.operation = mRequest.rawOperation = bp::OperationUnknown;
}

bool FirmwareUpdateObject::Start(std::uint8_t bank, std::uint32_t imageSize)
{
    communication::SendGuard guard(mSendLock);
    mTransferring = true;
    mImageBank = bank;
    mImageSize = imageSize;
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    // Five bytes always fit.
    (void)(writer.WriteU8(bank) && writer.WriteU32(imageSize));
    mRequest.CommitWriter();
    return SendRequest(Control, bp::Start);
}

bool FirmwareUpdateObject::SendFirmwareData(std::uint8_t bank, std::uint32_t offset,
                                            const std::vector<std::uint8_t>& data)
{
    // Checked before the stored request is touched, so a resend of it stays intact.
    if (data.size() > kMaxDataBytes) {
        logWarning(QStringLiteral("Protocol message data write failure"));
        return false;
    }
    communication::SendGuard guard(mSendLock);
    // Cannot run out of room: the size test leaves kDataHeaderSize (5) bytes for the bank and
    // offset, so header and data together are at most kMaxPayloadLength.
    bp::ProtocolMessageWriter& writer = mRequest.GetWriter();
    (void)(writer.WriteU8(bank) && writer.WriteU32(offset) && writer.WriteBytes(data.data(), data.size()));
    mRequest.CommitWriter();
    return SendRequest(Data, bp::Set);
}

bool FirmwareUpdateObject::Abort()
{
    communication::SendGuard guard(mSendLock);
    // Ended here, not when the pump answers: a data request that arrives before the pump has acted
    // on the stop is already refused.
    mTransferring = false;
    // The stored message may still hold the payload of a Start or of a data piece; the stop goes
    // without one.
    mRequest.payloadLength = 0;
    return SendRequest(Control, bp::Stop);
}

// The payload is in place; the caller holds the send lock.
bool FirmwareUpdateObject::SendRequest(std::uint8_t attribute, std::uint8_t operation)
{
    mRequest.type = msg::Request;
    mRequest.object = object;
    mRequest.instance = instance;
    mRequest.attribute = attribute;
    mRequest.operation = operation;
    mRequest.rawOperation = operation;
    // A new request gets its full number of resends. HandleRequestTimeout resends through Send
    // directly, not through here, or the count would never reach its limit.
    mResendCount = 0;
    return mProtocol->Send(mRequest);
}

bool FirmwareUpdateObject::HandleMessage(bp::ProtocolMessage& message)
{
    // The transfer state and the stored request are shared with the callers' threads.
    communication::SendGuard guard(mSendLock);
    if (message.type == msg::Request)
        return HandleIncomingDataRequest(message);
    // Takes replies too, not just time-outs: refusals are reported there and acknowledgements pass
    // through with true.
    return HandleRequestTimeout(message);
}

bool FirmwareUpdateObject::HandleIncomingDataRequest(bp::ProtocolMessage& message)
{
    switch (message.operation) {
    case bp::Get: {
        if (message.attribute != Data)
            return SendNakInvalidAttribute(message);
        std::uint8_t bank = 0;
        std::uint32_t offset = 0;
        std::uint16_t size = 0;
        bp::ProtocolMessageReader& reader = message.GetReader();
        if (!reader.ReadU8(bank) || !reader.ReadU32(offset) || !reader.ReadU16(size)) {
            logWarning(QStringLiteral("Protocol message data read failure"));
            return SendNakInvalidMessageData(message);
        }
        if (!IsWithinImage(bank, offset, size)) {
            logWarning(QStringLiteral("Firmware data request refused: bank %1, offset %2, size %3 (%4)")
                           .arg(bank)
                           .arg(offset)
                           .arg(size)
                           .arg(!mTransferring ? QStringLiteral("no transfer")
                                                : QStringLiteral("image of %1 bytes in bank %2, at most %3 per message")
                                                      .arg(mImageSize)
                                                      .arg(mImageBank)
                                                      .arg(kMaxDataBytes)));
            emit firmwareDataRequestRefused(bank, offset, size);
            return SendNakInvalidMessageData(message);
        }
        emit firmwareDataRequest(bank, offset, size);
        return SendAck(message);
    }
    case bp::Update:
        if (message.attribute != Status)
            return SendNakInvalidAttribute(message);
        if (!ReadAndRaiseStatusSignal(message))
            return SendNakInvalidMessageData(message);
        return SendAck(message);
    default:
        return SendNakInvalidOperation(message);
    }
}

bool FirmwareUpdateObject::ReadAndRaiseStatusSignal(bp::ProtocolMessage& message)
{
    std::uint8_t stage = 0;
    std::uint8_t progress = 0;
    bp::ProtocolMessageReader& reader = message.GetReader();
    if (!reader.ReadU8(stage) || !reader.ReadU8(progress)) {
        logWarning(QStringLiteral("Protocol message data read failure"));
        return false;
    }
    const auto reported = FirmwareUpdateStage(stage);
    // Cleared before the signal: a directly connected receiver may call Start from it, and
    // clearing afterwards would end that new transfer.
    if (baltrin::firmwareUpdate::IsFinalStage(reported))
        mTransferring = false;
    emit statusUpdate(reported, progress);
    return true;
}

bool FirmwareUpdateObject::HandleRequestTimeout(bp::ProtocolMessage& message)
{
    if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
        // The id tells apart two requests of the same kind, such as consecutive data pieces: a
        // late time-out of the first must not resend the second.
        const bool stored = message.operation == mRequest.operation && message.attribute == mRequest.attribute
            && message.id == mRequest.id;
        // An older request's time-out: a newer one has replaced it.
        if (!stored) {
            logDebug(QStringLiteral("HandleRequestTimeout: Failed to retry"));
            return false;
        }
        // Time-outs 1 to 3 raise the count to 1, 2 and 3 and send again; the fourth makes it 4,
        // above kMaxResends, and gives the request up.
        ++mResendCount;
        if (mResendCount > kMaxResends || communication::ProtocolRequestLogWrapper::isOnceOnly(mRequest)) {
            logDebug(QStringLiteral("HandleRequestTimeout: Failed to retry"));
            emit requestAbandoned(mRequest.operation);
            return false;
        }
        logDebug(QStringLiteral("HandleRequestTimeout: Retry #%1").arg(mResendCount));
        return mProtocol->Send(mRequest);
    }
    if (message.type == msg::NakStatus)
        emit requestRefused(message.operation, msg::Status(message.status));
    return true;
}

bool FirmwareUpdateObject::IsWithinImage(std::uint8_t bank, std::uint32_t offset, std::uint16_t size) const
{
    // The sum is taken in 64 bits because 32 could wrap: offset 4294967295 with size 2 would give
    // 1 and pass. In an image of 1000 bytes, offset 990 with size 10 ends exactly at 1000 and
    // fits; size 11 does not.
    return mTransferring && bank == mImageBank && size <= kMaxDataBytes
        && std::uint64_t(offset) + size <= std::uint64_t(mImageSize);
}

} // namespace objects
} // namespace communication
