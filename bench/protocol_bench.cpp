/*
 * Measures the two directions of the protocol's framing separately, each for a small and a large
 * payload. Both benchmarks build the same kind of request outside the timed loop and work on a
 * transport of their own. Sending serializes and frames the message on every pass, while receiving
 * frames it once and then feeds that same frame in repeatedly. Throughput counts serialized bytes
 * in both, so the framing bytes are left out and the figures can be compared.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "Protocol/CobsTransport.h"
#include "Protocol/ProtocolMessage.h"

using baltrin::protocol::CobsTransport;
using baltrin::protocol::ProtocolMessage;

namespace {

// Leaves 768 bytes beyond the largest payload, 1280, for header and framing.
constexpr std::size_t kBufferSize = 2048;

// A Set request with random payload bytes, zeros included, as on the wire.
ProtocolMessage MakeRequest(std::size_t payloadSize)
{
    ProtocolMessage message;
    message.id = 7;
    message.type = baltrin::protocol::message::Request;
    message.object = baltrin::protocol::ProtocolObjectId::Pump;
    message.instance = 1;
    message.attribute = 3;
    message.operation = baltrin::protocol::Set;
    // The fixed seed gives the same payload bytes on every run, so results stay comparable.
    std::mt19937 random(42);
    auto& writer = message.GetWriter();
    for (std::size_t i = 0; i < payloadSize; ++i) {
        writer.WriteU8(static_cast<std::uint8_t>(random()));
    }
    message.CommitWriter();
    return message;
}

struct Link {
    // Both buffers are declared before the transport, whose constructor takes their addresses.
    std::uint8_t scratch[kBufferSize] = {};
    std::uint8_t ring[kBufferSize] = {};
    CobsTransport transport{scratch, sizeof scratch, ring, sizeof ring};
};

// Serialize + DataOut; bytes are the serialized message.
void EncodeFrame(benchmark::State& state)
{
    const ProtocolMessage message = MakeRequest(static_cast<std::size_t>(state.range(0)));
    static Link link;
    std::uint8_t encoded[kBufferSize];
    std::uint8_t frame[kBufferSize];
    std::size_t written = 0;
    for (auto _ : state) {
        const int serialized = message.Serialize(encoded, written, sizeof encoded);
        const int framed = link.transport.DataOut(frame, sizeof frame, encoded, written);
        benchmark::DoNotOptimize(serialized);
        benchmark::DoNotOptimize(framed);
        // Makes the compiler treat the buffers as read, so their writes are not dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(written));
}

// DataIn + ReadFrame + Deserialize into a fresh message, as the receive path does.
void DeframeDecode(benchmark::State& state)
{
    const ProtocolMessage message = MakeRequest(static_cast<std::size_t>(state.range(0)));
    static Link link;
    std::uint8_t encoded[kBufferSize];
    std::uint8_t frame[kBufferSize];
    std::uint8_t decoded[kBufferSize];
    std::size_t written = 0;
    message.Serialize(encoded, written, sizeof encoded);
    const int frameLength = link.transport.DataOut(frame, sizeof frame, encoded, written);
    // A result of 0 or less is no frame, and a negative one would become a huge size in DataIn.
    if (frameLength <= 0) {
        state.SkipWithError("framing failed");
        return;
    }
    for (auto _ : state) {
        link.transport.DataIn(frame, static_cast<std::size_t>(frameLength));
        const int length = link.transport.ReadFrame(decoded, sizeof decoded);
        ProtocolMessage received;
        const int result = received.Deserialize(decoded, static_cast<std::size_t>(length));
        if (length != static_cast<int>(written) || result != 0) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("round trip failed");
            break;
        }
        benchmark::DoNotOptimize(received);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(written));
}

} // namespace

// Arg is the payload size in bytes, read back through state.range(0).
BENCHMARK(EncodeFrame)->Arg(20)->Arg(1280);
BENCHMARK(DeframeDecode)->Arg(20)->Arg(1280);

BENCHMARK_MAIN();
