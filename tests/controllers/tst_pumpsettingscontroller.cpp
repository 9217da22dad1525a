/*
 * Runs the pump settings controller on real pump value objects over a link that records messages
 * instead of sending them. Tests that need a pump build a fresh Fixture, call the controller as a
 * screen would, then compare the recorded messages, signals, properties and log lines. Answers
 * come in two ways: through the controller's response slots, or through Ack, Refuse and TimeOut on
 * the link's objects. Most tests are tables whose rows may carry a function to run on the fixture.
 * Setup values must be reported before a Set of a rate, the prime speed or the pumphead, or
 * nothing is sent.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "../values/ValuesTestSupport.h"
#include "QmlCall.h"
#include "Controller/PumpSettingsController.h"
#include "Model/PumpValues/PumpValues.h"

using namespace values;
using communication::PumpSettingsController;
using communication::SetOutcome;
using pumpSettings::PumpSettingsResult;
using pumpSettings::PumpSettingsResultType;

namespace {

// Builds the exact text a recorded message is compared with. The payload is lower-case hex pairs
// parted by blanks, low byte first for numbers, and stays empty between the brackets for messages
// that carry none.
QString Send(int object, int instance, int attribute, int operation, const char* hex = "")
{
    return QStringLiteral("send %1/%2 att=%3 op=%4 [%5]")
        .arg(object)
        .arg(instance)
        .arg(attribute)
        .arg(operation)
        .arg(QLatin1String(hex));
}

// Matched as a whole string, payload brackets included, so resets() counts only reset messages
// without a payload.
const QString kReset = Send(1, 1, 0, bp::Reset);

// Takes the bytes in the memory order of the machine running the test: 800.0F gives 00 00 48 44 on
// a little-endian one. The byte array copies them, so the result outlives the parameter.
QByteArray Float(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// A recording link whose connection the test ends, as a pulled cable does.
struct EndingLink : FakeLink {
    std::uint64_t connection() const override { return current; }
    void end()
    {
        // The number moves on before the signal goes out, so a slot that asks connection() while
        // handling the end already sees the next one. The first end() emits 0 and leaves 1 as
        // current.
        const std::uint64_t ended = current++;
        emit connectionEnded(ended);
    }
    std::uint64_t current = 0;
};

// The controller over the real values and objects, on a link that records.
struct Fixture {
    Fixture()
        : values(&link)
        , controller(&values, nullptr)
    {
    }

    // Counts over the events recorded so far. The cast gives the int that the rows' resets column
    // is compared with.
    int resets() const { return int(link.engine.events.count(kReset)); }

    // The pump reports the values a Set from the setup screen needs.
    void reportSetupValues()
    {
        // Calls the response slots directly rather than playing answers through the link. This
        // leaves no message in the record, which is why requests() can expect just the messages of
        // its own action.
        controller.pumpAcceleration_getAccelerationResponse(500.0F);
        controller.pumpDeceleration_getDecelerationResponse(400.0F);
        // A rate Set needs these limits to be known, but its value need not lie within them:
        // numbersFromQml() expects 16777216 to be sent although the maximum here is 10000.
        communication::objects::CelerationLimits limits;
        limits.minimumRpmPerSec = 1;
        limits.maximumRpmPerSec = 10000;
        controller.pumpCelerationLimits_getLimitsResponse(limits);
        controller.pumpPrimeSpeed_getPrimeSpeedResponse(2000);
        controller.pumpHead_getPumpHeadResponse(QStringLiteral("HC1"));
    }

    // The order of these three members matters. The values take a pointer to the link and the
    // controller one to the values, so each must be built after, and destroyed before, what it
    // points to.
    EndingLink link;
    communication::PumpValues values;
    PumpSettingsController controller;
};

using Action = std::function<void(Fixture&)>;

} // namespace

// Lets QtTest store an Action in a table column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestPumpSettingsController : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once ahead of the other slots, so the types are registered before the first
    // signal spy is made.
    void initTestCase() { communication::registerMetaTypes(); }
    // QtTest finds tests by slot name: a slot runs once for each row of the slot with the same
    // name plus _data. A test declared outside this slots section is not run.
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
    void proposedSaveName_data();
    void proposedSaveName();
    void forgetPumpForgetsEveryValue();
    void setOfAValueNotKnown_data();
    void setOfAValueNotKnown();
    void controlInputSetOutcome();
    void resetOutcome_data();
    void resetOutcome();
    void connectionEndCutsShort_data();
    void connectionEndCutsShort();
};

// Each row pairs one controller call with the complete list of messages it may cause, so an extra
// message fails the row just as a missing one does.
void TestPumpSettingsController::requests_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("sends");
    // The typed parameters turn a bare lambda into an Action and a braced list into a QStringList;
    // streamed straight into the row, neither would have the column's type.
    const auto row = [](const char* name, Action action, const QStringList& sends) {
        QTest::newRow(name) << action << sends;
    };

    // The payload starts with the interval in milliseconds, low byte first: e8 03 is 0x03e8, or
    // 1000.
    row("subscribe: prime speed, every second and on change", [](Fixture& f) { f.controller.subscribe(); },
        {Send(2, 2, 3, bp::Sub, "e8 03 01")});
    row("unsubscribe", [](Fixture& f) { f.controller.unsubscribe(); }, {Send(2, 2, 3, bp::Unsub)});
    row("reset", [](Fixture& f) { f.controller.resetPump(); }, {kReset});
    row("get pumphead", [](Fixture& f) { f.controller.getPumpHead(); }, {Send(1, 2, 3, bp::Get)});
    // The name travels as text with a closing zero byte: 48 41 31 is "HA1" in ASCII, then 00.
    row("set pumphead by name", [](Fixture& f) { f.controller.setPumpHead("HA1"); },
        {Send(1, 2, 3, bp::Set, "48 41 31 00")});
    row("get control input", [](Fixture& f) { f.controller.getControlInput(); }, {Send(2, 1, 2, bp::Get)});
    // "Cur" is enough to pick Current, which goes out as 03.
    row("control input by a prefix", [](Fixture& f) { f.controller.setControlInput("Cur"); },
        {Send(2, 1, 2, bp::Set, "03")});
    row("control input with a blank", [](Fixture& f) { f.controller.setControlInput("Enable line"); },
        {Send(2, 1, 2, bp::Set, "01")});
    // An empty text is a prefix of every name, so it needs handling of its own. It sends nothing,
    // whereas the unmatched name in the next row is still sent, as 00.
    row("empty control input: nothing", [](Fixture& f) { f.controller.setControlInput(""); }, {});
    row("unknown control input: None", [](Fixture& f) { f.controller.setControlInput("Joystick"); },
        {Send(2, 1, 2, bp::Set, "00")});
    row("get acceleration", [](Fixture& f) { f.controller.getAcceleration(); }, {Send(3, 1, 5, bp::Get)});
    // 250.5 is 0x437a8000 as a 32-bit float, sent low byte first as 00 80 7a 43.
    row("set acceleration", [](Fixture& f) { f.controller.setAcceleration(250.5F); },
        {Send(3, 1, 5, bp::Set, "00 80 7a 43")});
    row("get deceleration", [](Fixture& f) { f.controller.getDeceleration(); }, {Send(3, 1, 6, bp::Get)});
    row("set deceleration", [](Fixture& f) { f.controller.setDeceleration(100.0F); },
        {Send(3, 1, 6, bp::Set, "00 00 c8 42")});
    row("get the rate limits", [](Fixture& f) { f.controller.getCelerationLimits(); }, {Send(3, 1, 7, bp::Get)});
    row("get torque index", [](Fixture& f) { f.controller.getTorqueIndex(); }, {Send(3, 2, 5, bp::Get)});
    // Only the Set is expected when the call returns; in spite of the slot's name, no reset
    // message goes out with it.
    row("set torque index", [](Fixture& f) { f.controller.setTorqueIndexAndReboot(3); },
        {Send(3, 2, 5, bp::Set, "03")});
    row("get prime speed", [](Fixture& f) { f.controller.getPrimeSpeed(); }, {Send(2, 2, 3, bp::Get)});
    // The speed fills four bytes: 1500 is 0x000005dc, so dc 05 00 00.
    row("set prime speed", [](Fixture& f) { f.controller.setPrimeSpeedDrpm(1500); },
        {Send(2, 2, 3, bp::Set, "dc 05 00 00")});
}

void TestPumpSettingsController::requests()
{
    QFETCH(Action, action);
    QFETCH(QStringList, sends);
    Fixture f;
    // The rows that set a rate, the prime speed or the pumphead would send nothing without these
    // values.
    f.reportSetupValues();
    action(f);
    QCOMPARE(f.link.engine.take(), sends);
}

// The call column holds script text and doubles as the row's name. An empty logged column means
// that the call must leave no log line at all.
void TestPumpSettingsController::numbersFromQml_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("sends");
    QTest::addColumn<QString>("logged");
    const auto row = [](const char* call, const QStringList& sends, const char* logged = "") {
        QTest::newRow(call) << QString::fromLatin1(call) << sends << QString::fromLatin1(logged);
    };
    // A refused call has no messages, so such a row needs only the call and the middle part of the
    // log line.
    const auto refused = [&row](const char* call, const char* logged) { row(call, {}, logged); };

    row("setPrimeSpeedDrpm(1500)", {Send(2, 2, 3, bp::Set, "dc 05 00 00")});
    // The largest value that fits the four-byte field. One more would wrap to 0, and the -10 of
    // the next row to 4294967286, so both have to be refused before the conversion.
    row("setPrimeSpeedDrpm(4294967295)", {Send(2, 2, 3, bp::Set, "ff ff ff ff")});
    refused("setPrimeSpeedDrpm(-10)", "setPrimeSpeedDrpm, -10 is not a whole number from 0 to 4294967295");
    refused("setPrimeSpeedDrpm(4294967296)", "setPrimeSpeedDrpm, 4294967296 is not a whole number from 0 to 4294967295");
    refused("setPrimeSpeedDrpm(NaN)", "setPrimeSpeedDrpm, nan is not a whole number from 0 to 4294967295");
    // A fraction is refused rather than rounded or cut to 1500.
    refused("setPrimeSpeedDrpm(1500.5)", "setPrimeSpeedDrpm, 1500.5 is not a whole number from 0 to 4294967295");
    // The torque index has a single byte, so 255 is the last value that fits; 256 would wrap to 00
    // and -1 to ff.
    row("setTorqueIndexAndReboot(255)", {Send(3, 2, 5, bp::Set, "ff")});
    refused("setTorqueIndexAndReboot(256)", "setTorqueIndexAndReboot, 256 is not a whole number from 0 to 255");
    refused("setTorqueIndexAndReboot(-1)", "setTorqueIndexAndReboot, -1 is not a whole number from 0 to 255");
    refused("setTorqueIndexAndReboot(Infinity)", "setTorqueIndexAndReboot, inf is not a whole number from 0 to 255");
    row("setAcceleration(250.5)", {Send(3, 1, 5, bp::Set, "00 80 7a 43")});
    // 16777216 is 2 to the power 24, the end of the range in which a float holds every whole
    // number. The next row's 16777217 would silently become 16777216 as a float, so it is refused.
    row("setAcceleration(16777216)", {Send(3, 1, 5, bp::Set, "00 00 80 4b")});
    refused("setAcceleration(16777217)", "setAcceleration, 16777217 is not a number from 0 to 16777216");
    refused("setAcceleration(-1)", "setAcceleration, -1 is not a number from 0 to 16777216");
    refused("setAcceleration(NaN)", "setAcceleration, nan is not a number from 0 to 16777216");
    // The log shows the number with 17 significant digits, which is why 1e300 appears with a
    // trailing 1.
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
    f.reportSetupValues();
    // Started after the setup values are reported, so that only lines logged from here on are
    // compared.
    LogCapture log;
    QmlCall qml(&f.controller);

    // The same empty text is expected whether the call is sent or refused. A refusal therefore
    // shows only in the log and in the missing message.
    QCOMPARE(qml(call), QString());
    QCOMPARE(f.link.engine.take(), sends);
    // The table leaves out what the log lines share: the level in front and "nothing sent" at the
    // end are added here. A row without logged text expects an empty log, not an empty line.
    QCOMPARE(log.take(), logged.isEmpty() ? QStringList{} : QStringList{"INFO " + logged + ", nothing sent"});
}

// A Set changes nothing shown; each answer does, and signals even when it repeats.
void TestPumpSettingsController::propertiesFollowTheAnswers()
{
    Fixture f;
    f.reportSetupValues();
    auto& objects = f.link.objects;
    // The spies are made after reportSetupValues(), so the changes it announces are not counted.
    QSignalSpy controlInput(&f.controller, &PumpSettingsController::pumpControlInputChanged);
    QSignalSpy acceleration(&f.controller, &PumpSettingsController::accelerationChanged);
    QSignalSpy primeSpeed(&f.controller, &PumpSettingsController::primeSpeedChanged);
    QSignalSpy pumpHead(&f.controller, &PumpSettingsController::pumpHeadChanged);

    f.controller.setControlInput("Voltage");
    f.controller.setAcceleration(800.0F);
    f.controller.setPrimeSpeedDrpm(1200);
    f.controller.setPumpHead("HB1");
    // Sizes cannot be negative, so a sum of zero proves that none of the four signals came.
    QCOMPARE(controlInput.size() + acceleration.size() + primeSpeed.size() + pumpHead.size(), 0);
    // The control input is not among the reported setup values, so it is still empty and would
    // reveal a property that took over the Set's value.
    QCOMPARE(f.controller.pumpControlInput(), QString());

    // The second round repeats the first one's values exactly. A controller that signalled only on
    // a difference would give counts of 1 below.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(Ack(*objects.pumpObject(), bp::Get, 2, QByteArray::fromHex("02")));
        QVERIFY(Ack(*objects.motorObject(), bp::Get, 5, Float(800.0F)));
        // b0 04 00 00 is 0x000004b0 with the low byte first, or 1200.
        QVERIFY(Ack(*objects.primeObject(), bp::Get, 3, QByteArray::fromHex("b0040000")));
        // The pumphead is answered with a one-byte number, although a Set sends its name as text.
        // Here 08 has to be shown as HB1.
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
    // A failing QVERIFY returns only from this lambda. The failure is recorded, but the action and
    // the test that called it run on.
    const auto ack = [](Fixture& f) { QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3)); };
    const auto refuse = [](Fixture& f) { QVERIFY(Refuse(*f.link.objects.oemDeviceObject(), bp::Set, 3)); };
    // Sets the value object directly, past the controller. The acknowledgement then looks the same
    // as for a Set made on the setup screen, and the controller has to tell the two apart.
    const auto elsewhere = [](Fixture& f) { f.values.pumpHead()->set(QStringLiteral("HA2")); };

    // The helpers are captured by copy, because the action runs after this function has returned
    // and its locals are gone.
    QTest::newRow("acknowledged") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        ack(f);
    }) << 1;
    // Both acknowledgements arrive before the 1000 ms are over, so the two waits must merge into
    // one reset.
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
    // The refusal must clear the note that a Set was made here. Otherwise the later
    // acknowledgement would be taken for it and restart the pump.
    QTest::newRow("refused, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        refuse(f);
        elsewhere(f);
        ack(f);
    }) << 0;
    // The engine takes messages again before the Set made elsewhere, so that only the controller's
    // own Set fails to go out.
    QTest::newRow("not sent, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.link.engine.accept = false;
        f.controller.setPumpHead("HA1");
        f.link.engine.accept = true;
        elsewhere(f);
        ack(f);
    }) << 0;
    QTest::newRow("lost with the connection, then a Set made elsewhere") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        f.controller.forgetPump();
        elsewhere(f);
        ack(f);
    }) << 0;
    // Here the wait for the reset is already running, and forgetPump() has to stop it; if not, the
    // reset would go out after this pump was dropped.
    QTest::newRow("acknowledged, then the connection ends before the reset") << Action([=](Fixture& f) {
        f.controller.setPumpHead("HA1");
        ack(f);
        f.controller.forgetPump();
    }) << 0;
    // The Set is ended by three time-outs in a row, after which a late acknowledgement must not
    // count as its answer.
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
    f.reportSetupValues();
    action(f);
    // The checks fall at about 900, 1200 and 2300 ms after the action. The first catches a reset
    // sent too early, the second allows 200 ms of delay, and the last would show a second reset
    // started by the first.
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
    // The folder "none" is not created, so opening the file fails for a reason that does not
    // depend on the pump.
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
    // No event loop has run since save(), so the busy signal must be sent within the call itself.
    QCOMPARE(busy.size(), 1);
    QVERIFY(f.controller.settingsBusy());
    f.controller.load(missing);
    QCOMPARE(loads.size(), 3);
    QCOMPARE(f.controller.configLoadSuccess(), false);
    QCOMPARE(f.controller.configLoadResult(), QStringLiteral("Busy: another save or load is running"));
    // The refused load must not end the busy state, which still belongs to the waiting save.
    QVERIFY(f.controller.settingsBusy());
    // The wait ends as soon as the save reports; the time is only an upper limit.
    QVERIFY(saves.wait(testtime::tryLimit(6000)));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(f.controller.configSaveSuccess(), false);
    QCOMPARE(f.controller.configSaveResult(), QStringLiteral("Pump response timeout"));
    // Still three: the refused load was dropped, not queued to run after the save.
    QCOMPARE(loads.size(), 3);
    // One change when the save began and one when it ended; the refused load adds none.
    QCOMPARE(busy.size(), 2);
    QVERIFY(!f.controller.settingsBusy());
}

void TestPumpSettingsController::resultTexts_data()
{
    // Plain numbers are used instead of enumerator names, so that reordering the enumeration fails
    // the test.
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
    // toString() gets the result alone, without the value's name, so this text stops after the
    // colon. Result 13 ends the same way where its reason would follow.
    QTest::newRow("10, naming no value") << 10 << "Value out of range: ";
    QTest::newRow("11") << 11 << "Not a regular file";
    QTest::newRow("12") << 12 << "Not saved: the file changed after it was chosen";
    QTest::newRow("13, naming no reason") << 13 << "Not saved: ";
    // A number without a text of its own gives an empty string, as 0 does.
    QTest::newRow("14") << 14 << "";
}

void TestPumpSettingsController::resultTexts()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QCOMPARE(PumpSettingsResult::toString(PumpSettingsResultType(result)), text);
}

void TestPumpSettingsController::proposedSaveName_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("stem");
    QTest::newRow("serial number") << QStringLiteral("SN4711") << QStringLiteral("SN4711");
    // The blank, the slash and the colon are dropped, not replaced, which leaves SN4711.
    QTest::newRow("what no file name holds is left out") << QStringLiteral("SN 47/1:1") << QStringLiteral("SN4711");
    QTest::newRow("not known") << QString() << QStringLiteral("pump");
    // Nothing remains once the slash, blank and star are gone. The name then falls back to "pump"
    // as for an unknown serial, rather than starting with the underscore.
    QTest::newRow("nothing a name holds") << QStringLiteral("/ *") << QStringLiteral("pump");
}

// A new name each time: the time to the second follows the stem, so accepting it replaces nothing.
void TestPumpSettingsController::proposedSaveName()
{
    QFETCH(QString, serial);
    QFETCH(QString, stem);
    Fixture f;
    const QString name = f.controller.proposedSaveName(serial);
    // The name depends on the current time, so only its form is checked: the stem, then two groups
    // of six digits. Anchoring makes the whole name match, and escaping keeps characters of the
    // stem from acting as pattern signs.
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(stem) + QStringLiteral("_\\d{6}_\\d{6}\\.json")));
    QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
}

// Everything held of a pump goes back to its start in one step, each change announced, and
// nothing of it is known any more.
void TestPumpSettingsController::forgetPumpForgetsEveryValue()
{
    Fixture f;
    QSignalSpy known(&f.controller, &PumpSettingsController::knownChanged);
    f.reportSetupValues();
    // These two are not part of reportSetupValues(). With them all seven values are known, so
    // forgetting has something to clear in each.
    f.controller.pumpControlInput_getControlInputResponse(baltrin::pump::ControlInput(2));
    f.controller.pumpTorqueIndex_getTorqueIndexResponse(3);
    // The expected keys are in alphabetical order, as a sorted map returns them; a new value has
    // to be added in its sorted place.
    QCOMPARE(f.controller.known().keys(),
             (QStringList{"acceleration", "celerationLimits", "deceleration", "primeSpeedDrpm", "pumpControlInput",
                          "pumpHead", "torqueIndex"}));
    QVERIFY(known.size() >= 1);
    // Cleared so that the count below belongs to forgetPump() alone.
    known.clear();

    const std::vector<const char*> changes = {"accelerationChanged()", "decelerationChanged()",
                                              "celerationLimitsChanged()", "pumpControlInputChanged()",
                                              "torqueIndexChanged()", "pumpHeadChanged()", "primeSpeedChanged()"};
    // Held by pointer because a spy is a QObject and cannot be copied or moved into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The "2" in front is what Qt's SIGNAL macro adds to a signature. It is put there by hand
    // because the names are run-time strings.
    for (const char* change : changes)
        spies.emplace_back(new QSignalSpy(&f.controller, (QByteArray("2") + change).constData()));

    f.controller.forgetPump();
    for (std::size_t i = 0; i < changes.size(); ++i)
        QVERIFY2(spies[i]->size() == 1, changes[i]);
    // Seven values are forgotten but knownChanged comes once, so a listener does not see a
    // half-cleared set.
    QCOMPARE(known.size(), 1);
    QVERIFY(f.controller.known().isEmpty());
    // A zero or empty property does not tell whether the pump reported it; known() does, and it
    // was checked to be empty just above.
    QCOMPARE(f.controller.acceleration(), 0.0F);
    QCOMPARE(f.controller.deceleration(), 0.0F);
    QCOMPARE(f.controller.celerationLimits(), communication::objects::CelerationLimits{});
    QCOMPARE(f.controller.pumpControlInput(), QString());
    QCOMPARE(f.controller.torqueIndex(), 0);
    QCOMPARE(f.controller.pumpHead(), QString());
    QCOMPARE(f.controller.primeSpeedDrpm(), 0U);

    // Nothing left to forget: no second knownChanged.
    f.controller.forgetPump();
    QCOMPARE(known.size(), 1);
}

void TestPumpSettingsController::setOfAValueNotKnown_data()
{
    // The value column is the name setFinished carries, while missing is the property named in the
    // log. They can differ, as with primeSpeed and primeSpeedDrpm.
    QTest::addColumn<Action>("before");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("missing");
    const Action nothing = [](Fixture&) {};
    // A value reported and then forgotten has to count the same as one never reported.
    const Action forgotten = [](Fixture& f) {
        f.reportSetupValues();
        f.controller.forgetPump();
    };
    const Action rateOnly = [](Fixture& f) { f.controller.pumpAcceleration_getAccelerationResponse(500.0F); };
    // Both the rate and its limits are missing in this row, and the log is to name the rate alone.
    QTest::newRow("acceleration, nothing reported") << nothing << "setAcceleration(800)" << "acceleration"
                                                    << "acceleration";
    // Knowing the present rate is not enough: without the limits the Set is still held back, and
    // the log names them instead.
    QTest::newRow("acceleration without its limits") << rateOnly << "setAcceleration(800)" << "acceleration"
                                                     << "celerationLimits";
    QTest::newRow("deceleration of a pump that went") << forgotten << "setDeceleration(800)" << "deceleration"
                                                      << "deceleration";
    QTest::newRow("prime speed of a pump that went") << forgotten << "setPrimeSpeedDrpm(1500)" << "primeSpeed"
                                                     << "primeSpeedDrpm";
    QTest::newRow("pumphead, nothing reported") << nothing << "setPumpHead('HA1')" << "pumpHead" << "pumpHead";
}

// A Set that needs a value the connected pump has not reported sends nothing, says so in the
// log and ends as NotKnown; a pumphead refused so restarts nothing later.
void TestPumpSettingsController::setOfAValueNotKnown()
{
    QFETCH(Action, before);
    QFETCH(QString, call);
    QFETCH(QString, value);
    QFETCH(QString, missing);
    Fixture f;
    before(f);
    QSignalSpy finished(&f.controller, &PumpSettingsController::setFinished);
    LogCapture log;
    QmlCall qml(&f.controller);

    QCOMPARE(qml(call), QString());
    QCOMPARE(f.link.engine.take(), QStringList());
    // After the call, as every controller reports it: a page names its Sets once its call returns.
    QCOMPARE(finished.size(), 0);
    // The outcome is delivered by the event loop, which this macro runs while it waits.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0), (QVariantList{value, QVariant::fromValue(SetOutcome::NotKnown)}));
    // The log names the slot without its arguments: "setAcceleration(800)" is cut to
    // "setAcceleration".
    const QString slot = call.left(call.indexOf('('));
    QCOMPARE(log.take(), QStringList{"INFO " + slot + ", the pump has not reported " + missing + ", nothing sent"});
}

// The control input's Set ends with its outcome, named for the screens.
void TestPumpSettingsController::controlInputSetOutcome()
{
    // No setup values are reported, because the control input can be set without any of them.
    Fixture f;
    QSignalSpy finished(&f.controller, &PumpSettingsController::setFinished);
    f.controller.setControlInput("Voltage");
    QVERIFY(Refuse(*f.link.objects.pumpObject(), bp::Set, 2));
    f.controller.setControlInput("Current");
    QVERIFY(Ack(*f.link.objects.pumpObject(), bp::Set, 2));
    // No event loop runs in this test, so the outcome of an answered Set has to be signalled while
    // the answer is handled. A Set refused as NotKnown is signalled later instead.
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0), (QVariantList{"controlInput", QVariant::fromValue(SetOutcome::Refused)}));
    QCOMPARE(finished.at(1), (QVariantList{"controlInput", QVariant::fromValue(SetOutcome::Accepted)}));
}

void TestPumpSettingsController::resetOutcome_data()
{
    QTest::addColumn<Action>("action");
    // A list rather than one outcome, so that a row can also demand no signal at all and a doubled
    // signal fails.
    QTest::addColumn<QList<SetOutcome::Value>>("outcomes");
    // The return type auto& keeps this a reference to the link's object; plain auto would try to
    // copy it.
    const auto device = [](Fixture& f) -> auto& { return *f.link.objects.deviceObject(); };
    QTest::newRow("acknowledged") << Action([=](Fixture& f) {
        f.controller.resetPump();
        QVERIFY(Ack(device(f), bp::Reset, 0));
    }) << QList<SetOutcome::Value>{SetOutcome::Accepted};
    QTest::newRow("refused") << Action([=](Fixture& f) {
        f.controller.resetPump();
        QVERIFY(Refuse(device(f), bp::Reset, 0));
    }) << QList<SetOutcome::Value>{SetOutcome::Refused};
    // Sent once: a resend would restart the pump again.
    QTest::newRow("no answer") << Action([=](Fixture& f) {
        f.controller.resetPump();
        QVERIFY(TimeOut(device(f), bp::Reset, 0));
        QCOMPARE(f.resets(), 1);
    }) << QList<SetOutcome::Value>{SetOutcome::TimedOut};
    QTest::newRow("not sent") << Action([](Fixture& f) {
        f.link.engine.accept = false;
        f.controller.resetPump();
    }) << QList<SetOutcome::Value>{SetOutcome::NotSent};
    // The 1200 ms let the delayed reset go out before its acknowledgement is played. The list
    // stays empty because resetFinished is meant for a reset the user asked for.
    QTest::newRow("a pumphead's reset is no answer to the user") << Action([=](Fixture& f) {
        f.reportSetupValues();
        f.controller.setPumpHead("HA1");
        QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3));
        QTest::qWait(1200);
        QVERIFY(Ack(device(f), bp::Reset, 0));
    }) << QList<SetOutcome::Value>{};
}

// Reset pump is answered by the pump's answer, once.
void TestPumpSettingsController::resetOutcome()
{
    QFETCH(Action, action);
    QFETCH(QList<SetOutcome::Value>, outcomes);
    Fixture f;
    QSignalSpy finished(&f.controller, &PumpSettingsController::resetFinished);
    action(f);
    QList<SetOutcome::Value> seen;
    for (const QList<QVariant>& args : finished)
        seen << args.at(0).value<SetOutcome::Value>();
    // The action's signals are read without running the event loop again, so each outcome must
    // have come by the time the action returned.
    QCOMPARE(seen, outcomes);
}

// An empty report means operationCutShort must not come, and an empty result means that no save or
// load may report.
void TestPumpSettingsController::connectionEndCutsShort_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("result");
    const QString head = QStringLiteral("The pump head was changed, but the pump was not restarted: the connection "
                                        "ended. The new pump head takes effect when the pump restarts.");
    // The static folder lives until the program ends, so its paths still hold when the rows run.
    // The next helper has a folder of its own, which keeps the save's waiting.json and late.json
    // apart from the load's.
    const auto file = [](const char* name) {
        static QTemporaryDir dir;
        return QUrl::fromLocalFile(dir.filePath(QLatin1String(name)));
    };
    // Writes a file that is just enough for a load to get past reading it and wait for the pump.
    // The file object closes at the end of the lambda, so the text is on disk before load() opens
    // it.
    const auto golden = [](const char* name) {
        static QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write("{\"oemPump\": {}}");
        return QUrl::fromLocalFile(path);
    };

    QTest::newRow("nothing running") << Action([](Fixture& f) { f.link.end(); }) << "" << "";
    QTest::newRow("pumphead acknowledged, reset due") << Action([](Fixture& f) {
        f.reportSetupValues();
        f.controller.setPumpHead("HA1");
        QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3));
        f.link.end();
    }) << head << "";
    // No end is signalled here; only the connection number moves from 0 to 1. When the reset falls
    // due, that number is all that tells the controller its connection is gone.
    QTest::newRow("pumphead reset due when the link ended before the notice") << Action([](Fixture& f) {
        f.reportSetupValues();
        f.controller.setPumpHead("HA1");
        QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3));
        f.link.current++; // the notice of the session is late
        QTest::qWait(1200);
    }) << head << "";
    // Without an acknowledgement nobody knows whether the pumphead changed, so this sentence
    // differs from the one for an acknowledged Set.
    QTest::newRow("pumphead Set unanswered") << Action([](Fixture& f) {
        f.reportSetupValues();
        f.controller.setPumpHead("HA1");
        f.link.end();
    }) << "Pump head change not confirmed: the connection ended before the pump answered. The pump was not "
          "restarted."
       << "";
    QTest::newRow("reset unanswered") << Action([](Fixture& f) {
        f.controller.resetPump();
        f.link.end();
    }) << "Pump reset not confirmed: the connection ended before the pump answered." << "";
    // Losing the connection is what an acknowledged reset leads to, so nothing was cut short and
    // nothing is told.
    QTest::newRow("reset acknowledged: the pump restarts") << Action([](Fixture& f) {
        f.controller.resetPump();
        QVERIFY(Ack(*f.link.objects.deviceObject(), bp::Reset, 0));
        f.link.end();
    }) << "" << "";
    // A pulled cable fails the resends before the session notices: the reset's end just before
    // the loss was the loss's doing.
    const QString resetCut = QStringLiteral("Pump reset not confirmed: the connection ended before the pump answered.");
    // Takes the number of time-outs from the value class, so the rows still reach the giving up if
    // that number changes.
    const auto giveUp = [](Fixture& f) {
        for (std::size_t i = 0; i < communication::PumpValueBase::kSendsPerRequest; ++i)
            QVERIFY(TimeOut(*f.link.objects.deviceObject(), bp::Reset, 0));
    };
    QTest::newRow("reset given up unanswered just before the end") << Action([=](Fixture& f) {
        f.controller.resetPump();
        giveUp(f);
        f.link.end();
    }) << resetCut << "";
    QTest::newRow("reset resend not sent just before the end") << Action([](Fixture& f) {
        f.controller.resetPump();
        f.link.engine.accept = false;
        QVERIFY(TimeOut(*f.link.objects.deviceObject(), bp::Reset, 0));
        f.link.end();
    }) << resetCut << "";
    // A refusal is an answer. However close the end follows, it must not be put down to the lost
    // connection.
    QTest::newRow("reset refused just before the end") << Action([](Fixture& f) {
        f.controller.resetPump();
        QVERIFY(Refuse(*f.link.objects.deviceObject(), bp::Reset, 0));
        f.link.end();
    }) << "" << "";
    QTest::newRow("reset given up unanswered long before the end") << Action([=](Fixture& f) {
        f.controller.resetPump();
        giveUp(f);
        // Waits 200 ms beyond the look-back time, so the reset's failure is too old to be blamed
        // on the end.
        QTest::qWait(int(PumpSettingsController::kCutShortLookBackMs) + 200);
        f.link.end();
    }) << "" << "";
    // Whoever asked for it: the pumphead change's own sentence, not the user's reset's.
    QTest::newRow("a pumphead's reset given up just before the end is the pumphead's") << Action([=](Fixture& f) {
        f.reportSetupValues();
        f.controller.setPumpHead("HA1");
        QVERIFY(Ack(*f.link.objects.oemDeviceObject(), bp::Set, 3));
        // The reset must already have gone out after its 1000 ms wait, or there would be no
        // request to time out.
        QTest::qWait(1200);
        giveUp(f);
        f.link.end();
    }) << "The pump head was changed, but the restart was not confirmed: the connection ended before the pump "
          "answered. The new pump head takes effect when the pump restarts." << "";
    // The fixture answers nothing by itself, so the save is still waiting when the link ends.
    QTest::newRow("save waiting for the pump") << Action([=](Fixture& f) {
        f.controller.save(file("waiting.json"));
        f.link.end();
    }) << "Settings not saved: the connection ended before all settings were read. No file was written."
       << "Connection lost: not completed";
    // The end has been signalled before the save starts, so only the test's forgetPump() is still
    // to come as a notice. The result must be the lost connection, not the response time-out.
    QTest::newRow("save started after the pump went") << Action([=](Fixture& f) {
        f.link.end();
        f.controller.save(file("late.json"));
    }) << "Settings not saved: the connection ended before all settings were read. No file was written."
       << "Connection lost: not completed";
    QTest::newRow("load waiting for the pump") << Action([=](Fixture& f) {
        f.controller.load(golden("waiting.json"));
        f.link.end();
    }) << "Settings not loaded: the connection ended before any setting was sent." << "Connection lost: not completed";
    QTest::newRow("load started after the pump went") << Action([=](Fixture& f) {
        f.link.end();
        f.controller.load(golden("late.json"));
    }) << "Settings not loaded: the connection ended before any setting was sent." << "Connection lost: not completed";
}

// What the end of a connection cut short is told once, in a sentence (the session ends,
// then the registry has the controller forget the pump); a save or load so ended reports its
// result at once, not on a time-out after the screens went, and writes no file.
void TestPumpSettingsController::connectionEndCutsShort()
{
    QFETCH(Action, action);
    QFETCH(QString, report);
    QFETCH(QString, result);
    Fixture f;
    // The spies come before the action because most rows end the connection inside it.
    QSignalSpy cutShort(&f.controller, &PumpSettingsController::operationCutShort);
    QSignalSpy saves(&f.controller, &PumpSettingsController::configSaveResultReceived);
    QSignalSpy loads(&f.controller, &PumpSettingsController::configLoadResultReceived);
    action(f);
    // Taken after the action, since some rows send a reset on purpose; only resets sent from here
    // on would be wrong.
    const int resets = f.resets();
    f.controller.forgetPump();
    // Longer than a pumphead's wait before its reset.
    QTest::qWait(1100);
    // Both the link's end and forgetPump() have been through by now, so a loss told by each of
    // them would show as 2.
    QCOMPARE(cutShort.size(), report.isEmpty() ? 0 : 1);
    if (!report.isEmpty())
        QCOMPARE(cutShort.at(0).at(0).toString(), report);
    // No row runs both a save and a load, so the sum can be at most 1, and the checks below pick
    // the result of the one that reported.
    QCOMPARE(saves.size() + loads.size(), result.isEmpty() ? 0 : 1);
    if (saves.size() == 1)
        QCOMPARE(f.controller.configSaveResult(), result);
    if (loads.size() == 1)
        QCOMPARE(f.controller.configLoadResult(), result);
    QVERIFY(!f.controller.settingsBusy());
    // A pumphead's reset still pending would have gone out during the wait above.
    QCOMPARE(f.resets(), resets);
}

QTEST_GUILESS_MAIN(TestPumpSettingsController)

#include "tst_pumpsettingscontroller.moc"
