#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace protocol {

// Byte ring over storage owned by someone else. One byte of the storage is
// always kept free, so a ring over N bytes holds at most N - 1. Indices given
// to Peek and Find count from the front (the oldest byte).
class RingBuffer {
public:
    RingBuffer() = default;
    RingBuffer(std::uint8_t* storage, std::size_t capacity);

    // Two rings over one storage would corrupt each other.
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    // Empty ring over the storage; a null storage gives a ring that holds nothing.
    void Init(std::uint8_t* storage, std::size_t capacity);
    void Clear();

    std::size_t Size() const;
    std::size_t FreeSpace() const;

    // False when index is not below Size().
    bool Peek(std::uint8_t& value, std::size_t index) const;
    // Index of the first byte equal to value at or after start, or -1.
    std::ptrdiff_t Find(std::uint8_t value, std::size_t start) const;
    // Each returns how many bytes it actually dropped, moved out or stored.
    std::size_t Discard(std::size_t count);
    std::size_t Read(std::uint8_t* destination, std::size_t count);
    std::size_t Write(const std::uint8_t* source, std::size_t count);

private:
    // Storage index of the byte at the given distance past index.
    std::size_t Advance(std::size_t index, std::size_t distance) const;

    std::size_t mCapacity = 0;
    std::size_t mHead = 0; // next write
    std::size_t mTail = 0; // next read
    std::uint8_t* mStorage = nullptr;
};

} // namespace protocol
} // namespace baltrin
