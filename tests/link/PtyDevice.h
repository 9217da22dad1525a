/*
 * Lets a test talk to the link as its peer would, over a real terminal device. Outgoing messages
 * are built, serialized and framed into bytes that PtyDevice writes to the master; bytes read back
 * from it go to a Decoder, which turns them into messages again. Keep one Decoder for the whole
 * stream, since a read may end in the middle of a frame. Check isValid before using the path.
 */
#pragma once

// The far end of the serial link: a pseudo-terminal whose master side plays the pump.

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "Protocol/CobsTransport.h"
#include "Protocol/ProtocolMessage.h"

namespace linktest {

namespace bp = baltrin::protocol;

constexpr std::uint8_t kTestObject = bp::ProtocolObjectId::BusV; // no protocol object serves it
constexpr std::uint8_t kTestInstance = 1;

// Serializes first, then frames the result. An empty array means that either step failed, for
// instance because the message did not fit its 2048-byte buffer.
inline QByteArray Frame(const bp::ProtocolMessage& message)
{
    std::array<std::uint8_t, 2048> encoded{};
    std::array<std::uint8_t, 2048> framed{};
    std::size_t length = 0;
    if (message.Serialize(encoded.data(), length, encoded.size()) != bp::ProtocolMessage::SerializeOk) {
        return {};
    }
    // This transport only sends, so the buffers it is constructed with can be tiny.
    std::array<std::uint8_t, 1> scratch{};
    std::array<std::uint8_t, 2> ring{};
    bp::CobsTransport transport(scratch.data(), scratch.size(), ring.data(), ring.size());
    const int size = transport.DataOut(framed.data(), framed.size(), encoded.data(), length);
    return size > 0 ? QByteArray(reinterpret_cast<const char*>(framed.data()), size) : QByteArray();
}

inline bp::ProtocolMessage Message(std::uint8_t type, std::uint8_t id, std::uint8_t attribute,
                                   std::uint8_t operation, const QByteArray& payload = {})
{
    bp::ProtocolMessage message;
    message.id = id;
    message.type = type;
    message.object = kTestObject;
    message.instance = kTestInstance;
    message.attribute = attribute;
    message.operation = operation;
    message.rawOperation = operation;
    // The payload goes in through the writer and is committed afterwards, before the message is
    // handed on.
    message.GetWriter().WriteBytes(payload.constData(), std::size_t(payload.size()));
    message.CommitWriter();
    return message;
}

// An Update from the device to the test object; the attribute tells the frames apart.
inline QByteArray UpdateFrame(std::uint8_t attribute, const QByteArray& payload = {})
{
    return Frame(Message(bp::message::Request, 0, attribute, bp::Update, payload));
}

inline QByteArray AckFrame(std::uint8_t id)
{
    // Only the id and the type are set; everything else keeps the defaults of a new message.
    bp::ProtocolMessage message;
    message.id = id;
    message.type = bp::message::AckStatus;
    return Frame(message);
}

// Splits the link's byte stream into messages.
class Decoder {
public:
    QList<bp::ProtocolMessage> feed(const QByteArray& bytes)
    {
        QList<bp::ProtocolMessage> messages;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        std::size_t remaining = std::size_t(bytes.size());
        while (remaining > 0) {
            // Input is cut to the free space, and complete frames are drained after each piece to
            // make room for the next. A chunk of 5000 bytes cannot fit the 2048-byte ring at once,
            // so it takes several rounds.
            const std::size_t piece = std::min(remaining, mTransport.ReceiveFreeSpace());
            const std::size_t stored = mTransport.DataIn(data, piece);
            data += stored;
            remaining -= stored;
            // Zero means no complete frame is left, a negative length is a bad frame, and a
            // positive one is the size of the decoded message. Bad frames are counted and skipped,
            // so later ones still get through.
            for (int length = 0; (length = mTransport.ReadFrame(mDecoded.data(), mDecoded.size())) != 0;) {
                bp::ProtocolMessage message;
                if (length < 0 || message.Deserialize(mDecoded.data(), std::size_t(length)) != 0) {
                    ++errors;
                } else {
                    messages << message;
                }
            }
        }
        return messages;
    }

