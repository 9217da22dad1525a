/*
 * Builds framed messages for the pump and takes its byte stream apart, so that a test can talk to
 * it without the application's engine. Request and Answer fill a ProtocolMessage and hand it to
 * Frame, which serialises it and wraps the result in a transport frame. Decoder goes the other way
 * and collects Message records. The encoding functions keep no state between calls, while a
 * Decoder belongs to one stream and has to live as long as that stream is read.
 */
#pragma once

// The application's side of the wire, built from the protocol library alone.

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

#include "Protocol/CobsTransport.h"
#include "Protocol/ProtocolMessage.h"
#include "ValueStore.h"

namespace wire {

namespace bp = baltrin::protocol;

struct Message {
    quint8 id = 0;
    quint8 type = 0xFF;
    quint8 status = 0;
    quint8 object = 0;
    quint8 instance = 0;
    quint8 attribute = 0;
    quint8 operation = 0;
    QByteArray payload;
};

// Empty when the message does not serialise into the buffer or the transport yields no frame.
inline QByteArray Frame(const bp::ProtocolMessage& message)
{
    std::array<std::uint8_t, 2048> encoded{};
    std::array<std::uint8_t, 2048> framed{};
    std::size_t length = 0;
    if (message.Serialize(encoded.data(), length, encoded.size()) != bp::ProtocolMessage::SerializeOk) {
        return {};
    }
    // This transport only ever sends, so the buffers it is given for receiving are token sizes.
    std::array<std::uint8_t, 1> scratch{};
    std::array<std::uint8_t, 2> ring{};
    bp::CobsTransport transport(scratch.data(), scratch.size(), ring.data(), ring.size());
    const int size = transport.DataOut(framed.data(), framed.size(), encoded.data(), length);
    return size > 0 ? QByteArray(reinterpret_cast<const char*>(framed.data()), size) : QByteArray();
}

// The payload goes in through the message's writer, and CommitWriter has to come after the last
// write and before Frame serialises the message.
inline QByteArray Request(quint8 id, const sim::Address& address, quint8 operation, const QByteArray& payload = {})
{
    bp::ProtocolMessage message;
    message.id = id;
    message.type = bp::message::Request;
    message.object = address.object;
    message.instance = address.instance;
    message.attribute = address.attribute;
    message.operation = operation;
    message.rawOperation = operation;
    message.GetWriter().WriteBytes(payload.constData(), std::size_t(payload.size()));
    message.CommitWriter();
    return Frame(message);
}

// What the application sends back for an Update.
inline QByteArray Answer(quint8 id, quint8 type, quint8 status)
{
    bp::ProtocolMessage message;
    message.id = id;
    message.type = type;
    message.status = status;
    message.rawStatus = status;
    return Frame(message);
}

// Splits the pump's byte stream into messages, counting what does not decode.
class Decoder {
public:
    void feed(const QByteArray& bytes)
    {
        mTransport.DataIn(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        // One call can complete several frames or none. A length of 0 ends the loop; a negative
        // one is a broken frame, counted and skipped so that the frames behind it are still read.
        for (;;) {
            const int length = mTransport.ReadFrame(mDecoded.data(), mDecoded.size());
            if (length == 0) {
                return;
            }
            bp::ProtocolMessage message;
            if (length < 0 || message.Deserialize(mDecoded.data(), std::size_t(length)) != 0) {
                ++errors;
                continue;
            }
            // The raw status and operation are kept, and the payload is copied because `message`
            // ends with this round.
            messages.append(Message{message.id, message.type, message.rawStatus, message.object, message.instance,
                                    message.attribute, message.rawOperation,
                                    QByteArray(reinterpret_cast<const char*>(message.payload), message.payloadLength)});
        }
    }

    QList<Message> messages;
    int errors = 0;

private:
    std::array<std::uint8_t, 2048> mScratch{};
    std::array<std::uint8_t, 4096> mRing{};
    std::array<std::uint8_t, 2048> mDecoded{};
    // Declared after the arrays it works on, as members are initialised in order of declaration.
    bp::CobsTransport mTransport{mScratch.data(), mScratch.size(), mRing.data(), mRing.size()};
};

} // namespace wire
