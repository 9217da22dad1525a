// The Maintenance tab end to end: the pump log (read, export, clear), the settings file
// saved and loaded back, the pump reset and the firmware update, against the simulated
// pump, checked on the wire and on screen. File dialogs are answered through their QML
// objects, as the user's choice arrives.

#include <QtTest>

#include <QLineEdit>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

#include "BundleWriter.h"
#include "Bytes.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "FirmwareSim.h"
#include "../firmware/NamedPipe.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "FileDialogs.h"
#include "UiFlow.h"

namespace {

constexpr quint8 kDeviceObject = 1;  // instance 1: reset; instance 3: the firmware loader
constexpr quint8 kLoggerObject = 7;  // instance 1
constexpr quint8 kFirmwareInstance = 3;
constexpr quint8 kStartOperation = 11; // starts a firmware transfer
constexpr int kRestartMs = 2000;      // a reset pump is silent this long
constexpr int kLateRefusalMs = 2500;  // past the wait for a restart's answer, within its late wait
constexpr int kHoldMs = 60000;        // a step of a loader held for a look, longer than any look
// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The firmware panel's file dialog, of the main screen there is now.
QObject* bundleDialog(UiFlow& flow)
{
    QObject* panel = flow.object(QStringLiteral("firmwareUpgrade"));
    return panel != nullptr ? panel->property("bundleFileDialog").value<QObject*>() : nullptr;
}

// The file the export writes for the pump's log, from what the simulator holds.
QByteArray expectedExport(const QStringList& entries, const QString& serial, const QString& pumpVersion)
{
    QByteArray text = "\"Pump serial number\"," + serial.toUtf8() + "\n\"Pump software version\","
        + pumpVersion.toUtf8() + "\n\"App software version\",1.18.0\n";
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        QString time = models::log::PumpLogModel::formatLogTime(entry.left(colon));
        time.chop(2); // ": "
        // The row's own blank after the time, then the entry's text as the pump sent it.
        QString words = QLatin1Char(' ') + entry.mid(colon + 1);
        words.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text += time.toUtf8() + ",\"" + words.toUtf8() + "\"\n";
    }
    return text;
}

// Records every value a progress bar shows.
class ValueRecorder : public QObject {
    Q_OBJECT
public:
    QList<int> values;
public slots:
    void record() { values.append(qRound(sender()->property("value").toReal())); }
};

} // namespace

class TestE2eMaintenance : public QObject {
    Q_OBJECT

private slots:
    void pumpLogRefreshExportClear();
    void exportDialogOpenAtDisconnect();
    void settingsSavedAndLoadedBack();
    void badSettingsFileSendsNothing();
    void resetPump();
    void resetPumpAnsweredLate();
    void firmwareUpdate();
    void firmwareRestart_data();
    void firmwareRestart();
    void refusedBundles();
    void transferFailingAfter99();
    void bundleForgottenAtUnplug();
    void settingsOneAtATime();

private:
    QTemporaryDir mDir;
    // The rows of firmwareRestart share one window and pump (one flow per process).
    std::unique_ptr<UiFlow> mRestartFlow;
};

