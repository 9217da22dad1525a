#pragma once

#include <QMetaType>
#include <QObject>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Definitions/EncoderData.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The motor (object 3, instance 1): target and actual speed, alignment and energised
// state as the pump reports them, acceleration and deceleration with their limits,
// and the encoder diagnostics.
class MotorObject : public ProtocolObjectSubscribeInterface,
                    public baltrin::protocol::ProtocolBaseObject,
                    public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        TargetSpeed = 2,
        ActualSpeed = 3,
        EncoderDiagnostics = 4,
        Acceleration = 5,
        Deceleration = 6,
        AccelerationLimits = 7,
        IsAligned = 8,
        IsEnergized = 10,
    };

    // Time stamp, angle, three flags and the magnetic-field byte; nothing more, nothing less.
    static constexpr std::size_t kEncoderRecordSize = 12;

    // A rate the pump could take: finite, not negative, and within the 32-bit range of
    // its limits. SetAcceleration and SetDeceleration refuse any other value.
    static bool IsValidCeleration(float rpmPerSec);

    MotorObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool GetEncoderData();
    bool GetAcceleration();
    bool GetDeceleration();
    bool GetCelerationLimits();
    // False, with nothing sent, for a value IsValidCeleration refuses.
    // With sentId, the request's id is written there.
    bool SetAcceleration(float accelerationRpmPerSec, std::uint8_t* sentId = nullptr);
    bool SetDeceleration(float decelerationRpmPerSec, std::uint8_t* sentId = nullptr);

    // Target and actual speed, aligned and energised only.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // The pump refused a Get.
    void ackGetResult(std::uint8_t attribute);
    void ackSetResult(std::uint8_t attribute, std::uint8_t id);
    // The pump refused a Set.
    void nakSetResult(std::uint8_t attribute, std::uint8_t id);
    void getTimeout(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimeout(std::uint8_t attribute, std::uint8_t id);
    void updateTargetSpeed(std::int32_t speedDrpm);
    void updateActualSpeed(std::int32_t speedDrpm);
    void updateIsAligned(bool isAligned);
    void updateIsEnergized(bool isEnergized);
    void getAccelerationResponse(float accelerationRpmPerSec);
    void getDecelerationResponse(float decelerationRpmPerSec);
    void getEncoderDataResponse(baltrin::encoder::EncoderData data);
    void getCelerationLimitsResponse(communication::objects::CelerationLimits limits);

private:
    static bool IsSubscribable(std::uint8_t attribute);

    bool SendGet(std::uint8_t attribute);
    bool SendSetFloat(std::uint8_t attribute, float value, std::uint8_t* sentId);
    bool HandleDeviceRequest(baltrin::protocol::ProtocolMessage& message);
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool TargetSpeedUpdateHandler(baltrin::protocol::ProtocolMessage& message);
    bool ActualSpeedUpdateHandler(baltrin::protocol::ProtocolMessage& message);
    bool FlagUpdateHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetEncoderDataResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetAccelerationResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetDecelerationResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetCelerationLimitsResponseHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(baltrin::encoder::EncoderData)
