#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"

namespace communication {

// IPv4 addresses are held as QHostAddress holds them: the first number of the dotted
// form in bits 31 to 24, the last in bits 7 to 0.

// "192.168.1.10" for 0xC0A8010A.
QString ipv4AddressText(std::uint32_t address);

// Reads exactly four decimal numbers 0 to 255 joined by '.', and nothing else: no
// blanks, no signs, no leading zeros (another reader would take 010 as octal), no
// shortened, hexadecimal or IPv6 forms, no host names. Empty for any other text, so
// that an address the user did not mean never reaches the pump.
std::optional<std::uint32_t> parseIpv4Address(const QString& text);

// Six lower-case hexadecimal pairs joined by ':', in the order received.
QString macAddressText(const objects::NetworkObject::MacAddress& macAddress);

} // namespace communication
