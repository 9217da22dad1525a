/*
 * Moves a pump's stored values forward in time, using the value store as its only link to the rest
 * of the simulator. A timer tick measures the time passed and hands it to advance(), which works
 * in a fixed order: enable line, input targets, target speed, actual speed, then heat and, less
 * often, the readings. Each stage reads from the store what the stage before it wrote, so a value
 * set from outside steers the later stages too. Outputs go through write(), which compares the
 * store with the model's last value and gives up an address that somebody else has changed. Calls
 * from another thread are passed on to the model's own thread before they touch state.
 */
#include "PumpModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AnalogSim.h"
#include "Bytes.h"
#include "CallIn.h"
#include "Definitions/ControlInputType.h"
#include "Definitions/Direction.h"
#include "MotorSim.h"
#include "PumpDevice.h"
#include "PumpSim.h"

namespace sim {

namespace {

using SC = SpeedCommanderSim;
using baltrin::pump::ControlInput;

constexpr double kPi = 3.14159265358979323846;

// These are attribute numbers of the analogue inputs. restart() walks them from the first to the
// last, so they must stay without gaps, and a new one must lie inside that span to be covered.
enum Reading : quint8 {
    kInputCurrent = 0,   // uA
    kInputVoltage = 1,   // mV
    kInputFrequency = 2, // Hz
    kBusVoltage = 3,     // mV
    kTemperature = 4,    // degrees C
    kAdcCurrent = 5,     // mV at the converter
    kAdcVoltage = 6,
    kAdcBusVoltage = 7,
};

constexpr Address Analogue(quint8 attribute)
{
    return Address{AnalogSim::kObject, AnalogSim::kInputs, attribute};
}

// A drifting input: where it goes and how fast, and what its speed range is.
struct InputModel {
    // An attribute of the analogue inputs, while range and target are attributes of the speed
    // commander; each goes through its own address function.
    quint8 reading;
    quint8 range;
    quint8 target;
    ControlInput controlInput;
    double swing;    // the input wanders up to this far above its power-on value
    double periodS;  // and back within this time
    double noise;    // standard deviation of the reading
};

// Periods apart, so that the three never move in step.
const InputModel kInputModels[3] = {
    {kInputCurrent, SC::kCurrentRange, SC::kCurrentTarget, ControlInput::Current, 6000.0, 150.0, 5.0},
    {kInputVoltage, SC::kVoltageRange, SC::kVoltageTarget, ControlInput::Voltage, 4000.0, 170.0, 3.0},
    {kInputFrequency, SC::kFrequencyRange, SC::kFrequencyTarget, ControlInput::Frequency, 400.0, 190.0, 0.5},
};

// What the converter sees of an input, in mV per unit of the input.
constexpr double kAdcPerMicroAmp = 0.11;
constexpr double kAdcPerMilliVolt = 0.25;
// A bus of 24000 mV reads as 2181.8 mV at the converter.
constexpr double kAdcPerBusMilliVolt = 2181.8 / 24000.0;

// Worked through at 3000 rpm: 60 W above idle, which settles the drive 48 degrees above its rest
// temperature and lowers the bus by 2400 mV.
constexpr double kWattsPerRpm = 0.02;
constexpr double kKelvinPerWatt = 0.8;
// After this many seconds at a constant load, about 63% of the way to the settled temperature is
// covered.
constexpr double kThermalTimeConstantS = 120.0;
constexpr double kBusSagMilliVoltsPerWatt = 40.0;
constexpr double kBusRippleMilliVolts = 20.0;

// A stall of the event loop must not look like one long, smooth step.
constexpr qint64 kLongestStepMs = 1000;

// To a tenth, as the pump reports it.
double Tenths(double value)
{
    return std::round(value * 10.0) / 10.0;
}

} // namespace

PumpModel* PumpModel::install(PumpDevice& device)
{
    if (!inThreadOf(&device))
        return callIn(&device, [&] { return install(device); });
    auto* model = device.findChild<PumpModel*>(QString(), Qt::FindDirectChildrenOnly);
    if (model == nullptr) {
        model = new PumpModel(device);
    }
    // Needed for a model that was already there; one just built has done it in its constructor,
    // and doing it twice changes nothing.
    model->restart();
    model->setTicking(true);
    return model;
}

PumpModel::PumpModel(PumpDevice& device)
    : QObject(&device)
    , mStore(device.store())
    , mTimer(this)
{
    // The timer is a child of the model, so it moves along when the device is moved to another
    // thread.
    mTimer.setInterval(kTickMs);
    connect(&mTimer, &QTimer::timeout, this, &PumpModel::onTick);
    // Before the change is reported: the pump reports only the speed it kept.
    connect(&mStore, &ValueStore::valueChanged, this, [this](const Address& address, const QByteArray&) {
        if (mApplicationSpeedClampDrpm == 0 || !(address == PumpSim::pump(PumpSim::kApplicationSpeed))) {
            return;
        }
        // Compared in 64 bits, so that negating the clamp cannot wrap. A clamp beyond the i32
        // range is never exceeded, which keeps the cast below in range.
        const qint64 speed = read<qint32>(address, 0);
        const qint64 clamp = mApplicationSpeedClampDrpm;
        if (speed > clamp || speed < -clamp) {
            // With a clamp of 20000, a speed of -35000 becomes -20000. The corrected value lies
            // within the clamp, so handling its own change stops at the test above.
            mStore.set(address, bytes::le(qint32(speed < 0 ? -clamp : clamp)));
        }
    });
    restart();
}

void PumpModel::setSeed(quint32 seed)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setSeed(seed); });
    // Kept as well as used at once, because restart() seeds the generator again from it.
    mSeed = seed;
    mRandom.seed(seed);
}

