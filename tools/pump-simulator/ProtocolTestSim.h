#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "CallIn.h"
#include "ValueStore.h"

namespace sim {

class PumpDevice;

// The two test objects of the protocol layer, as a conforming pump serves them.
//
// 0/1, conformance: a Get of attribute 0, 1, 2 or 3 is acknowledged and then the pump
// sends the application a request with an invalid object (0), instance (1), attribute
// (2) or operation (3); attribute 4 is left unanswered; attribute 5 makes the pump send
// a Get of 0/1 attribute 5, which the application leaves unanswered, and once that has
// timed out, the retry as attribute 6. Other attributes and operations are refused.
//
// 0/2, bandwidth (every payload byte is its index modulo 256): a Get of attribute 0
// (u16 size) is answered with the size and that many bytes; a Get of attribute 1 (u16
// size, then the bytes) with the size received, once size and bytes check out; a Sub of
// attribute 2 (u16 period, u8 on-change, u16 size) sends Updates of that size every
// period until the Unsub. What does not check out or fit a message is refused with
// NakStatus, never acknowledged.
class ProtocolTestSim : public QObject {
    Q_OBJECT

public:
    // Ways to fail the conformance test and the measurement, one verdict or text each.
    struct Faults {
        bool answersUnanswerable = false;     // acknowledges 0/1 attribute 4
        bool acceptsInvalidAttribute = false; // acknowledges a Get of an attribute it lacks
        bool acceptsInvalidOperation = false; // acknowledges an operation it does not know
        bool sendsValidRequests = false;      // asked for a faulty request, sends a valid one
        bool neverRetries = false;            // lets its unanswered request go
        bool corruptsPayloads = false;        // one payload byte off, a wrong size received

        // Names as the command line gives them, joined by commas; "all" sets every fault.
        static std::optional<Faults> parse(const QString& names);
        static QStringList names();
    };

    enum TestAttribute : quint8 {
        kSendInvalidObject = 0,
        kSendInvalidInstance = 1,
        kSendInvalidAttribute = 2,
        kSendInvalidOperation = 3,
        kUnanswered = 4,
        kSendRequestThatTimesOut = 5,
        kRetry = 6,
    };
    enum BandwidthAttribute : quint8 {
        kDevicePayload = 0,
        kAppPayload = 1,
        kSubscribedPayload = 2,
    };
    static constexpr quint8 kInvalid = 0xFF;
    static constexpr quint8 kTestInstance = 1;
    static constexpr quint8 kBandwidthInstance = 2;

    // Serves both objects; a second call returns the same instance.
    static ProtocolTestSim* install(PumpDevice& device);
    // Null before install().
    static ProtocolTestSim* of(PumpDevice& device);

    void setFaults(const Faults& faults)
    {
        callIn(this, [&] { mFaults = faults; });
    }
    const Faults& faults() const { return mFaults; }

    // size bytes, each its index modulo 256.
    static QByteArray pattern(int size);

private:
    explicit ProtocolTestSim(PumpDevice& device);

    void serveTestObject();
    void serveBandwidthObject();
    // After the acknowledgement that goes out first.
    void sendLater(quint8 object, quint8 instance, quint8 attribute, quint8 operation);
    // The request of a faulty kind, or a valid one when the pump is to fail at that.
    void sendFaultyLater(quint8 object, quint8 instance, quint8 attribute, quint8 operation);
    void onAnswered(const Address& address, quint8 status);
    QByteArray payloadOf(int size) const;

    PumpDevice& mDevice;
    Faults mFaults;
};

} // namespace sim
