// Requests that change the pump again when repeated (restarts, the log clear, the firmware
// transfer's start, an address Set that restarts the network module) reach the pump once per
// action, also from a pump that answers later than a request's time-out, and the late
// answer is the action's result. After a restart the pump acknowledged, the application
// opens a new session even with a pump that never stopped answering.

#include <QtTest>

#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>

#include "../firmware/FirmwareTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/FirmwareUpdateController.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Controller/PumpValuesController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Definitions/PumpHeadType.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SessionCore.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "TestTime.h"

namespace {

namespace bp = baltrin::protocol;
using communication::SetOutcome;

QString Key(int object, int instance, int attribute, int operation)
{
    return QStringLiteral("%1/%2 att=%3 op=%4").arg(object).arg(instance).arg(attribute).arg(operation);
}

// An outcome as the results name it: its key ("Accepted").
QString OutcomeKey(SetOutcome::Value outcome)
{
    return QLatin1String(QMetaEnum::fromType<SetOutcome::Value>().valueToKey(outcome));
}

const QString kDeviceReset = Key(1, 1, 0, bp::Reset);
const QString kLogClear = Key(7, 1, 0, bp::Reset);
const QString kIpSet = Key(6, 1, 4, bp::Set);
const QString kIpReset = Key(6, 1, 4, bp::Reset);
const QString kFirmwareStart = Key(1, 3, 0, bp::Start);
const QString kDeviceDetails = Key(1, 1, 0, bp::GetAll);
const QString kPumpDetails = Key(1, 2, 0, bp::GetAll);

// A simulated pump with the requests it received (the session's own aside).
struct Pump {
    explicit Pump(const sim::PumpProfile& profile)
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        pump.device().setProfile(profile);
        sim::FirmwareSim::install(pump.device())->setRebootMs(0);
    }

    // What it received, the session's own requests left out.
    QStringList received() const
    {
        QStringList keys;
        for (const sim::Request& r : pump.received()) {
            if (r.object != 0)
                keys << Key(r.object, r.instance, r.attribute, r.operation);
        }
        return keys;
    }
    int count(const QString& key) const { return int(received().count(key)); }

    sim::SimulatedPump pump;
    bool opened = false;
};

struct Core : SessionCore {
    communication::PumpSettingsController* settings() { return controller<communication::PumpSettingsController>(); }
};

QString OtherPumpHead()
{
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    for (const quint8 row : profile.acceptedPumpHeads()) {
        if (row != profile.pumpHead)
            return QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(row)));
    }
    return {};
}

// One action that sends a request of the kind: how it starts and what it shows at its end.
struct Action {
    bool networkPump = false;
    // The request counted; the pump answers it late.
    QString request;
    std::function<void(Core&, const QString& dir, QStringList& results)> start;
    // True once the action has shown its result (appended to results by its signals).
    std::function<bool(Core&, const QStringList& results)> done;
};

