#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/QPumpHeadParameterTypes.h"
#include "Core/Communication/SendLock.h"
#include "Definitions/PumpHeadType.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The pump as a product (object 1, instance 2): its identity, the fitted pumphead
// and the heads it accepts, and the service port's command-line switch. Builds each
// request in a message of its own; refuses every request from the pump.
class OemDeviceObject : public QObject,
                        public baltrin::protocol::ProtocolBaseObject,
                        public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        AllDetails = 0,
        FittedPumpHead = 3,
        AcceptedPumpHeads = 4,
        FramReset = 8,
        TarnPortCliEnable = 9,
        ProductDescription = 10,
    };

    static constexpr std::size_t kPumpHeadNameSize = 12; // 11 characters and the NUL
    static constexpr std::size_t kMaxPumpHeads = baltrin::pump::kPumpHeadCount;

    OemDeviceObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool RequestGetAll();
    bool RequestGetPumpHead();
    bool RequestGetPumpHeads();
    bool RequestGetTarnPortCliEnable();
    bool RequestGetProductDescription();
    // Sends the name in the local 8-bit encoding with a NUL.
    // With sentId, the request's id is written there.
    bool RequestSetPumpHead(const QString& name, std::uint8_t* sentId = nullptr);
    bool RequestSetTarnPortCliEnable(bool enable);

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void receivedPumpDetails(communication::objects::PumpDetails type);
    // A record that holds only the description; success false when it was unreadable.
    void receivedProductDescription(bool success, communication::objects::PumpDetails type);
    // Success only for an AckStatus with status Success; id is the Set's request id.
    void receivedSetAck(bool success, std::uint8_t attribute, baltrin::protocol::message::Status status,
                        std::uint8_t id);
    void receivedResetFramAck(bool success);
    void receivedCliEnableAck(bool value);
    void receivedPumpHead(baltrin::pump::PumpHead pumpHead);
    void receivedPumpHeads(QList<communication::objects::QPumpHeadParameterTypes> heads);
    void getTimedOut(std::uint8_t attribute);
    // The pump refused a Get (NakStatus) of any attribute but the product description.
    void getRefused(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimedOut(std::uint8_t attribute, std::uint8_t id);

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation);
    bool HandleGetResponse(std::uint8_t attribute, baltrin::protocol::ProtocolMessageReader& reader);
    bool HandleGetAllResponse(baltrin::protocol::ProtocolMessageReader& reader);
    bool HandleGetPumpHeadResponse(baltrin::protocol::ProtocolMessageReader& reader);
    bool HandleGetPumpHeadsResponse(baltrin::protocol::ProtocolMessageReader& reader);
    bool HandleGetTarnPortCliEnableResponse(baltrin::protocol::ProtocolMessageReader& reader);
    void HandleGetProductDescriptionResponse(baltrin::protocol::ProtocolMessageReader& reader);

    communication::SendLock& mSendLock;
};

} // namespace objects
} // namespace communication
