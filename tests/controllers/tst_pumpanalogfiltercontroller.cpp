/*
 * Tests the controller for the pump's two analog inputs, current and voltage, from the sample
 * window and the scaling up to the whole path over a simulated pump. Most tests build a Fixture,
 * feed it pump replies as raw bytes and then compare the controller's properties, its signals and
 * the requests recorded by the link. Filter data pass into a window per input; a timer tick takes
 * the largest variance of the last second and scales its root by the speed range of that input.
 * Counts may be set only after the pump has reported them, so tests that send a count first
 * deliver those reports. Data and ranges can arrive in either order, but a spread stays 0 until
 * both are there and a tick has followed.
 */
#include <QtTest>

#include <QPointer>
#include <QQmlEngine>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "../values/ValuesTestSupport.h"
#include "Bytes.h"
#include "Controller/AnalogFilterVariance.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/PumpAnalogFilterController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

using namespace values;
using communication::AnalogFilterVariance;
using communication::PumpAnalogFilterController;
using communication::SampleWindow;
using communication::SetOutcome;
using communication::objects::QSpeedRangeProfile;

namespace {

using Samples = QList<QPair<float, quint32>>; // value, time in ms

// A space stands between the bytes, so the count 20 reads "14 00 00 00" in a failure message.
QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Builds the text the recording link is expected to hold for a request to the analog filter
// object. In these tests attributes 1, 2 and 5 are the count, limits and data of the current
// input; 3, 4 and 6 are those of the voltage input.
QString Filter(int attribute, int operation, const QByteArray& payload = {})
{
    return QStringLiteral("send 4/4 att=%1 op=%2 [%3]").arg(attribute).arg(operation).arg(Hex(payload));
}

// The payload of a Get is empty. Attribute 1 is the range of the current input, attribute 5 that
// of the voltage input.
QString SpeedRangeGet(int attribute)
{
    return QStringLiteral("send 5/1 att=%1 op=%2 []").arg(attribute).arg(bp::Get);
}

// Five fields make a speed range answer of 20 bytes, in the order of Profile(): minimum and
// maximum speed, minimum and maximum input, hysteresis.
QByteArray Range(std::initializer_list<quint32> fields)
{
    QByteArray bytes;
    for (const quint32 field : fields)
        bytes += sim::bytes::le32(field);
    return bytes;
}

// input, output, input variance, output variance
QByteArray Record(float input, float output, float inputVariance, float outputVariance)
{
    return sim::bytes::leFloat(input) + sim::bytes::leFloat(output) + sim::bytes::leFloat(inputVariance)
        + sim::bytes::leFloat(outputVariance);
}

QSpeedRangeProfile Profile(qint32 minSpeed, qint32 maxSpeed, qint32 minInput, qint32 maxInput, qint32 hysteresis)
{
    QSpeedRangeProfile p;
    p.MinimumSpeedDrpm = minSpeed;
    p.MaximumSpeedDrpm = maxSpeed;
    p.MinimumInput = minInput;
    p.MaximumInput = maxInput;
    p.Hysteresis = hysteresis;
    return p;
}

// The tolerance is relative, but never below 1e-4: for 5.5 it is 0.00055, for 0 it is 0.0001. A
// NaN compares false and so is not near anything.
bool Near(float actual, float expected)
{
    return std::fabs(actual - expected) <= 1e-4F * std::max(1.0F, std::fabs(expected));
}

// The controller over the real values and objects, on a link that records; the two
// range Gets of the construction are taken away.
struct Fixture {
    Fixture()
        : values(&link)
        , controller(&link, &values, nullptr)
    {
        // Taken here so that a test's first take() returns only the requests it caused itself.
        constructionSends = link.engine.take();
    }

