#pragma once

#include <cstdint>

#include <QString>

namespace communication {

// Identifier of the product-type byte, as used in firmware image names;
// an unknown type gives the identifier of the lowest known type ("Unknown").
QString productTypeName(const std::uint8_t& productType);

// Display name of the product-type byte, with the same fallback.
QString productTypeDisplayName(const std::uint8_t& productType);

// Firmware control-type name of the pump-type byte; with the product identifier,
// joined by a point, it names the firmware images that fit the pump.
// "Error" for an unknown type. Never null.
const char* controlTypeName(const std::uint8_t& pumpType);

} // namespace communication