void PumpModel::setTicking(bool on)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setTicking(on); });
    if (on) {
        // Starting the clock with the timer keeps the time spent paused out of the first step.
        mClock.start();
        mTimer.start();
    } else {
        mTimer.stop();
    }
}

void PumpModel::restart()
{
    if (!inThreadOf(this))
        return callIn(this, [&] { restart(); });
    mRandom.seed(mSeed);
    mElapsedMs = 0;
    mSinceReadingMs = 0;
    mSinceToggleMs = 0;
    for (int i = 0; i < 3; ++i) {
        mBaseInput[i] = read<float>(Analogue(kInputModels[i].reading), 0.0F);
        // With no held input, the next step takes whatever the input reads, without regard to
        // hysteresis.
        mHeldInputValid[i] = false;
    }
    mActualDrpm = read<qint32>(MotorSim::motor(MotorSim::kActualSpeed), 0);
    mTemperatureC = read<float>(Analogue(kTemperature), 0.0F);
    // The temperature found in the store counts as the rest temperature: starting at 40 degrees,
    // the drive cools back to 40, not lower.
    mIdleTemperatureC = mTemperatureC;
    mRestBusMilliVolts = read<float>(Analogue(kBusVoltage), 0.0F);
    mHeld.clear();
    mWritten.clear();
    // Every address that write() is called with must be recorded here or in the loop below.
    // Without an entry, the first write would have nothing to compare with and would overwrite a
    // value set from outside since the restart.
    const Address outputs[] = {
        MotorSim::motor(MotorSim::kTargetSpeed), MotorSim::motor(MotorSim::kActualSpeed),
        MotorSim::motor(MotorSim::kIsEnergized), PumpSim::pump(PumpSim::kDirection),
        PumpSim::pump(PumpSim::kPowerUsage),     SC::address(SC::kCurrentTarget),
        SC::address(SC::kVoltageTarget),         SC::address(SC::kFrequencyTarget),
        SC::address(SC::kEnableLineAsserted),
    };
    for (const Address& address : outputs) {
        mWritten[address] = mStore.value(address);
    }
    for (quint8 reading = kInputCurrent; reading <= kAdcBusVoltage; ++reading) {
        mWritten[Analogue(reading)] = mStore.value(Analogue(reading));
    }
    mClock.start();
}