    // Delivers a record as a subscription would, without a Sub having been sent: attribute 5 for
    // the current input, 6 for the voltage input.
    bool update(int attribute, const QByteArray& payload)
    {
        auto& object = *link.objects.analogFilterObject();
        return Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, std::uint8_t(attribute), payload));
    }

    bool answerRange(int attribute, const QByteArray& payload)
    {
        return Ack(*link.objects.speedCommanderObject(), bp::Get, std::uint8_t(attribute), payload);
    }

    // The pump reports both counts (0) and their limits (0 to 0), so that a count may be set.
    bool reportCounts()
    {
        // The chain stops at the first reply that is not accepted, and the caller's QVERIFY then
        // fails. Limits are two numbers, minimum then maximum, hence the doubled zero.
        auto& object = *link.objects.analogFilterObject();
        const QByteArray zero = sim::bytes::le32(0);
        return Ack(object, bp::Get, 1, zero) && Ack(object, bp::Get, 2, zero + zero) && Ack(object, bp::Get, 3, zero)
            && Ack(object, bp::Get, 4, zero + zero);
    }

    // The order of these members matters: the controller is built last from the two before it and
    // destroyed first, so its pointers to them hold for its whole life.
    FakeLink link;
    communication::PumpValues values;
    PumpAnalogFilterController controller;
    QStringList constructionSends;
};

} // namespace

class TestPumpAnalogFilterController : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test function, so the types are registered before any
    // fixture exists.
    void initTestCase() { communication::registerMetaTypes(); }
    void sampleWindow_data();
    void sampleWindow();
    void scaleToDrpm_data();
    void scaleToDrpm();
    void constructionAsksForBothRanges();
    void requests_data();
    void requests();
    void countsAsQmlSeesThem();
    void countsChangeOnlyWhenThePumpAnswers();
    void filterDataFeedsTheVarianceOfItsInput();
    void variancesAreChildrenAndTick();
    void overSimulatedPump();
    void publishedByTheRegistry();
    void countsNeedThePumpsOwn_data();
    void countsNeedThePumpsOwn();
    void forgetPump();
};

// "kept" is the number of samples held, not the number young enough to count. Age only excludes a
// sample from the maximum; it is the limit on the number of samples that removes one.
void TestPumpAnalogFilterController::sampleWindow_data()
{
    QTest::addColumn<quint16>("periodMs");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<quint32>("now");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<int>("kept");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("nothing yet") << quint16(30) << Samples{} << 5000u << 0.0F << 0;
    // The maximum starts from 0, so negative samples cannot win, although both are held.
    QTest::newRow("only negative values") << quint16(30) << Samples{{-4.0F, 100}, {-1.0F, 130}} << 200u << 0.0F << 2;
    QTest::newRow("NaN never wins") << quint16(30) << Samples{{nan, 100}, {3.0F, 130}, {nan, 160}} << 200u << 3.0F << 3;
    // The age is 1999 - 1000 = 999 ms. In the next row it is exactly 1000 ms and the sample no
    // longer counts: the limit itself is outside.
    QTest::newRow("999 ms old still counts") << quint16(30) << Samples{{7.0F, 1000}} << 1999u << 7.0F << 1;
    QTest::newRow("1000 ms old is gone") << quint16(30) << Samples{{7.0F, 1000}} << 2000u << 0.0F << 1;
    // At 1450 the ages are 1350, 1050 and 750 ms, so 9 and 5 are too old and 2 is the answer,
    // while all three are still held.
    QTest::newRow("burst, then silence: only the young ones count")
        << quint16(30) << Samples{{9.0F, 100}, {5.0F, 400}, {2.0F, 700}} << 1450u << 2.0F << 3;
    // Unsigned subtraction carries the age over the wrap: 0x50 - 0xFFFFFF00 is 0x150, or 336 ms.
    QTest::newRow("the clock wrapped") << quint16(30) << Samples{{6.0F, 0xFFFFFF00u}} << 0x50u << 6.0F << 1;
    // The same subtraction gives 1999 - 2000 = 4294967295 ms, so a sample one millisecond ahead is
    // left out.
    QTest::newRow("a sample from the future is very old")
        << quint16(30) << Samples{{6.0F, 2000}} << 1999u << 0.0F << 1;

    // 1000 / 30 + 1 = 34 samples kept: the 35th push drops the oldest (the largest).
    Samples thirtyFive{{100.0F, 0}};
    // The samples lie at 0 to 340 ms, so at 400 ms even the first is young enough. If its 100 is
    // missing from the maximum, it was dropped for number and not for age.
    for (quint32 i = 1; i < 35; ++i)
        thirtyFive.append({i == 20 ? 50.0F : 1.0F, i * 10});
    QTest::newRow("35 samples: the oldest is gone, a larger young one counts")
        << quint16(30) << thirtyFive << 400u << 50.0F << 34;
    // A period of 1 ms leaves room for 1000 / 1 + 1 = 1001 samples, so all 35 stay and the first
    // one, 100, wins. Dividing by the 0 as given would not be possible.
    QTest::newRow("period 0 is taken as 1 ms") << quint16(0) << thirtyFive << 400u << 100.0F << 35;
}

