/*
 * Turns numbers into little-endian byte arrays and back, with a float carried as the bit pattern
 * of a 32-bit integer. The named writers fix a field's width by their parameter type, so adding
 * their results together lays out a record field by field.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <type_traits>

// Little-endian payload fields, as the protocol puts them on the wire.
namespace sim::bytes {

template <typename T>
QByteArray le(T value)
{
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    QByteArray out(int(sizeof(T)), Qt::Uninitialized);
    if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == sizeof(quint32), "single precision only");
        quint32 raw = 0;
        // The bits are copied, not converted: 1.0F is 0x3F800000 and leaves as 00 00 80 3F.
        std::memcpy(&raw, &value, sizeof raw);
        qToLittleEndian(raw, out.data());
    } else {
        qToLittleEndian(value, out.data());
    }
    return out;
}

inline QByteArray u8(quint8 value) { return le(value); }
inline QByteArray le16(quint16 value) { return le(value); }
inline QByteArray le32(quint32 value) { return le(value); }
inline QByteArray leFloat(float value) { return le(value); }

// Reads a value that fills the bytes exactly; false for any other length.
template <typename T>
bool read(const QByteArray& bytes, T& value)
{
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    // A field inside a longer payload has to be cut out by the caller first. On a mismatch `value`
    // keeps what it held.
    if (bytes.size() != int(sizeof(T))) {
        return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == sizeof(quint32), "single precision only");
        const quint32 raw = qFromLittleEndian<quint32>(bytes.constData());
        std::memcpy(&value, &raw, sizeof value);
    } else {
        value = qFromLittleEndian<T>(bytes.constData());
    }
    return true;
}

} // namespace sim::bytes