void TestE2eMaintenance::pumpLogRefreshExportClear()
{
    UiFlow flow;
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    QVERIFY(profile.eventLog.size() > 3);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());

    // The tab read the whole log when it was made (on a loaded machine the view comes a little later).
    QQuickItem* view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = flow.item(QStringLiteral("logView"))) != nullptr, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(view->property("count").toInt(), int(profile.eventLog.size()), 10000);
    QVERIFY(flow.countReceived(kLoggerObject, 1, 1, UiFlow::kGet) > 0);
    // The newest entry comes into view.
    QTRY_VERIFY(view->property("atYEnd").toBool());
    flow.shot(QStringLiteral("log-read"));

    // Refresh reads again, confirmed at once.
    flow.clearReceived();
    flow.pump().device().profile()->appendLogEntry(QStringLiteral("7200000: Refreshed entry"));
    QVERIFY(flow.click(QStringLiteral("refreshLogButton")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), translated("Outcome", "Applied")));
    QVERIFY(flow.waitForRequest(kLoggerObject, 1, 1, UiFlow::kGet));
    QTRY_COMPARE_WITH_TIMEOUT(view->property("count").toInt(), int(profile.eventLog.size()) + 1, 10000);
    flow.shot(QStringLiteral("log-refreshed"));
    QVERIFY(flow.snackbarGone(QStringLiteral("logAppliedSnackbar")));

    // Export into a file that exists: the user agreed to replace it, so it is replaced.
    const QString exportPath = mDir.filePath(QStringLiteral("pump log.log"));
    QVERIFY(writeAll(exportPath, QByteArray("an older export\n").repeated(200)));
    QObject* exportDialog = flow.object(QStringLiteral("exportLogFileDialog"));
    QVERIFY(exportDialog != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QTRY_VERIFY(exportDialog->property("visible").toBool());
    QLineEdit* proposed = FileDialogs::nameBox(FileDialogs::waitForShown());
    QVERIFY(proposed != nullptr);
    QVERIFY2(proposed->text().endsWith(QStringLiteral(".log")), qPrintable(proposed->text()));
    QVERIFY(flow.answerFileDialog(exportDialog, exportPath));
    // It is there: asked first, replaced by the user's Replace.
    QVERIFY(flow.waitForVisible(QStringLiteral("replaceFileMessage")));
    QCOMPARE(readAll(exportPath), QByteArray("an older export\n").repeated(200));
    QVERIFY(flow.click(QStringLiteral("replaceFileYesBtn")));
    const QStringList held = flow.pump().device().profile()->profile().eventLog;
    QTRY_COMPARE(readAll(exportPath),
                 expectedExport(held, QString::fromUtf8(profile.serialNumber), QStringLiteral("1.18.0")));

    // Clear: "Cancel" sends nothing, "Continue" clears the pump's log.
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("clearLogButton")));
    QObject* warning = flow.object(QStringLiteral("clearLogDialog"));
    QTRY_VERIFY(warning->property("opened").toBool());
    flow.shot(QStringLiteral("clear-warning"));
    QVERIFY(flow.click(QStringLiteral("clearLogNoBtn")));
    QTRY_VERIFY(!warning->property("visible").toBool());
    QTest::qWait(300);
    QCOMPARE(flow.countReceived(kLoggerObject, 1, 0, UiFlow::kReset), 0);
    QCOMPARE(view->property("count").toInt(), int(held.size()));

    QVERIFY(flow.click(QStringLiteral("clearLogButton")));
    QTRY_VERIFY(warning->property("opened").toBool());
    // The log is read again after the clear.
    QSignalSpy readAgain(flow.singleton("PumpLogModel"),
                         SIGNAL(logReadFinished(communication::LogReadOutcome::Value)));
    QVERIFY(readAgain.isValid());
    QVERIFY(flow.click(QStringLiteral("clearLogYesBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), translated("Outcome", "Applied")));
    QVERIFY(flow.waitForRequest(kLoggerObject, 1, 0, UiFlow::kReset));
    QCOMPARE(flow.countReceived(kLoggerObject, 1, 0, UiFlow::kReset), 1);
    // The pump's log is empty; once read again the log shows no row (none of no words).
    QTRY_VERIFY(flow.pump().device().profile()->profile().eventLog.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!readAgain.isEmpty(), 10000);
    QCOMPARE(view->property("count").toInt(), 0);
    flow.shot(QStringLiteral("log-cleared"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("log-cleared-large"));
}

void TestE2eMaintenance::exportDialogOpenAtDisconnect()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QQuickItem* view = flow.item(QStringLiteral("logView"));
    QTRY_VERIFY_WITH_TIMEOUT(view->property("count").toInt() > 0, 10000);

    QPointer<QObject> dialog = flow.object(QStringLiteral("exportLogFileDialog"));
    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QTRY_VERIFY(dialog->property("visible").toBool());

    // The pump goes while the user is choosing: the screen and its dialog go with it.
    flow.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(flow.waitForConnecting());
    flow.shot(QStringLiteral("unplugged-while-asking"));

    // Back again, a new tab exports normally.
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    view = flow.item(QStringLiteral("logView"));
    QTRY_VERIFY_WITH_TIMEOUT(view->property("count").toInt() > 0, 10000);
    const QString path = mDir.filePath(QStringLiteral("after.log"));
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("exportLogFileDialog")), path));
    QTRY_VERIFY(readAll(path).startsWith("\"Pump serial number\""));
    flow.shot(QStringLiteral("exported-after-reconnection"));
}

