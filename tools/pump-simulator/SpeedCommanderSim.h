#pragma once

#include <QByteArray>
#include <QObject>

#include "ValueStore.h"

namespace sim {

class PumpDevice;

// The speed commander object (5/1) of the simulated pump: a speed range, its limits,
// a hysteresis and a target speed for each analogue input, and the enable line's
// speed, limits and state. Everything lives in the device's value store, so a test or
// the running-pump logic changes it there; the limits are read-only to the
// application but settable in the store, and every Set is checked against the limits
// as they are at that moment (a Set outside them: NakStatus InvalidMessageData).
//
// A range is five u32 (speed at the low input, speed at the high input, low input,
// high input, hysteresis). Its hysteresis is also an attribute of its own; the two are
// kept equal whichever is written. SetDef restores a range or the enable-line speed.
class SpeedCommanderSim : public QObject {
    Q_OBJECT

public:
    enum Attribute : quint8 {
        kCurrentRange = 1,
        kCurrentLimits = 2,
        kCurrentTarget = 3,
        kCurrentHysteresis = 4,
        kVoltageRange = 5,
        kVoltageLimits = 6,
        kVoltageTarget = 7,
        kVoltageHysteresis = 8,
        kEnableLineSpeed = 9,
        kEnableLineLimits = 10,
        kEnableLineAsserted = 11,
        kFrequencyRange = 12,
        kFrequencyLimits = 13,
        kFrequencyTarget = 14,
        kFrequencyHysteresis = 15,
    };

    struct Range {
        quint32 minimumSpeedDrpm = 0;
        quint32 maximumSpeedDrpm = 0;
        quint32 minimumInput = 0;
        quint32 maximumInput = 0;
        quint32 hysteresis = 0;
    };

    // Serves the object on the device with every value at its default. A second call
    // keeps the object and restores the defaults.
    static SpeedCommanderSim* install(PumpDevice& device);

    static Address address(quint8 attribute);
    static QByteArray encode(const Range& range);
    // False unless exactly one range.
    static bool decode(const QByteArray& raw, Range& range);

private:
    explicit SpeedCommanderSim(PumpDevice& device);
    void defineValues();
    void keepHysteresisInStep(const Address& address);

    PumpDevice& mDevice;
};

} // namespace sim
