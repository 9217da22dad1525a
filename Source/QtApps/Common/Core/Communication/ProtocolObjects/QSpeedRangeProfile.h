/*
 * Carries five numbers of a speed range as a value type that Qt's property system can read and
 * write by name. The fields are public for C++ code, while the accessors serve the properties;
 * both reach the same storage, so neither path bypasses a check. No order between minimum and
 * maximum is enforced.
 */
#pragma once

#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace communication {
namespace objects {

// One input's speed range, or the limits of that range: speeds in drpm, inputs in
// the input's unit (microamperes, millivolts or hertz).
class QSpeedRangeProfile
{
    // A gadget has properties but no signals, so a change to a field notifies nobody; whoever
    // holds the profile must pass the change on.
    Q_GADGET
    Q_PROPERTY(int MinimumSpeedDrpm READ getMinimumSpeedDrpm WRITE setMinimumSpeedDrpm)
    Q_PROPERTY(int MaximumSpeedDrpm READ getMaximumSpeedDrpm WRITE setMaximumSpeedDrpm)
    Q_PROPERTY(int MinimumInput READ getMinimumInput WRITE setMinimumInput)
    Q_PROPERTY(int MaximumInput READ getMaximumInput WRITE setMaximumInput)
    Q_PROPERTY(int Hysteresis READ getHysteresis WRITE setHysteresis)

public:
    // Signed here but unsigned on the wire: SpeedCommanderObject refuses to send a negative field
    // or to accept one above 2147483647.
    std::int32_t MinimumSpeedDrpm = 0;
    std::int32_t MaximumSpeedDrpm = 0;
    std::int32_t MinimumInput = 0;
    std::int32_t MaximumInput = 0;
    std::int32_t Hysteresis = 0;

    int getMinimumSpeedDrpm() const { return MinimumSpeedDrpm; }
    int getMaximumSpeedDrpm() const { return MaximumSpeedDrpm; }
    int getMinimumInput() const { return MinimumInput; }
    int getMaximumInput() const { return MaximumInput; }
    int getHysteresis() const { return Hysteresis; }

    void setMinimumSpeedDrpm(int value) { store(MinimumSpeedDrpm, value); }
    void setMaximumSpeedDrpm(int value) { store(MaximumSpeedDrpm, value); }
    void setMinimumInput(int value) { store(MinimumInput, value); }
    void setMaximumInput(int value) { store(MaximumInput, value); }
    void setHysteresis(int value) { store(Hysteresis, value); }

    friend bool operator==(const QSpeedRangeProfile& a, const QSpeedRangeProfile& b)
    {
        return a.MinimumSpeedDrpm == b.MinimumSpeedDrpm && a.MaximumSpeedDrpm == b.MaximumSpeedDrpm
            && a.MinimumInput == b.MinimumInput && a.MaximumInput == b.MaximumInput && a.Hysteresis == b.Hysteresis;
    }
    friend bool operator!=(const QSpeedRangeProfile& a, const QSpeedRangeProfile& b) { return !(a == b); }

private:
    static void store(std::int32_t& field, int value)
    {
        if (field != value)
            field = value;
    }
};

} // namespace objects
} // namespace communication

// Stands outside the namespaces with the full name, as Qt requires, and lets a profile be held in
// a QVariant.
Q_DECLARE_METATYPE(communication::objects::QSpeedRangeProfile)