void TestE2eMaintenance::settingsSavedAndLoadedBack()
{
    UiFlow flow;
    flow.pump().device().setRestartMs(kRestartMs);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());

    // Save: the pump's settings in the file, and its success.
    const QString path = mDir.filePath(QStringLiteral("pump settings.json"));
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), path));
    QVERIFY(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")));
    flow.shot(QStringLiteral("saved"));
    const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
    QVERIFY(saved.contains(QStringLiteral("oemPump")));
    QVERIFY(saved.contains(QStringLiteral("analog")));
    QVERIFY2(flow.setsReceived().isEmpty(), qPrintable(flow.setsReceived().join(QStringLiteral("; "))));
    QVERIFY(flow.snackbarGone(QStringLiteral("saveConfigSnackBar")));

    // Load it back: every setting is sent once, in order, then the pump is reset; the message
    // follows the reset's acknowledgement, a restart delay after the last setting.
    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), path));
    QVERIFY(flow.snackbarShows(QStringLiteral("loadConfigSnackBar"), QStringLiteral("Success. Rebooting pump..."),
                               2 * UiFlow::kStepMs));
    // No picture here: the application ends the session a moment after the acknowledgement, on
    // its own clock, and a picture on a busy machine may come after that.
    QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset, 10000));
    QCOMPARE(flow.setsReceived(), UiFlow::startingSettingsSets());
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);

    // The pump restarts: the session ends and a new main screen follows (the connecting page in
    // between may pass before it is looked at).
    QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    flow.shot(QStringLiteral("reconnected"));
    QCOMPARE(flow.setsReceived(), UiFlow::startingSettingsSets());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("reconnected-large"));
}

void TestE2eMaintenance::badSettingsFileSendsNothing()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());

    const QString path = mDir.filePath(QStringLiteral("broken.json"));
    QVERIFY(writeAll(path, QByteArray("{ \"oemPump\": { \"acceleration\": ")));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), path));
    QVERIFY(flow.snackbarShows(QStringLiteral("loadConfigSnackBar"), QStringLiteral("Invalid file format")));
    QCOMPARE(flow.object(QStringLiteral("loadConfigSnackBar"))->property("iconSrc").toString(),
             QStringLiteral(":icons/icon-warning-triangle.svg"));
    flow.shot(QStringLiteral("invalid-file"));
    QVERIFY(flow.snackbarGone(QStringLiteral("loadConfigSnackBar")));
    QCOMPARE(flow.setsReceived(), QStringList());
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
    QVERIFY(flow.pump().device().sessionActive());

    // A cancelled dialog sends nothing either.
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), QString()));
    QTest::qWait(300);
    QCOMPARE(flow.setsReceived(), QStringList());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("invalid-file-large"));
}

