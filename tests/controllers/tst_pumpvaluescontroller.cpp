/*
 * Checks the controller that subscribes to a pump's readings and shows them as properties. Most
 * tests drive it over a recording link: a fixture plays the pump's details, reports and answers
 * into the protocol objects, and the test compares the recorded sends, a text snapshot of the
 * properties and a count of the emitted signals. The rule behind many cases is that a subscription
 * waits for the pump details, because they tell whether the analogue inputs belong to it. One test
 * runs the same path against a simulated pump over a real link. The remaining ones cover
 * forgetting a pump and the outcome reported for a fault acknowledgement.
 */
#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "../values/ValuesTestSupport.h"
#include "Controller/PumpValuesController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

using namespace values;
using communication::PumpValuesController;
using communication::SetOutcome;
using Outcomes = QList<communication::SetOutcome::Value>;

namespace {

// The readings in the order subscribe() sends them, as "object/instance att=N" with
// period and on-change flag; the three analogue inputs come last, and only on a
// pump that is not a network pump.
const QStringList kReadings = {
    "4/1 att=3|e8 03 01",  // bus voltage
    "4/1 att=4|e8 03 01",  // temperature
    "2/1 att=1|e8 03 01",  // faults
    "2/1 att=7|e8 03 01",  // cover
    "3/1 att=2|64 00 00",  // target speed
    "3/1 att=3|64 00 00",  // actual speed
    "2/1 att=9|e8 03 01",  // power usage
    "5/1 att=11|e8 03 01", // enable line
    "2/2 att=1|64 00 01",  // prime input
    "2/1 att=8|e8 03 01",  // direction
    "3/1 att=10|e8 03 01", // motor energised
    "2/1 att=10|e8 03 01", // enable state
};
// Kept apart from the readings because a network pump is neither subscribed to nor unsubscribed
// from these.
const QStringList kInputs = {
    "4/1 att=0|e8 03 01", // current
    "4/1 att=2|e8 03 01", // frequency
    "4/1 att=1|e8 03 01", // voltage
};

// Turns the table entries into the lines the link records. "4/1 att=3|e8 03 01" becomes "send 4/1
// att=3 op=6 [e8 03 01]" when subscribing and "send 4/1 att=3 op=7 []" when unsubscribing, which
// carries no payload.
QStringList Sends(const QStringList& targets, bool subscribe)
{
    QStringList sends;
    for (const QString& target : targets) {
        const QStringList parts = target.split(QLatin1Char('|'));
        sends << (subscribe ? QStringLiteral("send %1 op=6 [%2]").arg(parts[0], parts[1])
                            : QStringLiteral("send %1 op=7 []").arg(parts[0]));
    }
    return sends;
}

// With the inputs this gives 15 sends, as for an analogue pump, and without them 12, as for a
// network pump. The order counts, since the tests compare whole lists.
QStringList Subscribes(bool withInputs)
{
    return Sends(withInputs ? kReadings + kInputs : kReadings, true);
}

QStringList Unsubscribes(bool withInputs)
{
    return Sends(withInputs ? kReadings + kInputs : kReadings, false);
}

// Copies the bit pattern as it is, so NaN and the infinities reach the payload unchanged.
QByteArray Le(float value)
{
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Negative speeds travel in two's complement: -1500 is 0xFFFFFA24, sent as 24 fa ff ff.
QByteArray Le(std::int32_t value)
{
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Every property but `known` as "name=value", in declaration order.
QStringList Snapshot(const QObject& object)
{
    QStringList shown;
    const QMetaObject* meta = object.metaObject();
    // Starting at the offset leaves out what QObject itself declares, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A map has no text form to compare; the tests look at `known` on its own.
        if (qstrcmp(property.name(), "known") == 0)
            continue;
        const QVariant value = property.read(&object);
        // Floats are written with at most six significant digits, which keeps 24012.5 whole and
        // shows the special values as "nan", "inf" and "-inf".
        const QString text = value.typeId() == QMetaType::Float ? QString::number(double(value.toFloat()))
                                                                : value.toString();
        shown << QStringLiteral("%1=%2").arg(QLatin1String(property.name()), text);
    }
    return shown;
}

// Counts the emissions of each of the object's own signals by name.
class SignalCounter {
public:
    // Attaches one spy to each signal, so only emissions after construction count. Build it after
    // the set-up steps whose signals do not matter.
    explicit SignalCounter(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // The offset skips the signals inherited from QObject, such as destroyed.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QString name = QString::fromLatin1(method.name());
            // The leading "2" is the mark that the SIGNAL() macro puts before a signature;
            // QSignalSpy does not accept the string without it.
            auto* spy = new QSignalSpy(object, QByteArray("2" + method.methodSignature()).constData());
            // The key is the bare name, so of two overloads only the spy inserted last would be
            // kept.
            mSpies.insert(name, std::shared_ptr<QSignalSpy>(spy));
        }
    }

    // "name×count" for each signal emitted, by name.
    QStringList emitted() const
    {
        QStringList list;
        // The map walks its keys in sorted order, which is why the expected lists are sorted
        // before they are compared.
        for (auto it = mSpies.cbegin(); it != mSpies.cend(); ++it) {
            if (!it.value()->isEmpty())
                list << QStringLiteral("%1x%2").arg(it.key()).arg(it.value()->size());
        }
        return list;
    }

private:
    // Shared pointers, because a spy cannot be copied while the map needs values that can.
    QMap<QString, std::shared_ptr<QSignalSpy>> mSpies;
};

// A GetAll answer of the OEM device object: pump type 2, motor 1, pumphead 5,
// "SN1", "PN22", the network flag, not a stepper.
QByteArray DetailsPayload(bool network)
{
    // The lengths 4 and 5 count the terminating zero of each literal, so both strings go out
    // zero-terminated. With the three leading bytes and the two flags the payload is 14 bytes
    // long.
    return QByteArray::fromHex("020105") + QByteArray("SN1", 4) + QByteArray("PN22", 5)
        + QByteArray(1, network ? '\1' : '\0') + QByteArray(1, '\0');
}

// The controller over the real values and objects, on a link that records.
struct Fixture {
    Fixture()
        : values(&link)
        , controller(&link, &values, nullptr)
    {
    }

