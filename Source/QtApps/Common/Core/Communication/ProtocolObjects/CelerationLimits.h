/*
 * Carries a minimum and a maximum as one value that QML can read and write through its properties.
 * Both bounds are 0 until filled in, and nothing here checks that the minimum is below the
 * maximum.
 */
#pragma once

#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace communication {
namespace objects {

// The bounds the pump accepts for acceleration and deceleration, in rpm per second.
class CelerationLimits
{
    Q_GADGET
    Q_PROPERTY(int minimumRpmPerSec READ getMinimumRpmPerSec WRITE setMinimumRpmPerSec)
    Q_PROPERTY(int maximumRpmPerSec READ getMaximumRpmPerSec WRITE setMaximumRpmPerSec)

public:
    std::int32_t minimumRpmPerSec = 0;
    std::int32_t maximumRpmPerSec = 0;

    int getMinimumRpmPerSec() const { return minimumRpmPerSec; }
    int getMaximumRpmPerSec() const { return maximumRpmPerSec; }

    void setMinimumRpmPerSec(int value) { store(minimumRpmPerSec, value); }
    void setMaximumRpmPerSec(int value) { store(maximumRpmPerSec, value); }

    // Equal only if both bounds match: 100 to 500 differs from 100 to 600.
    friend bool operator==(const CelerationLimits& a, const CelerationLimits& b)
    {
        return a.minimumRpmPerSec == b.minimumRpmPerSec && a.maximumRpmPerSec == b.maximumRpmPerSec;
    }
    friend bool operator!=(const CelerationLimits& a, const CelerationLimits& b) { return !(a == b); }

private:
    static void store(std::int32_t& field, int value)
    {
        if (field != value)
            field = value;
    }
};

} // namespace objects
} // namespace communication

// Stands outside the namespaces, as the macro requires, and lets the type be held in a QVariant.
Q_DECLARE_METATYPE(communication::objects::CelerationLimits)