void TestE2eMaintenance::resetPump()
{
    UiFlow flow;
    // Silent long enough that the connecting screen is still there for its picture, and only
    // after a moment, so that the main screen is still there for the picture of the message.
    flow.pump().device().setRestartMs(3 * kRestartMs);
    flow.pump().device().setRestartDelayMs(800);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(flow.snackbarShows(QStringLiteral("resetSnackbar"), translated("Outcome", "Applied & Restarting")));
    // No picture here: the application ends the session a moment after the acknowledgement, on
    // its own clock, and a picture on a busy machine may come after that.
    QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
    QVERIFY(flow.waitForConnecting(10000));
    QVERIFY(screen.isNull());
    flow.shot(QStringLiteral("connecting"));
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    QCOMPARE(flow.setsReceived(), QStringList());
    // The new session reads the log again; the picture is of its end, not of the pump's pace.
    QVERIFY(flow.waitForLogRead());
    flow.shot(QStringLiteral("new-main-screen"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("new-main-screen-large"));
}

// A pump that acknowledges the reset past the one-second wait: Reset pump is disabled while the
// answer may come, a second click sends nothing, and the late acknowledgement is the answer.
void TestE2eMaintenance::resetPumpAnsweredLate()
{
    UiFlow flow;
    flow.pump().device().setRestartMs(kRestartMs);
    flow.pump().device().answerLate({kDeviceObject, 1, 0}, UiFlow::kReset, 1200);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QQuickItem* reset = flow.item(QStringLiteral("resetPumpButton"));
    QVERIFY(reset->isEnabled());
    const QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(!reset->isEnabled());
    QVERIFY(flow.clickAt(reset));
    flow.shot(QStringLiteral("reset-awaited"));
    // "No answer" at the wait's end, then the acknowledgement's word in its place.
    const auto saysRestarting = [&flow] {
        QObject* said = flow.object(QStringLiteral("resetSnackbar"));
        return said != nullptr && said->property("opened").toBool()
            && said->property("text").toString() == translated("Outcome", "Applied & Restarting");
    };
    QTRY_VERIFY_WITH_TIMEOUT(saysRestarting(), 5000);
    // The session ends with the restart (the connecting page may pass before it is looked at).
    QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    QVERIFY(flow.openMaintenanceTab());
    QTRY_VERIFY(flow.item(QStringLiteral("resetPumpButton"))->isEnabled());
}

void TestE2eMaintenance::firmwareUpdate()
{
    UiFlow flow;
    // An older pump: the main screen opens on this tab with the mismatch banner.
    flow.pump().device().setVersion(1, 17, 2);
    sim::FirmwareSim* loader = sim::FirmwareSim::of(flow.pump().device());
    QVERIFY(loader != nullptr);
    loader->setVersionAfterReboot(1, 18, 0);
    loader->setRebootMs(1500);
    // The restart that follows is acknowledged within its wait but not at once.
    flow.pump().device().answerLate({kDeviceObject, 1, 0}, UiFlow::kReset, 800);
    const QString bundle = mDir.filePath(QStringLiteral("pump firmware.bundle"));
    QString error;
    QVERIFY2(bundlegen::writeZip(bundle, bundlegen::simulatorBundle(), &error), qPrintable(error));

    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QTRY_COMPARE(tabs->property("activeIndex").toInt(), 2);
    QVERIFY(flow.waitForVisible(QStringLiteral("firmwareUpdateWarningNotice")));
    QVERIFY(flow.waitForVisible(QStringLiteral("browseButton")));
    QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
    QVERIFY(flow.waitForLogRead());
    flow.shot(QStringLiteral("mismatch"));

    // Browse: the chosen bundle is named and can be applied.
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(flow.answerFileDialog(bundleDialog(flow), bundle));
    QVERIFY(flow.waitForText(QStringLiteral("fileBundleNameText"), QStringLiteral("pump firmware")));
    QVERIFY(flow.waitForVisible(QStringLiteral("applyFirmwareButton")));
    flow.shot(QStringLiteral("bundle-chosen"));

    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    QObject* snackbar = flow.object(QStringLiteral("firmwareSnackbar"));
    QSignalSpy confirmations(snackbar, SIGNAL(aboutToShow()));
    ValueRecorder progress;
    QObject* bar = flow.object(QStringLiteral("updateProgress"));
    QVERIFY(connect(bar, SIGNAL(valueChanged()), &progress, SLOT(record())));
    // The loader holds once past 10 %, in its own thread, so that the transfer is certainly under
    // way when the screen is looked at; it goes on afterwards.
    const QMetaObject::Connection hold = connect(loader, &sim::FirmwareSim::stageReported, loader,
                                                 [loader](quint8, quint8 percent) {
                                                     if (percent > 10)
                                                         loader->setStepMs(kHoldMs);
                                                 });
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("applyFirmwareButton")));
    QVERIFY(flow.waitForRequest(kDeviceObject, kFirmwareInstance, 0, kStartOperation));
    QVERIFY(flow.waitForVisible(QStringLiteral("updateProgress")));
    QTRY_VERIFY(!progress.values.isEmpty() && progress.values.constLast() > 10);
    QCOMPARE(confirmations.size(), 0);
    flow.shot(QStringLiteral("updating"));
    disconnect(hold);
    loader->setStepMs(sim::FirmwareSim::kDefaultStepMs);

    // Success only when the pump says so; then it reboots and comes back with the new version.
    QTRY_COMPARE_WITH_TIMEOUT(confirmations.size(), 1, 20000);
    QCOMPARE(snackbar->property("text").toString(), translated("PumpFirmwareUpgrade", "Firmware Updated"));
    // No picture here: the message follows the restart's acknowledgement, and the application ends
    // the session a moment after that, on its own clock.
    QCOMPARE(loader->received(), bundlegen::imageBytes(bundlegen::simulatorDevices().constFirst(), 0, 64 * 1024));
    QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
    // The session ends with the restart; the connecting page may already have passed, the main
    // screen it replaced has gone all the same.
    QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QTRY_COMPARE(flow.object(QStringLiteral("pumpVersionRow"))->property("secondaryText").toString(),
                 translated("PumpFirmwareUpgrade", "V%1").arg(QStringLiteral("1.18.0")));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY(!flow.item(QStringLiteral("firmwareUpdateWarningNotice"))->isVisible());
    QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
    flow.shot(QStringLiteral("new-version"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("new-version-large"));
}