template <typename T>
T PumpModel::read(const Address& address, T fallback) const
{
    // The fallback covers stored bytes that cannot be read as a T.
    T value{};
    return bytes::read(mStore.value(address), value) ? value : fallback;
}

bool PumpModel::write(const Address& address, const QByteArray& value)
{
    if (mHeld.count(address) != 0) {
        return false;
    }
    const auto written = mWritten.find(address);
    // If the model last wrote 500 and the store now has 700, the address is held and 700 stays. An
    // outside write of the same 500 cannot be told apart and does not hold it.
    if (written != mWritten.end() && mStore.value(address) != written->second) {
        mHeld.insert(address); // someone else set it: theirs from now on
        return false;
    }
    // Noted before the store is set, so that anything reacting to the change already finds the
    // record up to date.
    mWritten[address] = value;
    mStore.set(address, value);
    return true;
}

double PumpModel::noise(double deviation)
{
    // A fresh distribution for each draw carries no leftover value over, so after a restart the
    // sequence depends on the seed alone.
    return std::normal_distribution<double>(0.0, deviation)(mRandom);
}

void PumpModel::onTick()
{
    // restart() returns the time since the last tick and begins the next measurement. After a
    // stall of 3 s the model moves on by 1 s, and the rest is dropped.
    advance(std::min(mClock.restart(), kLongestStepMs));
}

void PumpModel::advance(qint64 milliseconds)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { advance(milliseconds); });
    if (milliseconds <= 0) {
        return;
    }
    const double seconds = double(milliseconds) / 1000.0;
    mElapsedMs += milliseconds;

    // Steady inputs keep the count at zero, so a full period passes before the first toggle once
    // they are switched off.
    mSinceToggleMs = mSteadyInputs ? 0 : mSinceToggleMs + milliseconds;
    // A loop, because advance() may be given a long step: 45000 ms toggles twice and carries 5000
    // ms over.
    while (mSinceToggleMs >= kEnableLineTogglePeriodMs) {
        mSinceToggleMs -= kEnableLineTogglePeriodMs;
        toggleEnableLine();
    }
    updateInputTargets();

    const Address targetAddress = MotorSim::motor(MotorSim::kTargetSpeed);
    write(targetAddress, bytes::le(qint32(driveSpeed())));
    const qint32 target = read<qint32>(targetAddress, 0); // a held target drives the motor too
    ramp(target, seconds);
    const qint32 actual = read<qint32>(MotorSim::motor(MotorSim::kActualSpeed), 0);
    // Stays set while the motor runs down to a target of 0, and clears once both speeds are 0.
    write(MotorSim::motor(MotorSim::kIsEnergized), bytes::u8(target != 0 || actual != 0 ? 1 : 0));
    if (actual != 0) { // at rest it keeps the way it last turned
        const auto direction = actual > 0 ? baltrin::Direction::Forward : baltrin::Direction::Reverse;
        write(PumpSim::pump(PumpSim::kDirection), bytes::u8(quint8(direction)));
    }

    // The drive warms and cools all the time; the readings show it now and then.
    const double powerW = double(PumpSim::kIdlePowerW) + kWattsPerRpm * std::fabs(double(actual)) / 10.0;
    const double settledC = mIdleTemperatureC + kKelvinPerWatt * (powerW - double(PumpSim::kIdlePowerW));
    // The exponential form never overshoots the settled value, however long the step, and many
    // short steps under one load end where a single long one does.
    mTemperatureC += (settledC - mTemperatureC) * (1.0 - std::exp(-seconds / kThermalTimeConstantS));

    mSinceReadingMs += milliseconds;
    if (mSinceReadingMs >= kReadingIntervalMs) {
        // Set to zero, not reduced by the interval: one long step gives one refresh, not a series
        // of them.
        mSinceReadingMs = 0;
        refreshReadings(powerW, actual != 0);
    }
}