    // The pump details as the details controller's Get brings them: the GetAll, then
    // the description. The OEM device requests are left out of the recorded sends.
    void pumpDetails(bool network)
    {
        auto& oem = *link.objects.oemDeviceObject();
        // The request goes out first, so that the answer below meets a read that is under way.
        values.pumpDetailsGetAll()->getAll();
        QVERIFY(Ack(oem, bp::GetAll, 0, DetailsPayload(network)));
        // Ten characters and the terminating zero.
        QVERIFY(Ack(oem, bp::Get, 10, QByteArray("Varnel 300", 11)));
        // Only the lines of object 1/2 are dropped. Subscriptions that the details set off stay in
        // the record, in their order.
        link.engine.events.removeIf([](const QString& e) { return e.startsWith(QLatin1String("send 1/2 ")); });
    }

    bp::ProtocolMessageHandler& object(int object, int instance)
    {
        auto& objects = link.objects;
        // Object and instance are folded into one number, so 2/2 becomes 22. Whatever has no case
        // of its own, such as 5/1, goes to the speed commander, so a new object needs its own case
        // here.
        switch (object * 10 + instance) {
        case 21:
            return *objects.pumpObject();
        case 22:
            return *objects.primeObject();
        case 31:
            return *objects.motorObject();
        case 41:
            return *objects.analogInputObject();
        default:
            return *objects.speedCommanderObject();
        }
    }

    // Plays a report from the pump: it is built as a request message with the Update operation,
    // not as the answer to something the controller asked. The result tells whether the delivery
    // succeeded.
    bool update(int objectId, int instance, int attribute, const QByteArray& payload)
    {
        auto& handler = object(objectId, instance);
        return Deliver(handler,
                       Reply(handler, msg::Request, msg::Success, bp::Update, std::uint8_t(attribute), payload));
    }

    // Declared in the order of use: the values need the link, and the controller needs both. Being
    // destroyed in reverse, the controller never outlives what it points to.
    FakeLink link;
    communication::PumpValues values;
    PumpValuesController controller;
};

} // namespace