    // Adds up over all calls to feed and is not reset between them.
    int errors = 0;

private:
    // These buffers must stay declared above mTransport: members are initialized in declaration
    // order, and the transport is given pointers to them.
    std::array<std::uint8_t, 2048> mScratch{};
    std::array<std::uint8_t, 2048> mRing{};
    std::array<std::uint8_t, 2048> mDecoded{};
    bp::CobsTransport mTransport{mScratch.data(), mScratch.size(), mRing.data(), mRing.size()};
};

// The slave is put in raw mode before anything is sent, and one descriptor on it
// stays open so that the master does not read EIO while the link reopens the port.
class PtyDevice {
public:
    // Each failing step returns early and leaves mPath empty, which is what isValid tests.
    // Descriptors opened up to then are still closed by the destructor.
    PtyDevice()
    {
        mMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (mMaster < 0 || ::grantpt(mMaster) != 0 || ::unlockpt(mMaster) != 0) {
            return;
        }
        std::array<char, 128> name{};
        if (::ptsname_r(mMaster, name.data(), name.size()) != 0) {
            return;
        }
        mSlave = ::open(name.data(), O_RDWR | O_NOCTTY);
        termios tty{};
        if (mSlave < 0 || ::tcgetattr(mSlave, &tty) != 0) {
            return;
        }
        ::cfmakeraw(&tty);
        // Without raw mode the terminal would echo input back and translate bytes, such as 0x0D
        // into 0x0A, which corrupts binary frames.
        if (::tcsetattr(mSlave, TCSANOW, &tty) != 0) {
            return;
        }
        ::fcntl(mMaster, F_SETFL, ::fcntl(mMaster, F_GETFL) | O_NONBLOCK);
        // Set last, so a non-empty path means that every step before it succeeded, apart from the
        // unchecked switch to non-blocking mode.
        mPath = QString::fromLocal8Bit(name.data());
    }

    ~PtyDevice()
    {
        closeMaster();
        if (mSlave >= 0) {
            ::close(mSlave);
        }
    }

    // A copy would close the same descriptors a second time.
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;

    bool isValid() const { return !mPath.isEmpty(); }
    QString path() const { return mPath; }

    // The device goes away: the link's side of the pty loses its peer.
    void closeMaster()
    {
        if (mMaster >= 0) {
            ::close(mMaster);
            // Makes a second call harmless, which matters because the destructor calls this too.
            mMaster = -1;
        }
    }

    // Continues after partial writes: if 60 of 100 bytes are taken, the next round offers the
    // remaining 40. A full buffer or an interrupted call leads to a wait of up to 10 ms and
    // another try; other errors return false, as happens once the master is closed.
    bool write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(mMaster, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            } else {
                pollFor(POLLOUT, 10);
            }
        }
        return true;
    }

    // Waits up to the time for something to arrive, then takes what is there.
    QByteArray readAvailable(int milliseconds)
    {
        QByteArray received;
        if (!pollFor(POLLIN, milliseconds)) {
            return received;
        }
        std::array<char, 4096> buffer{};
        // The master is non-blocking, so the loop ends as soon as the buffer is drained and read
        // returns -1.
        for (;;) {
            const ssize_t n = ::read(mMaster, buffer.data(), buffer.size());
            if (n <= 0) {
                return received;
            }
            received.append(buffer.data(), n);
        }
    }

private:
    bool pollFor(short events, int milliseconds)
    {
        // After closeMaster the descriptor is -1, which poll ignores, so the call times out and
        // returns false. A hang-up without the requested event also counts as false.
        pollfd fd{mMaster, events, 0};
        return ::poll(&fd, 1, milliseconds) > 0 && (fd.revents & events) != 0;
    }

    int mMaster = -1;
    int mSlave = -1;
    QString mPath;
};

} // namespace linktest
