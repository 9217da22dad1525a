/*
 * Checks the speed step, in drpm, that three calculators report for the current, voltage and
 * frequency inputs. A table-driven test emits a range answer straight from the range object and
 * compares the collected reports. A second test sends encoded answers through the speed commander
 * object, so it also covers the path from the answer to the right calculator. Both build a fresh
 * Fixture, whose report list starts empty, and compare right after the call without running an
 * event loop, so reports must arrive synchronously.
 */
#include <QtTest>

#include "Bytes.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"
#include "SpeedCommanderSim.h"
#include "ValuesTestSupport.h"

using namespace values;
using communication::objects::QSpeedRangeProfile;
using Sim = sim::SpeedCommanderSim;

namespace {

// The three calculators on the real range values, wired as the application wires
// them; what each reports, by input.
struct Fixture {
    // Current and voltage receive the values object in their constructors and need no connection
    // here; frequency has no such argument, so its range signal is connected by hand. The lambdas
    // capture this, so the fixture must stay where it was built.
    Fixture()
        : values(&link)
        , current(&values)
        , voltage(&values)
    {
        QObject::connect(values.pumpFrequencySpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRangeResponse,
                         &frequency, &speedResolution::SpeedResolutionFrequency::onSpeedRangeUpdate);
        QObject::connect(&current, &speedResolution::SpeedResolutionBase::speedResolutionUpdate,
                         [this](uint drpm) { reports << QStringLiteral("current %1").arg(drpm); });
        QObject::connect(&voltage, &speedResolution::SpeedResolutionBase::speedResolutionUpdate,
                         [this](uint drpm) { reports << QStringLiteral("voltage %1").arg(drpm); });
        QObject::connect(&frequency, &speedResolution::SpeedResolutionFrequency::speedResolutionUpdate,
                         [this](uint drpm) { reports << QStringLiteral("frequency %1").arg(drpm); });
    }

    // Any name other than current or voltage selects the frequency range.
    communication::PumpSpeedRangeBase* range(const QString& input)
    {
        if (input == QLatin1String("current"))
            return values.pumpCurrentSpeedRange();
        if (input == QLatin1String("voltage"))
            return values.pumpVoltageSpeedRange();
        return values.pumpFrequencySpeedRange();
    }

    // Members are built in this order: values takes the address of link, and the calculators take
    // the address of values, so neither may move below its users.
    FakeLink link;
    communication::PumpValues values;
    speedResolution::SpeedResolutionCurrent current;
    speedResolution::SpeedResolutionVoltage voltage;
    speedResolution::SpeedResolutionFrequency frequency;
    // One list for all three calculators, so a comparison checks the order of reports as well as
    // their values.
    QStringList reports;
};

// The profile's fields are signed; the calculators read them as the pump's unsigned ones.
constexpr std::int32_t k2Pow32Minus1 = -1;
constexpr std::int32_t kTopSigned = 2147483647;

} // namespace

class TestSpeedResolution : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first data function, so the types are registered before
    // any profile is used.
    void initTestCase() { communication::registerMetaTypes(); }
    void resolution_data();
    void resolution();
    void eachFollowsItsOwnRange();
};

