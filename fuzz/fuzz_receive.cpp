// Feeds arbitrary bytes through the whole receive path: framing, decoding,
// dispatch to protocol objects, the replies they send from inside dispatch,
// and request time-outs on a clock that wraps.
//
// Input: byte 0 chooses the chunking (bits 0-5: chunk length, 0 = all at once)
// and the mode (bit 7). Raw mode feeds the rest as wire bytes. Framed mode reads
// the rest as records [length][bytes] and frames each one first, so that the
// fuzzer reaches the engine without having to discover COBS.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Protocol/CobsTransport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolMessage.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using Engine = baltrin::protocol::Protocol;

namespace {

constexpr std::size_t kBufferSize = 2048;
constexpr std::uint8_t kRetries = 2;

// A broken invariant is a finding; make libFuzzer keep the input.
void Check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

class FakeClock : public device::SystemInterface {
public:
    // Starts just below the u32 wrap so that inputs reach it.
    std::uint64_t GetTimeMs() override { return now; }
    void Wait(std::uint32_t milliseconds) override { now += milliseconds; }
    void Log(const char* text) override { Check(text != nullptr); }
    const char* GetSystemInfo() override { return ""; }

    std::uint64_t now = 0xFFFFF000u;
};

// Frames every outgoing message the way the transmit queue does, then drops it.
class FramingSink : public bp::PayloadOutHandler {
public:
    explicit FramingSink(bp::CobsTransport& transport) : mTransport(transport) {}

    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        const int framed = mTransport.DataOut(mStaging, sizeof mStaging, bytes, length);
        Check(framed >= -1 && framed <= int(sizeof mStaging));
        return framed > 0;
    }

private:
    bp::CobsTransport& mTransport;
    std::uint8_t mStaging[kBufferSize];
};

// A protocol object that reads whatever arrives with every reader operation,
// chosen by the payload itself, and answers in one of the usual ways.
class ReadingObject : public bp::ProtocolBaseObject, public bp::ProtocolMessageHandler {
public:
    ReadingObject(Engine& engine, std::uint8_t objectId, std::uint8_t instanceId)
        : bp::ProtocolBaseObject(&engine)
        , bp::ProtocolMessageHandler(objectId, instanceId)
        , mEngine(engine)
    {
    }

    bool HandleMessage(bp::ProtocolMessage& message) override
    {
        Check(message.object == object && message.instance == instance);
        Check(message.payloadLength <= bp::kMaxPayloadLength);
        ReadPayload(message);

        if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
            if (message.attribute >= kRetries) {
                return true;
            }
            // Retry as the value objects do, counting in the attribute; the new
            // request must not expire in the scan that reported this one.
            bp::ProtocolMessage retry;
            retry.type = msg::Request;
            retry.object = message.object;
            retry.instance = message.instance;
            retry.attribute = static_cast<std::uint8_t>(message.attribute + 1);
            retry.operation = retry.rawOperation = bp::Get;
            (void)mEngine.Send(retry);
            return true;
        }
        if (message.type != msg::Request) {
            return (message.attribute & 1) == 0;
        }
        switch (message.attribute % 6) {
        case 0:
            return SendAck(message);
        case 1:
            return SendNakInvalidAttribute(message);
        case 2:
            return SendNakInvalidMessageData(message);
        case 3:
            return SendNakInvalidOperation(message);
        case 4:
            return AnswerWithData(message);
        default:
            return false;
        }
    }

private:
    void ReadPayload(bp::ProtocolMessage& message)
    {
        bp::ProtocolMessageReader& reader = message.GetReader();
        Check(reader.Remaining() == message.payloadLength);
        std::uint8_t selector = 0;
        while (reader.ReadU8(selector)) {
            const std::size_t before = reader.Remaining();
            bool read = false;
            std::uint8_t u8 = 0;
            std::uint16_t u16 = 0;
            std::uint32_t u32 = 0;
            float f = 0;
            std::uint8_t bytes[32];
            char text[40];
            std::size_t length = 0;
            const std::size_t size = selector >> 3; // 0 to 31
            switch (selector & 7) {
            case 0:
                read = reader.ReadU8(u8);
                break;
            case 1:
                read = reader.ReadU16(u16);
                break;
            case 2:
                read = reader.ReadU32(u32);
                break;
            case 3:
                read = reader.ReadFloat(f);
                break;
            case 4:
                read = reader.ReadBytes(size == 31 ? nullptr : bytes, size);
                break;
            case 5:
                read = reader.ReadString(size == 31 ? nullptr : text, length, size + 8);
                if (read) {
                    Check(length < sizeof text && text[length] == '\0' && std::strlen(text) == length);
                    Check(before - reader.Remaining() == length + 1);
                }
                break;
            default:
                read = true;
                break;
            }
            // A refused read consumes nothing.
            Check(read || reader.Remaining() == before);
            Check(reader.Remaining() <= before);
        }
        Check(reader.Remaining() == 0);
    }

    bool AnswerWithData(bp::ProtocolMessage& message)
    {
        // Echo the request's payload back in the reply, grown by a few fields.
        bp::ProtocolMessage reply(message);
        reply.type = msg::AckStatus;
        reply.status = reply.rawStatus = msg::Success;
        bp::ProtocolMessageWriter& writer = reply.GetWriter();
        const bool ok = writer.WriteBytes(message.payload, message.payloadLength) && writer.WriteU8(0x5A)
            && writer.WriteU16(0x1234) && writer.WriteU32(message.payloadLength) && writer.WriteFloat(1.5f)
            && writer.WriteString("reply");
        Check(ok == (message.payloadLength + 1 + 2 + 4 + 4 + 6 <= bp::kMaxPayloadLength));
        reply.CommitWriter();
        Check(reply.payloadLength <= bp::kMaxPayloadLength);
        return mEngine.Send(reply);
    }

    Engine& mEngine;
};

