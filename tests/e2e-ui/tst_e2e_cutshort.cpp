// What a lost connection cut short, end to end: the word stays on the start-up screen while
// the pump is away and on the next pump's main screen until the user closes it; a later loss
// that cut nothing does not show it as its own, and another pump's screen says which pump it
// is about.
#include <QtTest>

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

#include "../firmware/FirmwareTestSupport.h"
#include "FirmwareSim.h"
#include "MotorSim.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "UiFlow.h"

class TestE2eCutShort : public QObject {
    Q_OBJECT

private slots:
    void firmwareTransferCutThreeTimes();
    void applyCutWhileWaiting();
    void resetCutThenAnotherPump();
    void saveCutThenAnotherPump();

private:
    QTemporaryDir mDir;
};

namespace {

constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
constexpr quint8 kDeviceObject = 1; // instance 1: reset

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QStringList reportsHeld(UiFlow& flow)
{
    QObject* session = flow.singleton("PumpSessionController");
    return session != nullptr ? session->property("cutShortReports").toStringList() : QStringList{"<no session>"};
}

// Unplugged: the session looks for a pump again at once, as it does when its keep-alives go
// unanswered soon after the cable is pulled.
bool unplugAndLook(UiFlow& flow)
{
    flow.unplug();
    QObject* session = flow.singleton("PumpSessionController");
    return session != nullptr && QMetaObject::invokeMethod(session, "startScanning") && flow.waitForConnecting();
}

bool within(const QQuickItem* item, const QString& ancestor)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (item->objectName() == ancestor)
            return true;
    }
    return false;
}

void collectTexts(QQuickItem* item, QStringList& texts)
{
    if (item == nullptr)
        return;
    if (item->objectName() == QLatin1String("cutShortReportText") && item->isVisible())
        texts << item->property("text").toString();
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectTexts(child, texts);
}

// The reports as shown: on the main screen (true) or on the start-up screen while looking.
QStringList shownReports(UiFlow& flow, bool onMainScreen)
{
    QQuickItem* panel = flow.visibleItem(QStringLiteral("cutShortReports"));
    if (panel == nullptr || within(panel, QStringLiteral("mainScreen")) != onMainScreen)
        return {};
    QStringList texts;
    collectTexts(panel, texts);
    return texts;
}

QString shownPump(UiFlow& flow)
{
    QQuickItem* about = flow.visibleItem(QStringLiteral("cutShortPumpText"));
    return about != nullptr ? about->property("text").toString() : QString();
}

bool showsReports(UiFlow& flow, bool onMainScreen, const QStringList& reports)
{
    if (QTest::qWaitFor([&] { return shownReports(flow, onMainScreen) == reports; }, UiFlow::kStepMs))
        return true;
    qWarning("shown: %s\nexpected: %s", qPrintable(shownReports(flow, onMainScreen).join(QLatin1Char('|'))),
             qPrintable(reports.join(QLatin1Char('|'))));
    return false;
}

bool openTab(UiFlow& flow, int index, const QString& shownItem)
{
    const QPointer<QObject> tabs = flow.object(QStringLiteral("mainTabs"));
    const auto shown = [&] { return !tabs.isNull() && tabs->property("activeIndex").toInt() == index; };
    for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
        if (!flow.click(QStringLiteral("tabLabel%1").arg(index)))
            return false;
        if (QTest::qWaitFor(shown, 1500))
            break;
    }
    return shown() && flow.waitForVisible(shownItem);
}

