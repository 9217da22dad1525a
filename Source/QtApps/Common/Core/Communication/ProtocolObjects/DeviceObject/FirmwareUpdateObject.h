#pragma once

#include <QMetaType>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Core/Communication/SendLock.h"
#include "Definitions/FirmwareUpdateStage.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The pump's firmware loader (object 1, instance 3). The application starts a transfer
// for one bank with the image size; the pump then asks for the image piece by piece
// (firmwareDataRequest, answered with SendFirmwareData) and reports its stages
// (statusUpdate). The one object that resends a request that got no answer: up to
// three times, then it gives up (requestAbandoned). A request the request log sends once
// (the Start: a second one would begin the transfer again, erasing the bank) is not
// resent: its one time-out gives it up.
//
// The pump's data requests are checked against the transfer under way, the bank and
// image size of the last Start: a request for another bank, for bytes beyond the image
// or for more than one message carries (kMaxDataBytes) is answered NakStatus
// InvalidMessageData and reported by firmwareDataRequestRefused, never by
// firmwareDataRequest. So a receiver of firmwareDataRequest may slice an image of the
// started size without checks of its own. Abort and the final stages (Failed,
// Success) end the transfer: later data requests are refused.
//
// Signals are emitted in the communication thread, inside the dispatch of the pump's
// message; firmwareDataRequest comes before the acknowledgement, so a receiver
// connected directly sends its piece first.
class FirmwareUpdateObject : public QObject,
                             public baltrin::protocol::ProtocolBaseObject,
                             public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        Control = 0, // Start and Stop
        Status = 1,  // the pump's Update: u8 stage, u8 progress
        Data = 2,    // the pump's Get: u8 bank, u32 offset, u16 size; our Set: u8 bank, u32 offset, bytes
    };

    static constexpr std::size_t kDataHeaderSize = 5; // bank and offset
    static constexpr std::size_t kMaxDataBytes = baltrin::protocol::kMaxPayloadLength - kDataHeaderSize;
    static constexpr std::uint32_t kMaxResends = 3;

    FirmwareUpdateObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // Each request replaces the stored one and starts its resends from zero.
    bool Start(std::uint8_t bank, std::uint32_t imageSize);
    // False, logged and not sent when the data is longer than kMaxDataBytes.
    bool SendFirmwareData(std::uint8_t bank, std::uint32_t offset, const std::vector<std::uint8_t>& data);
    bool Abort();

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void statusUpdate(baltrin::firmwareUpdate::FirmwareUpdateStage stage, uint8_t progress);
    // Always within the started image and at most kMaxDataBytes.
    void firmwareDataRequest(uint8_t bank, uint32_t offset, uint16_t size);
    // A data request this object answered NakStatus InvalidMessageData (see above).
    void firmwareDataRequestRefused(uint8_t bank, uint32_t offset, uint16_t size);
    // The pump answered Start (11), the data Set (2) or Stop (12) with a NakStatus.
    void requestRefused(uint8_t operation, baltrin::protocol::message::Status status);
    // The stored request timed out once more after its last resend.
    void requestAbandoned(uint8_t operation);

private:
    bool SendRequest(std::uint8_t attribute, std::uint8_t operation);
    bool HandleIncomingDataRequest(baltrin::protocol::ProtocolMessage& message);
    bool ReadAndRaiseStatusSignal(baltrin::protocol::ProtocolMessage& message);
    bool HandleRequestTimeout(baltrin::protocol::ProtocolMessage& message);
    bool IsWithinImage(std::uint8_t bank, std::uint32_t offset, std::uint16_t size) const;

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
    std::uint32_t mResendCount = 0;
    // The transfer under way, set by Start; guarded by the send lock like mRequest.
    bool mTransferring = false;
    std::uint8_t mImageBank = 0;
    std::uint32_t mImageSize = 0;
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(baltrin::firmwareUpdate::FirmwareUpdateStage)
