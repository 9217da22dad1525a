#pragma once

#include <cstdint>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// Priming (object 2, instance 2): the prime input and the prime speed.
class PrimeObject : public ProtocolObjectSubscribeInterface,
                    public baltrin::protocol::ProtocolBaseObject,
                    public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        PrimeInputState = 1,
        PrimeSpeed = 3,
    };

    // Subscribe and Unsubscribe take attributes 0 to this.
    static constexpr std::uint8_t kLastSubscribable = 3;

    PrimeObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool GetPrimeSpeed();
    // With sentId, the request's id is written there.
    bool SetPrimeSpeed(std::uint32_t speedDrpm, std::uint8_t* sentId = nullptr);

    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    // The pump refused a Get.
    void ackGetResult(std::uint8_t attribute);
    // The pump accepted a Set.
    void ackSetResult(std::uint8_t attribute, std::uint8_t id);
    // The pump refused a Set.
    void nakSetResult(std::uint8_t attribute, std::uint8_t id);
    void getTimeout(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimeout(std::uint8_t attribute, std::uint8_t id);
    void updatePrimeInputState(bool state);
    void updatePrimeSpeed(std::uint32_t speedDrpm);
    void getPrimeInputStateResponse(bool state);
    void getPrimeSpeedResponse(std::uint32_t primeSpeed);

private:
    bool HandleAck(baltrin::protocol::ProtocolMessage& message);
    bool UpdateHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetPrimeInputStateResponseHandler(baltrin::protocol::ProtocolMessage& message);
    bool GetPrimeSpeedResponseHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