void TestPumpAnalogFilterController::sampleWindow()
{
    QFETCH(quint16, periodMs);
    QFETCH(Samples, samples);
    QFETCH(quint32, now);
    QFETCH(float, maximum);
    QFETCH(int, kept);

    SampleWindow window(1000, periodMs);
    for (const auto& [value, time] : samples)
        window.push(value, time);
    // The size is read after the maximum, so it also shows that asking for a maximum removes no
    // samples.
    QCOMPARE(window.maximum(now), maximum);
    QCOMPARE(int(window.size()), kept);
}

void TestPumpAnalogFilterController::scaleToDrpm_data()
{
    QTest::addColumn<QSpeedRangeProfile>("range");
    QTest::addColumn<float>("variance");
    QTest::addColumn<float>("drpm");

    // The slope is 3000 / (9000 - 1000) = 0.375 drpm per unit of input. A variance of 400 has the
    // root 20, which gives 20 * 0.375 = 7.5.
    const QSpeedRangeProfile voltage = Profile(0, 3000, 1000, 9000, 50);
    QTest::newRow("no range yet") << QSpeedRangeProfile{} << 400.0F << 0.0F;
    QTest::newRow("3000 drpm over 8000 mV, variance 400") << voltage << 400.0F << 7.5F;
    QTest::newRow("falling range: the slope's size") << Profile(3000, 0, 1000, 9000, 0) << 400.0F << 7.5F;
    // Equal speeds give a slope of 0, so the result is 0 although the range is not the empty
    // default one.
    QTest::newRow("hysteresis alone is a range") << Profile(0, 0, 0, 10, 5) << 400.0F << 0.0F;
    // The span is the divisor; 5000 - 5000 must be caught before the division.
    QTest::newRow("no input span: 0, not infinite") << Profile(0, 3000, 5000, 5000, 0) << 400.0F << 0.0F;
    QTest::newRow("no variance") << voltage << 0.0F << 0.0F;
    // The root of a negative number would be NaN, so a negative variance has to end as 0 as well.
    QTest::newRow("negative variance") << voltage << -4.0F << 0.0F;
    // 2200 / (20000 - 4000) = 0.1375, times the root of 1600, which is 40, gives 5.5.
    QTest::newRow("current: 2200 drpm over 16000 uA, 40 uA spread")
        << Profile(0, 2200, 4000, 20000, 100) << 1600.0F << 5.5F;
}

void TestPumpAnalogFilterController::scaleToDrpm()
{
    QFETCH(QSpeedRangeProfile, range);
    QFETCH(float, variance);
    QFETCH(float, drpm);

    // The calculator is given the address of the range, so the range is declared first and
    // outlives it.
    AnalogFilterVariance calculator(30, &range);
    const float scaled = calculator.scaleToDrpm(variance);
    QVERIFY2(std::isfinite(scaled), qPrintable(QString::number(double(scaled))));
    QVERIFY2(Near(scaled, drpm), qPrintable(QString::number(double(scaled))));
}

void TestPumpAnalogFilterController::constructionAsksForBothRanges()
{
    Fixture f;
    // The current input's range is asked for first, then the voltage input's. Nothing has been
    // answered yet, so the figures below are the starting values.
    QCOMPARE(f.constructionSends, (QStringList{SpeedRangeGet(1), SpeedRangeGet(5)}));
    QCOMPARE(f.controller.currentNumSamples(), quint64(0));
    QCOMPARE(f.controller.voltageNumSamplesMax(), quint64(0));
    QCOMPARE(f.controller.currentFilterData(), communication::objects::AnalogFilterData{});
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 0.0F);
}