QMap<QString, Action> Actions()
{
    const auto outcome = [](const QString& text) {
        return [text](Core&, const QStringList& results) { return results.contains(text); };
    };
    QMap<QString, Action> actions;
    actions[QStringLiteral("Reset pump")] = {
        false, kDeviceReset,
        [](Core& core, const QString&, QStringList& results) {
            QObject::connect(core.settings(), &communication::PumpSettingsController::resetFinished, core.settings(),
                             [&results](SetOutcome::Value o) { results << QStringLiteral("reset ") + OutcomeKey(o); });
            core.settings()->resetPump();
        },
        outcome(QStringLiteral("reset Accepted"))};
    actions[QStringLiteral("settings load and its restart")] = {
        false, kDeviceReset,
        [](Core& core, const QString&, QStringList& results) {
            auto* settings = core.settings();
            QObject::connect(settings, &communication::PumpSettingsController::configLoadResultReceived, settings,
                             [&results, settings] { results << settings->configLoadResult(); });
            settings->load(QUrl::fromLocalFile(QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json")));
        },
        // The load reports before its restart; the restart is seen by the session's end.
        [](Core& core, const QStringList& results) {
            return results.contains(QStringLiteral("Success. Rebooting pump...")) && !core.settings()->settingsBusy()
                && !core.connected();
        }};
    actions[QStringLiteral("pumphead change and its restart")] = {
        false, kDeviceReset,
        [](Core& core, const QString&, QStringList& results) {
            auto* settings = core.settings();
            settings->getPumpHead();
            QTRY_VERIFY(settings->known().contains(QStringLiteral("pumpHead")));
            QObject::connect(settings, &communication::PumpSettingsController::setFinished, settings,
                             [&results](const QString& value, SetOutcome::Value o) { results << value + ' ' + OutcomeKey(o); });
            settings->setPumpHead(OtherPumpHead());
        },
        [](Core& core, const QStringList& results) {
            return results.contains(QStringLiteral("pumpHead Accepted")) && !core.connected();
        }};
    actions[QStringLiteral("log clear")] = {
        false, kLogClear,
        [](Core& core, const QString&, QStringList& results) {
            QObject::connect(&core.logModel, &models::log::PumpLogModel::logClearFinished, &core.logModel,
                             [&results](SetOutcome::Value o) { results << QStringLiteral("clear ") + OutcomeKey(o); });
            core.logModel.clearPumpLog();
        },
        outcome(QStringLiteral("clear Accepted"))};
    actions[QStringLiteral("address Apply, which restarts the network module")] = {
        true, kIpSet,
        [](Core& core, const QString&, QStringList& results) {
            auto* network = core.controller<communication::PumpNetworkController>();
            network->subscribe();
            QTRY_VERIFY(network->known().contains(QStringLiteral("ipAddress")));
            QObject::connect(network, &communication::PumpNetworkController::setFinished, network,
                             [&results](const QString& value, SetOutcome::Value o) { results << value + ' ' + OutcomeKey(o); });
            QVERIFY(network->setIpConfig(false, QStringLiteral("10.0.0.10"), QStringLiteral("255.0.0.0"),
                                         QStringLiteral("10.0.0.1")));
        },
        outcome(QStringLiteral("ipConfig Accepted"))};
    actions[QStringLiteral("network address reset")] = {
        true, kIpReset,
        [](Core& core, const QString&, QStringList& results) {
            auto* ip = core.values.pumpNetworkIpConfig();
            QObject::connect(ip, &communication::PumpNetworkIpConfig::ipResetResult, ip,
                             [&results](bool ok) { results << (ok ? "ip reset accepted" : "ip reset refused"); });
            ip->reset();
        },
        outcome(QStringLiteral("ip reset accepted"))};
    actions[QStringLiteral("firmware transfer and its restart")] = {
        false, kFirmwareStart,
        [](Core& core, const QString& dir, QStringList& results) {
            auto* firmware = core.controller<firmwareUpdate::FirmwareUpdateController>();
            QObject::connect(firmware, &firmwareUpdate::FirmwareUpdateController::statusChanged, firmware,
                             [&results, firmware] { results << firmware->status(); });
            QTemporaryDir bundles(dir + QStringLiteral("/bundle-XXXXXX"));
            bundles.setAutoRemove(false);
            firmware->loadBundle(firmwaretest::writeBundle(bundles, QStringLiteral("pump.bundle"),
                                                           {{firmwaretest::analogueDevice(), 3,
                                                             firmwaretest::imageData(20000)}}));
            QTRY_VERIFY(firmware->updateEnabled());
            firmware->startUpdate(0);
        },
        // Its restart ends the session.
        [](Core& core, const QStringList& results) {
            return results.join(' ').contains(QStringLiteral("Rebooting...")) && !core.connected();
        }};
    return actions;
}

} // namespace

class TestOnceOnly : public QObject {
    Q_OBJECT

private slots:
    void sentOnceToALatePump_data();
    void sentOnceToALatePump();
    void unansweredResetIsSentOnce();
    void acknowledgedRestartStartsANewSession();
    void lateAnswerIsTheAnswer_data();
    void lateAnswerIsTheAnswer();
    void resetWaitsForASettingsLoad();
    void restartNotConfirmedIsSaid_data();
    void restartNotConfirmedIsSaid();
    void detailsGivenUpAreAskedAgain();
};

void TestOnceOnly::sentOnceToALatePump_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("lateMs");
    for (const QString& name : Actions().keys()) {
        // Later than any time-out of a request (100 to 200 ms)...
        QTest::newRow(qPrintable(name + QStringLiteral(", 250 ms late"))) << name << 250;
    }
    // ...and as late as reported.
    QTest::newRow("Reset pump, 150 ms late") << QStringLiteral("Reset pump") << 150;
}