void TestE2eMaintenance::firmwareRestart_data()
{
    // What the pump does with the restart that ends the transfer, in the rows' order: each but the
    // last two leaves the pump on its old firmware and its session open for the next. The words
    // are translated in the row's run, once the flow has installed the language.
    QTest::addColumn<QString>("pumpDoes");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("words");
    const QByteArray context = "firmwareUpdate::FirmwareUpdateController";
    QTest::newRow("refused") << "refuse" << context
                             << QByteArray("Firmware transferred, but the pump was not restarted: it refused the restart. "
                                           "It runs its old firmware until it restarts: Reset pump starts the new one.");
    // Refused after the wait: the panel first says no answer, then the refusal.
    QTest::newRow("refused late") << "refuse late" << context
                                  << QByteArray("Firmware transferred, but the pump was not restarted: it refused the "
                                                "restart. It runs its old firmware until it restarts: Reset pump starts "
                                                "the new one.");
    QTest::newRow("unanswered") << "withhold" << context
                                << QByteArray("Firmware transferred, but the restart was not confirmed: no answer from the "
                                              "pump. It runs its old firmware until it restarts: Reset pump starts the "
                                              "new one.");
    QTest::newRow("not sent, another reset waiting")
        << "another reset" << context
        << QByteArray("Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its "
                      "old firmware until it restarts: Reset pump starts the new one.");
    QTest::newRow("cut by the cable")
        << "cut" << QByteArray("communication::PumpSettingsController")
        << QByteArray("Firmware transferred, but the restart was not confirmed: the connection ended before the pump "
                      "answered. The pump runs its old firmware until it restarts.");
    QTest::newRow("acknowledged") << "acknowledge" << QByteArray("PumpFirmwareUpgrade") << QByteArray("Firmware Updated");
}