class TestPumpValuesController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there.
    void subscriptions_data();
    void subscriptions();
    void reports_data();
    void reports();
    void requests_data();
    void requests();
    void overSimulatedPump_data();
    void overSimulatedPump();
    void forgetPumpForgetsEverything();
    void faultAcknowledgementOutcome_data();
    void faultAcknowledgementOutcome();
};

void TestPumpValuesController::subscriptions_data()
{
    QTest::addColumn<QStringList>("steps"); // slots by name, "details" or "network details"
    QTest::addColumn<QStringList>("sends");

    // The calls made before the details leave one pending pass, not a queue of them.
    QTest::newRow("subscribe waits for the details; twice before them is one pass")
        << QStringList{"subscribe", "subscribe", "details"} << Subscribes(true);
    QTest::newRow("nothing is sent before the details")
        << QStringList{"subscribe", "subscribe"} << QStringList{};
    // The second answer changes the kind of pump, yet with no subscribe() before it there is
    // nothing to renew.
    QTest::newRow("details alone subscribe nothing")
        << QStringList{"details", "network details"} << QStringList{};
    QTest::newRow("after the details, each call subscribes everything again")
        << QStringList{"details", "subscribe", "subscribe"} << Subscribes(true) + Subscribes(true);
    QTest::newRow("a later answer starts no second pass")
        << QStringList{"subscribe", "details", "details"} << Subscribes(true);
    QTest::newRow("network pump: no analogue inputs")
        << QStringList{"subscribe", "network details", "unsubscribe"} << Subscribes(false) + Unsubscribes(false);
    // Traced: subscribe sends 12 for the network pump; the analogue details change the kind and
    // send 15 by themselves; the explicit subscribe sends 15 more; the network details change the
    // kind back and send 12; unsubscribe then covers those 12.
    QTest::newRow("the flag follows every answer")
        << QStringList{"network details", "subscribe", "details", "subscribe", "network details", "unsubscribe"}
        << Subscribes(false) + Subscribes(true) + Subscribes(true) + Subscribes(false) + Unsubscribes(false);
    // The first analogue answer changes the kind and brings a new pass, while the second repeats
    // it and sends nothing.
    QTest::newRow("another kind of pump after a pass subscribes again with its flag, once")
        << QStringList{"network details", "subscribe", "details", "details"} << Subscribes(false) + Subscribes(true);
    // The flag is still false before any details, so unsubscribe covers the analogue inputs as
    // well.
    QTest::newRow("unsubscribe is sent at once; the pending subscription still runs")
        << QStringList{"subscribe", "unsubscribe", "details"} << Unsubscribes(true) + Subscribes(true);
    QTest::newRow("unsubscribe does not wait for the details")
        << QStringList{"unsubscribe"} << Unsubscribes(true);
}

void TestPumpValuesController::subscriptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sends);
    Fixture f;
    QSignalSpy networkChanged(&f.controller, &PumpValuesController::isNetworkPumpChanged);

    int details = 0;
    bool network = false;
    for (const QString& step : steps) {
        // Matches both "details" and "network details"; other steps are slot names, and a misspelt
        // one makes invokeMethod return false and fails the row.
        if (step.endsWith(QLatin1String("details"))) {
            network = step.startsWith(QLatin1String("network"));
            f.pumpDetails(network);
            ++details;
        } else {
            QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(step)));
        }
    }
    QCOMPARE(f.link.engine.take(), sends);
    QCOMPARE(networkChanged.size(), details); // every answer, changed or not
    // The flag has to match the last answer, or its starting value false when no details came.
    QCOMPARE(f.controller.isNetworkPump(), network);
}

