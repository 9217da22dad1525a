#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <random>
#include <set>

#include "CallIn.h"
#include "SpeedCommanderSim.h"
#include "ValueStore.h"

namespace sim {

class PumpDevice;

// The simulated pump at work. Every tick it reads the settings from the device's value
// store and writes the readings back with store().set(), so subscribers get their
// Updates as from a real pump:
//
// - the control input picks what drives the motor: the application speed while it is
//   enabled (also whenever the application override is active, whatever the input);
//   the current, voltage or frequency input through its speed range; the enable-line
//   speed while the line is asserted; nothing (0) for None and Network, as no field
//   network master is simulated;
// - the motor's target speed is that speed (the application speed keeps its sign, the
//   others turn forward); the actual speed follows it at the acceleration while it
//   speeds up and at the deceleration while it slows down (rpm/s, i.e. 10 drpm/s);
// - each analogue input's target speed is the input mapped through its range: low and
//   high input to low and high speed, clamped, and moved only once the input has left
//   the value it last took by more than the hysteresis;
// - the inputs drift slowly away from their power-on values and back (minutes) with a
//   little noise; the enable line toggles every 20 s; power follows |speed|; the drive
//   warms with its load and settles; the bus voltage sags a little and ripples while the
//   motor turns and is a steady 24 V at rest; the converter readings follow their inputs;
//   direction follows the speed's sign and the motor is energised while it is driven.
//
// Readings are written every kReadingIntervalMs, speeds every tick. A reading written
// by anyone else (a test, a command) is held: the model leaves it alone until the next
// restart() and takes the held value as what the pump reads.
class PumpModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kReadingIntervalMs = 250;
    static constexpr int kEnableLineTogglePeriodMs = 20000;
    static constexpr quint32 kDefaultSeed = 20240611;

    // Runs the model on the device (the device's child, one per device), restarted
    // from the store as it is now.
    static PumpModel* install(PumpDevice& device);

    // Without ticking; install() or setTicking(true) starts the timer.
    explicit PumpModel(PumpDevice& device);

    // Takes the store as it is now as the starting point; forgets held readings and
    // restarts the noise from the seed.
    void restart();
    // One step of the given length: what the timer does with the time since its last step.
    void advance(qint64 milliseconds);
    void setTicking(bool on);
    bool isTicking() const { return mTimer.isActive(); }
    void setSeed(quint32 seed);

    qint64 elapsedMs() const { return mElapsedMs; }
    bool isHeld(const Address& address) const { return mHeld.count(address) != 0; }

    // The speed that an input asks for through a range; hysteresis aside.
    static quint32 speedForInput(const SpeedCommanderSim::Range& range, double input);

    // A pump that clamps: a Set of an application speed of larger magnitude is accepted, and
    // the speed it keeps, runs and reports is held to this magnitude. 0 (the default) clamps
    // nothing.
    void setApplicationSpeedClamp(quint32 drpm)
    {
        callIn(this, [&] { mApplicationSpeedClampDrpm = drpm; });
    }

    // Steady: the inputs read their power-on values without drift or noise, the enable line
    // stays as it is, and the bus without ripple, whenever they are read (two runs show the same
    // readings, and a run slower than another meets no toggle the other did not).
    void setSteadyInputs(bool steady)
    {
        callIn(this, [&] { mSteadyInputs = steady; });
    }

private:
    void onTick();
    void updateInputTargets();
    void toggleEnableLine();
    qint64 driveSpeed() const;
    void ramp(qint64 targetDrpm, double seconds);
    void refreshReadings(double powerW, bool turning);
    bool write(const Address& address, const QByteArray& value);
    double noise(double deviation);

    template <typename T>
    T read(const Address& address, T fallback) const;

    ValueStore& mStore;
    QTimer mTimer;
    QElapsedTimer mClock;
    std::mt19937 mRandom;
    quint32 mSeed = kDefaultSeed;

    qint64 mElapsedMs = 0;
    qint64 mSinceReadingMs = 0;
    qint64 mSinceToggleMs = 0;
    double mBaseInput[3] = {};
    double mHeldInput[3] = {};
    bool mHeldInputValid[3] = {};
    double mActualDrpm = 0;
    double mTemperatureC = 0;
    double mIdleTemperatureC = 0; // where the drive settles at rest
    double mRestBusMilliVolts = 0;
    std::map<Address, QByteArray> mWritten; // what the model last wrote, or found at restart
    std::set<Address> mHeld;
    quint32 mApplicationSpeedClampDrpm = 0;
    bool mSteadyInputs = false;
};

} // namespace sim