// The update's last step is the pump's answer to its restart: "Firmware Updated" only once it is
// acknowledged; a restart refused, unanswered, not sent or cut by the cable says so, the pump keeps
// its old version, and Reset pump is offered again. One restart on the wire each time; while the
// transfer runs, nothing that would cut it is offered.
void TestE2eMaintenance::firmwareRestart()
{
    QFETCH(QString, pumpDoes);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, words);
    if (!mRestartFlow) {
        mRestartFlow = std::make_unique<UiFlow>();
        mRestartFlow->pump().device().setVersion(1, 17, 2);
        sim::FirmwareSim* loader = sim::FirmwareSim::of(mRestartFlow->pump().device());
        QVERIFY(loader != nullptr);
        loader->setVersionAfterReboot(1, 18, 0);
        loader->setRebootMs(1500);
        loader->setStepMs(5);
        QVERIFY(mRestartFlow->start());
        QVERIFY(mRestartFlow->plugIn());
        QVERIFY(mRestartFlow->waitForMainScreen(kMainScreenMs));
    }
    UiFlow& flow = *mRestartFlow;
    const QString said = translated(context.constData(), words.constData());
    sim::PumpDevice& device = flow.pump().device();
    sim::FirmwareSim* loader = sim::FirmwareSim::of(device);
    const sim::Address reset{kDeviceObject, 1, 0};
    const QString oldVersion = translated("PumpFirmwareUpgrade", "V%1").arg(QStringLiteral("1.17.2"));
    const QString bundle = mDir.filePath(QStringLiteral("restart.bundle"));
    QString error;
    QVERIFY2(bundlegen::writeZip(bundle, bundlegen::simulatorBundle(8 * 1024), &error), qPrintable(error));

    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_COMPARE(flow.object(QStringLiteral("pumpVersionRow"))->property("secondaryText").toString(), oldVersion);
    device.refuseResets(pumpDoes == QLatin1String("refuse") || pumpDoes == QLatin1String("refuse late"));
    device.answerLate(reset, UiFlow::kReset, pumpDoes == QLatin1String("refuse late") ? kLateRefusalMs : 0);
    device.withhold(reset, pumpDoes == QLatin1String("withhold") || pumpDoes == QLatin1String("another reset")
                               || pumpDoes == QLatin1String("cut"));
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(flow.answerFileDialog(bundleDialog(flow), bundle));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("applyFirmwareButton")) != nullptr
                                 && flow.item(QStringLiteral("applyFirmwareButton"))->isEnabled(),
                             UiFlow::kStepMs);
    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    // Held at its first step, so that the screen is looked at while the transfer runs.
    const QMetaObject::Connection hold = connect(loader, &sim::FirmwareSim::stageReported, loader,
                                                 [loader](quint8, quint8) { loader->setStepMs(kHoldMs); });
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("applyFirmwareButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("updateProgress")));
    // Nothing that would cut the transfer is offered while it runs.
    for (const char* cutter : {"resetPumpButton", "loadConfigButton", "clearLogButton"})
        QTRY_VERIFY2(!flow.item(QString::fromLatin1(cutter))->isEnabled(), cutter);
    if (pumpDoes == QLatin1String("another reset")) {
        // No control offers a reset now; one asked for before the transfer could still be waiting.
        QVERIFY(QMetaObject::invokeMethod(flow.singleton("PumpSettingsController"), "resetPump"));
        QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
    }
    disconnect(hold);
    loader->setStepMs(5);

    if (pumpDoes == QLatin1String("cut")) {
        QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
        // Nothing claims the update before the restart's answer.
        QVERIFY(!flow.object(QStringLiteral("firmwareSnackbar"))->property("visible").toBool());
        flow.unplug();
        QVERIFY(flow.waitForConnecting(10000));
        QObject* session = flow.singleton("PumpSessionController");
        QTRY_COMPARE(session->property("cutShortReports").toStringList(), QStringList{said});
        flow.shot(QStringLiteral("restart-cut-looking"));
        device.withhold(reset, false);
        QVERIFY(flow.plugIn());
        QVERIFY(flow.waitForMainScreen(kMainScreenMs));
        QTRY_VERIFY(flow.visibleItem(QStringLiteral("cutShortReports")) != nullptr);
        // The new session's log read has ended, and Export says nothing more of it.
        QVERIFY(flow.waitForLogRead());
        QTRY_VERIFY(flow.visibleItem(QStringLiteral("exportBlockedText")) == nullptr);
        flow.shot(QStringLiteral("restart-cut-next-screen"));
        QVERIFY(flow.click(QStringLiteral("cutShortDismissButton")));
        QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
        return;
    }

    if (pumpDoes == QLatin1String("acknowledge")) {
        QVERIFY(flow.snackbarShows(QStringLiteral("firmwareSnackbar"), said, UiFlow::kStepMs));
        QVERIFY(flow.visibleItem(QStringLiteral("restartNotDoneText")) == nullptr);
        // No picture here: the application ends the session a moment after the acknowledgement, on
        // its own clock, and a picture on a busy machine may come after that.
        QCOMPARE(loader->received(), bundlegen::imageBytes(bundlegen::simulatorDevices().constFirst(), 0, 8 * 1024));
        // The pump restarts on its new firmware: a new session shows it.
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
        QVERIFY(flow.waitForMainScreen(kMainScreenMs));
        QTRY_COMPARE(flow.object(QStringLiteral("pumpVersionRow"))->property("secondaryText").toString(),
                     translated("PumpFirmwareUpgrade", "V%1").arg(QStringLiteral("1.18.0")));
        QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
        return;
    }
    // Not restarted: said on the panel, with no word of success; the same session, the old
    // version, and Reset pump offered again once no answer can come.
    QVERIFY(flow.waitForText(QStringLiteral("restartNotDoneText"), said));
    QVERIFY(flow.visibleItem(QStringLiteral("restartNotDoneText")) != nullptr);
    QVERIFY(!flow.object(QStringLiteral("firmwareSnackbar"))->property("visible").toBool());
    flow.shot(QStringLiteral("restart-%1").arg(pumpDoes).replace(QLatin1Char(' '), QLatin1Char('-')));
    QCOMPARE(loader->received(), bundlegen::imageBytes(bundlegen::simulatorDevices().constFirst(), 0, 8 * 1024));
    QVERIFY(!screen.isNull());
    QCOMPARE(flow.object(QStringLiteral("pumpVersionRow"))->property("secondaryText").toString(), oldVersion);
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("resetPumpButton"))->isEnabled(), UiFlow::kStepMs);
    QVERIFY(!screen.isNull());
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
}

