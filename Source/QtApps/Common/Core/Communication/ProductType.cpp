/*
 * Turns the product-type and pump-type bytes of a device into names. Product types are looked up
 * by key in a map built from a small table, and both product name functions share that lookup and
 * its fallback. Control types are an array indexed by the byte itself, with a bounds check in
 * front.
 */
#include "ProductType.h"

#include <iterator>
#include <map>
#include <utility>

namespace communication {

namespace {

struct ProductTypeEntry {
    std::uint8_t key;
    const char* identifier;
    const char* displayName;
};

// The lowest key doubles as the fallback for unknown bytes, so an entry below 0's place is
// impossible and 0 must stay. Of two entries with one key, emplace would keep the first.
constexpr ProductTypeEntry kProductTypes[] = {
    {0, "Unknown", "Unknown"},
    {1, "Varnel", "Varnel"},
};

using ProductTypeMap = std::map<std::uint8_t, std::pair<QString, QString>>;

// Built on first use, so no other static's initialisation order matters.
const ProductTypeMap& productTypes()
{
    static const ProductTypeMap map = [] {
        ProductTypeMap result;
        for (const ProductTypeEntry& entry : kProductTypes) {
            result.emplace(entry.key, std::make_pair(QString::fromLatin1(entry.identifier),
                                                     QString::fromLatin1(entry.displayName)));
        }
        return result;
    }();
    return map;
}

// The entry of the key, else the lowest key's entry; null when the map is empty.
const std::pair<QString, QString>* productTypeEntry(std::uint8_t productType)
{
    const ProductTypeMap& map = productTypes();
    auto it = map.find(productType);
    if (it == map.end()) {
        // The map is ordered by key, so begin() is the lowest: byte 7 is not found and gives the
        // entry of 0.
        it = map.begin();
    }
    return it != map.end() ? &it->second : nullptr;
}

// The position is the pump-type byte: a name inserted or moved here renames all types after it.
constexpr const char* kControlTypeNames[] = {
    "Unknown",
    "StepperAnalog",
    "StepperAnalogVoltage",
    "StepperAnalogCurrent",
    "StepperNetwork",
    "StepperNetworkVoltage",
    "StepperNetworkCurrent",
    "BldcAnalog",
    "BldcNetwork",
    "StepperFocAnalog",
    "StepperFocNetwork",
};

} // namespace

QString productTypeName(const std::uint8_t& productType)
{
    const auto* entry = productTypeEntry(productType);
    return entry != nullptr ? entry->first : QString();
}

QString productTypeDisplayName(const std::uint8_t& productType)
{
    const auto* entry = productTypeEntry(productType);
    return entry != nullptr ? entry->second : QString();
}

const char* controlTypeName(const std::uint8_t& pumpType)
{
    // With 11 names, byte 10 gives "StepperFocNetwork" and 11 is the first to give "Error".
    if (pumpType >= std::size(kControlTypeNames)) {
        return "Error";
    }
    return kControlTypeNames[pumpType];
}

} // namespace communication
