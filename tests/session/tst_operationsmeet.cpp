// Two operations that meet: the first (the user's reset, a settings load or a pumphead change
// and its restart, a firmware update and its restart, an address Set, a log clear) goes
// unanswered, is answered late or is refused (also late) while the second starts. A restart is sent only when no other one is under way, and
// said only as the pump answered it; a late answer is the answer to its own request; a restart
// the cable cut short is reported. Each row checks what the pump received and every message
// shown, against the simulated pump, in the language of ORVANE_TEST_LOCALE (English without it).
#include <QtTest>

#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "../firmware/FirmwareTestSupport.h"
#include "Controller/FirmwareUpdateController.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSettingsController.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Definitions/PumpHeadType.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpProfiles.h"
#include "SessionCore.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "TestTime.h"

namespace {

namespace bp = baltrin::protocol;
using communication::SetOutcome;

const sim::Address kDeviceReset{1, 1, 0};
const sim::Address kLogClear{7, 1, 0};
const sim::Address kIpConfig{6, 1, 4};
const sim::Address kPumpHead{1, 2, 3};
const sim::Address kAcceleration{3, 1, 5};
// Long past every wait of a row: never answered.
constexpr int kNeverMs = 60000;
// Past the one-second wait of a request sent once, within its late wait.
constexpr int kLateMs = 2500;

QString OutcomeKey(SetOutcome::Value outcome)
{
    return QLatin1String(QMetaEnum::fromType<SetOutcome::Value>().valueToKey(outcome));
}

// The back end's sentences by a short name, in the language installed.
QString Text(const QString& name)
{
    const char* const controller = "communication::PumpSettingsController";
    const char* const firmware = "firmwareUpdate::FirmwareUpdateController";
    const QMap<QString, QPair<const char*, const char*>> texts{
        {"load refused", {controller, "Settings not loaded: a restart of the pump is under way."}},
        {"load restarted", {"pumpSettings::PumpSettingsResult", "Success. Rebooting pump..."}},
        {"load not confirmed",
         {controller, "Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect "
                      "when the pump restarts."}},
        {"load restart refused",
         {controller, "Settings loaded, but the pump was not restarted: it refused the restart. They take effect "
                      "when the pump restarts."}},
        {"head restart refused",
         {controller, "The pump head was changed, but the pump was not restarted: it refused the restart. The new "
                      "pump head takes effect when the pump restarts."}},
        {"firmware not confirmed",
         {firmware, "Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its "
                    "old firmware until it restarts: Reset pump starts the new one."}},
        {"firmware restart refused",
         {firmware, "Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old "
                    "firmware until it restarts: Reset pump starts the new one."}},
        {"head not confirmed",
         {controller, "The pump head was changed, but the restart was not confirmed: no answer from the pump. The "
                      "new pump head takes effect when the pump restarts."}},
        {"reset cut", {controller, "Pump reset not confirmed: the connection ended before the pump answered."}},
        {"load cut",
         {controller, "Settings loaded, but the restart was not confirmed: the connection ended before the pump "
                      "answered. They take effect when the pump restarts."}},
        {"head cut",
         {controller, "The pump head was changed, but the restart was not confirmed: the connection ended before "
                      "the pump answered. The new pump head takes effect when the pump restarts."}},
    };
    const auto text = texts.find(name);
    return text == texts.end() ? QStringLiteral("<no text %1>").arg(name)
                               : QCoreApplication::translate(text->first, text->second);
}

// "load: %load refused" with the sentence put in.
QString Expanded(const QString& line)
{
    const int at = line.indexOf(QLatin1Char('%'));
    return at < 0 ? line : line.left(at) + Text(line.mid(at + 1));
}

QString OtherPumpHead(const sim::PumpProfile& profile)
{
    for (const quint8 row : profile.acceptedPumpHeads()) {
        if (row != profile.pumpHead)
            return QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(row)));
    }
    return {};
}

// The simulated pump, with its firmware loader, and what it received, by what the rows count.
struct Pump {
    explicit Pump(const sim::PumpProfile& shape)
        : profile(shape)
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        pump.device().setProfile(profile);
        sim::FirmwareSim* loader = sim::FirmwareSim::install(pump.device());
        loader->setStepMs(2);
        loader->setRebootMs(0);
    }

    int resets() const
    {
        const QList<sim::Request> requests = pump.received();
        return int(std::count_if(requests.cbegin(), requests.cend(), [](const sim::Request& r) {
            return r.operation == bp::Reset && r.address() == kDeviceReset;
        }));
    }

    QString received() const
    {
        QMap<QString, int> counts;
        for (const sim::Request& r : pump.received()) {
            const sim::Address address = r.address();
            if (r.operation == bp::Reset && address == kDeviceReset)
                ++counts["reset"];
            else if (r.operation == bp::Reset && address == kLogClear)
                ++counts["clear"];
            else if (r.operation == bp::Set && address == kIpConfig)
                ++counts["ip set"];
            else if (r.operation == bp::Set && address == kPumpHead)
                ++counts["head set"];
            else if (r.operation == bp::Set && address == kAcceleration)
                ++counts["load set"];
        }
        QStringList found;
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            found << QStringLiteral("%1=%2").arg(count.key()).arg(count.value());
        return found.join(QLatin1Char(' '));
    }

    sim::PumpProfile profile;
    sim::SimulatedPump pump;
    bool opened = false;
};