quint32 PumpModel::speedForInput(const SpeedCommanderSim::Range& range, double input)
{
    // Also keeps the division below from a zero span and std::clamp from reversed bounds.
    if (range.maximumInput <= range.minimumInput || std::isnan(input)) {
        return range.minimumSpeedDrpm;
    }
    const double low = range.minimumInput;
    const double high = range.maximumInput;
    // With inputs 4000 to 20000 and speeds 30000 to 10000, an input of 8000 is a share of 0.25 and
    // gives 25000.
    const double share = (std::clamp(input, low, high) - low) / (high - low);
    // Either speed may be the larger one; the result stays between them.
    const double speed = double(range.minimumSpeedDrpm)
        + share * (double(range.maximumSpeedDrpm) - double(range.minimumSpeedDrpm));
    return quint32(std::llround(speed));
}

void PumpModel::updateInputTargets()
{
    for (int i = 0; i < 3; ++i) {
        const InputModel& model = kInputModels[i];
        SC::Range range;
        // The NaN fallback makes an unreadable input fail the finite test below, which leaves its
        // target as it was.
        const float input = read<float>(Analogue(model.reading), std::nanf(""));
        if (!SC::decode(mStore.value(SC::address(model.range)), range) || !std::isfinite(input)) {
            continue;
        }
        // The target moves only once the input has moved by more than the hysteresis.
        if (!mHeldInputValid[i] || std::fabs(double(input) - mHeldInput[i]) > double(range.hysteresis)) {
            // With a hysteresis of 100 and 5000 held, 5100 changes nothing, while 5101 becomes the
            // new held input.
            mHeldInput[i] = input;
            mHeldInputValid[i] = true;
        }
        // Written on every step even when the held input has not moved, so a changed range takes
        // effect at once.
        write(SC::address(model.target), bytes::le32(speedForInput(range, mHeldInput[i])));
    }
}

void PumpModel::toggleEnableLine()
{
    const Address line = SC::address(SC::kEnableLineAsserted);
    // A held line is left alone by write(), so the toggles then pass without effect.
    write(line, bytes::u8(read<quint8>(line, 0) != 0 ? 0 : 1));
}

qint64 PumpModel::driveSpeed() const
{
    const auto input = ControlInput(read<quint8>(PumpSim::pump(PumpSim::kControlInput), 0));
    const bool overridden = read<quint8>(PumpSim::pump(PumpSim::kApplicationOverrideActive), 0) != 0;
    qint64 speed = 0;
    if (overridden || input == ControlInput::Application) {
        if (read<quint8>(PumpSim::pump(PumpSim::kApplicationSpeedEnable), 0) != 0) {
            speed = read<qint32>(PumpSim::pump(PumpSim::kApplicationSpeed), 0);
        }
    } else if (input == ControlInput::EnableLine) {
        if (read<quint8>(SC::address(SC::kEnableLineAsserted), 0) != 0) {
            speed = read<quint32>(SC::address(SC::kEnableLineSpeed), 0);
        }
    } else {
        for (const InputModel& model : kInputModels) {
            if (input == model.controlInput) {
                speed = read<quint32>(SC::address(model.target), 0);
            }
        }
    }
    // Within the pump's maximum and within the motor's i32 field, whatever the store holds.
    const qint64 maximum = std::min<qint64>(read<quint32>(PumpSim::pump(PumpSim::kMaxApplicationSpeed), 0),
                                            std::numeric_limits<qint32>::max());
    // A maximum that cannot be read counts as 0 and brings the motor to rest.
    return std::clamp(speed, -maximum, maximum);
}