QQuickItem* inTab(UiFlow& flow, const char* tab, const char* name)
{
    QQuickItem* item = flow.item(QString::fromLatin1(tab));
    return item != nullptr ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

// A transfer cut at three moments; each report replaces the last one's, and the user closes
// the third on the next pump's main screen.
void TestE2eCutShort::firmwareTransferCutThreeTimes()
{
    QVERIFY(mDir.isValid());
    UiFlow flow;
    sim::FirmwareSim* loader = sim::FirmwareSim::of(flow.pump().device());
    QVERIFY(loader != nullptr);
    // A step a quarter of a second apart: the moment the screen shows is the one the cable goes at.
    loader->setStepMs(250);
    const QString bundle = firmwaretest::writeBundle(mDir, QStringLiteral("pump.bundle"),
                                                     {{firmwaretest::analogueDevice(), 0, firmwaretest::imageData(6144)}});
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QObject* firmware = flow.singleton("FirmwareUpdateController");
    QVERIFY(firmware != nullptr);

    struct Moment {
        const char* name;
        const char* stage;
        int atLeast;
    };
    const Moment moments[] = {{"erasing", "Erasing", 0}, {"programming", "Programming", 50}, {"verifying", "Verifying", 0}};
    for (const Moment& moment : moments) {
        const QString stage = translated("FirmwareUpdateStageDescription", moment.stage);
        QVERIFY(openTab(flow, 2, QStringLiteral("browseButton")));
        QVERIFY(flow.click(QStringLiteral("browseButton")));
        QObject* panel = flow.object(QStringLiteral("firmwareUpgrade"));
        QVERIFY(flow.answerFileDialog(panel->property("bundleFileDialog").value<QObject*>(), bundle));
        QVERIFY(flow.click(QStringLiteral("applyFirmwareButton")));
        const auto reached = [&] {
            return firmware->property("progressText").toString().startsWith(stage + QStringLiteral(" ["))
                && firmware->property("progressValue").toInt() >= moment.atLeast;
        };
        QVERIFY(QTest::qWaitFor(reached, 20000));
        const int progress = firmware->property("progressValue").toInt();
        QVERIFY(unplugAndLook(flow));

        const QStringList expected{
            translated("firmwareUpdate::FirmwareUpdateController",
                       "Firmware update not completed: the connection was lost at %1 (%2%). "
                       "The pump may need the update again.")
                .arg(stage)
                .arg(progress)};
        // Only this loss's report: the one before it is replaced.
        QVERIFY(showsReports(flow, false, expected));
        QCOMPARE(reportsHeld(flow), expected);
        flow.shot(QStringLiteral("looking-after-%1").arg(QLatin1String(moment.name)));

        QVERIFY(flow.plugIn());
        QVERIFY(flow.waitForMainScreen(kMainScreenMs));
        QVERIFY(showsReports(flow, true, expected));
        flow.shot(QStringLiteral("next-pump-after-%1").arg(QLatin1String(moment.name)));
    }

    // Closed by the user: gone from the screen and from the session, and not back later.
    QVERIFY(flow.click(QStringLiteral("cutShortDismissButton")));
    QTRY_VERIFY(flow.visibleItem(QStringLiteral("cutShortReports")) == nullptr);
    QCOMPARE(reportsHeld(flow), QStringList{});
    flow.shot(QStringLiteral("dismissed"));
    QVERIFY(unplugAndLook(flow));
    QTest::qWait(500);
    QVERIFY(flow.visibleItem(QStringLiteral("cutShortReports")) == nullptr);
}

// The Setup tab's Apply sent the acceleration; the pump holds its answer and the cable goes.
// Said once, on the start-up screen and the next main screen, not as well by the Apply's own wait.
void TestE2eCutShort::applyCutWhileWaiting()
{
    UiFlow flow;
    const sim::Address acceleration = sim::MotorSim::motor(sim::MotorSim::kAcceleration);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 1, QStringLiteral("setupEditButtons")));
    QQuickItem* box = nullptr;
    QTRY_VERIFY((box = inTab(flow, "setupTab", "accelerationInput")) != nullptr);
    QTRY_COMPARE(box->property("userInputText").toString(), QStringLiteral("500"));
    QVERIFY(flow.clickAt(inTab(flow, "setupTab", "editButton")));
    QVERIFY(flow.clickAt(box));
    flow.replaceText(QStringLiteral("750"));

    flow.pump().device().withhold(acceleration);
    flow.clearReceived();
    QVERIFY(flow.clickAt(inTab(flow, "setupTab", "applyButton")));
    QVERIFY(flow.waitForRequest(acceleration.object, acceleration.instance, acceleration.attribute, UiFlow::kSet));
    const QStringList expected{
        translated("EditButtonGroup", "Not applied: the connection was lost before the pump answered for %1")
            .arg(box->property("label").toString())};
    // Pulled while the Set waits: its resends fail at once, the session notices a second later.
    flow.unplug();
    QVERIFY(flow.waitForConnecting(10000));
    QVERIFY(showsReports(flow, false, expected));
    flow.shot(QStringLiteral("looking"));

    flow.pump().device().withhold(acceleration, false);
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    // Longer than the Apply's own wait for answers: it gave its word once, here.
    QTest::qWait(3500);
    QVERIFY(showsReports(flow, true, expected));
    QCOMPARE(reportsHeld(flow), expected);
    flow.shot(QStringLiteral("next-pump"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("next-pump-large"));
}