struct Core : SessionCore {
    communication::PumpSettingsController* settings() { return controller<communication::PumpSettingsController>(); }
    communication::PumpNetworkController* network() { return controller<communication::PumpNetworkController>(); }
};

// Makes the pump answer the first operation's request as the mode says.
void Shape(Pump& pump, const QString& first, const QString& mode)
{
    sim::PumpDevice& device = pump.pump.device();
    if (first == QLatin1String("address")) {
        // Only the user's Set, which restarts the module: a load's keeps the module running.
        device.handle(kIpConfig, bp::Set, [mode](const sim::Request& r) -> std::optional<sim::Reply> {
            if (r.payload.isEmpty() || r.payload.back() != 0)
                return std::nullopt;
            if (mode == QLatin1String("unanswered"))
                return sim::Reply::none();
            return sim::Reply::nak(bp::message::InvalidMessageData);
        });
        if (mode == QLatin1String("refused late"))
            device.answerLate(kIpConfig, bp::Set, 1500);
        return;
    }
    const sim::Address address = first == QLatin1String("clear") ? kLogClear : kDeviceReset;
    if (mode == QLatin1String("unanswered")) {
        device.answerLate(address, bp::Reset, kNeverMs);
    } else if (mode == QLatin1String("late")) {
        device.answerLate(address, bp::Reset, kLateMs);
    } else {
        device.handleObject(address.object, address.instance, bp::Reset, [](const sim::Request&) {
            return std::optional<sim::Reply>(sim::Reply::nak(bp::message::Failed));
        });
        if (mode == QLatin1String("refused late"))
            device.answerLate(address, bp::Reset, kLateMs);
    }
}

} // namespace

class TestOperationsMeet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoOperationsMeet_data();
    void twoOperationsMeet();

private:
    QTranslator mController;
    QTranslator mModel;
    QTranslator mFirmware;
    QTemporaryDir mBundles;
};

void TestOperationsMeet::initTestCase()
{
    const QString locale = qEnvironmentVariable("ORVANE_TEST_LOCALE");
    if (locale.isEmpty())
        return;
    const QString directory = QStringLiteral(":/i18n/translations");
    QVERIFY(mController.load(QLocale(locale), QStringLiteral("Controller"), QStringLiteral("_"), directory));
    QVERIFY(mModel.load(QLocale(locale), QStringLiteral("Model"), QStringLiteral("_"), directory));
    QVERIFY(mFirmware.load(QLocale(locale), QStringLiteral("Model.FirmwareUpdate"), QStringLiteral("_"), directory));
    QCoreApplication::installTranslator(&mController);
    QCoreApplication::installTranslator(&mModel);
    QCoreApplication::installTranslator(&mFirmware);
    // The sentences are the language's own, not the English source.
    QVERIFY(Text(QStringLiteral("load refused")) != QLatin1String("Settings not loaded: a restart of the pump is under way."));
}