void TestPumpValuesController::reports_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("shown"); // the properties that change, as "name=value"
    QTest::addColumn<QString>("notify");

    // Gives the braces and literals in the rows below their column types, which the stream
    // operators could not work out by themselves.
    const auto row = [](const char* name, int object, int instance, int attribute, const QByteArray& payload,
                        const QStringList& shown, const char* notify) {
        QTest::newRow(name) << object << instance << attribute << payload << shown << QString::fromLatin1(notify);
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // A literal works as a one-byte payload only when the byte is not zero, as the conversion
    // stops at the terminator. The zero byte of the last row is therefore built with a length.
    row("cover", 2, 1, 7, "\x01", {"pumpCoverOpen=true"}, "pumpCoverStatusChanged");
    // The finite floats in this table have exact binary forms, so their texts match without
    // rounding.
    row("bus voltage", 4, 1, 3, Le(24012.5F), {"pumpBusVoltage=24012.5"}, "pumpBusVoltageChanged");
    row("input current", 4, 1, 0, Le(4020.5F), {"pumpInputCurrentUa=4020.5"}, "pumpInputCurrentChanged");
    row("input frequency", 4, 1, 2, Le(2.5F), {"pumpInputFrequencyHz=2.5"}, "pumpInputFrequencyChanged");
    row("input voltage", 4, 1, 1, Le(-3.75F), {"pumpInputVoltageMv=-3.75"}, "pumpInputVoltageChanged");
    row("enable line", 5, 1, 11, "\x01", {"enableLineAsserted=true"}, "enableLineAssertedChanged");
    row("temperature", 4, 1, 4, Le(41.5F), {"pumpTemperature=41.5"}, "pumpTempChanged");
    row("target speed", 3, 1, 2, Le(std::int32_t(-1500)), {"pumpTargetSpeedDrpm=-1500"}, "pumpTargetSpeedChanged");
    // The smallest int32 has no positive counterpart, so a conversion that negates it or narrows
    // the type would show here.
    row("actual speed, the int32 extreme", 3, 1, 3, Le(std::numeric_limits<std::int32_t>::min()),
        {"pumpActualSpeedDrpm=-2147483648"}, "pumpActualSpeedChanged");
    row("prime input", 2, 2, 1, "\x01", {"pumpPrimeInputState=true"}, "pumpPrimeInputStateChanged");
    // One byte drives two properties, and both announce the change with the same signal.
    row("direction byte 1", 2, 1, 8, "\x01", {"direction=Reverse", "directionIsForward=false"}, "directionChanged");
    row("direction byte 2 is reverse too", 2, 1, 8, "\x02", {"direction=Reverse", "directionIsForward=false"},
        "directionChanged");
    row("power", 2, 1, 9, Le(18.5F), {"powerUsageW=18.5"}, "powerUsageChanged");
    row("energised", 3, 1, 10, "\x01", {"isMotorEnergized=true"}, "isEnergizedChanged");
    row("enable state", 2, 1, 10, "\x01", {"isPumpRunningEnabled=true"}, "enableStateChanged");
    // A reading the pump could not take: shown as it is, never turned into a number.
    row("NaN temperature", 4, 1, 4, Le(nan), {"pumpTemperature=nan"}, "pumpTempChanged");
    row("infinite bus voltage", 4, 1, 3, Le(inf), {"pumpBusVoltage=inf"}, "pumpBusVoltageChanged");
    row("negative infinite power", 2, 1, 9, Le(-inf), {"powerUsageW=-inf"}, "powerUsageChanged");
    // A report equal to what is shown still notifies: each report is news to the screens.
    row("repeated rest value", 2, 1, 7, QByteArray(1, '\0'), {}, "pumpCoverStatusChanged");
}

