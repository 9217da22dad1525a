/*
 * Turns IPv4 and MAC addresses into text and reads IPv4 text back, with no state kept between
 * calls.
 */
#include "NetworkAddressText.h"

#include <QStringList>

namespace communication {

QString ipv4AddressText(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xFFU)
        .arg((address >> 16) & 0xFFU)
        .arg((address >> 8) & 0xFFU)
        .arg(address & 0xFFU);
}

std::optional<std::uint32_t> parseIpv4Address(const QString& text)
{
    // split keeps empty parts, so 1..2.3 gives four parts and is rejected below by the isEmpty
    // check.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::uint32_t address = 0;
    for (const QString& part : parts) {
        // Three digits at most keep the number at 999 or less, so it cannot overflow before the
        // check against 255.
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == QLatin1Char('0')))
            return std::nullopt;
        unsigned number = 0;
        for (const QChar c : part) {
            // Only ASCII digits: QChar::isDigit would let other scripts' digits through.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            number = number * 10 + unsigned(c.unicode() - u'0');
        }
        if (number > 255)
            return std::nullopt;
        address = (address << 8) | number;
    }
    return address;
}

QString macAddressText(const objects::NetworkObject::MacAddress& macAddress)
{
    QStringList pairs;
    for (const std::uint8_t byte : macAddress)
        pairs << QStringLiteral("%1").arg(unsigned(byte), 2, 16, QLatin1Char('0'));
    return pairs.join(QLatin1Char(':'));
}

} // namespace communication
