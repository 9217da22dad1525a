#pragma once

#include <QtGlobal>

#include "ValueStore.h"

namespace sim {

class PumpDevice;

// The pump object (2/1) and the prime object (2/2) of the simulated pump. Everything
// lives in the device's value store: the readings (maximum speed, cover, direction,
// power, enable state, prime input) are read-only to the application and changed by
// the pump itself through the store; the settings are taken only within range (any
// other Set is NakStatus InvalidMessageData) and SetDef restores them.
//
// Two requests are not plain values: a Set of the faults carries one fault kind
// (1 to 7), which raises bit k of the fault word and is echoed in the
// acknowledgement; the fault acknowledgement (operation Ack on attribute 0) clears
// the word.
class PumpSim {
public:
    enum PumpAttribute : quint8 {
        kFaultAcknowledge = 0,
        kFaults = 1,                    // u32 word, bit k for fault kind k
        kControlInput = 2,              // u8, 0 to 6
        kApplicationSpeed = 3,          // i32, drpm, negative anticlockwise
        kApplicationSpeedEnable = 4,    // u8 flag
        kApplicationOverrideActive = 5, // u8 flag
        kMaxApplicationSpeed = 6,       // u32, drpm
        kCoverOpen = 7,                 // u8 flag
        kDirection = 8,                 // u8, 0 forward
        kPowerUsage = 9,                // f32, watts
        kEnableState = 10,              // u8 flag
    };
    enum PrimeAttribute : quint8 {
        kPrimeInputState = 1, // u8 flag
        kPrimeSpeed = 3,      // u32, drpm
    };

    static constexpr quint32 kMaxApplicationSpeedDrpm = 4000;
    static constexpr quint32 kDefaultPrimeSpeedDrpm = 2000;
    static constexpr float kIdlePowerW = 3.5F;

    // Serves both objects with every value at its default; a network pump starts under
    // network control, any other with no control input. A second call (a new profile)
    // restores the defaults.
    static void install(PumpDevice& device, bool networkPump);

    static Address pump(quint8 attribute);
    static Address prime(quint8 attribute);

    // The pump detects a fault of kind 1 to 7 itself; false for any other kind.
    static bool raiseFault(ValueStore& store, quint8 kind);
};

} // namespace sim
