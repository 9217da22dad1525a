#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace communication {
namespace objects {

// The pump's identity as the OEM device object reports it. The texts are
// NUL-terminated within their arrays; each length counts the characters without
// the NUL. A default record is all zero.
struct PumpDetails
{
    static constexpr std::size_t kSerialNumberSize = 33;       // 32 characters and the NUL
    static constexpr std::size_t kPartNumberSize = 33;         // 32 characters and the NUL
    static constexpr std::size_t kProductDescriptionSize = 65; // 64 characters and the NUL

    std::uint8_t pumpType = 0;  // see PumpTypeName()
    std::uint8_t motorType = 0; // see MotorTypeName()
    std::uint8_t pumpHead = 0;  // index into the pumphead table
    char serialNumber[kSerialNumberSize] = {};
    std::size_t serialNumberLength = 0;
    char partNumber[kPartNumberSize] = {};
    std::size_t partNumberLength = 0;
    char productDescription[kProductDescriptionSize] = {};
    std::size_t productDescriptionLength = 0;
    std::uint8_t isNetworkPump = 0; // non-zero: controlled over a field network
    std::uint8_t isStepperPump = 0; // non-zero: stepper motor

    friend bool operator==(const PumpDetails& a, const PumpDetails& b)
    {
        return a.pumpType == b.pumpType && a.motorType == b.motorType && a.pumpHead == b.pumpHead
            && a.serialNumberLength == b.serialNumberLength && a.partNumberLength == b.partNumberLength
            && a.productDescriptionLength == b.productDescriptionLength && a.isNetworkPump == b.isNetworkPump
            && a.isStepperPump == b.isStepperPump
            && std::memcmp(a.serialNumber, b.serialNumber, sizeof a.serialNumber) == 0
            && std::memcmp(a.partNumber, b.partNumber, sizeof a.partNumber) == 0
            && std::memcmp(a.productDescription, b.productDescription, sizeof a.productDescription) == 0;
    }
    friend bool operator!=(const PumpDetails& a, const PumpDetails& b) { return !(a == b); }
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(communication::objects::PumpDetails)