// Each report reaches its own property, with one notification per report, the same
// report twice giving two; nothing else changes.
void TestPumpValuesController::reports()
{
    QFETCH(int, object);
    QFETCH(int, instance);
    QFETCH(int, attribute);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, shown);
    QFETCH(QString, notify);
    Fixture f;
    // Taken before anything arrives; besides being checked itself, it is the base of the expected
    // list below.
    const QStringList atRest = Snapshot(f.controller);
    QCOMPARE(atRest, (QStringList{"isNetworkPump=false", "pumpCoverOpen=false", "pumpBusVoltage=0",
                                  "pumpInputCurrentUa=0", "pumpInputFrequencyHz=0", "pumpInputVoltageMv=0",
                                  "enableLineAsserted=false", "pumpTemperature=0", "pumpTargetSpeedDrpm=0",
                                  "pumpActualSpeedDrpm=0", "pumpPrimeInputState=false", "direction=Forward",
                                  "directionIsForward=true", "powerUsageW=0", "isMotorEnergized=false",
                                  "isPumpRunningEnabled=false"}));
    SignalCounter counter(&f.controller);

    // Delivered twice on purpose: the second report changes no value but still has to notify.
    QVERIFY(f.update(object, instance, attribute, payload));
    QVERIFY(f.update(object, instance, attribute, payload));

    // Starts from the rest state and replaces only the listed entries, so a report that strays
    // into another property fails the comparison.
    QStringList expected = atRest;
    for (const QString& property : shown) {
        // The "=" stays part of the search text; without it "direction" would also match
        // "directionIsForward".
        const QString name = property.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        const auto at = std::find_if(expected.begin(), expected.end(),
                                     [&name](const QString& p) { return p.startsWith(name); });
        QVERIFY2(at != expected.end(), qPrintable(name));
        *at = property;
    }
    QCOMPARE(Snapshot(f.controller), expected);
    // The first report makes its properties known, once.
    QStringList emitted{notify + "x2", "knownChangedx1"};
    // Puts the list in the name order that the counter uses.
    emitted.sort();
    QCOMPARE(counter.emitted(), emitted);
    QStringList reported;
    const QMetaObject* meta = f.controller.metaObject();
    // Collects the properties that share the notify signal. For directionChanged these are
    // direction and directionIsForward, whose declaration order is also the sorted order of the
    // map's keys.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).notifySignal().name() == notify.toLatin1())
            reported << QString::fromLatin1(meta->property(i).name());
    }
    QCOMPARE(f.controller.known().keys(), reported);
}

void TestPumpValuesController::requests_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("sends");

    QTest::newRow("fault acknowledgement") << "acknowledgeFaults" << QStringList{"send 2/1 att=0 op=9 []"};
    QTest::newRow("encoder diagnostics") << "getEncoderData" << QStringList{"send 3/1 att=4 op=0 []"};
}

// By name, as QML calls them; neither waits for the pump details.
void TestPumpValuesController::requests()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, sends);
    Fixture f;

    QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot)));
    QCOMPARE(f.link.engine.take(), sends);
}

void TestPumpValuesController::overSimulatedPump_data()
{
    QTest::addColumn<bool>("network");

    QTest::newRow("analogue pump") << false;
    QTest::newRow("network pump") << true;
}

// The side panel's road against the simulated pump, over a real link: subscribe early,
// the details arrive, the readings follow the pump.
void TestPumpValuesController::overSimulatedPump()
{
    QFETCH(bool, network);
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    // Set before the link opens, so the first answer already describes the chosen kind of pump.
    pump.device().setProfile(network ? sim::PumpProfile::networkPump() : sim::PumpProfile::analoguePump());
    const sim::Address cover{2, 1, 7};
    const sim::Address temperature{4, 1, 4};
    const sim::Address inputVoltage{4, 1, 1};
    const sim::Address enableState{2, 1, 10};

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpValuesController controller(&link, &values, nullptr);

    controller.subscribe();
    // Waiting for a condition cannot show that something stays away, so a fixed time is given in
    // which an early subscription would have reached the pump.
    QTest::qWait(200);
    QVERIFY(!pump.device().isSubscribed(cover));

    values.pumpDetailsGetAll()->getAll();
    // False is also the starting value, so for the analogue pump this passes at once and the waits
    // that follow do the real waiting.
    QTRY_COMPARE(controller.isNetworkPump(), network);
    QTRY_VERIFY(pump.device().isSubscribed(cover));
    QTRY_VERIFY(pump.device().isSubscribed(temperature));
    QTRY_VERIFY(pump.device().isSubscribed(enableState)); // the last reading before the inputs
    if (network) {
        // The enable state has been reached by now, so an input subscription sent by mistake would
        // follow right behind it; this leaves it time to arrive.
        QTest::qWait(100);
        QVERIFY(!pump.device().isSubscribed(inputVoltage));
    } else {
        QTRY_VERIFY(pump.device().isSubscribed(inputVoltage));
    }

    // Not set by the test: the simulated pump's own value has to arrive through the subscription.
    QTRY_COMPARE(controller.powerUsageW(), 3.5F);
    QTRY_VERIFY(controller.isPumpRunningEnabled());
    // Changing the store makes the pump report the new value, so these lines need the
    // subscriptions confirmed above.
    QVERIFY(pump.device().store().set(cover, QByteArray(1, '\1')));
    QVERIFY(pump.device().store().set(temperature, Le(47.5F)));
    QVERIFY(pump.device().store().set({2, 1, 8}, QByteArray(1, '\1')));
    QTRY_VERIFY(controller.pumpCoverOpen());
    QTRY_COMPARE(controller.pumpTemperature(), 47.5F);
    QTRY_COMPARE(controller.direction(), QStringLiteral("Reverse"));

    controller.unsubscribe();
    QTRY_VERIFY(!pump.device().isSubscribed(cover));
    QTRY_VERIFY(!pump.device().isSubscribed(temperature));
    // Trivially true for the network pump, which was never subscribed to this input.
    QTRY_VERIFY(!pump.device().isSubscribed(inputVoltage));
}

