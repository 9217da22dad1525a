#include "CobsTransport.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Cobs.h"

namespace baltrin {
namespace protocol {

namespace {

constexpr std::uint8_t kEndMarker = 0x01;
constexpr std::uint8_t kDelimiter = 0x00;

} // namespace

CobsTransport::CobsTransport(std::uint8_t* frameBuffer, std::size_t frameBufferSize,
                             std::uint8_t* receiveStorage, std::size_t receiveStorageSize)
    : mFrameBuffer(frameBuffer)
    , mFrameBufferSize(frameBuffer != nullptr ? frameBufferSize : 0)
    , mReceive(receiveStorage, receiveStorageSize)
{
    if (mFrameBufferSize != 0) {
        std::memset(mFrameBuffer, 0, mFrameBufferSize);
    }
    ResetReceive();
}

int CobsTransport::DataOut(std::uint8_t* output, std::size_t capacity, const std::uint8_t* message, std::size_t length)
{
    if (length == 0) {
        return 0;
    }
    if (output == nullptr || message == nullptr || capacity < 3 || length > capacity - 3) {
        return -1;
    }
    // The end marker needs the last two bytes; keep the result inside int.
    const std::size_t room = std::min<std::size_t>(capacity - 2, INT_MAX - 2);
    const int encoded = CobsEncode(output, room, message, length);
    if (encoded < 0) {
        return -1;
    }
    output[encoded] = kEndMarker;
    output[encoded + 1] = kDelimiter;
    return encoded + 2;
}

std::size_t CobsTransport::DataIn(const std::uint8_t* data, std::size_t count)
{
    if (data == nullptr) {
        return 0;
    }
    std::size_t taken = 0;
    for (;;) {
        taken += mReceive.Write(data + taken, count - taken);
        if (taken == count) {
            return taken;
        }
        std::size_t opener = 0;
        std::size_t closer = 0;
        if (mReceive.Size() <= 1 || FindFrame(opener, closer)) {
            // Waiting frames must be read first (or the ring is too small to hold anything).
            mTailBroken = true;
            return taken;
        }
        DropReceived();
        mLossPending = true;
    }
}

int CobsTransport::ReadFrame(std::uint8_t* destination, std::size_t capacity)
{
    for (;;) {
        std::size_t opener = 0;
        std::size_t closer = 0;
        if (!FindFrame(opener, closer)) {
            if (mTailBroken) {
                DropReceived();
            } else if (mReceive.FreeSpace() == 0 && mReceive.Size() > 1) {
                DropReceived(); // full without a frame: it would never take another byte
                mLossPending = true;
            }
            if (mLossPending || mTailBroken) {
                mLossPending = false;
                mTailBroken = false;
                return kReceiveError;
            }
            return kNoFrame;
        }

        mReceive.Discard(opener + 1);
        const std::size_t bodyLength = closer - opener - 2;
        if (bodyLength > mFrameBufferSize) {
            return kReceiveError; // body and closer stay; the closer opens the next frame
        }
        mReceive.Read(mFrameBuffer, bodyLength);
        // Nothing of an earlier, longer body stays behind in the scratch buffer.
        if (mFrameBufferUsed > bodyLength) {
            std::memset(mFrameBuffer + bodyLength, 0, mFrameBufferUsed - bodyLength);
        }
        mFrameBufferUsed = bodyLength;
        mReceive.Discard(1); // the end marker; the closer stays as the next opener

        const int decoded = CobsDecode(destination, capacity, mFrameBuffer, bodyLength);
        if (decoded != 0) {
            return decoded;
        }
        // An empty frame: go on to the next one.
    }
}

void CobsTransport::ResetReceive()
{
    DropReceived();
    mLossPending = false;
    mTailBroken = false;
}

void CobsTransport::DropReceived()
{
    mReceive.Clear();
    const std::uint8_t opener = kDelimiter;
    mReceive.Write(&opener, 1);
}

bool CobsTransport::FindFrame(std::size_t& opener, std::size_t& closer) const
{
    const std::size_t size = mReceive.Size();

    // Opener: the first 00 followed by something other than 00.
    std::size_t start = 0;
    for (;;) {
        const std::ptrdiff_t zero = mReceive.Find(kDelimiter, start);
        if (zero < 0) {
            return false;
        }
        const std::size_t at = static_cast<std::size_t>(zero);
        std::uint8_t next = 0;
        if (!mReceive.Peek(next, at + 1)) {
            return false; // the last byte; what follows has not arrived yet
        }
        if (next != kDelimiter) {
            opener = at;
            break;
        }
        start = at + 1;
    }

    // Closer: the first 00 after the opener that follows an end marker. A 00
    // without it (a lost end marker) ends nothing and ends up inside the body.
    start = opener + 2;
    while (start < size) {
        const std::ptrdiff_t zero = mReceive.Find(kDelimiter, start);
        if (zero < 0) {
            return false;
        }
        const std::size_t at = static_cast<std::size_t>(zero);
        std::uint8_t previous = 0;
        mReceive.Peek(previous, at - 1);
        if (previous == kEndMarker) {
            closer = at;
            return true;
        }
        start = at + 1;
    }
    return false;
}

} // namespace protocol
} // namespace baltrin
