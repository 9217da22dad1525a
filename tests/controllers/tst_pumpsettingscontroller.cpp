#include <QtTest>

#include <QTemporaryDir>

#include <functional>

#include "../values/ValuesTestSupport.h"
#include "QmlCall.h"
#include "Controller/PumpSettingsController.h"
#include "Model/PumpValues/PumpValues.h"

using namespace values;
using communication::PumpSettingsController;
using pumpSettings::PumpSettingsResult;
using pumpSettings::PumpSettingsResultType;

namespace {

QString Send(int object, int instance, int attribute, int operation, const char* hex = "")
{
    return QStringLiteral("send %1/%2 att=%3 op=%4 [%5]")
        .arg(object)
        .arg(instance)
        .arg(attribute)
        .arg(operation)
        .arg(QLatin1String(hex));
}

const QString kReset = Send(1, 1, 0, bp::Reset);

QByteArray Float(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// The controller over the real values and objects, on a link that records.
struct Fixture {
    Fixture()
        : values(&link)
        , controller(&values, nullptr)
    {
    }

    int resets() const { return int(link.engine.events.count(kReset)); }

    FakeLink link;
    communication::PumpValues values;
    PumpSettingsController controller;
};

using Action = std::function<void(Fixture&)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestPumpSettingsController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests_data();
    void requests();
    void numbersFromQml_data();
    void numbersFromQml();
    void propertiesFollowTheAnswers();
    void pumpHeadReset_data();
    void pumpHeadReset();
    void everyResultIsShown();
    void resultTexts_data();
    void resultTexts();
};

void TestPumpSettingsController::requests_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("sends");
    const auto row = [](const char* name, Action action, const QStringList& sends) {
        QTest::newRow(name) << action << sends;
    };

    row("subscribe: prime speed, every second and on change", [](Fixture& f) { f.controller.subscribe(); },
        {Send(2, 2, 3, bp::Sub, "e8 03 01")});
    row("unsubscribe", [](Fixture& f) { f.controller.unsubscribe(); }, {Send(2, 2, 3, bp::Unsub)});
    row("reset", [](Fixture& f) { f.controller.resetPump(); }, {kReset});
    row("get pumphead", [](Fixture& f) { f.controller.getPumpHead(); }, {Send(1, 2, 3, bp::Get)});
    row("set pumphead by name", [](Fixture& f) { f.controller.setPumpHead("HA1"); },
        {Send(1, 2, 3, bp::Set, "48 41 31 00")});
    row("get control input", [](Fixture& f) { f.controller.getControlInput(); }, {Send(2, 1, 2, bp::Get)});
    row("control input by a prefix", [](Fixture& f) { f.controller.setControlInput("Cur"); },
        {Send(2, 1, 2, bp::Set, "03")});
    row("control input with a blank", [](Fixture& f) { f.controller.setControlInput("Enable line"); },
        {Send(2, 1, 2, bp::Set, "01")});
    row("empty control input: nothing", [](Fixture& f) { f.controller.setControlInput(""); }, {});
    row("unknown control input: None", [](Fixture& f) { f.controller.setControlInput("Joystick"); },
        {Send(2, 1, 2, bp::Set, "00")});
    row("get acceleration", [](Fixture& f) { f.controller.getAcceleration(); }, {Send(3, 1, 5, bp::Get)});
    row("set acceleration", [](Fixture& f) { f.controller.setAcceleration(250.5F); },
        {Send(3, 1, 5, bp::Set, "00 80 7a 43")});
    row("get deceleration", [](Fixture& f) { f.controller.getDeceleration(); }, {Send(3, 1, 6, bp::Get)});
    row("set deceleration", [](Fixture& f) { f.controller.setDeceleration(100.0F); },
        {Send(3, 1, 6, bp::Set, "00 00 c8 42")});
    row("get the rate limits", [](Fixture& f) { f.controller.getCelerationLimits(); }, {Send(3, 1, 7, bp::Get)});
    row("get torque index", [](Fixture& f) { f.controller.getTorqueIndex(); }, {Send(3, 2, 5, bp::Get)});
    row("set torque index", [](Fixture& f) { f.controller.setTorqueIndexAndReboot(3); },
        {Send(3, 2, 5, bp::Set, "03")});
    row("get prime speed", [](Fixture& f) { f.controller.getPrimeSpeed(); }, {Send(2, 2, 3, bp::Get)});
    row("set prime speed", [](Fixture& f) { f.controller.setPrimeSpeedDrpm(1500); },
        {Send(2, 2, 3, bp::Set, "dc 05 00 00")});
}

void TestPumpSettingsController::requests()
{
    QFETCH(Action, action);
    QFETCH(QStringList, sends);
    Fixture f;
    action(f);
    QCOMPARE(f.link.engine.take(), sends);
}

