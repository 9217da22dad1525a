/*
 * Keeps a first-in, first-out queue of bytes in a buffer supplied by the caller. Write copies in
 * at the head, Read and Discard move the tail forward, and Peek and Find look at queued bytes
 * without moving either index. With a nonzero capacity both indices stay below it, and equal
 * indices mean empty, which is why one byte must stay unused. There is no locking here, so use
 * from several threads needs ordering by the caller.
 */
#include "RingBuffer.h"

#include <algorithm>
#include <cstring>

namespace baltrin {
namespace protocol {

namespace {

// Keeps every index sum below SIZE_MAX and every index representable in Find's result.
constexpr std::size_t kMaxCapacity = static_cast<std::size_t>(PTRDIFF_MAX) / 2;

} // namespace

RingBuffer::RingBuffer(std::uint8_t* storage, std::size_t capacity)
{
    Init(storage, capacity);
}

void RingBuffer::Init(std::uint8_t* storage, std::size_t capacity)
{
    mStorage = storage;
    mCapacity = storage != nullptr ? std::min(capacity, kMaxCapacity) : 0;
    mHead = 0;
    mTail = 0;
}

void RingBuffer::Clear()
{
    mHead = 0;
    mTail = 0;
}

std::size_t RingBuffer::Size() const
{
    // A head behind the tail means the data wraps: with capacity 8, tail 6 and head 2 the size is
    // 8 - 6 + 2 = 4.
    return mHead >= mTail ? mHead - mTail : mCapacity - mTail + mHead;
}

std::size_t RingBuffer::FreeSpace() const
{
    // Without the zero check, a ring with no storage would compute 0 - 1 and report a huge free
    // space.
    return mCapacity == 0 ? 0 : mCapacity - 1 - Size();
}

std::size_t RingBuffer::Advance(std::size_t index, std::size_t distance) const
{
    // Callers keep index and distance below the capacity, so one wrap is enough.
    const std::size_t sum = index + distance;
    return sum >= mCapacity ? sum - mCapacity : sum;
}

bool RingBuffer::Peek(std::uint8_t& value, std::size_t index) const
{
    if (index >= Size()) {
        return false;
    }
    value = mStorage[Advance(mTail, index)];
    return true;
}

std::ptrdiff_t RingBuffer::Find(std::uint8_t value, std::size_t start) const
{
    const std::size_t size = Size();
    if (start >= size) {
        return -1;
    }
    // The searched bytes lie in at most two contiguous pieces.
    const std::size_t from = Advance(mTail, start);
    const std::size_t count = size - start;
    // With capacity 8, tail 6, size 4 and start 1, from is 7 and count is 3, so 1 byte is searched
    // here and 2 at the start of the storage.
    const std::size_t first = std::min(count, mCapacity - from);
    if (const void* hit = std::memchr(mStorage + from, value, first)) {
        return static_cast<std::ptrdiff_t>(start + (static_cast<const std::uint8_t*>(hit) - (mStorage + from)));
    }
    if (count > first) {
        if (const void* hit = std::memchr(mStorage, value, count - first)) {
            return static_cast<std::ptrdiff_t>(start + first + (static_cast<const std::uint8_t*>(hit) - mStorage));
        }
    }
    return -1;
}

std::size_t RingBuffer::Discard(std::size_t count)
{
    const std::size_t n = std::min(count, Size());
    mTail = Advance(mTail, n);
    return n;
}

std::size_t RingBuffer::Read(std::uint8_t* destination, std::size_t count)
{
    if (destination == nullptr) {
        return 0;
    }
    const std::size_t n = std::min(count, Size());
    // A ring with null storage has size 0 and leaves here, before the pointer is used.
    if (n == 0) {
        return 0;
    }
    const std::size_t first = std::min(n, mCapacity - mTail);
    std::memcpy(destination, mStorage + mTail, first);
    if (n > first) {
        std::memcpy(destination + first, mStorage, n - first);
    }
    mTail = Advance(mTail, n);
    return n;
}

std::size_t RingBuffer::Write(const std::uint8_t* source, std::size_t count)
{
    if (source == nullptr) {
        return 0;
    }
    // Bytes beyond the free space are not stored and nothing waits for room, so the caller must
    // compare the result with count.
    const std::size_t n = std::min(count, FreeSpace());
    if (n == 0) {
        return 0;
    }
    const std::size_t first = std::min(n, mCapacity - mHead);
    std::memcpy(mStorage + mHead, source, first);
    if (n > first) {
        std::memcpy(mStorage, source + first, n - first);
    }
    mHead = Advance(mHead, n);
    return n;
}

} // namespace protocol
} // namespace baltrin