// Reset pump clicked and the cable pulled as the request arrives: the reset gives up before the
// session notices the loss, and is still told as cut short, while looking and on the next main
// screen. A later loss that cuts nothing shows none of it while looking; the pump then found,
// another one, shows it with the serial number of the pump it is about.
void TestE2eCutShort::resetCutThenAnotherPump()
{
    UiFlow flow;
    sim::PumpProfile first = sim::PumpProfile::analoguePump();
    first.serialNumber = "OV-FIRST-0017";
    flow.pump().device().setProfile(first);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 2, QStringLiteral("resetPumpButton")));
    // The pump gets the request and the cable goes before its answer.
    const sim::Address reset{kDeviceObject, 1, 0};
    flow.pump().device().withhold(reset);
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
    flow.unplug();
    QVERIFY(flow.waitForConnecting(10000));
    const QStringList expected{translated("communication::PumpSettingsController",
                                          "Pump reset not confirmed: the connection ended before the pump answered.")};
    QVERIFY(showsReports(flow, false, expected));
    flow.shot(QStringLiteral("looking-after-reset"));

    // The same pump again: no need to say which pump.
    flow.pump().device().withhold(reset, false);
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(showsReports(flow, true, expected));
    QCOMPARE(shownPump(flow), QString());

    // Lost again with nothing running: the earlier word is not this loss's.
    QVERIFY(unplugAndLook(flow));
    QTest::qWait(1000);
    QCOMPARE(shownReports(flow, false), QStringList{});
    QCOMPARE(reportsHeld(flow), expected);
    flow.shot(QStringLiteral("looking-after-nothing-cut"));

    // Another pump: the word stays until Close, naming the pump it is about.
    sim::PumpProfile second = first;
    second.serialNumber = "OV-SECOND-0042";
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) { device.setProfile(second); }));
    QVERIFY(showsReports(flow, true, expected));
    QTRY_COMPARE(shownPump(flow), translated("CutShortReports", "About pump %1:").arg(QStringLiteral("OV-FIRST-0017")));
    flow.shot(QStringLiteral("another-pump"));
}

// A settings save waits for the pump when the cable goes, after a pump lost with nothing cut
// short: the save ends with the link, before the session notices the loss, and is still told as
// this loss's while looking, and on the next pump's screen about this pump, not the one before.
void TestE2eCutShort::saveCutThenAnotherPump()
{
    QVERIFY(mDir.isValid());
    UiFlow flow;
    sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    profile.serialNumber = "OV-FIRST-0017";
    flow.pump().device().setProfile(profile);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    profile.serialNumber = "OV-SECOND-0042";
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) { device.setProfile(profile); }));
    QCOMPARE(reportsHeld(flow), QStringList{});

    QVERIFY(flow.openMaintenanceTab());
    const sim::Address acceleration = sim::MotorSim::motor(sim::MotorSim::kAcceleration);
    flow.pump().device().withhold(acceleration);
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("pumpSaveSettingsFileDialog")),
                         mDir.filePath(QStringLiteral("cut.json"))));
    QVERIFY(flow.waitForRequest(acceleration.object, acceleration.instance, acceleration.attribute, UiFlow::kGet));
    flow.unplug();
    QVERIFY(flow.waitForConnecting(10000));
    const QStringList expected{translated("communication::PumpSettingsController",
                                          "Settings not saved: the connection ended before all settings were read. "
                                          "No file was written.")};
    QVERIFY(showsReports(flow, false, expected));
    flow.shot(QStringLiteral("looking-after-save"));

    profile.serialNumber = "OV-THIRD-0099";
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) {
        device.withhold(acceleration, false);
        device.setProfile(profile);
    }));
    QVERIFY(showsReports(flow, true, expected));
    QTRY_COMPARE(shownPump(flow),
                 translated("CutShortReports", "About pump %1:").arg(QStringLiteral("OV-SECOND-0042")));
    flow.shot(QStringLiteral("another-pump-after-save"));
}

QTEST_MAIN(TestE2eCutShort)
#include "tst_e2e_cutshort.moc"