struct Link {
    Link()
        : log(100, &clock)
        , engine(transmit, sizeof transmit, &log)
        , transport(scratch, sizeof scratch, ring, sizeof ring)
        , sink(transport)
        , objects{{engine, bp::ProtocolObjectId::Protocol, 0}, {engine, bp::ProtocolObjectId::Device, 1}, {engine, bp::ProtocolObjectId::Pump, 1},
                  {engine, bp::ProtocolObjectId::Pump, 2}, {engine, bp::ProtocolObjectId::Motor, 1}}
    {
        engine.SetPayloadOutHandler(&sink);
        for (ReadingObject& object : objects) {
            engine.RegisterMessageHandler(&object);
        }
        // Outstanding requests for replies to match, one for an object nobody serves.
        const std::uint8_t targets[][2] = {{0, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 1}, {2, 9}, {9, 1}, {2, 1}};
        for (const auto& target : targets) {
            bp::ProtocolMessage request;
            request.type = msg::Request;
            request.object = target[0];
            request.instance = target[1];
            request.operation = request.rawOperation = bp::Get;
            Check(engine.Send(request));
        }
    }

    void Receive(const std::uint8_t* bytes, std::size_t count)
    {
        (void)transport.DataIn(bytes, count);
        // Every result other than 0 takes something out of the ring, so this ends.
        for (std::size_t guard = 0;; ++guard) {
            Check(guard <= 2 * sizeof ring);
            const int length = transport.ReadFrame(frame, sizeof frame);
            Check(length >= -1 && length <= int(sizeof frame));
            if (length == 0) {
                break;
            }
            if (length < 0) {
                continue;
            }
            const msg::Status status = engine.ReceivePayload(frame, std::size_t(length));
            Check(status == msg::Success || status == msg::Failed || status == msg::InvalidObject
                  || status == msg::InvalidInstance || status == msg::InvalidMessage
                  || status == msg::InvalidMessageId || status == msg::NakReceived);
        }
    }

    // Bits 0-6 advance the clock. The first 0xFE also fills the request log;
    // 0xFF drops every outstanding request after the scan.
    void Tick(std::uint8_t control)
    {
        if (control == 0xFE && !flooded) {
            flooded = true;
            bp::ProtocolMessage request;
            request.type = msg::Request;
            request.object = bp::ProtocolObjectId::Pump;
            request.instance = 1;
            request.attribute = kRetries;
            std::size_t sent = 0;
            while (engine.Send(request)) {
                Check(++sent <= bp::ProtocolRequestLog::kSlotCount);
            }
        }
        clock.now += control & 0x7F;
        log.CheckTimeouts(engine);
        if (control == 0xFF) {
            engine.ClearPendingRequests();
        }
    }

    FakeClock clock;
    std::uint8_t transmit[kBufferSize] = {};
    std::uint8_t scratch[kBufferSize] = {};
    std::uint8_t ring[kBufferSize] = {};
    std::uint8_t frame[kBufferSize] = {};
    bp::ProtocolRequestLog log;
    Engine engine;
    bp::CobsTransport transport;
    FramingSink sink;
    ReadingObject objects[5];
    bool flooded = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const std::size_t chunk = (control & 0x3F) != 0 ? std::size_t(control & 0x3F) : kBufferSize;
    const bool framed = (control & 0x80) != 0;
    ++data;
    --size;

    auto link = std::make_unique<Link>();

    std::unique_ptr<std::uint8_t[]> framedBytes;
    if (framed) {
        // A record of n > 0 bytes takes n + 1 input bytes and frames to at most n + 5.
        framedBytes = std::make_unique<std::uint8_t[]>(size * 4 + 4);
        std::size_t out = 0;
        std::size_t in = 0;
        while (in < size) {
            const std::size_t length = data[in++];
            const std::size_t take = length < size - in ? length : size - in;
            const int written = link->transport.DataOut(framedBytes.get() + out, size * 4 + 4 - out, data + in, take);
            Check(take == 0 ? written == 0 : written > int(take));
            if (written > 0) {
                out += std::size_t(written);
            }
            in += take;
        }
        data = framedBytes.get();
        size = out;
    }

    for (std::size_t at = 0; at < size; at += chunk) {
        const std::size_t count = size - at < chunk ? size - at : chunk;
        link->Receive(data + at, count);
        link->Tick(data[at]);
    }
    link->Tick(101);
    link->Tick(0xFF);
    link->Tick(101);
    return 0;
}