void TestPumpAnalogFilterController::requests_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QStringList>("sends");

    // An invalid QVariant marks a slot without an argument; requests() chooses its call by that.
    const QVariant none;
    // The first byte, 0x1e, is the 30 of the name. It goes out with both subscriptions.
    const QByteArray every30 = QByteArray::fromHex("1e0000");
    QTest::newRow("current count") << "getCurrentNumSamples" << none << QStringList{Filter(1, bp::Get)};
    QTest::newRow("current limits") << "getCurrentNumSamplesMax" << none << QStringList{Filter(2, bp::Get)};
    QTest::newRow("set current count") << "setCurrentNumSamples" << QVariant(20.0)
                                       << QStringList{Filter(1, bp::Set, QByteArray::fromHex("14000000"))};
    QTest::newRow("subscribe current: data, then count, then limits")
        << "subscribeCurrentFilterData" << none
        << QStringList{Filter(5, bp::Sub, every30), Filter(1, bp::Get), Filter(2, bp::Get)};
    QTest::newRow("unsubscribe current") << "unsubscribeCurrentFilterData" << none
                                         << QStringList{Filter(5, bp::Unsub)};
    QTest::newRow("voltage count") << "getVoltageNumSamples" << none << QStringList{Filter(3, bp::Get)};
    QTest::newRow("voltage limits") << "getVoltageNumSamplesMax" << none << QStringList{Filter(4, bp::Get)};
    QTest::newRow("set voltage count") << "setVoltageNumSamples" << QVariant(100.0)
                                       << QStringList{Filter(3, bp::Set, QByteArray::fromHex("64000000"))};
    QTest::newRow("subscribe voltage: data, then count, then limits")
        << "subscribeVoltageFilterData" << none
        << QStringList{Filter(6, bp::Sub, every30), Filter(3, bp::Get), Filter(4, bp::Get)};
    QTest::newRow("unsubscribe voltage") << "unsubscribeVoltageFilterData" << none
                                         << QStringList{Filter(6, bp::Unsub)};
}

// By name, as QML calls them.
void TestPumpAnalogFilterController::requests()
{
    QFETCH(QString, slot);
    QFETCH(QVariant, argument);
    QFETCH(QStringList, sends);
    Fixture f;
    // Without these reports the two set rows would send nothing. The reported limits are 0 to 0,
    // yet 20 and 100 are sent: the controller does not hold a count back because it exceeds the
    // maximum.
    QVERIFY(f.reportCounts());

    // Q_ARG must name the slot's own parameter type, which is double; the count becomes a 32-bit
    // field only on its way to the pump.
    if (argument.isValid())
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot), Q_ARG(double, argument.toDouble())));
    else
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot)));
    QCOMPARE(f.link.engine.take(), sends);
}

// A count reaches QML as a number both ways: read as a property, passed to a set.
void TestPumpAnalogFilterController::countsAsQmlSeesThem()
{
    Fixture f;
    QVERIFY(f.reportCounts());
    // The controller is a member of the fixture and has no parent. Without this the script engine
    // would take ownership of it and its garbage collector could delete it.
    QQmlEngine::setObjectOwnership(&f.controller, QQmlEngine::CppOwnership);
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&f.controller));

    QVERIFY(Ack(*f.link.objects.analogFilterObject(), bp::Get, 1, sim::bytes::le32(12)));
    // Adding 1 tells a number from a text: 12 gives 13, whereas a string would give "121".
    const QJSValue sum = engine.evaluate(QStringLiteral("c.currentNumSamples + 1"));
    QVERIFY2(sum.isNumber(), qPrintable(sum.toString()));
    QCOMPARE(sum.toInt(), 13);

    const QJSValue set = engine.evaluate(QStringLiteral("c.setVoltageNumSamples(100)"));
    QVERIFY2(!set.isError(), qPrintable(set.toString()));
    QCOMPARE(f.link.engine.take(), (QStringList{Filter(3, bp::Set, QByteArray::fromHex("64000000"))}));

    // A count that is not one of the field is refused, not wrapped or cut.
    LogCapture log;
    // As a 32-bit field, -1 would wrap to 4294967295 and 4294967296 to 0, and 2.5 would be cut to
    // 2. The script call itself raises no error for them.
    for (const char* count : {"-1", "4294967296", "2.5", "NaN"}) {
        for (const char* slot : {"setCurrentNumSamples", "setVoltageNumSamples"}) {
            const QJSValue refused = engine.evaluate(QStringLiteral("c.%1(%2)").arg(slot, count));
            QVERIFY2(!refused.isError(), qPrintable(refused.toString()));
        }
    }
    QCOMPARE(f.link.engine.take(), QStringList{});
    // Four counts through two slots, with one log line for each refusal.
    QCOMPARE(log.take().size(), 8);
}

