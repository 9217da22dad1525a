#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// The current and voltage input filters (object 4, instance 4): how many samples each
// averages, the range allowed for that, and the filters' live data. Never answers the
// pump, not even its updates: whatever it cannot use it reports by a signal, and every
// message counts as handled.
class AnalogFilterObject : public ProtocolObjectSubscribeInterface,
                           public baltrin::protocol::ProtocolBaseObject,
                           public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        NumSamplesCurrent = 1,       // u32
        NumSamplesCurrentLimits = 2, // u32 minimum, u32 maximum
        NumSamplesVoltage = 3,
        NumSamplesVoltageLimits = 4,
        FilterDataCurrent = 5,       // updates only: a filter record
        FilterDataVoltage = 6,
    };

    // input, output, inputVariance, outputVariance: four floats.
    static constexpr std::size_t kFilterRecordSize = 16;

    AnalogFilterObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool GetNumSamplesCurrent();
    bool GetNumSamplesCurrentLimits();
    bool GetNumSamplesVoltage();
    bool GetNumSamplesVoltageLimits();
    // The field is 32 bits wide: a larger count is not sent.
    // With sentId, the request's id is written there.
    bool SetNumSamplesCurrent(std::uint64_t numSamples, std::uint8_t* sentId = nullptr);
    bool SetNumSamplesVoltage(std::uint64_t numSamples, std::uint8_t* sentId = nullptr);

    // Attributes 5 and 6 only.
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override;
    bool Unsubscribe(std::uint8_t attribute) override;

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void invalidAttribute(std::uint8_t attribute);
    void invalidOperation();
    void invalidType();
    void invalidData(std::uint8_t attribute);
    void nakGet(std::uint8_t attribute);
    void getTimeout(std::uint8_t attribute);
    // A Set's time-out, with its request's id.
    void setTimeout(std::uint8_t attribute, std::uint8_t id);
    void ackGetNumSamples(std::uint8_t attribute, std::size_t numSamples);
    // success is false when the pump refused the count.
    void ackSetNumSamples(std::uint8_t attribute, bool success, std::uint8_t id);
    void ackGetNumSamplesLimits(std::uint8_t attribute, std::size_t minimum, std::size_t maximum);
    void updateFilterData(std::uint8_t attribute, communication::objects::AnalogFilterData data);

private:
    bool SendGet(std::uint8_t attribute);
    bool SendSetNumSamples(std::uint8_t attribute, std::uint64_t numSamples, std::uint8_t* sentId);
    void HandleRequest(baltrin::protocol::ProtocolMessage& message);
    void HandleReply(baltrin::protocol::ProtocolMessage& message);
    void HandleUpdate(baltrin::protocol::ProtocolMessage& message);
    void HandleGetNumSamples(baltrin::protocol::ProtocolMessage& message);
    void HandleGetNumSamplesLimits(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