void TestPumpSettingsController::numbersFromQml_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("sends");
    QTest::addColumn<QString>("logged");
    const auto row = [](const char* call, const QStringList& sends, const char* logged = "") {
        QTest::newRow(call) << QString::fromLatin1(call) << sends << QString::fromLatin1(logged);
    };
    const auto refused = [&row](const char* call, const char* logged) { row(call, {}, logged); };

    row("setPrimeSpeedDrpm(1500)", {Send(2, 2, 3, bp::Set, "dc 05 00 00")});
    row("setPrimeSpeedDrpm(4294967295)", {Send(2, 2, 3, bp::Set, "ff ff ff ff")});
    refused("setPrimeSpeedDrpm(-10)", "setPrimeSpeedDrpm, -10 is not a whole number from 0 to 4294967295");
    refused("setPrimeSpeedDrpm(4294967296)", "setPrimeSpeedDrpm, 4294967296 is not a whole number from 0 to 4294967295");
    refused("setPrimeSpeedDrpm(NaN)", "setPrimeSpeedDrpm, nan is not a whole number from 0 to 4294967295");
    refused("setPrimeSpeedDrpm(1500.5)", "setPrimeSpeedDrpm, 1500.5 is not a whole number from 0 to 4294967295");
    row("setTorqueIndexAndReboot(255)", {Send(3, 2, 5, bp::Set, "ff")});
    refused("setTorqueIndexAndReboot(256)", "setTorqueIndexAndReboot, 256 is not a whole number from 0 to 255");
    refused("setTorqueIndexAndReboot(-1)", "setTorqueIndexAndReboot, -1 is not a whole number from 0 to 255");
    refused("setTorqueIndexAndReboot(Infinity)", "setTorqueIndexAndReboot, inf is not a whole number from 0 to 255");
    row("setAcceleration(250.5)", {Send(3, 1, 5, bp::Set, "00 80 7a 43")});
    row("setAcceleration(16777216)", {Send(3, 1, 5, bp::Set, "00 00 80 4b")});
    refused("setAcceleration(16777217)", "setAcceleration, 16777217 is not a number from 0 to 16777216");
    refused("setAcceleration(-1)", "setAcceleration, -1 is not a number from 0 to 16777216");
    refused("setAcceleration(NaN)", "setAcceleration, nan is not a number from 0 to 16777216");
    refused("setDeceleration(1e300)", "setDeceleration, 1.0000000000000001e+300 is not a number from 0 to 16777216");
    refused("setDeceleration(-Infinity)", "setDeceleration, -inf is not a number from 0 to 16777216");
    row("setControlInput('Voltage')", {Send(2, 1, 2, bp::Set, "02")});
    refused("setControlInput('')", "setControlInput, no name given");
}

// As QML passes them: what does not fit the pump's field is refused and logged, not wrapped.
void TestPumpSettingsController::numbersFromQml()
{
    QFETCH(QString, call);
    QFETCH(QStringList, sends);
    QFETCH(QString, logged);
    Fixture f;
    LogCapture log;
    QmlCall qml(&f.controller);

    QCOMPARE(qml(call), QString());
    QCOMPARE(f.link.engine.take(), sends);
    QCOMPARE(log.take(), logged.isEmpty() ? QStringList{} : QStringList{"INFO " + logged + ", nothing sent"});
}

// A Set changes nothing shown; each answer does, and signals even when it repeats.
void TestPumpSettingsController::propertiesFollowTheAnswers()
{
    Fixture f;
    auto& objects = f.link.objects;
    QSignalSpy controlInput(&f.controller, &PumpSettingsController::pumpControlInputChanged);
    QSignalSpy acceleration(&f.controller, &PumpSettingsController::accelerationChanged);
    QSignalSpy primeSpeed(&f.controller, &PumpSettingsController::primeSpeedChanged);
    QSignalSpy pumpHead(&f.controller, &PumpSettingsController::pumpHeadChanged);

    f.controller.setControlInput("Voltage");
    f.controller.setAcceleration(800.0F);
    f.controller.setPrimeSpeedDrpm(1200);
    f.controller.setPumpHead("HB1");
    QCOMPARE(controlInput.size() + acceleration.size() + primeSpeed.size() + pumpHead.size(), 0);
    QCOMPARE(f.controller.pumpControlInput(), QString());

    for (int i = 0; i < 2; ++i) {
        QVERIFY(Ack(*objects.pumpObject(), bp::Get, 2, QByteArray::fromHex("02")));
        QVERIFY(Ack(*objects.motorObject(), bp::Get, 5, Float(800.0F)));
        QVERIFY(Ack(*objects.primeObject(), bp::Get, 3, QByteArray::fromHex("b0040000")));
        QVERIFY(Ack(*objects.oemDeviceObject(), bp::Get, 3, QByteArray::fromHex("08")));
    }
    QCOMPARE(controlInput.size(), 2);
    QCOMPARE(acceleration.size(), 2);
    QCOMPARE(primeSpeed.size(), 2);
    QCOMPARE(pumpHead.size(), 2);
    QCOMPARE(f.controller.pumpControlInput(), QStringLiteral("Voltage"));
    QCOMPARE(f.controller.acceleration(), 800.0F);
    QCOMPARE(f.controller.primeSpeedDrpm(), 1200U);
    QCOMPARE(f.controller.pumpHead(), QStringLiteral("HB1"));
}