void TestPumpAnalogFilterController::countsChangeOnlyWhenThePumpAnswers()
{
    Fixture f;
    QVERIFY(f.reportCounts());
    auto& object = *f.link.objects.analogFilterObject();
    // The spies are created after reportCounts(), so what that announced is not counted.
    QSignalSpy count(&f.controller, &PumpAnalogFilterController::voltageNumSamplesChanged);
    QSignalSpy maximum(&f.controller, &PumpAnalogFilterController::currentNumSamplesMaxChanged);

    f.controller.setVoltageNumSamples(40);
    QCOMPARE(count.size(), 0);
    QVERIFY(Ack(object, bp::Set, 3)); // the value reads the count back
    // 0x28 is 40. The acknowledged Set leads to a Get, and only the answer to that Get changes the
    // property, so the old count stays visible in between.
    QCOMPARE(f.link.engine.take(),
             (QStringList{Filter(3, bp::Set, QByteArray::fromHex("28000000")), Filter(3, bp::Get)}));
    QCOMPARE(count.size(), 0);
    QCOMPARE(f.controller.voltageNumSamples(), quint64(0));

    QVERIFY(Ack(object, bp::Get, 3, sim::bytes::le32(40)));
    QCOMPARE(count.size(), 1);
    QCOMPARE(f.controller.voltageNumSamples(), quint64(40));
    QCOMPARE(f.controller.currentNumSamples(), quint64(0));

    // Only the maximum of the limits is kept.
    QVERIFY(Ack(object, bp::Get, 2, sim::bytes::le32(2) + sim::bytes::le32(100)));
    QCOMPARE(maximum.size(), 1);
    QCOMPARE(f.controller.currentNumSamplesMax(), quint64(100));
    QCOMPARE(f.controller.voltageNumSamplesMax(), quint64(0));
}

// Each input's data reach its own figures only, through the range last answered for
// that input, whoever asked for it.
void TestPumpAnalogFilterController::filterDataFeedsTheVarianceOfItsInput()
{
    Fixture f;
    QSignalSpy voltageData(&f.controller, &PumpAnalogFilterController::voltageFilterDataChanged);
    QSignalSpy currentData(&f.controller, &PumpAnalogFilterController::currentFilterDataChanged);
    QSignalSpy voltageTick(&f.controller, &PumpAnalogFilterController::voltageVarianceChanged);

    QVERIFY(f.answerRange(5, Range({0, 3000, 1000, 9000, 50})));
    // Two records with different variances: the properties show the last one, input 5003, while
    // the spread is taken from the larger variances, 400 and 25, of the first.
    QVERIFY(f.update(6, Record(5012.5F, 5000.0F, 400.0F, 25.0F)));
    QVERIFY(f.update(6, Record(5003.0F, 5001.0F, 100.0F, 4.0F)));
    QCOMPARE(voltageData.size(), 2);
    QCOMPARE(currentData.size(), 0);
    QCOMPARE(f.controller.voltageFilterData().getInput(), 5003);
    QCOMPARE(f.controller.voltageFilterData().getOutputVariance(), 4);

    // Called directly instead of waiting for the timer. No event loop runs in this test, so the
    // one tick counted is this one.
    f.controller.voltageVariance()->onTimerElapsed();
    QCOMPARE(voltageTick.size(), 1);
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 7.5F);  // 3000 / 8000 * sqrt(400)
    QCOMPARE(f.controller.voltageOutputVarianceDrpm(), 1.875F); // 3000 / 8000 * sqrt(25)

    // The current input has data but no range yet: its figures stay 0.
    QVERIFY(f.update(5, Record(12000.0F, 12000.0F, 1600.0F, 100.0F)));
    f.controller.currentVariance()->onTimerElapsed();
    QCOMPARE(f.controller.currentInputVarianceDrpm(), 0.0F);
    // No new record is sent: the sample already in the window is scaled at the next tick. 2200 /
    // 16000 = 0.1375, times 40 and 10, gives 5.5 and 1.375.
    QVERIFY(f.answerRange(1, Range({0, 2200, 4000, 20000, 100})));
    f.controller.currentVariance()->onTimerElapsed();
    // Compared with a tolerance because 0.1375 has no exact float form; the 0.375 of the voltage
    // range has one and allows QCOMPARE.
    QVERIFY(Near(f.controller.currentInputVarianceDrpm(), 5.5F));
    QVERIFY(Near(f.controller.currentOutputVarianceDrpm(), 1.375F));
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 7.5F);
}