// The pump goes: every reading is back at its start with its signal, none is known, and the
// next pump's subscription waits for its own details (its kind may differ).
void TestPumpValuesController::forgetPumpForgetsEverything()
{
    Fixture f;
    const QStringList atRest = Snapshot(f.controller);
    f.controller.subscribe();
    // A network pump, so that the flag leaves its starting value too and its reset can be seen.
    f.pumpDetails(true);
    // Fourteen reports, each with a value unlike the one at rest. They fill 15 properties, as the
    // direction byte fills two, and the details supply isNetworkPump as the sixteenth. The input
    // reports arrive although no network pump is subscribed to them, because update() hands them
    // straight to the objects.
    const std::pair<std::array<int, 3>, QByteArray> reports[] = {
        {{2, 1, 7}, "\x01"},          {{4, 1, 3}, Le(24012.5F)}, {{4, 1, 0}, Le(15000.0F)},
        {{4, 1, 2}, Le(2.5F)},         {{4, 1, 1}, Le(-3.75F)},   {{5, 1, 11}, "\x01"},
        {{4, 1, 4}, Le(41.5F)},        {{3, 1, 2}, Le(std::int32_t(-1500))},
        {{3, 1, 3}, Le(std::int32_t(7))}, {{2, 2, 1}, "\x01"},   {{2, 1, 8}, "\x01"},
        {{2, 1, 9}, Le(18.5F)},        {{3, 1, 10}, "\x01"},     {{2, 1, 10}, "\x01"},
    };
    for (const auto& [where, payload] : reports)
        QVERIFY(f.update(where[0], where[1], where[2], payload));
    // Each property in the snapshot must be known before the reset, or the check afterwards would
    // prove less. A new property needs a report in the list above.
    QCOMPARE(f.controller.known().size(), Snapshot(f.controller).size());
    QVERIFY(Snapshot(f.controller) != atRest);
    // Drops the subscription sends, so the later check sees only what forgetting the pump might
    // send.
    f.link.engine.take();

    // Built after the reports, so it counts the signals of forgetPump() alone.
    SignalCounter counter(&f.controller);
    f.controller.forgetPump();
    QCOMPARE(Snapshot(f.controller), atRest);
    QCOMPARE(f.controller.known(), QVariantMap());
    // Each property's change signal, once; nothing sent to the pump.
    QStringList signalsOfProperties{"knownChangedx1"};
    const QMetaObject* meta = f.controller.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString notify = QString::fromLatin1(meta->property(i).notifySignal().name()) + "x1";
        // Two properties may share a signal, as the direction pair does, and it is still expected
        // only once.
        if (!signalsOfProperties.contains(notify))
            signalsOfProperties << notify;
    }
    signalsOfProperties.sort();
    QCOMPARE(counter.emitted(), signalsOfProperties);
    QCOMPARE(f.link.engine.take(), QStringList());

    // Forgetting twice says no more of `known`.
    QSignalSpy knownChanged(&f.controller, &PumpValuesController::knownChanged);
    // `known` is already empty, so it has no change to announce.
    f.controller.forgetPump();
    QCOMPARE(knownChanged.size(), 0);

    // The next pump, an analogue one: subscribed with its inputs once its details are in.
    f.controller.subscribe();
    // Nothing may go out yet: the details of the pump that left must not count for the next one.
    QCOMPARE(f.link.engine.take(), QStringList());
    f.pumpDetails(false);
    // Exactly one pass with the inputs, so neither the old flag nor the earlier subscription has
    // left anything behind.
    QCOMPARE(f.link.engine.take(), Subscribes(true));
    // False equals the value at rest, yet the flag is known: what counts is that an answer came,
    // not that the value changed.
    QCOMPARE(f.controller.known().keys(), QStringList{"isNetworkPump"});
}