// The action's request reaches the pump once; the late answer is its result.
void TestOnceOnly::sentOnceToALatePump()
{
    QFETCH(QString, action);
    QFETCH(int, lateMs);
    const Action a = Actions().value(action);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Pump pump(a.networkPump ? sim::PumpProfile::networkPump() : sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    for (const QString& late : {a.request, kDeviceReset}) {
        const QStringList key = late.split(QRegularExpression(QStringLiteral("[/ =]")));
        pump.pump.device().answerLate({quint8(key[0].toInt()), quint8(key[1].toInt()), quint8(key[3].toInt())},
                                      quint8(key[5].toInt()), lateMs);
    }
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    QStringList results;
    a.start(core, dir.path(), results);
    const bool done = QTest::qWaitFor([&] { return a.done(core, results); }, testtime::limit(8000));
    // Longer than the wait for a late answer and any resend after it.
    QTest::qWait(1500);
    QCOMPARE(pump.count(a.request), 1);
    QVERIFY2(done, qPrintable(results.join(QStringLiteral(" | "))));
    // Every restart here is one, the firmware's and the load's included.
    QVERIFY2(pump.count(kDeviceReset) <= 1, qPrintable(pump.received().join('\n')));
    QVERIFY2(!results.join(' ').contains(QStringLiteral("TimedOut")), qPrintable(results.join(QStringLiteral(" | "))));
}

// A reset never answered goes once and ends as unanswered, after the longer wait.
void TestOnceOnly::unansweredResetIsSentOnce()
{
    Pump pump(sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    pump.pump.device().withhold({1, 1, 0});
    QSignalSpy finished(core.settings(), &communication::PumpSettingsController::resetFinished);
    QElapsedTimer clock;
    clock.start();
    core.settings()->resetPump();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 3000);
    QVERIFY(clock.elapsed() >= communication::ProtocolRequestLogWrapper::kOnceOnlyWaitMs);
    QCOMPARE(finished.at(0).at(0).value<SetOutcome::Value>(), SetOutcome::TimedOut);
    QTest::qWait(500);
    QCOMPARE(pump.count(kDeviceReset), 1);
    QCOMPARE(finished.size(), 1);
    QVERIFY(core.connected());
}

// A pump that drops its session at a reset but answers the keep-alive at once: the
// application ends the session it had, opens a new one and subscribes again.
void TestOnceOnly::acknowledgedRestartStartsANewSession()
{
    Pump pump(sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    pump.pump.device().setRestartMs(0);
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    auto* readings = core.controller<communication::PumpValuesController>();
    // As the main screen, which subscribes on each connection.
    QObject::connect(core.registry->sessionController(), &communication::PumpSessionController::connectedStatusChanged,
                     readings, [&core, readings] {
                         if (core.connected())
                             readings->subscribe();
                     });
    // Counted in the pump's thread, as they happen.
    const auto sessions = std::make_shared<std::atomic<int>>(0);
    QObject::connect(&pump.pump.device(), &sim::PumpDevice::sessionActiveChanged, &pump.pump.device(),
                     [sessions] { ++*sessions; });
    core.port = pump.pump.portName();
    core.session()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(core.connected() && pump.pump.device().sessionActive(), 5000);
    const sim::Address power = sim::PumpSim::pump(sim::PumpSim::kPowerUsage);
    QTRY_VERIFY(pump.pump.device().isSubscribed(power));

    QSignalSpy disconnected(core.registry->sessionController(), &communication::PumpSessionController::pumpDisconnected);
    *sessions = 0;
    core.settings()->resetPump();
    // Dropped by the pump; ended by the application once the answer has been seen, although
    // every keep-alive is answered; then a new one.
    QTRY_VERIFY_WITH_TIMEOUT(disconnected.size() == 1, communication::PumpSession::kRestartNoticeMs + 1000);
    QTRY_VERIFY_WITH_TIMEOUT(core.connected() && pump.pump.device().sessionActive(), 3000);
    QCOMPARE(sessions->load(), 2);
    QTRY_VERIFY(pump.pump.device().isSubscribed(power));
    QCOMPARE(pump.count(kDeviceReset), 1);
}

// A user's action whose request the pump answers past the one-second wait: the action does
// nothing more while the answer may still come (its control disabled), and the late answer
// replaces the "no answer" said at the time-out and acts as the answer in time would have.
struct LateAction {
    bool networkPump = false;
    QString request;
    // Starts the action once more; the results name each outcome shown.
    std::function<void(Core&)> start;
    std::function<void(Core&, QStringList& results)> listen;
    // Whether the screen's control of the action is disabled now.
    std::function<bool(Core&)> busy;
    // What the late answer does beside its message.
    std::function<bool(Core&)> acted;
};

QMap<QString, LateAction> LateActions()
{
    QMap<QString, LateAction> actions;
    actions[QStringLiteral("Reset pump")] = {
        false, kDeviceReset,
        [](Core& core) { core.settings()->resetPump(); },
        [](Core& core, QStringList& results) {
            QObject::connect(core.settings(), &communication::PumpSettingsController::resetFinished, core.settings(),
                             [&results](SetOutcome::Value o) { results << OutcomeKey(o); });
        },
        [](Core& core) { return core.settings()->resetBusy(); },
        // The restart ends the session.
        [](Core& core) { return !core.connected(); }};
    actions[QStringLiteral("Clear log")] = {
        false, kLogClear,
        [](Core& core) { core.logModel.clearPumpLog(); },
        [](Core& core, QStringList& results) {
            QObject::connect(&core.logModel, &models::log::PumpLogModel::logClearFinished, &core.logModel,
                             [&results](SetOutcome::Value o) { results << OutcomeKey(o); });
            QObject::connect(&core.logModel, &models::log::PumpLogModel::logReadingChanged, &core.logModel,
                             [&results, &core] {
                                 if (core.logModel.logReading())
                                     results << QStringLiteral("read again");
                             });
        },
        [](Core& core) { return core.logModel.logClearing(); },
        // The log is read again.
        [](Core&) { return true; }};
    actions[QStringLiteral("address Apply")] = {
        true, kIpSet,
        [](Core& core) {
            core.controller<communication::PumpNetworkController>()->setIpConfig(
                false, QStringLiteral("10.0.0.10"), QStringLiteral("255.0.0.0"), QStringLiteral("10.0.0.1"));
        },
        [](Core& core, QStringList& results) {
            auto* network = core.controller<communication::PumpNetworkController>();
            network->subscribe();
            QTRY_VERIFY(network->known().contains(QStringLiteral("ipAddress")));
            QObject::connect(network, &communication::PumpNetworkController::setFinished, network,
                             [&results](const QString&, SetOutcome::Value o) { results << OutcomeKey(o); });
            QObject::connect(network, &communication::PumpNetworkController::lateSetFinished, network,
                             [&results](const QString&, SetOutcome::Value o) { results << OutcomeKey(o); });
        },
        [](Core& core) { return core.controller<communication::PumpNetworkController>()->ipConfigBusy(); },
        [](Core&) { return true; }};
    return actions;
}

void TestOnceOnly::lateAnswerIsTheAnswer_data()
{
    QTest::addColumn<QString>("action");
    for (const QString& name : LateActions().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestOnceOnly::lateAnswerIsTheAnswer()
{
    QFETCH(QString, action);
    const LateAction a = LateActions().value(action);
    Pump pump(a.networkPump ? sim::PumpProfile::networkPump() : sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    const QStringList key = a.request.split(QRegularExpression(QStringLiteral("[/ =]")));
    // Past the wait, as reported.
    pump.pump.device().answerLate({quint8(key[0].toInt()), quint8(key[1].toInt()), quint8(key[3].toInt())},
                                  quint8(key[5].toInt()), int(communication::ProtocolRequestLogWrapper::kOnceOnlyWaitMs) + 200);
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    QStringList results;
    a.listen(core, results);
    QVERIFY(!a.busy(core));
    a.start(core);
    QVERIFY(a.busy(core));
    // A second click while the answer is awaited...
    a.start(core);
    QTRY_COMPARE_WITH_TIMEOUT(results.value(0), QStringLiteral("TimedOut"), 3000);
    // ...and one while it may still come late send nothing.
    QVERIFY(a.busy(core));
    a.start(core);
    QTRY_VERIFY_WITH_TIMEOUT(results.contains(QStringLiteral("Accepted")), 3000);
    QCOMPARE(results.filter(QStringLiteral("Accepted")).size(), 1);
    QVERIFY(results.indexOf(QStringLiteral("Accepted")) > results.indexOf(QStringLiteral("TimedOut")));
    QTRY_VERIFY_WITH_TIMEOUT(a.acted(core), communication::PumpSession::kRestartNoticeMs + 1000);
    if (action == QLatin1String("Clear log"))
        QTRY_VERIFY(results.indexOf(QStringLiteral("read again")) > results.indexOf(QStringLiteral("Accepted")));
    QCOMPARE(pump.count(a.request), 1);
}

// Reset pump does nothing while a settings load runs, up to the load's own restart.
void TestOnceOnly::resetWaitsForASettingsLoad()
{
    Pump pump(sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    QSignalSpy resets(core.settings(), &communication::PumpSettingsController::resetFinished);
    core.settings()->load(QUrl::fromLocalFile(QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json")));
    QVERIFY(core.settings()->settingsBusy());
    QVERIFY(core.settings()->resetBusy());
    // Clicked as the load's Sets go out, and as its restart is due.
    core.settings()->resetPump();
    QTRY_COMPARE_WITH_TIMEOUT(core.settings()->configLoadResult(), QStringLiteral("Success. Rebooting pump..."), 5000);
    QVERIFY(core.settings()->resetBusy());
    core.settings()->resetPump();
    QTRY_VERIFY_WITH_TIMEOUT(!core.connected(), 5000);
    QCOMPARE(pump.count(kDeviceReset), 1);
    QCOMPARE(resets.size(), 0);
}

void TestOnceOnly::restartNotConfirmedIsSaid_data()
{
    QTest::addColumn<QString>("asker");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("said");
    QTest::newRow("settings load, unanswered")
        << QStringLiteral("load") << false
        << QStringLiteral("Settings loaded, but the restart was not confirmed: no answer from the pump. They take "
                          "effect when the pump restarts.");
    QTest::newRow("settings load, refused")
        << QStringLiteral("load") << true
        << QStringLiteral("Settings loaded, but the pump was not restarted: it refused the restart. They take effect "
                          "when the pump restarts.");
    QTest::newRow("pumphead change, unanswered")
        << QStringLiteral("pumpHead") << false
        << QStringLiteral("The pump head was changed, but the restart was not confirmed: no answer from the pump. "
                          "The new pump head takes effect when the pump restarts.");
    QTest::newRow("pumphead change, refused")
        << QStringLiteral("pumpHead") << true
        << QStringLiteral("The pump head was changed, but the pump was not restarted: it refused the restart. The new "
                          "pump head takes effect when the pump restarts.");
    QTest::newRow("firmware update, unanswered")
        << QStringLiteral("firmware") << false
        << QStringLiteral("Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs "
                          "its old firmware until it restarts: Reset pump starts the new one.");
    QTest::newRow("firmware update, refused")
        << QStringLiteral("firmware") << true
        << QStringLiteral("Firmware transferred, but the pump was not restarted: it refused the restart. It runs its "
                          "old firmware until it restarts: Reset pump starts the new one.");
}

// The restart a load or a pumphead change asks for, refused or left unanswered: the page that
// asked says that the pump was not restarted, once its answer can no longer come.
void TestOnceOnly::restartNotConfirmedIsSaid()
{
    QFETCH(QString, asker);
    QFETCH(bool, refused);
    QFETCH(QString, said);
    Pump pump(sim::PumpProfile::analoguePump());
    QVERIFY(pump.opened);
    if (refused) {
        pump.pump.device().handleObject(bp::ProtocolObjectId::Device, 1, bp::Reset, [](const sim::Request&) {
            return std::optional<sim::Reply>(sim::Reply::nak(bp::message::InvalidOperation));
        });
    } else if (asker == QLatin1String("firmware")) {
        // The pump's details, on the same attribute, are answered: the update needs them.
        pump.pump.device().answerLate({1, 1, 0}, bp::Reset, 60000);
    } else {
        pump.pump.device().withhold({1, 1, 0});
    }
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));

    auto* settings = core.settings();
    QStringList shown;
    QObject::connect(settings, &communication::PumpSettingsController::configLoadResultReceived, settings,
                     [&shown, settings] { shown << settings->configLoadResult(); });
    QObject::connect(settings, &communication::PumpSettingsController::pumpHeadRestartFinished, settings,
                     [&shown](bool restarted, const QString& message) {
                         shown << (restarted ? QStringLiteral("restarted") : message);
                     });
    auto* firmware = core.controller<firmwareUpdate::FirmwareUpdateController>();
    QObject::connect(firmware, &firmwareUpdate::FirmwareUpdateController::restartNotDone, firmware,
                     [&shown](const QString& message) { shown << message; });
    QObject::connect(firmware, &firmwareUpdate::FirmwareUpdateController::updateSucceeded, firmware,
                     [&shown] { shown << QStringLiteral("firmware updated"); });
    QTemporaryDir bundles;
    if (asker == QLatin1String("load")) {
        settings->load(QUrl::fromLocalFile(QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json")));
    } else if (asker == QLatin1String("firmware")) {
        firmware->loadBundle(QUrl::fromLocalFile(firmwaretest::writeBundle(
            bundles, QStringLiteral("pump.bundle"), {{firmwaretest::analogueDevice(), 3, firmwaretest::imageData(4000)}})));
        QTRY_VERIFY(firmware->updateEnabled());
        firmware->startUpdate(0);
    } else {
        settings->getPumpHead();
        QTRY_VERIFY(settings->known().contains(QStringLiteral("pumpHead")));
        settings->setPumpHead(OtherPumpHead());
    }
    QTRY_VERIFY_WITH_TIMEOUT(shown.contains(said), 8000);
    QCOMPARE(shown.last(), said);
    QCOMPARE(pump.count(kDeviceReset), 1);
    QVERIFY(core.connected());
    // Reset pump is offered again once no answer can come.
    QTRY_VERIFY_WITH_TIMEOUT(!settings->resetBusy(), int(communication::ProtocolRequestLogWrapper::kOnceOnlyLateMs) + 2000);
}

QTEST_GUILESS_MAIN(TestOnceOnly)

// Who the pump is, unanswered on a line that loses it: each record is asked for again, a Get
// at a time, until it comes, and then no more.
void TestOnceOnly::detailsGivenUpAreAskedAgain()
{
    Pump pump(sim::PumpProfile::networkPump());
    QVERIFY(pump.opened);
    pump.pump.device().withhold({1, 1, 0});
    pump.pump.device().withhold({1, 2, 0});
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    QVERIFY(core.connectTo(pump.pump.portName()));
    auto* details = core.controller<communication::PumpDetailsController>();
    QVERIFY(details != nullptr);
    // The first Gets and their resends given up, then asked again.
    std::atomic<int> deviceGivenUp{0};
    std::atomic<int> pumpGivenUp{0};
    QObject::connect(core.values.deviceDetailsGetAll(), &communication::PumpValueBase::getValueAborted,
                     core.values.deviceDetailsGetAll(), [&deviceGivenUp] { ++deviceGivenUp; }, Qt::DirectConnection);
    QObject::connect(core.values.pumpDetailsGetAll(), &communication::PumpValueBase::getValueAborted,
                     core.values.pumpDetailsGetAll(), [&pumpGivenUp] { ++pumpGivenUp; }, Qt::DirectConnection);
    QTRY_VERIFY_WITH_TIMEOUT(deviceGivenUp > 0 && pumpGivenUp > 0, 5000);
    const int firstDeviceAsks = pump.count(kDeviceDetails);
    const int firstPumpAsks = pump.count(kPumpDetails);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(pump.count(kDeviceDetails) > firstDeviceAsks && pump.count(kPumpDetails) > firstPumpAsks,
                             2 * communication::PumpDetailsController::kAskAgainMs);
    QVERIFY(clock.elapsed() >= communication::PumpDetailsController::kAskAgainMs / 2);
    QVERIFY(details->appVersion().isEmpty());
    QVERIFY(!details->isNetworkPump());

    pump.pump.device().withhold({1, 1, 0}, false);
    pump.pump.device().withhold({1, 2, 0}, false);
    QTRY_VERIFY_WITH_TIMEOUT(!details->appVersion().isEmpty() && details->isNetworkPump(),
                             3 * communication::PumpDetailsController::kAskAgainMs);
    const int deviceAsks = pump.count(kDeviceDetails);
    const int pumpAsks = pump.count(kPumpDetails);
    QTest::qWait(2 * communication::PumpDetailsController::kAskAgainMs);
    QCOMPARE(pump.count(kDeviceDetails), deviceAsks);
    QCOMPARE(pump.count(kPumpDetails), pumpAsks);
    QVERIFY(core.connected());
}

#include "tst_onceonly.moc"