void TestPumpAnalogFilterController::variancesAreChildrenAndTick()
{
    // On the heap, so that the test can destroy the controller itself and then look at the
    // QPointers, which become null when their objects are deleted.
    auto* f = new Fixture;
    const QList<AnalogFilterVariance*> children = f->controller.findChildren<AnalogFilterVariance*>();
    QCOMPARE(children.size(), 2);
    QVERIFY(children.contains(f->controller.currentVariance()));
    QVERIFY(children.contains(f->controller.voltageVariance()));
    QPointer<AnalogFilterVariance> current = f->controller.currentVariance();
    QPointer<AnalogFilterVariance> voltage = f->controller.voltageVariance();

    // Announced every second without any pump.
    QSignalSpy currentTick(&f->controller, &PumpAnalogFilterController::currentVarianceChanged);
    QSignalSpy voltageTick(&f->controller, &PumpAnalogFilterController::voltageVarianceChanged);
    // The wait runs the event loop, which the timers need. 2500 ms leaves room for a late first
    // tick.
    QTRY_VERIFY_WITH_TIMEOUT(currentTick.size() >= 1 && voltageTick.size() >= 1, 2500);
    QCOMPARE(f->controller.currentInputVarianceDrpm(), 0.0F);

    delete f;
    QVERIFY(!current);
    QVERIFY(!voltage);
}

// The voltage filter of the simulated analogue pump (noise of 15 mV, range 0 to 2200
// drpm over 0 to 10000 mV), over a real link.
void TestPumpAnalogFilterController::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpAnalogFilterController controller(&link, &values, nullptr);
    // Created before the first set, so that an abort cannot be missed.
    QSignalSpy aborted(values.pumpAnalogFilterNumSamplesVoltage(), &communication::PumpValueBase::setValueAborted);

    // The spread stays 0 without a range, so the comparison with 3.3 further down depends on this
    // answer arriving.
    values.pumpVoltageSpeedRange()->getSpeedRange(); // as the speed range screen does
    controller.subscribeVoltageFilterData();
    // Neither value is asked for here: subscribing also sends the Gets for the count and its
    // limits.
    QTRY_COMPARE(controller.voltageNumSamples(), quint64(16));
    QTRY_COMPARE(controller.voltageNumSamplesMax(), quint64(100));
    QTRY_VERIFY(std::fabs(controller.voltageFilterData().input - 5000.0F) < 200.0F);

    controller.setVoltageNumSamples(4);
    QTRY_COMPARE(controller.voltageNumSamples(), quint64(4));
    // The abort ends this set, and the count must remain the 4 of the set before it.
    controller.setVoltageNumSamples(101); // beyond the pump's limits
    QTRY_COMPARE(aborted.size(), 1);
    QCOMPARE(controller.voltageNumSamples(), quint64(4));

    // sqrt(225) * 0.22 before the filter, sqrt(225 / 4) * 0.22 after it.
    QTRY_VERIFY_WITH_TIMEOUT(Near(controller.voltageInputVarianceDrpm(), 3.3F)
                                 && Near(controller.voltageOutputVarianceDrpm(), 1.65F),
                             4000);
    QCOMPARE(controller.currentInputVarianceDrpm(), 0.0F);

    // Unsubscribed, the figures fall to 0 once every sample is a second old.
    controller.unsubscribeVoltageFilterData();
    // The samples need a second to age and the figure changes only at the next tick, so the wait
    // is well over two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(controller.voltageInputVarianceDrpm(), 0.0F, 3500);
    QCOMPARE(controller.voltageOutputVarianceDrpm(), 0.0F);
}

