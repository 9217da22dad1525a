#pragma once

#include <QMetaType>

#include <cstdint>
#include <cstring>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Definitions/ControlInputType.h"
#include "Definitions/Direction.h"
#include "Definitions/PumpFaultType.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// A speed word of the pump read as the signed speed it carries (two's complement).
inline std::int32_t SignedSpeedDrpm(std::uint32_t word)
{
    std::int32_t speed = 0;
    std::memcpy(&speed, &word, sizeof speed);
    return speed;
}

// The pump's run-time state and the application's control of it (object 2, instance 1):
// control input, application speed, its enable and override, maximum speed, faults and
// their simulation, cover, direction, power and enable state.
class PumpObject : public ProtocolObjectSubscribeInterface,
                   public baltrin::protocol::ProtocolBaseObject,
                   public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        FaultAcknowledge = 0,
        Faults = 1,
        ControlInputAttribute = 2,
        ApplicationSpeed = 3,
        ApplicationSpeedEnable = 4,
        ApplicationOverrideActive = 5,
        MaxApplicationSpeed = 6,
        CoverOpen = 7,
        DirectionAttribute = 8,
        PowerUsage = 9,
        EnableState = 10,
    };

    PumpObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // Clears the pump's latched faults (an Ack of attribute 0, no payload).
    bool RequestAckFaults();
    // Asks the pump to raise a simulated fault; false for a kind that names no fault.
    bool RequestSetPumpFault(PumpFaultType type);
    // False for an input outside the table.
    bool RequestSetControlInput(baltrin::pump::ControlInput controlInput, std::uint8_t* sentId = nullptr);
    bool RequestSetApplicationSpeed(int applicationSpeedDrpm);
    bool RequestSetApplicationSpeedEnable(bool enable);
    bool RequestSetApplicationOverrideActive(bool active);
    bool RequestGetControlInput();
    bool RequestGetApplicationSpeed();
    bool RequestGetApplicationSpeedEnable();
    bool RequestGetApplicationOverrideActive();
    bool RequestGetMaxApplicationSpeed();

    // Attributes 1, 3, 5, 6, 7, 8, 9 and 10.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    static bool IsSubscribable(std::uint8_t attribute);

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // The pump refused a Get.
    void ackGetResult(std::uint8_t attribute);
    // The pump accepted a Set (other than a fault simulation).
    void ackSetResult(std::uint8_t attribute, std::uint8_t id);
    // The pump refused a Set, the fault simulation included.
    void nakSetResult(std::uint8_t attribute, std::uint8_t id);
    // The pump raised the simulated fault it echoes.
    void ackSetFaultResult(PumpFaultType type);
    // The pump's answer to the fault acknowledgement: taken (true) or refused.
    void ackFaultsResult(bool accepted);
    // The fault acknowledgement went unanswered.
    void ackFaultsTimeout();
    void getTimeout(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimeout(std::uint8_t attribute, std::uint8_t id);
    void updateFaults(std::uint32_t faults);
    void updateCoverStatus(bool coverOpen);
    void updateApplicationOverrideActive(bool active);
    void updateDirection(baltrin::Direction direction);
    void updatePowerUsage(float powerUsage);
    void updateMaxApplicationSpeed(std::uint32_t speedDrpm);
    // The pump's word as it comes: a negative speed arrives as its two's complement.
    void updateApplicationSpeed(std::uint32_t speedDrpm);
    void updateEnableState(bool enableState);
    void getControlInputResponse(baltrin::pump::ControlInput controlInput);
    void getApplicationSpeedResponse(std::int32_t applicationSpeedDrpm);
    void getApplicationSpeedEnableResponse(bool enable);
    void getMaxApplicationSpeedResponse(std::uint32_t maxApplicationSpeedDrpm);
    void getApplicationOverrideActiveResponse(bool active);
    void getEnableStateResponse(bool enableState);

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation);
    bool SendU8(std::uint8_t attribute, std::uint8_t value, std::uint8_t* sentId = nullptr);
    bool HandleTimeout(const baltrin::protocol::ProtocolMessage& message);
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool HandleGetAck(baltrin::protocol::ProtocolMessage& message);
    bool HandleNak(const baltrin::protocol::ProtocolMessage& message);
    bool UpdateHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetControlInputResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetApplicationSpeedResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetApplicationSpeedEnableResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetApplicationOverrideActiveResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetMaxApplicationSpeedResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetEnableStateResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool SetFaultResponseHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(PumpFaultType)
Q_DECLARE_METATYPE(baltrin::Direction)
Q_DECLARE_METATYPE(baltrin::pump::ControlInput)
