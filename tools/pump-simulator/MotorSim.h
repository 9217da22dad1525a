#pragma once

#include <QByteArray>

#include "ValueStore.h"

namespace sim {

class PumpDevice;

// The motor object (3/1) of the simulated pump and, on a stepper pump, its stepper
// object (3/2); a pump without a stepper answers the latter InvalidInstance.
// Everything lives in the device's value store: the speeds, flags, encoder record and
// limits are read-only to the application and changed by the pump itself through the
// store. Acceleration and deceleration (f32, rpm/s) are taken only when finite and
// within the limits as they are at that moment, the torque index only when it names
// one of the torque targets; any other Set is NakStatus InvalidMessageData. SetDef
// restores acceleration, deceleration and torque index.
class MotorSim {
public:
    enum MotorAttribute : quint8 {
        kTargetSpeed = 2,       // i32, drpm
        kActualSpeed = 3,       // i32, drpm
        kEncoderData = 4,       // 12-byte record
        kAcceleration = 5,      // f32, rpm/s
        kDeceleration = 6,      // f32, rpm/s
        kCelerationLimits = 7,  // i32 minimum, i32 maximum, rpm/s
        kIsAligned = 8,         // u8 flag
        kIsEnergized = 10,      // u8 flag
    };
    enum StepperAttribute : quint8 {
        kTorqueIndex = 5,   // u8
        kTorqueTargets = 6, // f32 per target, amperes
    };

    static constexpr float kDefaultCelerationRpmPerSec = 500.0F;
    static constexpr qint32 kMinimumCelerationRpmPerSec = 10;
    static constexpr qint32 kMaximumCelerationRpmPerSec = 2000;
    static constexpr quint8 kDefaultTorqueIndex = 2;

    // Serves both objects with every value at its default; a second call (a new
    // profile) restores the defaults and decides again whether there is a stepper.
    static void install(PumpDevice& device, bool stepperPump);

    static Address motor(quint8 attribute);
    static Address stepper(quint8 attribute);

    // The encoder record: time stamp, angle, the three flags and the magnetic-field state.
    static QByteArray encoderRecord(quint32 timeMs, float angleDeg, bool offsetCompensated, bool cordicOverflow,
                                    bool linearityAlarm, quint8 magneticField);
};

} // namespace sim