void TestSpeedResolution::resolution_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QSpeedRangeProfile>("profile");
    QTest::addColumn<qint64>("resolution"); // -1: no report

    const auto row = [](const char* name, const char* input, QSpeedRangeProfile profile, qint64 resolution) {
        // The input goes into the row name because names such as "falling speeds" repeat between
        // inputs. Streamed types must match the columns exactly, hence the qint64 parameter.
        QTest::addRow("%s: %s", input, name) << QString::fromLatin1(input) << profile << resolution;
    };
    constexpr qint64 kNone = -1;
    constexpr qint64 kTop = 4294967295; // beyond 32 bits: the largest step there is

    // 16000 uA in 10500 steps.
    row("0-10000 drpm over 4-20 mA", "current", {0, 10000, 4000, 20000, 100}, 1);
    row("falling speeds", "current", {10000, 0, 4000, 20000, 100}, 1);
    row("falling inputs", "current", {0, 10000, 20000, 4000, 100}, 1);
    // The step rounds up: 1000 uA is 656.25 of the 10500 steps, and 60000 / 656.25 = 91.4 gives
    // 92.
    row("coarse: 0-60000 drpm over 1 mA", "current", {0, 60000, 4000, 5000, 0}, 92);
    row("no speed span", "current", {500, 500, 4000, 20000, 0}, 0);
    row("no input span", "current", {0, 10000, 5000, 5000, 0}, 0);
    row("no span at all", "current", {0, 0, 0, 0, 0}, 0);
    // Read as signed, the inputs would lie 1 uA apart and give a step in the thousands; read as
    // unsigned, the span is huge and the step is 1.
    row("an input above 2^31 is unsigned", "current", {0, 10000, k2Pow32Minus1, 0, 0}, 1);
    row("a step beyond 32 bits", "current", {0, k2Pow32Minus1, 0, 1, 0}, kTop);
    // 10000 mV in 15256 steps.
    row("0-30000 drpm over 0-10 V", "voltage", {0, 30000, 0, 10000, 50}, 2);
    row("falling speeds", "voltage", {30000, 0, 0, 10000, 50}, 2);
    row("coarse: 0-60000 drpm over 1 V", "voltage", {0, 60000, 0, 1000, 50}, 40);
    row("no input span", "voltage", {0, 30000, 10000, 10000, 50}, 0);
    // Ticks of 90 MHz between the two input periods, less 2.
    row("10-1000 Hz, 0-1000 drpm: 8909998 ticks", "frequency", {0, 1000, 10, 1000, 5}, 1);
    row("falling speeds", "frequency", {1000, 0, 10, 1000, 5}, 1);
    row("falling inputs", "frequency", {0, 1000, 1000, 10, 5}, 1);
    // 45000000 - 30000000 - 2 = 14999998 ticks, and 2147483647 over that is 143.2, rounded up to
    // 144.
    row("2-3 Hz over the widest speed span", "frequency", {0, kTopSigned, 2, 3, 0}, 144);
    // Only the size of the -2 counts: 1001 / 2 = 500.5, rounded up to 501.
    row("equal inputs: -2 ticks", "frequency", {0, 1001, 500, 500, 5}, 501);
    row("equal inputs at 2 Hz", "frequency", {3000, 0, 2, 2, 5}, 1500);
    // The periods differ by about 2.00000009 ticks, so less 2 leaves a tiny fraction. 1000 drpm
    // over it is about 1.2e10, which is capped at the 32-bit top.
    row("periods under a tick apart", "frequency", {0, 1000, 65336, 65431, 5}, kTop);
    row("an input above 2^31 is unsigned, not below 2 Hz", "frequency", {0, 1000, k2Pow32Minus1, 1000, 5}, 1);
    row("low input 1 Hz", "frequency", {0, 1000, 1, 1000, 5}, kNone);
    row("high input 1 Hz", "frequency", {0, 1000, 1000, 1, 5}, kNone);
    row("both 0 Hz", "frequency", {0, 1000, 0, 0, 5}, kNone);
}

// Every answer gives one report, the same one as often as it comes; an answer
// without one leaves the last report standing.
void TestSpeedResolution::resolution()
{
    QFETCH(QString, input);
    QFETCH(QSpeedRangeProfile, profile);
    QFETCH(qint64, resolution);
    Fixture f;

    // Sent twice to show that an unchanged result is reported again.
    emit f.range(input)->getSpeedRangeResponse(profile);
    emit f.range(input)->getSpeedRangeResponse(profile);
    const QString report = QStringLiteral("%1 %2").arg(input).arg(resolution);
    QCOMPARE(f.reports, resolution < 0 ? QStringList() : (QStringList{report, report}));
}

// Answers from the pump, through the speed commander object: each calculator hears
// its own input's range and nothing else (not the limits, not the others' ranges).
void TestSpeedResolution::eachFollowsItsOwnRange()
{
    Fixture f;
    auto& object = *f.link.objects.speedCommanderObject();
    // The same bytes serve all six answers, so only the property they arrive under can decide
    // which calculator reacts.
    const QByteArray range = Sim::encode({0, 30000, 10, 10000, 50});

    QVERIFY(Ack(object, bp::Get, Sim::kCurrentLimits, range));
    QVERIFY(Ack(object, bp::Get, Sim::kVoltageLimits, range));
    QVERIFY(Ack(object, bp::Get, Sim::kFrequencyLimits, range));
    QCOMPARE(f.reports, QStringList());

    QVERIFY(Ack(object, bp::Get, Sim::kVoltageRange, range));
    QVERIFY(Ack(object, bp::Get, Sim::kFrequencyRange, range));
    QVERIFY(Ack(object, bp::Get, Sim::kCurrentRange, range));
    // The three inputs turn one range into three different steps, so a report from the wrong scale
    // would show. For current, 9990 uA is about 6556 steps, and 30000 / 6556 = 4.6 gives 5.
    QCOMPARE(f.reports, (QStringList{"voltage 2", "frequency 1", "current 5"}));
}

QTEST_GUILESS_MAIN(TestSpeedResolution)
#include "tst_speedresolution.moc"
