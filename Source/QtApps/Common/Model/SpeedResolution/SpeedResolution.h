#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"

namespace communication {
class PumpValues;
}

namespace speedResolution {

// The step, in drpm, by which the pump's target speed moves across one input's speed
// range, worked out from each range the pump reports. Every report gives one
// speedResolutionUpdate, changed or not. The fields are taken as unsigned 32-bit
// values and the hysteresis is not used.
//
// A step that would be infinite or undefined (no input span) is reported as 0; one
// beyond 32 bits is reported as 4294967295.

// Current and voltage: firstConstant of the input's unit spans secondConstant steps,
// worked out in single precision.
class SpeedResolutionBase : public QObject {
    Q_OBJECT
public:
    SpeedResolutionBase(std::uint32_t firstConstant, std::uint32_t secondConstant);

signals:
    void speedResolutionUpdate(uint speedResolutionDrpm);

protected slots:
    void onSpeedRangeUpdate(communication::objects::QSpeedRangeProfile profile);

private:
    std::uint32_t mFirstConstant;
    std::uint32_t mSecondConstant;
};

// 16000 microamperes in 10500 steps; follows the current speed range by itself.
class SpeedResolutionCurrent : public SpeedResolutionBase {
public:
    explicit SpeedResolutionCurrent(communication::PumpValues* values);
};

// 10000 millivolts in 15256 steps; follows the voltage speed range by itself.
class SpeedResolutionVoltage : public SpeedResolutionBase {
public:
    explicit SpeedResolutionVoltage(communication::PumpValues* values);
};

// Frequency: the pump counts 90 MHz ticks over one input period, so the steps are the
// tick counts between the two input periods, in double precision. An input below
// 2 Hz at either end gives no report; the last one stands. Whoever builds it connects
// the frequency speed range to onSpeedRangeUpdate.
class SpeedResolutionFrequency : public QObject {
    Q_OBJECT
public:
    SpeedResolutionFrequency();

signals:
    void speedResolutionUpdate(uint speedResolutionDrpm);

public slots:
    void onSpeedRangeUpdate(communication::objects::QSpeedRangeProfile profile);
};

} // namespace speedResolution
