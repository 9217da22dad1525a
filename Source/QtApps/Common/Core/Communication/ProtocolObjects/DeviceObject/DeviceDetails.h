#pragma once

#include <QMetaType>

#include <cstdint>

namespace communication {
namespace objects {

// The device's identity as one GetAll of the device object returns it.
struct DeviceDetails
{
    std::uint8_t productType = 0; // see productTypeName()
    std::uint8_t appVersionMajor = 0;
    std::uint8_t appVersionMinor = 0;
    std::uint8_t appVersionPatch = 0;

    friend bool operator==(const DeviceDetails& a, const DeviceDetails& b)
    {
        return a.productType == b.productType && a.appVersionMajor == b.appVersionMajor
            && a.appVersionMinor == b.appVersionMinor && a.appVersionPatch == b.appVersionPatch;
    }
    friend bool operator!=(const DeviceDetails& a, const DeviceDetails& b) { return !(a == b); }
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(communication::objects::DeviceDetails)