void TestPumpSettingsController::pumpHeadReset_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("resets");
    const auto ack = [](Fixture& f) { QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3)); };
    const auto refuse = [](Fixture& f) { QVERIFY(Refuse(*f.link.objects.oemDeviceObject(), bp::Set, 3)); };
    const auto elsewhere = [](Fixture& f) { f.values.pumpHead()->set(QStringLiteral("HA2")); };

    QTest::newRow("acknowledged") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        ack(f);
    }) << 1;
    QTest::newRow("two Sets, two acknowledgements: one reset") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        f.controller.setPumpHead("HA2");
        ack(f);
        ack(f);
    }) << 1;
    QTest::newRow("a Set made elsewhere") << Action([=](Fixture& f) {
        elsewhere(f);
        ack(f);
    }) << 0;
    QTest::newRow("refused, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        refuse(f);
        elsewhere(f);
        ack(f);
    }) << 0;
    QTest::newRow("not sent, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.link.engine.accept = false;
        f.controller.setPumpHead("HA1");
        f.link.engine.accept = true;
        elsewhere(f);
        ack(f);
    }) << 0;
    QTest::newRow("lost with the connection, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        f.controller.pumpConnectionChanged(false);
        elsewhere(f);
        ack(f);
    }) << 0;
    QTest::newRow("a connection that comes keeps it") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        f.controller.pumpConnectionChanged(true);
        ack(f);
    }) << 1;
    QTest::newRow("given up, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        for (int i = 0; i < 3; ++i)
            QVERIFY(TimeOut(*f.link.objects.oemDeviceObject(), bp::Set, 3));
        elsewhere(f);
        ack(f);
    }) << 0;
}

// The reset follows the acknowledgement of a pumphead Set made here by 1000 ms, once.
void TestPumpSettingsController::pumpHeadReset()
{
    QFETCH(Action, action);
    QFETCH(int, resets);
    Fixture f;
    action(f);
    QTest::qWait(900);
    QCOMPARE(f.resets(), 0);
    QTest::qWait(300);
    QCOMPARE(f.resets(), resets);
    QTest::qWait(1100);
    QCOMPARE(f.resets(), resets);
}

// Each result signals and shows its text, even when it repeats the last one.
void TestPumpSettingsController::everyResultIsShown()
{
    Fixture f;
    QTemporaryDir dir;
    QSignalSpy loads(&f.controller, &PumpSettingsController::configLoadResultReceived);
    QSignalSpy saves(&f.controller, &PumpSettingsController::configSaveResultReceived);
    const QUrl missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("none/settings.json")));

    f.controller.load(missing);
    f.controller.load(missing);
    QCOMPARE(loads.size(), 2);
    QCOMPARE(f.controller.configLoadSuccess(), false);
    QCOMPARE(f.controller.configLoadResult(), QStringLiteral("Could not open file"));

    // A pump that never answers the details request. While the save waits, it is busy, and a
    // load started anyway is refused with a result of its own.
    QSignalSpy busy(&f.controller, &PumpSettingsController::settingsBusyChanged);
    QVERIFY(!f.controller.settingsBusy());
    f.controller.save(QUrl::fromLocalFile(dir.filePath(QStringLiteral("settings.json"))));
    QCOMPARE(busy.size(), 1);
    QVERIFY(f.controller.settingsBusy());
    f.controller.load(missing);
    QCOMPARE(loads.size(), 3);
    QCOMPARE(f.controller.configLoadSuccess(), false);
    QCOMPARE(f.controller.configLoadResult(), QStringLiteral("Busy: another save or load is running"));
    QVERIFY(f.controller.settingsBusy());
    QVERIFY(saves.wait(6000));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(f.controller.configSaveSuccess(), false);
    QCOMPARE(f.controller.configSaveResult(), QStringLiteral("Pump response timeout"));
    QCOMPARE(loads.size(), 3);
    QCOMPARE(busy.size(), 2);
    QVERIFY(!f.controller.settingsBusy());
}

void TestPumpSettingsController::resultTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "Success";
    QTest::newRow("2") << 2 << "Success. Rebooting pump...";
    QTest::newRow("3") << 3 << "Could not open file";
    QTest::newRow("4") << 4 << "Pump response timeout";
    QTest::newRow("5") << 5 << "Could not apply all settings";
    QTest::newRow("6") << 6 << "Invalid file format";
    QTest::newRow("7") << 7 << "Incompatible pump settings";
    QTest::newRow("8") << 8 << "Busy: another save or load is running";
    QTest::newRow("9") << 9 << "Connection lost: not completed";
    QTest::newRow("10, naming no value") << 10 << "Value out of range: ";
    QTest::newRow("11") << 11 << "";
}

void TestPumpSettingsController::resultTexts()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QCOMPARE(PumpSettingsResult::toString(PumpSettingsResultType(result)), text);
}

QTEST_GUILESS_MAIN(TestPumpSettingsController)

#include "tst_pumpsettingscontroller.moc"