void TestPumpValuesController::faultAcknowledgementOutcome_data()
{
    // "ack", "nak", "timeout", "forget"; "unsendable": the link takes nothing from the start,
    // "down": nothing more goes out.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("sends");
    QTest::addColumn<Outcomes>("outcomes");

    QTest::newRow("taken") << QStringList{"ack"} << 1 << Outcomes{SetOutcome::Accepted};
    QTest::newRow("refused") << QStringList{"nak"} << 1 << Outcomes{SetOutcome::Refused};
    // The timeout causes a resend and no outcome; only the answer to the second send is reported.
    QTest::newRow("taken after a lost answer") << QStringList{"timeout", "ack"} << 2 << Outcomes{SetOutcome::Accepted};
    QTest::newRow("never answered: given up after three sends")
        << QStringList{"timeout", "timeout", "timeout"} << 3 << Outcomes{SetOutcome::TimedOut};
    // The first answer closes the acknowledgement, so the later ack and nak add no further
    // outcome.
    QTest::newRow("an answer nobody waits for says nothing") << QStringList{"ack", "ack", "nak"} << 1
                                                             << Outcomes{SetOutcome::Accepted};
    // The pump went before it answered: its outcome is not the next pump's.
    QTest::newRow("pump gone before the answer") << QStringList{"forget", "nak"} << 1 << Outcomes{};
    // Nothing went out: not a pump that did not answer.
    QTest::newRow("not sent") << QStringList{"unsendable"} << 0 << Outcomes{SetOutcome::NotSent};
    // The pump may have received the first send, so the result is a timeout and not NotSent. One
    // timeout is enough here, because the resend fails.
    QTest::newRow("sent once, the resend not sent: no answer") << QStringList{"down", "timeout"} << 1
                                                               << Outcomes{SetOutcome::TimedOut};
}

// The message of Clear Faults follows the pump's answer to the acknowledgement.
void TestPumpValuesController::faultAcknowledgementOutcome()
{
    QFETCH(QStringList, answers);
    QFETCH(int, sends);
    QFETCH(Outcomes, outcomes);
    Fixture f;
    QSignalSpy acknowledged(&f.controller, &PumpValuesController::faultsAcknowledged);
    auto& pump = *f.link.objects.pumpObject();

    // Has to be set before the call, since the first send is attempted within acknowledgeFaults().
    f.link.engine.accept = !answers.contains(QStringLiteral("unsendable"));
    f.controller.acknowledgeFaults();
    for (const QString& answer : answers) {
        // Already applied above, before the request was made.
        if (answer == QLatin1String("unsendable"))
            continue;
        // The first send is out by now; from here on the link takes no further one.
        if (answer == QLatin1String("down"))
            f.link.engine.accept = false;
        else if (answer == QLatin1String("ack"))
            QVERIFY(Ack(pump, bp::Ack, 0));
        else if (answer == QLatin1String("nak"))
            QVERIFY(Refuse(pump, bp::Ack, 0, msg::InvalidMessageData));
        else if (answer == QLatin1String("timeout"))
            QVERIFY(TimeOut(pump, bp::Ack, 0));
        else
            f.controller.forgetPump();
    }
    Outcomes said;
    // The outcome is the signal's first argument. Collecting every emission also catches a second
    // outcome or one that should not be there.
    for (const QList<QVariant>& emission : acknowledged)
        said << emission.first().value<SetOutcome::Value>();
    QCOMPARE(said, outcomes);
    // A resend repeats the request exactly, so the expected record is the same line as many times
    // as the row says.
    QCOMPARE(f.link.engine.take(), QStringList(sends, QStringLiteral("send 2/1 att=0 op=9 []")));
}

// Needs no GUI application; a QCoreApplication provides the event loop for the waiting test.
QTEST_GUILESS_MAIN(TestPumpValuesController)

#include "tst_pumpvaluescontroller.moc"