void TestPumpAnalogFilterController::publishedByTheRegistry()
{
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    QPointer<PumpAnalogFilterController> controller;
    {
        // The inner block ends the registry's life while the QPointer outside it can still be
        // checked. The engine is declared later and is therefore destroyed before the registry.
        communication::ControllerRegistry registry(&link, &values, QCoreApplication::instance());
        controller = registry.findChild<PumpAnalogFilterController*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(controller);
        QQmlEngine engine;
        const int id = qmlTypeId("cpp.PumpAnalogFilterController", 1, 0, "PumpAnalogFilterController");
        // QML must be given the very object the registry holds, not a second instance. An
        // unregistered type would give the id -1.
        QCOMPARE(engine.singletonInstance<QObject*>(id), controller.data());
    }
    QVERIFY(!controller); // the registry's child
}

// A count goes out only once this pump has reported that input's count and its maximum;
// otherwise nothing is sent and the Set ends as NotKnown.
void TestPumpAnalogFilterController::countsNeedThePumpsOwn_data()
{
    // Odd attributes stand for a count and even ones for limits; 1 and 2 belong to the current
    // input, 3 and 4 to the voltage input.
    QTest::addColumn<QList<int>>("answered"); // the attributes the pump answered
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("notKnown"); // the value that ends NotKnown; empty: sent

    QTest::newRow("current: nothing reported") << QList<int>{} << "setCurrentNumSamples" << "currentNumSamples";
    // One half of the pair is not enough, whichever half it is; this row and the next try both.
    QTest::newRow("current: count without maximum")
        << QList<int>{1} << "setCurrentNumSamples" << "currentNumSamples";
    QTest::newRow("current: maximum without count")
        << QList<int>{2} << "setCurrentNumSamples" << "currentNumSamples";
    QTest::newRow("current: both") << QList<int>{1, 2} << "setCurrentNumSamples" << "";
    QTest::newRow("voltage: the current input's do not count")
        << QList<int>{1, 2} << "setVoltageNumSamples" << "voltageNumSamples";
    QTest::newRow("voltage: both") << QList<int>{3, 4} << "setVoltageNumSamples" << "";
}

void TestPumpAnalogFilterController::countsNeedThePumpsOwn()
{
    QFETCH(QList<int>, answered);
    QFETCH(QString, slot);
    QFETCH(QString, notKnown);
    Fixture f;
    auto& object = *f.link.objects.analogFilterObject();
    for (const int attribute : answered) {
        // The answers are a count of 16 and limits of 1 to 100. The 40 set below lies within them,
        // so only a missing report can hold it back.
        const bool limits = attribute % 2 == 0;
        QVERIFY(Ack(object, bp::Get, std::uint8_t(attribute),
                    limits ? sim::bytes::le32(1) + sim::bytes::le32(100) : sim::bytes::le32(16)));
    }
    QList<std::pair<QString, SetOutcome::Value>> outcomes;
    connect(&f.controller, &PumpAnalogFilterController::setFinished, this,
            [&outcomes](const QString& value, SetOutcome::Value how) { outcomes.append({value, how}); });
    LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot), Q_ARG(double, 40.0)));
    // Said once the call has returned, as the screens name their Sets after it.
    QVERIFY(outcomes.isEmpty());
    // Delivers the outcome that was put off until after the call.
    QCoreApplication::processEvents();
    // Keeps only the Sets, so that other requests do not disturb the count. The space after the
    // number prevents a match with a longer one.
    const QStringList sent = f.link.engine.take().filter(QStringLiteral("op=2 "));
    if (notKnown.isEmpty()) {
        QCOMPARE(sent.size(), 1);
        // The pump has not answered the Set that went out, so it has no outcome yet.
        QVERIFY(outcomes.isEmpty());
    } else {
        QCOMPARE(sent, QStringList{});
        QCOMPARE(outcomes, (QList<std::pair<QString, SetOutcome::Value>>{{notKnown, SetOutcome::NotKnown}}));
        QCOMPARE(log.take().filter(QStringLiteral("has not reported")).size(), 1);
    }
}

