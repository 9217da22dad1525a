#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace protocol {

// Frames outgoing messages and recovers incoming ones from a byte stream.
class TransportInterface {
public:
    // ReadFrame results besides a message length.
    static constexpr int kNoFrame = 0;
    static constexpr int kReceiveError = -1;

    virtual ~TransportInterface() = default;

    // Writes one whole frame for the message into output and returns its length;
    // 0 for an empty message, -1 when the frame does not fit.
    virtual int DataOut(std::uint8_t* output, std::size_t capacity, const std::uint8_t* message, std::size_t length) = 0;
    // Takes received bytes and returns how many were taken.
    virtual std::size_t DataIn(const std::uint8_t* data, std::size_t count) = 0;
    // Decodes the next complete frame into destination and returns the message
    // length, kNoFrame when no complete frame is present, or kReceiveError.
    virtual int ReadFrame(std::uint8_t* destination, std::size_t capacity) = 0;
};

} // namespace protocol
} // namespace baltrin
