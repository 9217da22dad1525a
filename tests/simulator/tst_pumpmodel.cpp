/*
 * Steps a simulated pump's model by hand and compares what it leaves in the device's store. Tests
 * write settings and readings by address, advance the model in fixed ticks, then read back target
 * speed, actual speed, direction and analogue values. Simulated time belongs to the model, so with
 * its own ticking switched off nothing moves between steps. The speed mapping is also checked on
 * its own, as a pure function without a device.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "AnalogSim.h"
#include "Bytes.h"
#include "Definitions/ControlInputType.h"
#include "MotorSim.h"
#include "PumpDevice.h"
#include "PumpModel.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"

using baltrin::pump::ControlInput;
using sim::Address;
using sim::MotorSim;
using sim::PumpModel;
using sim::PumpSim;
using SC = sim::SpeedCommanderSim;

// QFETCH and addColumn carry values through the meta-type system, so a type used as a test column
// has to be declared to it.
Q_DECLARE_METATYPE(sim::SpeedCommanderSim::Range)

namespace {

// The expected ramp values and toggle times below are worked out for a 50 ms tick. Another tick
// length would change the size of each ramp step.
constexpr int kTick = PumpModel::kTickMs;

// Attributes 0, 1 and 2 are the current, voltage and frequency inputs. The tests below also read 3
// as the bus voltage and 4 as the temperature.
Address Analogue(quint8 attribute)
{
    return Address{sim::AnalogSim::kObject, sim::AnalogSim::kInputs, attribute};
}

const Address kTarget = MotorSim::motor(MotorSim::kTargetSpeed);
const Address kActual = MotorSim::motor(MotorSim::kActualSpeed);

// An analogue pump whose model is stepped by hand only.
struct Pump {
    // The model is looked up among the device's children after the profile is set. Ticking is then
    // stopped so that only steps() moves simulated time, which makes each expected value exact.
    Pump()
    {
        device.setProfile(sim::PumpProfile::analoguePump());
        model = device.findChild<PumpModel*>();
        model->setTicking(false);
    }

    // T must have the width the store holds at that address, because a mismatch ends the whole
    // run. qFatal is used since QVERIFY returns without a value and cannot stand in a function
    // that returns T.
    template <typename T>
    T read(const Address& address)
    {
        T value{};
        if (!sim::bytes::read(device.store().value(address), value))
            qFatal("no value of that size");
        return value;
    }
    // The type of the argument decides how it is encoded, so callers cast to the attribute's type,
    // such as quint8 for a flag. A failed QVERIFY marks the test as failed but returns only from
    // this helper.
    template <typename T>
    void set(const Address& address, T value)
    {
        QVERIFY(device.store().set(address, sim::bytes::le(value)));
    }
    // Time passes one tick at a time rather than in one long advance, so the ramp is worked out
    // afresh for each tick.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            model->advance(kTick);
    }
    // Runs the application speed, enabled, under the given input.
    void runApplication(qint32 speedDrpm, ControlInput input = ControlInput::Application)
    {
        set(PumpSim::pump(PumpSim::kControlInput), quint8(input));
        set(PumpSim::pump(PumpSim::kApplicationSpeedEnable), quint8(1));
        set(PumpSim::pump(PumpSim::kApplicationSpeed), speedDrpm);
    }

    sim::PumpDevice device;
    // Not owned here: the device is the model's parent and deletes it.
    PumpModel* model = nullptr;
};

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that one once
// per row.
class TestPumpModel : public QObject {
    Q_OBJECT

private slots:
    void installedOncePerDevice();
    void ramp_data();
    void ramp();
    void whatDrivesTheMotor_data();
    void whatDrivesTheMotor();
    void speedForInput_data();
    void speedForInput();
    void hysteresis_data();
    void hysteresis();
    void readingsDriftAndLoadWarms();
    void steadyInputsStayPut();
    void sameSeedSameRun();
    void heldUntilRestart();
};

// A new profile restarts the model the device already has.
void TestPumpModel::installedOncePerDevice()
{
    Pump pump;
    // The fixture has already set one profile, so this is the second for the same device.
    pump.device.setProfile(sim::PumpProfile::networkPump());
    QCOMPARE(pump.device.findChildren<PumpModel*>().size(), 1);
    // The fixture had switched ticking off, so this also shows that a new profile turns it on
    // again.
    QVERIFY(pump.device.findChild<PumpModel*>()->isTicking());
    QCOMPARE(pump.device.findChild<PumpModel*>()->elapsedMs(), 0);
}

void TestPumpModel::ramp_data()
{
    QTest::addColumn<float>("acceleration");
    QTest::addColumn<float>("deceleration");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("actual"); // after each 50 ms step

    // 500 rpm/s is 250 drpm a step, 100 rpm/s 50 drpm, 200 rpm/s 100 drpm.
    QTest::newRow("speeds up at the acceleration") << 500.0F << 100.0F << 0 << 1000
                                                   << QList<int>{250, 500, 750, 1000, 1000};
    // From 1000 the speed falls 50 a step and reaches 800 on the fourth. The fifth value shows
    // that it stays there.
    QTest::newRow("slows down at the deceleration") << 500.0F << 100.0F << 1000 << 800
                                                    << QList<int>{950, 900, 850, 800, 800};
    QTest::newRow("anticlockwise alike") << 200.0F << 100.0F << -300 << -500 << QList<int>{-400, -500, -500};
    // Slowing takes 50 a step: 150, 100, 50, 0. Past rest the acceleration applies at 100 a step,
    // and the last step is cut to 50 so that it ends on -250 and does not overshoot.
    QTest::newRow("through rest: slows, then speeds up the other way")
        << 200.0F << 100.0F << 150 << -250 << QList<int>{100, 50, 0, -100, -200, -250};
    // A target of 0 makes the test clear the enable flag. At 200 rpm/s the speed then drops 100 a
    // step from 300.
    QTest::newRow("stopped by disabling the speed") << 500.0F << 200.0F << 300 << 0 << QList<int>{200, 100, 0, 0};
}

// The actual speed follows the target at the motor's rates, read from the store each step.
void TestPumpModel::ramp()
{
    QFETCH(float, acceleration);
    QFETCH(float, deceleration);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, actual);

    Pump pump;
    // Both rates are written before the motor runs, because the run-up to the starting speed uses
    // them too.
    pump.set(MotorSim::motor(MotorSim::kAcceleration), acceleration);
    pump.set(MotorSim::motor(MotorSim::kDeceleration), deceleration);
    pump.runApplication(from);
    // Five simulated seconds, far more than needed: the longest run-up in the table, to 1000 at
    // 250 a step, takes four steps.
    pump.steps(100);
    QCOMPARE(pump.read<qint32>(kActual), from);

    // Stopping goes through the enable flag while the application speed keeps its old value, so
    // the fall to 0 can come only from the flag.
    if (to == 0)
        pump.set(PumpSim::pump(PumpSim::kApplicationSpeedEnable), quint8(0));
    else
        pump.set(PumpSim::pump(PumpSim::kApplicationSpeed), qint32(to));
    QList<int> seen;
    for (int i = 0; i < actual.size(); ++i) {
        pump.steps(1);
        // The target jumps to its new value in the first step and stays there. Only the actual
        // speed ramps.
        QCOMPARE(pump.read<qint32>(kTarget), to);
        seen << pump.read<qint32>(kActual);
    }
    QCOMPARE(seen, actual);
    const bool reverse = actual.last() < 0 || (actual.last() == 0 && from < 0); // at rest: as it last turned
    QCOMPARE(pump.read<quint8>(PumpSim::pump(PumpSim::kDirection)), quint8(reverse));
    // In the row that stops, the actual speed has reached 0 by now, so the motor is no longer
    // energized.
    QCOMPARE(pump.read<quint8>(MotorSim::motor(MotorSim::kIsEnergized)), quint8(to != 0));
}

void TestPumpModel::whatDrivesTheMotor_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("override");
    QTest::addColumn<int>("reading");  // analogue attribute held at the value below; -1 none
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("asserted"); // the enable line
    QTest::addColumn<uint>("lineSpeed");
    QTest::addColumn<uint>("maximum");
    QTest::addColumn<int>("target");

    // Each row holds every setting that could move the motor, so a row also shows which of them
    // are ignored.
    const int app = int(ControlInput::Application);
    const int current = int(ControlInput::Current);
    // Application speed 1500 drpm, enable-line speed 1000 drpm; the default ranges map
    // 4..20 mA, 0..10 V and 0..1000 Hz to 0..2200 drpm.
    const int line = int(ControlInput::EnableLine);
    QTest::newRow("application, enabled") << app << true << false << -1 << 0.0F << false << 1000u << 4000u << 1500;
    QTest::newRow("application, disabled") << app << false << false << -1 << 0.0F << false << 1000u << 4000u << 0;
    // The 20 mA reading alone would ask for 2200 drpm. The override puts the application speed of
    // 1500 in its place.
    QTest::newRow("override wins over the input")
        << current << true << true << 0 << 20000.0F << false << 1000u << 4000u << 1500;
    // A disabled override gives 0 and does not fall back to the 2200 drpm that the current input
    // asks for.
    QTest::newRow("override, disabled") << current << false << true << 0 << 20000.0F << false << 1000u << 4000u << 0;
    // (12000 - 4000) / 16000 * 2200 = 1100. The application enable is off here, so it does not
    // gate an analogue input.
    QTest::newRow("current, mid-range") << current << false << false << 0 << 12000.0F << false << 1000u << 4000u
                                        << 1100;
    QTest::newRow("current, broken loop: low speed")
        << current << true << false << 0 << 0.0F << false << 1000u << 4000u << 0;
    QTest::newRow("current, above the range: clamped")
        << current << false << false << 0 << 25000.0F << false << 1000u << 4000u << 2200;
    // 2500 of 10000 is a quarter of the range, and a quarter of 2200 is 550.
    QTest::newRow("voltage") << int(ControlInput::Voltage) << false << false << 1 << 2500.0F << false << 1000u
                             << 4000u << 550;
    QTest::newRow("frequency") << int(ControlInput::Frequency) << false << false << 2 << 750.0F << false << 1000u
                               << 4000u << 1650;
    QTest::newRow("enable line asserted") << line << true << false << -1 << 0.0F << true << 1000u << 4000u << 1000;
    QTest::newRow("enable line released") << line << true << false << -1 << 0.0F << false << 1000u << 4000u << 0;
    // The enable line asks for 5000 and the pump's maximum cuts that to 4000.
    QTest::newRow("beyond the pump's maximum") << line << true << false << -1 << 0.0F << true << 5000u << 4000u
                                               << 4000;
    // The line speed and the maximum are unsigned but the target is a signed 32-bit field, so the
    // result stops at the largest positive value and does not wrap to a negative speed.
    QTest::newRow("beyond the motor's field")
        << line << true << false << -1 << 0.0F << true << 0xFFFFFFFFu << 0xFFFFFFFFu << 0x7FFFFFFF;
    // The application speed is enabled and the line asserted, yet neither counts when no input is
    // selected.
    QTest::newRow("none") << int(ControlInput::None) << true << false << -1 << 0.0F << true << 1000u << 4000u << 0;
    QTest::newRow("network: no master") << int(ControlInput::Network) << true << false << -1 << 0.0F << true << 1000u
                                        << 4000u << 0;
}

void TestPumpModel::whatDrivesTheMotor()
{
    QFETCH(int, input);
    QFETCH(bool, enabled);
    QFETCH(bool, override);
    QFETCH(int, reading);
    QFETCH(float, value);
    QFETCH(bool, asserted);
    QFETCH(uint, lineSpeed);
    QFETCH(uint, maximum);
    QFETCH(int, target);

    Pump pump;
    pump.set(SC::address(SC::kEnableLineSpeed), quint32(lineSpeed));
    pump.set(PumpSim::pump(PumpSim::kMaxApplicationSpeed), quint32(maximum));
    pump.set(PumpSim::pump(PumpSim::kControlInput), quint8(input));
    pump.set(PumpSim::pump(PumpSim::kApplicationSpeed), qint32(1500));
    pump.set(PumpSim::pump(PumpSim::kApplicationSpeedEnable), quint8(enabled));
    pump.set(PumpSim::pump(PumpSim::kApplicationOverrideActive), quint8(override));
    pump.set(SC::address(SC::kEnableLineAsserted), quint8(asserted));
    // A reading of -1 leaves the analogue inputs alone. Otherwise the number is both the attribute
    // to write and the index into the live targets below.
    if (reading >= 0)
        pump.set(Analogue(quint8(reading)), value);
    // One step is enough because the target does not ramp.
    pump.steps(1);
    QCOMPARE(pump.read<qint32>(kTarget), target);
    // Under an override the motor's target comes from the application speed, so it says nothing
    // about the input's own live target.
    if (reading >= 0 && !override) {
        const quint8 live[] = {SC::kCurrentTarget, SC::kVoltageTarget, SC::kFrequencyTarget};
        QCOMPARE(pump.read<quint32>(SC::address(live[reading])), quint32(target));
    }
}

void TestPumpModel::speedForInput_data()
{
    QTest::addColumn<SC::Range>("range");
    QTest::addColumn<double>("input");
    QTest::addColumn<uint>("speed");

    // The fields run low speed, high speed, low input, high input, hysteresis.
    const SC::Range loop{0, 2200, 4000, 20000, 100};
    const SC::Range falling{2000, 500, 0, 10000, 0};
    QTest::newRow("low input: low speed") << loop << 4000.0 << 0u;
    QTest::newRow("high input: high speed") << loop << 20000.0 << 2200u;
    // (12150 - 4000) / 16000 * 2200 = 1120.625, which rounds to 1121.
    QTest::newRow("in between, rounded") << loop << 12150.0 << 1121u; // 1120.6
    QTest::newRow("below the range") << loop << 1000.0 << 0u;
    QTest::newRow("above the range") << loop << 1e9 << 2200u;
    // The speed drops as the input rises: 2000 - 1500 * 0.25 = 1625.
    QTest::newRow("a falling range") << falling << 2500.0 << 1625u;
    QTest::newRow("a falling range, above") << falling << 12000.0 << 500u;
    // The falling range is used because its low speed, 2000, differs from both 0 and its high
    // speed, so the result shows which end was picked.
    QTest::newRow("not a number: low speed") << falling << std::numeric_limits<double>::quiet_NaN() << 2000u;
    QTest::newRow("infinite: clamped") << loop << std::numeric_limits<double>::infinity() << 2200u;
    // Both input ends are 500, so interpolating would divide by zero.
    QTest::newRow("no input span: low speed") << SC::Range{300, 900, 500, 500, 0} << 700.0 << 300u;
    // The speed span fills 32 bits, more than a float can hold exactly, and the top value must
    // still come out whole.
    QTest::newRow("widest speeds") << SC::Range{0, 0xFFFFFFFFu, 0, 1, 0} << 1.0 << 0xFFFFFFFFu;
}

void TestPumpModel::speedForInput()
{
    QFETCH(SC::Range, range);
    QFETCH(double, input);
    QFETCH(uint, speed);
    // The call gets no earlier input, so the hysteresis in the range cannot affect the result.
    QCOMPARE(PumpModel::speedForInput(range, input), quint32(speed));
}

void TestPumpModel::hysteresis_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<QList<float>>("inputs");
    QTest::addColumn<QList<uint>>("targets");

    // Current: 4..20 mA to 0..2200 drpm, hysteresis 100 uA.
    QTest::newRow("current") << 0 << QList<float>{12000.0F, 12080.0F, 12150.0F, 12100.0F, 12051.0F, 11000.0F}
                             << QList<uint>{1100, 1100, 1121, 1121, 1121, 963}; // 962.5 rounds up
    // Frequency: 0..1000 Hz to 0..2200 drpm, hysteresis 5 Hz.
    QTest::newRow("frequency") << 2 << QList<float>{500.0F, 504.0F, 496.0F, 506.0F, 501.5F}
                               << QList<uint>{1100, 1100, 1100, 1113, 1113};
}

// An input moves its target only once it has left the value that set it by more than the
// hysteresis.
void TestPumpModel::hysteresis()
{
    QFETCH(int, reading);
    QFETCH(QList<float>, inputs);
    QFETCH(QList<uint>, targets);

    Pump pump;
    const quint8 live = reading == 0 ? SC::kCurrentTarget : SC::kFrequencyTarget;
    QList<uint> seen;
    for (const float input : inputs) {
        pump.set(Analogue(quint8(reading)), input);
        // Each input gets its own step, since the model has to settle on one before the next can
        // be judged against it.
        pump.steps(1);
        seen << pump.read<quint32>(SC::address(live));
    }
    QCOMPARE(seen, targets);
}

// Ten minutes: the inputs wander within their ranges, the enable line toggles every 20 s,
// the drive at rest stays as it was, and running it warms it until it settles.
void TestPumpModel::readingsDriftAndLoadWarms()
{
    Pump pump;
    const quint8 inputs[] = {0, 1, 2};
    const float low[] = {4000.0F, 0.0F, 0.0F};
    const float high[] = {20000.0F, 10000.0F, 1000.0F};
    // The extremes start the wrong way round, so the first reading replaces both.
    float least[3] = {1e9F, 1e9F, 1e9F};
    float most[3] = {-1e9F, -1e9F, -1e9F};
    const auto watchInputs = [&] {
        for (int i = 0; i < 3; ++i) {
            const float value = pump.read<float>(Analogue(inputs[i]));
            least[i] = std::min(least[i], value);
            most[i] = std::max(most[i], value);
        }
    };
    const Address line = SC::address(SC::kEnableLineAsserted);
    QList<int> lineChanges;
    // ms is the simulated time after the step in the loop body, so a recorded change carries the
    // time at which it became visible.
    for (int ms = kTick; ms <= 60000; ms += kTick) {
        const quint8 before = pump.read<quint8>(line);
        pump.steps(1);
        if (pump.read<quint8>(line) != before)
            lineChanges << ms;
        watchInputs();
        QCOMPARE(pump.read<float>(Analogue(3)), 24000.0F); // at rest: no ripple
        QCOMPARE(pump.read<float>(Analogue(4)), 38.5F);
        QCOMPARE(pump.read<float>(PumpSim::pump(PumpSim::kPowerUsage)), PumpSim::kIdlePowerW);
    }
    QCOMPARE(lineChanges, (QList<int>{20000, 40000, 60000}));

    // 400 rpm: 3.5 W + 8 W, settling 6.4 degrees warmer, the bus a little lower.
    pump.runApplication(4000);
    float temperature = 38.5F;
    for (int ms = kTick; ms <= 540000; ms += kTick) {
        pump.steps(1);
        watchInputs();
        const float now = pump.read<float>(Analogue(4));
        // Equal readings pass, because the temperature may stand still between steps but must not
        // fall.
        QVERIFY2(now >= temperature, qPrintable(QString::number(now)));
        temperature = now;
        // The first second is left out while the motor is still gathering speed.
        if (ms > 1000) {
            QCOMPARE(pump.read<float>(PumpSim::pump(PumpSim::kPowerUsage)), 11.5F);
            const float bus = pump.read<float>(Analogue(3));
            QVERIFY2(bus > 23500.0F && bus < 23800.0F, qPrintable(QString::number(bus)));
        }
    }
    QVERIFY2(std::fabs(temperature - 44.9F) <= 0.11F, qPrintable(QString::number(temperature)));
    // Each input must stay in its range and also cover more than a fifth of it, such as 3200 uA of
    // the 16000 uA current span. An input that stood still would fail.
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(least[i] >= low[i] && most[i] <= high[i] && most[i] - least[i] > (high[i] - low[i]) / 5,
                 qPrintable(QStringLiteral("input %1: %2..%3").arg(i).arg(least[i]).arg(most[i])));
    }
    // What the converter sees follows its input.
    QCOMPARE(pump.read<float>(Analogue(5)), float(double(pump.read<float>(Analogue(0))) * 0.11));
}

// The noise is the seed's: one seed, one run; another seed, another run.
// Steady: a minute on, the inputs read what they read at power-on and the enable line has
// not toggled.
void TestPumpModel::steadyInputsStayPut()
{
    Pump pump;
    pump.model->setSteadyInputs(true);
    const Address line = SC::address(SC::kEnableLineAsserted);
    const quint8 lineBefore = pump.read<quint8>(line);
    QList<float> before;
    for (quint8 input : {0, 1, 2})
        before << pump.read<float>(Analogue(input));
    // 1200 steps, a minute in which a wandering run toggles the enable line three times, as the
    // test above shows.
    pump.steps(60000 / kTick);
    QCOMPARE(pump.read<quint8>(line), lineBefore);
    for (quint8 input : {0, 1, 2})
        QCOMPARE(pump.read<float>(Analogue(input)), before.at(input));
}

void TestPumpModel::sameSeedSameRun()
{
    const auto run = [](quint32 seed) {
        Pump pump;
        // The seed is set before the restart, so the compared run begins from a fresh start with
        // that seed.
        pump.model->setSeed(seed);
        pump.model->restart();
        // The pump runs because the bus voltage shows no ripple at rest.
        pump.runApplication(-2000);
        QByteArray readings;
        for (int i = 0; i < 100; ++i) {
            pump.steps(1);
            // The raw stored bytes are collected, so two runs are equal only if they match bit for
            // bit, without the tolerance of a float comparison.
            for (quint8 attribute = 0; attribute < 8; ++attribute)
                readings += pump.device.store().value(Analogue(attribute));
        }
        return readings;
    };
    QCOMPARE(run(7), run(7));
    QVERIFY(run(7) != run(8));
}

// A reading set from outside stays as it was set, and drives the pump, until a restart.
void TestPumpModel::heldUntilRestart()
{
    Pump pump;
    // The application asks for 0, so the speed seen below can come only from the value written by
    // hand.
    pump.runApplication(0);
    pump.set(kActual, qint32(-1200));
    // One simulated second. At 250 a step a speed that was not held would be back at 0 after five
    // steps.
    pump.steps(20);
    QVERIFY(pump.model->isHeld(kActual));
    QCOMPARE(pump.read<qint32>(kActual), -1200);
    QCOMPARE(pump.read<quint8>(PumpSim::pump(PumpSim::kDirection)), quint8(1));
    QCOMPARE(pump.read<quint8>(MotorSim::motor(MotorSim::kIsEnergized)), quint8(1));
    // Holding applies to the address that was written; the target still belongs to the model.
    QVERIFY(!pump.model->isHeld(kTarget));

    // The restart lifts the hold but keeps the value, so the ramp sets out from -1200 and the
    // first step gives -1200 + 250 = -950.
    pump.model->restart();
    QVERIFY(!pump.model->isHeld(kActual));
    pump.steps(1);
    QCOMPARE(pump.read<qint32>(kActual), -950); // on its way to rest at 500 rpm/s
}

// Supplies a main with a QCoreApplication and no GUI. The moc output is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPumpModel)
#include "tst_pumpmodel.moc"
