/*
 * Looks up the text for a motor-type byte by using it as an index, so the entry order matters: 9
 * gives "nema17h", 10 gives "Error".
 */
#include "MotorType.h"

namespace baltrin {
namespace pump {

namespace {

constexpr const char* kMotorTypeNames[] = {
    "Unknown",
    "bldc",
    "nema17",
    "nema24a",
    "nema24b",
    "nema24c",
    "nema24d",
    "nema24e",
    "nema24f",
    "nema17h",
};

} // namespace

const char* MotorTypeName(std::uint8_t motorType)
{
    if (motorType >= sizeof(kMotorTypeNames) / sizeof(kMotorTypeNames[0])) {
        return "Error";
    }
    return kMotorTypeNames[motorType];
}

} // namespace pump
} // namespace baltrin