void TestE2eMaintenance::refusedBundles()
{
    UiFlow flow;
    const QString invalid = mDir.filePath(QStringLiteral("broken.bundle"));
    QString error;
    QVERIFY2(bundlegen::writeZip(invalid, *bundlegen::variant(QStringLiteral("bad-json")), &error), qPrintable(error));
    // A sound bundle for another pump only.
    const QString network = bundlegen::simulatorDevices().constLast();
    const QString foreign = mDir.filePath(QStringLiteral("other pump.bundle"));
    bundlegen::ZipEntry descriptor;
    descriptor.name = "bundle.json";
    descriptor.data = bundlegen::descriptor({bundlegen::ImageRef{network, 0, QStringLiteral("0x08000000"),
                                                                 QStringLiteral("0x08004000"), QStringLiteral("other.bin")}});
    bundlegen::ZipEntry image;
    image.name = "other.bin";
    image.data = bundlegen::imageBytes(network, 0, 4096);
    const QList<bundlegen::ZipEntry> foreignEntries{descriptor, image};
    QVERIFY2(bundlegen::writeZip(foreign, foreignEntries, &error), qPrintable(error));

    // Nothing ever writes to it: a window that waited on it would freeze.
    firmwaretest::NamedPipe pipe(mDir.filePath(QStringLiteral("pipe.bundle")));
    QVERIFY(pipe.ok());

    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QObject* popup = flow.object(QStringLiteral("firmwareUpdateErrorPopup"));
    QVERIFY(popup != nullptr);

    struct Row {
        QString file;
        const char* message;
        const char* shot;
    };
    const Row rows[] = {
        {invalid, "The selected firmware bundle is invalid.", "invalid-bundle"},
        {foreign, "The selected firmware file does not contain any firmware for this pump model.", "no-image"},
        {pipe.path(), "The selected firmware bundle is not a regular file.", "named-pipe"},
    };
    // The error is one of the dialogs: in the middle of the window, not of the firmware panel.
    const auto centred = [&flow, popup] {
        auto* panel = popup->property("background").value<QQuickItem*>();
        if (panel == nullptr)
            return QStringLiteral("no panel");
        const QPointF middle = panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2));
        const QPointF window(flow.window()->width() / 2.0, flow.window()->height() / 2.0);
        return (middle - window).manhattanLength() <= 1.0
            ? QString()
            : QStringLiteral("middle at %1,%2").arg(middle.x()).arg(middle.y());
    };
    flow.clearReceived();
    for (const Row& row : rows) {
        QVERIFY(flow.click(QStringLiteral("browseButton")));
        QVERIFY(flow.answerFileDialog(bundleDialog(flow), row.file));
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(flow.text(QStringLiteral("errorDescription")), QString::fromLatin1(row.message));
        QCOMPARE(centred(), QString());
        QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
        flow.shot(QString::fromLatin1(row.shot));
        QVERIFY(flow.click(QStringLiteral("errorCloseButton")));
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
    QCOMPARE(flow.countReceived(kDeviceObject, kFirmwareInstance, 0, kStartOperation), 0);
    QVERIFY(!pipe.released());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("refused-large"));
    // The same dialog in the large window.
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(flow.answerFileDialog(bundleDialog(flow), foreign));
    QTRY_VERIFY(popup->property("opened").toBool());
    QCOMPARE(centred(), QString());
    flow.shot(QStringLiteral("refused-large-dialog"));
    QVERIFY(flow.click(QStringLiteral("errorCloseButton")));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(flow.countReceived(kDeviceObject, kFirmwareInstance, 0, kStartOperation), 0);
}

