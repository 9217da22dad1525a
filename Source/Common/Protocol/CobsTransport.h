#pragma once

#include <cstddef>
#include <cstdint>

#include "RingBuffer.h"
#include "TransportInterface.h"

namespace baltrin {
namespace protocol {

// COBS framing over a serial byte stream.
//
// Frame on the wire: COBS(message), then 01 00. The 00 also opens the next
// frame, so the receive ring always starts with one 00 as the opener; the
// constructor and ResetReceive() put it there (an extra 00 from the owner is
// harmless, runs of zeros are skipped).
//
// Receiving never stalls and never loses bytes without saying so:
// - DataIn takes every byte it is given, except when the ring is full and
//   holds a complete frame: then it stops and returns the short count, and the
//   rest counts as lost. The waiting frames are still returned; after them,
//   the ReadFrame that finds no complete frame drops the incomplete tail
//   (keeping the 00 opener) and returns -1. A caller that must lose nothing
//   offers at most ReceiveFreeSpace() bytes at a time and reads frames in between.
// - When the ring is full and holds no complete frame (noise from a device
//   that is not a pump), its content is dropped keeping one 00 as the opener.
//   DataIn does so whenever it runs out of room, ReadFrame when it finds the
//   ring full. The loss is reported once as -1 by a ReadFrame that finds no
//   complete frame; the frames received after it are returned first.
// - An empty frame (01 00 with nothing before it, or a body that decodes to
//   no bytes) is skipped: ReadFrame goes on to the next complete frame, so 0
//   always means that no complete frame is left.
//
// ReadFrame results: the message length (> 0); 0 when no complete frame is
// left; -1 for a frame that failed to decode (bad COBS, message larger than
// the destination, body larger than the scratch buffer) or for lost bytes.
// Every -1 removes bytes from the ring or clears a pending report, so reading
// until 0 always ends.
class CobsTransport : public TransportInterface {
public:
    // Both storages belong to the caller and must outlive the transport.
    CobsTransport(std::uint8_t* frameBuffer, std::size_t frameBufferSize,
                  std::uint8_t* receiveStorage, std::size_t receiveStorageSize);
    ~CobsTransport() override = default;

    CobsTransport(const CobsTransport&) = delete;
    CobsTransport& operator=(const CobsTransport&) = delete;

    // The encoding gets capacity - 2 and wants at least length + 2 of that, so
    // a capacity below length + 4 fails even when the frame itself would fit.
    int DataOut(std::uint8_t* output, std::size_t capacity, const std::uint8_t* message, std::size_t length) override;
    std::size_t DataIn(const std::uint8_t* data, std::size_t count) override;
    int ReadFrame(std::uint8_t* destination, std::size_t capacity) override;

    // Empties the receive ring down to one 00 opener and forgets pending losses,
    // e.g. when another port is opened.
    void ResetReceive();
    // Bytes DataIn can take without dropping or refusing anything.
    std::size_t ReceiveFreeSpace() const { return mReceive.FreeSpace(); }
    const RingBuffer& ReceiveRing() const { return mReceive; }

private:
    // Front indices of the next frame's opener and closer in the ring.
    bool FindFrame(std::size_t& opener, std::size_t& closer) const;
    void DropReceived();

    std::uint8_t* mFrameBuffer;
    std::size_t mFrameBufferSize;
    RingBuffer mReceive;
    std::size_t mFrameBufferUsed = 0; // bytes of the scratch buffer that may be non-zero
    bool mLossPending = false;        // ring content was dropped, not reported yet
    bool mTailBroken = false;         // DataIn refused bytes; the ring's last partial frame is incomplete
};

} // namespace protocol
} // namespace baltrin