void TestOperationsMeet::twoOperationsMeet_data()
{
    // first: reset (the user's), load (its restart), head (a pumphead change and its restart),
    // firmware (a transfer and its restart), address (the user's Set, which restarts the module),
    // clear (the log's). mode: how the pump answers the first's request: unanswered, late,
    // refused or refused late. second: what starts while it waits, "cable" (pulled) or "nothing". shown: every message, in order, "%name" a
    // sentence of the back end, an outcome the screens put in their words. cut: the reports of
    // what the cable cut short.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("cut");
    const auto row = [](const char* name, const char* first, const char* mode, const char* second,
                        const QStringList& shown, const char* received, const QStringList& cut = {}) {
        QTest::newRow(name) << first << mode << second << shown << received << cut;
    };
    // A restart under way holds back every other restart, and says so on the page that asked.
    row("reset unanswered, then a load: not loaded", "reset", "unanswered", "load",
        {"reset: TimedOut", "load: %load refused"}, "reset=1");
    row("reset acknowledged late, then a load: not loaded, and the restart said", "reset", "late", "load",
        {"reset: TimedOut", "load: %load refused", "reset: Accepted"}, "reset=1");
    row("reset unanswered, then a pumphead change: not sent", "reset", "unanswered", "head",
        {"reset: TimedOut", "pumpHead: RestartUnderWay"}, "reset=1");
    row("load's restart unanswered, then a pumphead change: not sent", "load", "unanswered", "head",
        {"load: %load not confirmed", "pumpHead: RestartUnderWay"}, "load set=1 reset=1");
    row("pumphead's restart unanswered, then a load: not loaded", "head", "unanswered", "load",
        {"pumpHead: Accepted", "head restart: %head not confirmed", "load: %load refused"}, "head set=1 reset=1");
    row("load's restart acknowledged late, then Reset pump: nothing sent, the load says the late answer", "load",
        "late", "reset", {"load: %load not confirmed", "load: %load restarted"}, "load set=1 reset=1");
    // A load says a restart only once the pump acknowledged it.
    row("reset refused, then a load whose restart is refused too", "reset", "refused", "load",
        {"reset: Refused", "load: %load restart refused"}, "load set=1 reset=2");
    // A late answer belongs to its own request.
    row("address Set unanswered, then a load: its own address Set is not the late answer", "address",
        "unanswered", "load", {"ipConfig: TimedOut", "load: %load restarted"}, "ip set=2 load set=1 reset=1");
    row("address Set refused late, while a log clear is answered", "address", "refused late", "clear",
        {"ipConfig: TimedOut", "clear: Accepted", "ipConfig late: Refused"}, "clear=1 ip set=1");
    row("log clear unanswered, then a reset", "clear", "unanswered", "reset",
        {"clear: TimedOut", "reset: Accepted"}, "clear=1 reset=1");
    row("reset acknowledged late, while a log clear is answered", "reset", "late", "clear",
        {"reset: TimedOut", "clear: Accepted", "reset: Accepted"}, "clear=1 reset=1");
    // A late answer to a restart replaces the words said for its time-out, whoever asked for it.
    row("reset refused late", "reset", "refused late", "nothing", {"reset: TimedOut", "reset: Refused"}, "reset=1");
    row("load's restart refused late", "load", "refused late", "nothing",
        {"load: %load not confirmed", "load: %load restart refused"}, "load set=1 reset=1");
    row("pumphead's restart refused late", "head", "refused late", "nothing",
        {"pumpHead: Accepted", "head restart: %head not confirmed", "head restart: %head restart refused"},
        "head set=1 reset=1");
    row("firmware's restart refused late", "firmware", "refused late", "nothing",
        {"firmware: %firmware not confirmed", "firmware: %firmware restart refused"}, "reset=1");
    row("reset acknowledged late", "reset", "late", "nothing", {"reset: TimedOut", "reset: Accepted"}, "reset=1");
    row("pumphead's restart acknowledged late", "head", "late", "nothing",
        {"pumpHead: Accepted", "head restart: %head not confirmed", "head restart: restarted"}, "head set=1 reset=1");
    row("firmware's restart acknowledged late", "firmware", "late", "nothing",
        {"firmware: %firmware not confirmed", "firmware: updated"}, "reset=1");
    // A restart the cable cut short is reported, whoever asked for it.
    row("reset unanswered, the cable pulled", "reset", "unanswered", "cable", {}, "reset=1", {"%reset cut"});
    row("load's restart unanswered, the cable pulled", "load", "unanswered", "cable", {}, "load set=1 reset=1",
        {"%load cut"});
    row("pumphead's restart unanswered, the cable pulled", "head", "unanswered", "cable", {}, "head set=1 reset=1",
        {"%head cut"});
}