void TestE2eMaintenance::transferFailingAfter99()
{
    UiFlow flow;
    sim::FirmwareSim* loader = sim::FirmwareSim::of(flow.pump().device());
    QVERIFY(loader != nullptr);
    // A hundred pieces, so the programming passes 99 %; the check after it fails.
    loader->setOutcome(sim::FirmwareSim::Outcome::VerifyFailure);
    loader->setStepMs(5);
    const qsizetype imageSize = 100 * sim::FirmwareSim::kDefaultChunkSize;
    const QString bundle = mDir.filePath(QStringLiteral("pump.bundle"));
    QString error;
    QVERIFY2(bundlegen::writeZip(bundle, bundlegen::simulatorBundle(imageSize), &error), qPrintable(error));

    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(flow.answerFileDialog(bundleDialog(flow), bundle));
    QVERIFY(flow.waitForVisible(QStringLiteral("applyFirmwareButton")));

    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    QObject* snackbar = flow.object(QStringLiteral("firmwareSnackbar"));
    QSignalSpy confirmations(snackbar, SIGNAL(aboutToShow()));
    // Taken in this thread; the loader reports from the pump's.
    QList<bool> ended;
    const QObject endedHere;
    connect(loader, &sim::FirmwareSim::transferEnded, &endedHere, [&ended](bool success) { ended << success; });
    ValueRecorder progress;
    QVERIFY(connect(flow.object(QStringLiteral("updateProgress")), SIGNAL(valueChanged()), &progress, SLOT(record())));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("applyFirmwareButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 30000);
    QCOMPARE(ended.constFirst(), false);

    // Back to the chosen bundle, ready for another attempt; no success was shown.
    QVERIFY(flow.waitForVisible(QStringLiteral("applyFirmwareButton")));
    QVERIFY(progress.values.contains(99));
    QTest::qWait(500);
    QCOMPARE(confirmations.size(), 0);
    QObject* panel = flow.object(QStringLiteral("firmwareUpgrade"));
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->property("state").toString(), QStringLiteral("selectingFile"));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
    flow.shot(QStringLiteral("failed-after-99"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("failed-after-99-large"));
}

// A bundle chosen for one pump is not offered to the pump plugged in after it.
void TestE2eMaintenance::bundleForgottenAtUnplug()
{
    UiFlow flow;
    const QString bundle = mDir.filePath(QStringLiteral("chosen.bundle"));
    QString error;
    QVERIFY2(bundlegen::writeZip(bundle, bundlegen::simulatorBundle(), &error), qPrintable(error));
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(flow.answerFileDialog(bundleDialog(flow), bundle));
    QVERIFY(flow.waitForVisible(QStringLiteral("applyFirmwareButton")));

    flow.unplug();
    QVERIFY(flow.waitForConnecting(10000));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QVERIFY(flow.waitForVisible(QStringLiteral("browseButton")));
    QTest::qWait(1000); // the pump's details, which would make a kept bundle applicable
    QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
    QCOMPARE(flow.countReceived(kDeviceObject, kFirmwareInstance, 0, kStartOperation), 0);
    flow.shot(QStringLiteral("plugged-back"));
}

// While a save runs (the pump answers slowly), neither a save nor a load can be started.
void TestE2eMaintenance::settingsOneAtATime()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QObject* save = flow.object(QStringLiteral("saveConfigButton"));
    QObject* load = flow.object(QStringLiteral("loadConfigButton"));
    QVERIFY(save->property("enabled").toBool() && load->property("enabled").toBool());

    // The log read before the pump turns slow: its rows stay as they are in the pictures.
    QVERIFY(flow.waitForLogRead());
    // Slow, but within the link's 100 ms time-out: answers later than that are asked for again,
    // and on a loaded machine a delay of 150 ms grew past three sends and the read was given up.
    sim::Misbehaviour slow;
    slow.replyDelayMs = 90;
    flow.pump().device().setMisbehaviour(slow);
    const QString path = mDir.filePath(QStringLiteral("slow.json"));
    // The save's message may come and go while the steps below take their picture: it is
    // counted from here.
    QObject* saved = flow.object(QStringLiteral("saveConfigSnackBar"));
    QVERIFY(saved != nullptr);
    QSignalSpy savedShown(saved, SIGNAL(opened()));
    QVERIFY(savedShown.isValid());
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), path));
    QTRY_VERIFY(!save->property("enabled").toBool());
    // A click on Load while the save is under way: sent at once, with nothing run in between
    // (the save, paced by the pump, could end while a flow's click waits for the screen to settle).
    flow.clearReceived();
    QVERIFY(!load->property("enabled").toBool());
    // Reset pump would cut the operation short.
    QObject* reset = flow.object(QStringLiteral("resetPumpButton"));
    QVERIFY(!reset->property("enabled").toBool());
    QVERIFY(flow.clickNow(qobject_cast<QQuickItem*>(load)));
    // The save takes three of the pump's slow answers, about as long as the wait below: no
    // picture is taken while it runs, as it could show it under way in one run and ended in the other.
    QTest::qWait(300);
    QVERIFY(!flow.object(QStringLiteral("pumpLoadSettingsFileDialog"))->property("visible").toBool());

    QTRY_COMPARE_WITH_TIMEOUT(savedShown.count(), 1, UiFlow::kStepMs);
    QCOMPARE(saved->property("text").toString(), QStringLiteral("Success"));
    flow.pump().device().setMisbehaviour(sim::Misbehaviour{});
    QTRY_VERIFY(save->property("enabled").toBool() && load->property("enabled").toBool());
    QVERIFY(reset->property("enabled").toBool());
    QVERIFY(!flow.object(QStringLiteral("pumpLoadSettingsFileDialog"))->property("visible").toBool());
    flow.shot(QStringLiteral("saved"));
    QCOMPARE(flow.setsReceived(), QStringList());
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestE2eMaintenance)
#include "tst_e2e_maintenance.moc"