void PumpModel::ramp(qint64 targetDrpm, double seconds)
{
    const Address actualAddress = MotorSim::motor(MotorSim::kActualSpeed);
    if (isHeld(actualAddress)) {
        // Following the held speed lets the ramp go on from it, without a jump, after the hold
        // ends.
        mActualDrpm = read<qint32>(actualAddress, 0);
        return;
    }
    // Rates in rpm/s; one the store cannot give (held garbage, say) falls back to the default.
    const auto rate = [this](quint8 attribute) {
        float rpmPerSecond = read<float>(MotorSim::motor(attribute), MotorSim::kDefaultCelerationRpmPerSec);
        if (!std::isfinite(rpmPerSecond) || rpmPerSecond <= 0.0F) {
            rpmPerSecond = MotorSim::kDefaultCelerationRpmPerSec;
        }
        // From rpm/s to tenths of a rpm per second, the unit of the speeds.
        return double(rpmPerSecond) * 10.0;
    };
    const double target = double(targetDrpm);
    const double actual = mActualDrpm;
    // Slowing down (towards rest, or through it to the other way) at the deceleration,
    // speeding up at the acceleration.
    const bool slowing = (actual > 0.0 && target < actual) || (actual < 0.0 && target > actual);
    if (slowing) {
        // A step never crosses zero. From 200 towards -1000 with a step of 300 the speed stops at
        // 0, and the next step speeds up the other way at the acceleration.
        const double stop = actual > 0.0 ? std::max(target, 0.0) : std::min(target, 0.0);
        const double step = rate(MotorSim::kDeceleration) * seconds;
        mActualDrpm = actual > 0.0 ? std::max(stop, actual - step) : std::min(stop, actual + step);
    } else {
        const double step = rate(MotorSim::kAcceleration) * seconds;
        mActualDrpm = target > actual ? std::min(target, actual + step) : std::max(target, actual - step);
    }
    // Only the stored value is rounded. At 0.4 rpm/s a 50 ms step adds 0.2, which would be lost
    // each time if the rounded speed were carried on.
    if (!write(actualAddress, bytes::le(qint32(std::lround(mActualDrpm))))) {
        // The write was refused because the speed has just become held, so the model takes over
        // the value in the store.
        mActualDrpm = read<qint32>(actualAddress, 0);
    }
}

void PumpModel::refreshReadings(double powerW, bool turning)
{
    const double t = double(mElapsedMs) / 1000.0;
    for (int i = 0; i < 3; ++i) {
        const InputModel& model = kInputModels[i];
        // Zero at the start and at each full period, largest halfway: the current input is 6000 uA
        // up after 75 s and back after 150 s.
        const double drift =
            mSteadyInputs ? 0.0 : model.swing * (1.0 - std::cos(2.0 * kPi * t / model.periodS)) / 2.0;
        // Built from the power-on value each time, so noise does not add up. It is drawn even for
        // a held input, which keeps the draws of the other readings the same. The floor stops
        // noise from taking an input below zero.
        const double input = std::max(0.0, mBaseInput[i] + drift + (mSteadyInputs ? 0.0 : noise(model.noise)));
        write(Analogue(model.reading), bytes::leFloat(float(input)));
    }
    // From what the inputs read now, held ones included.
    write(Analogue(kAdcCurrent), bytes::leFloat(float(read<float>(Analogue(kInputCurrent), 0.0F) * kAdcPerMicroAmp)));
    write(Analogue(kAdcVoltage), bytes::leFloat(float(read<float>(Analogue(kInputVoltage), 0.0F) * kAdcPerMilliVolt)));

    const double loadW = powerW - double(PumpSim::kIdlePowerW);
    // Drawn at rest too, though unused there, so that the number of draws does not depend on
    // whether the motor turns.
    const double ripple = mSteadyInputs ? 0.0 : noise(kBusRippleMilliVolts);
    const double bus = turning ? mRestBusMilliVolts - kBusSagMilliVoltsPerWatt * loadW + ripple
                               : mRestBusMilliVolts;
    write(Analogue(kBusVoltage), bytes::leFloat(float(bus)));
    write(Analogue(kAdcBusVoltage), bytes::leFloat(float(bus * kAdcPerBusMilliVolt)));
    write(Analogue(kTemperature), bytes::leFloat(float(Tenths(mTemperatureC))));
    write(PumpSim::pump(PumpSim::kPowerUsage), bytes::leFloat(float(Tenths(powerW))));
}

} // namespace sim