void TestOperationsMeet::twoOperationsMeet()
{
    QFETCH(QString, first);
    QFETCH(QString, mode);
    QFETCH(QString, second);
    QFETCH(QStringList, shown);
    QFETCH(QString, received);
    QFETCH(QStringList, cut);
    const bool network = first == QLatin1String("address") || second == QLatin1String("address");
    Pump pump(network ? sim::PumpProfile::networkPump() : sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    Shape(pump, first, mode);
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    auto* settings = core.settings();
    auto* networkController = core.network();
    QStringList messages;
    QObject::connect(settings, &communication::PumpSettingsController::configLoadResultReceived, settings,
                     [&] { messages << QStringLiteral("load: ") + settings->configLoadResult(); });
    QObject::connect(settings, &communication::PumpSettingsController::resetFinished, settings,
                     [&](SetOutcome::Value o) { messages << QStringLiteral("reset: ") + OutcomeKey(o); });
    QObject::connect(settings, &communication::PumpSettingsController::pumpHeadRestartFinished, settings,
                     [&](bool restarted, const QString& message) {
                         messages << QStringLiteral("head restart: ") + (restarted ? QStringLiteral("restarted") : message);
                     });
    QObject::connect(settings, &communication::PumpSettingsController::setFinished, settings,
                     [&](const QString& value, SetOutcome::Value o) { messages << value + ": " + OutcomeKey(o); });
    QObject::connect(networkController, &communication::PumpNetworkController::setFinished, networkController,
                     [&](const QString& value, SetOutcome::Value o) { messages << value + ": " + OutcomeKey(o); });
    QObject::connect(networkController, &communication::PumpNetworkController::lateSetFinished, networkController,
                     [&](const QString& value, SetOutcome::Value o) {
                         messages << value + " late: " + OutcomeKey(o);
                     });
    QObject::connect(&core.logModel, &models::log::PumpLogModel::logClearFinished, &core.logModel,
                     [&](SetOutcome::Value o) { messages << QStringLiteral("clear: ") + OutcomeKey(o); });
    auto* firmware = core.controller<firmwareUpdate::FirmwareUpdateController>();
    QObject::connect(firmware, &firmwareUpdate::FirmwareUpdateController::restartNotDone, firmware,
                     [&](const QString& message) { messages << QStringLiteral("firmware: ") + message; });
    QObject::connect(firmware, &firmwareUpdate::FirmwareUpdateController::updateSucceeded, firmware,
                     [&] { messages << QStringLiteral("firmware: updated"); });

    if (first == QLatin1String("head") || second == QLatin1String("head")) {
        settings->getPumpHead();
        QTRY_VERIFY(settings->known().contains(QStringLiteral("pumpHead")));
    }
    if (network) {
        networkController->subscribe();
        QTRY_VERIFY(networkController->known().contains(QStringLiteral("ipAddress")));
    }
    const QUrl file = QUrl::fromLocalFile(network ? QStringLiteral(ORVANE_SETTINGS_DATA "/network.json")
                                                  : QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json"));
    const std::function<void(const QString&)> start = [&](const QString& operation) {
        if (operation == QLatin1String("reset"))
            settings->resetPump();
        else if (operation == QLatin1String("load"))
            settings->load(file);
        else if (operation == QLatin1String("head"))
            settings->setPumpHead(OtherPumpHead(pump.profile));
        else if (operation == QLatin1String("address"))
            QVERIFY(networkController->setIpConfig(false, QStringLiteral("10.0.0.10"), QStringLiteral("255.0.0.0"),
                                                   QStringLiteral("10.0.0.1")));
        else if (operation == QLatin1String("clear"))
            core.logModel.clearPumpLog();
        else if (operation == QLatin1String("firmware")) {
            firmware->loadBundle(QUrl::fromLocalFile(firmwaretest::writeBundle(
                mBundles, QStringLiteral("pump.bundle"), {{firmwaretest::analogueDevice(), 3, firmwaretest::imageData(4000)}})));
            QTRY_VERIFY_WITH_TIMEOUT(firmware->updateEnabled(), 5000);
            firmware->startUpdate(0);
        }
    };

    // The first, until it waits: past its answer's time, or a restart it asked for on the wire.
    start(first);
    const bool restarts = first == QLatin1String("load") || first == QLatin1String("head")
        || first == QLatin1String("reset") || first == QLatin1String("firmware");
    if (restarts)
        QTRY_COMPARE_WITH_TIMEOUT(pump.resets(), 1, 15000);
    if (second != QLatin1String("cable")) {
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty() && messages.constLast() != QLatin1String("pumpHead: Accepted"),
                                 5000);
    }

    if (second == QLatin1String("cable")) {
        pump.pump.endpoint().hangUp();
        core.port.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!core.connected(), 10000);
    } else {
        start(second);
    }

    QStringList expected;
    for (const QString& line : shown)
        expected << Expanded(line);
    QStringList expectedCut;
    for (const QString& line : cut)
        expectedCut << Expanded(line);
    if (second == QLatin1String("cable")) {
        // What the page says as the link ends depends on which end is heard first; the report does not.
        QTRY_COMPARE_WITH_TIMEOUT(core.sessionController()->cutShortReports(), expectedCut, 5000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= expected.size(), 10000);
        // Longer than any late answer or resend still to come.
        QTest::qWait(1500);
        QCOMPARE(messages, expected);
        QCOMPARE(core.sessionController()->cutShortReports(), expectedCut);
    }
    QCOMPARE(pump.received(), received);
}

QTEST_GUILESS_MAIN(TestOperationsMeet)

#include "tst_operationsmeet.moc"