// At the end of a connection the counts, maxima, data, ranges and spreads of that pump are
// forgotten, each announced; the next pump's spread needs its own range again.
void TestPumpAnalogFilterController::forgetPump()
{
    // The counts and maxima are given values other than 0, so that a value left behind by
    // forgetPump() shows up as a difference from the starting state.
    Fixture f;
    auto& object = *f.link.objects.analogFilterObject();
    QVERIFY(Ack(object, bp::Get, 1, sim::bytes::le32(16)));
    QVERIFY(Ack(object, bp::Get, 2, sim::bytes::le32(1) + sim::bytes::le32(100)));
    QVERIFY(Ack(object, bp::Get, 3, sim::bytes::le32(8)));
    QVERIFY(Ack(object, bp::Get, 4, sim::bytes::le32(1) + sim::bytes::le32(50)));
    QVERIFY(f.answerRange(5, Range({0, 3000, 1000, 9000, 50})));
    QVERIFY(f.update(6, Record(5012.5F, 5000.0F, 400.0F, 25.0F)));
    QVERIFY(f.update(5, Record(12000.0F, 12000.0F, 1600.0F, 100.0F)));
    // The ticks are needed for the spreads: the voltage figures come to be known here, while the
    // current input has a record but no range to scale it.
    f.controller.voltageVariance()->onTimerElapsed();
    f.controller.currentVariance()->onTimerElapsed();
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 7.5F);
    QStringList known = f.controller.known().keys();
    known.sort();
    // The current input's range never came: its spread is not known.
    QCOMPARE(known, (QStringList{"currentFilterData", "currentNumSamples", "currentNumSamplesMax",
                                 "voltageFilterData", "voltageInputVarianceDrpm", "voltageNumSamples",
                                 "voltageNumSamplesMax", "voltageOutputVarianceDrpm"}));

    using C = PumpAnalogFilterController;
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The name is kept
    // beside each spy for the failure message.
    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> spies;
    for (const auto& [name, signal] : std::initializer_list<std::pair<const char*, void (C::*)()>>{
             {"currentNumSamplesChanged", &C::currentNumSamplesChanged},
             {"currentNumSamplesMaxChanged", &C::currentNumSamplesMaxChanged},
             {"currentFilterDataChanged", &C::currentFilterDataChanged},
             {"currentVarianceChanged", &C::currentVarianceChanged},
             {"voltageNumSamplesChanged", &C::voltageNumSamplesChanged},
             {"voltageNumSamplesMaxChanged", &C::voltageNumSamplesMaxChanged},
             {"voltageFilterDataChanged", &C::voltageFilterDataChanged},
             {"voltageVarianceChanged", &C::voltageVarianceChanged},
             {"knownChanged", &C::knownChanged}})
        spies.emplace_back(name, std::make_unique<QSignalSpy>(&f.controller, signal));

    // The spies were created after the values arrived, so they hear this call alone.
    f.controller.forgetPump();
    // Exactly one signal each: knownChanged comes once for the whole call, not once per forgotten
    // value, and currentVarianceChanged comes even though the current spread was 0 already.
    for (const auto& [name, spy] : spies)
        QVERIFY2(spy->size() == 1, name);
    QCOMPARE(f.controller.known(), QVariantMap());
    QCOMPARE(f.controller.currentNumSamples(), quint64(0));
    QCOMPARE(f.controller.currentNumSamplesMax(), quint64(0));
    QCOMPARE(f.controller.voltageNumSamples(), quint64(0));
    QCOMPARE(f.controller.voltageNumSamplesMax(), quint64(0));
    QCOMPARE(f.controller.currentFilterData(), communication::objects::AnalogFilterData{});
    QCOMPARE(f.controller.voltageFilterData(), communication::objects::AnalogFilterData{});
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 0.0F);
    QCOMPARE(f.controller.voltageOutputVarianceDrpm(), 0.0F);

    // The last pump's samples are gone from the windows, and its range from the spread: the
    // next pump's data alone, without a range of its own, give no spread and are not known.
    QVERIFY(f.update(6, Record(5000.0F, 5000.0F, 4.0F, 1.0F)));
    f.controller.voltageVariance()->onTimerElapsed();
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 0.0F);
    QVERIFY(!f.controller.known().contains("voltageInputVarianceDrpm"));
    // Supplies only the range; the record delivered above is still in the window, so the next tick
    // has both parts.
    QVERIFY(f.answerRange(5, Range({0, 3000, 1000, 9000, 50})));
    f.controller.voltageVariance()->onTimerElapsed();
    QCOMPARE(f.controller.voltageInputVarianceDrpm(), 0.75F); // 3000 / 8000 * sqrt(4), not 7.5
    QVERIFY(f.controller.known().contains("voltageInputVarianceDrpm"));
}

QTEST_GUILESS_MAIN(TestPumpAnalogFilterController)

#include "tst_pumpanalogfiltercontroller.moc"
