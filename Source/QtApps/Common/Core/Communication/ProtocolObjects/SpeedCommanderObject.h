#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace baltrin {
namespace protocol {
namespace speedcommander {
namespace object {

enum Attribute : std::uint8_t {
    CurrentSpeedRange = 1,
    CurrentSpeedRangeLimits = 2,
    CurrentTargetSpeed = 3,
    CurrentHysteresis = 4,
    VoltageSpeedRange = 5,
    VoltageSpeedRangeLimits = 6,
    VoltageTargetSpeed = 7,
    VoltageHysteresis = 8,
    EnableLineSpeed = 9,
    EnableLineSpeedLimits = 10,
    EnableLineAsserted = 11,
    FrequencySpeedRange = 12,
    FrequencySpeedRangeLimits = 13,
    FrequencyTargetSpeed = 14,
    FrequencyHysteresis = 15,
};

} // namespace object
} // namespace speedcommander
} // namespace protocol
} // namespace baltrin

namespace communication {
namespace objects {

// The part of the pump that turns an analogue input (current, voltage, frequency) or
// the enable line into a speed (object 5, instance 1): a speed range with its limits,
// a hysteresis and a live target speed per input; a fixed speed with its limits and
// the line's state for the enable line.
//
// A profile travels as five u32 fields in the gadget's order. The gadget holds them as
// int32: a negative field is never sent and a field above INT32_MAX is unreadable.
class SpeedCommanderObject : public ProtocolObjectSubscribeInterface,
                             public baltrin::protocol::ProtocolBaseObject,
                             public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    using Attribute = baltrin::protocol::speedcommander::object::Attribute;

    static constexpr std::size_t kProfileSize = 20;
    static constexpr std::uint8_t kLastAttribute = baltrin::protocol::speedcommander::object::FrequencyHysteresis;

    SpeedCommanderObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool Get(Attribute attribute);
    // Restores the pump's default: only the three ranges and the enable-line speed.
    bool SetDefault(Attribute attribute);
    // Only the three ranges.
    bool WriteProfileToRequest(Attribute attribute, const QSpeedRangeProfile& profile, std::uint8_t* sentId = nullptr);
    // With sentId, the request's id is written there.
    bool SetEnableLineSpeed(std::uint32_t speedDrpm, std::uint8_t* sentId = nullptr);
    // Any attribute; the callers use the three hysteresis attributes.
    bool SetHysteresis(Attribute attribute, std::uint32_t hysteresis, std::uint8_t* sentId = nullptr);

    // Attributes 0 to 15.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void getCurrentSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void getCurrentSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile profile);
    void getFrequencySpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void getFrequencySpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile profile);
    void getVoltageSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void getVoltageSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile profile);
    void getEnableLineSpeedResponse(std::uint32_t speedDrpm);
    void getEnableLineSpeedLimitsResponse(std::uint32_t minSpeedDrpm, std::uint32_t maxSpeedDrpm);
    void getTimeout(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimeout(std::uint8_t attribute, std::uint8_t id);
    void setDefaultTimeout(std::uint8_t attribute);
    // The pump refused a Get.
    void getAck(std::uint8_t attribute);
    // The pump accepted a Set; a refusal is nakSetResult.
    void setAck(std::uint8_t attribute, std::uint8_t id);
    // The pump restored a default; a refusal is nakSetDefaultResult.
    void setDefaultAck(std::uint8_t attribute);
    void updateVoltageTargetSpeed(std::uint32_t speedDrpm);
    void updateFrequencyTargetSpeed(std::uint32_t speedDrpm);
    void updateCurrentTargetSpeed(std::uint32_t speedDrpm);
    void updateEnableLineAsserted(bool asserted);
    void nakSetResult(std::uint8_t attribute, std::uint8_t id);
    void nakSetDefaultResult(std::uint8_t attribute);

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation);
    bool SendU32(std::uint8_t attribute, std::uint32_t value, std::uint8_t* sentId);
    bool HandleTimeout(const baltrin::protocol::ProtocolMessage& message);
    bool HandleDeviceRequest(baltrin::protocol::ProtocolMessage& message);
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool HandleNak(const baltrin::protocol::ProtocolMessage& message);
    bool GetHandler(baltrin::protocol::ProtocolMessage& message);
    bool ReadProfileFromMessage(baltrin::protocol::ProtocolMessage& message, QSpeedRangeProfile& profile);
    bool UpdateTargetSpeedHandler(baltrin::protocol::ProtocolMessage& message);
    bool UpdateEnableLineAssertedHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
