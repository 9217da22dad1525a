// A pump that refuses a value, end to end: the Apply's message names the refused value and
// the box shows what the pump kept, on the Setup tab, the fixed-speed page and the current
// input's range; the wire holds exactly the Sets sent. A log export that cannot be written
// says so.

#include <QtTest>

#include <QFileDialog>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "Bytes.h"
#include "MotorSim.h"
#include "SpeedCommanderSim.h"
#include "FileDialogs.h"
#include "UiFlow.h"

class TestE2eRefusals : public QObject {
    Q_OBJECT

private slots:
    void setupTabRefusal();
    void fixedSpeedRefusal();
    void currentRangeRefusal();
    void exportToAnUnwritablePath();
};

namespace {

constexpr quint8 kMotorObject = 3;
constexpr quint8 kSpeedCommanderObject = 5;
// Generous: the flows share the machine with builds and other tests.
constexpr int kWaitMs = UiFlow::kConnectMs;

QString local(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString refusalOf(const QString& label)
{
    return QCoreApplication::translate("Outcome", "Not applied: the pump refused %1").arg(label);
}

QQuickItem* visibleIn(UiFlow& flow, const char* container, const char* name)
{
    QQuickItem* parent = flow.visibleItem(QString::fromLatin1(container));
    if (parent == nullptr) {
        return nullptr;
    }
    const QList<QQuickItem*> found = parent->findChildren<QQuickItem*>(QString::fromLatin1(name));
    for (QQuickItem* item : found) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

QString boxText(UiFlow& flow, const char* container, const char* name)
{
    QQuickItem* box = visibleIn(flow, container, name);
    return box != nullptr ? box->property("userInputText").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

bool clickIn(UiFlow& flow, const char* container, const char* name)
{
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = visibleIn(flow, container, name)) != nullptr && item->isEnabled(); },
                         kWaitMs)) {
        qWarning("no usable %s in %s", name, container);
        return false;
    }
    return flow.clickAt(item);
}

bool typeInto(UiFlow& flow, const char* container, const char* name, const QString& text)
{
    if (!clickIn(flow, container, name)) {
        return false;
    }
    flow.replaceText(text);
    return true;
}

// The message of the edit group in the container once it opens.
QString applyMessage(UiFlow& flow, const char* group)
{
    QObject* groupItem = flow.object(QString::fromLatin1(group));
    QObject* snackbar = groupItem != nullptr ? groupItem->findChild<QObject*>(QStringLiteral("outcomeSnackbar")) : nullptr;
    if (snackbar == nullptr || !QTest::qWaitFor([&] { return snackbar->property("opened").toBool(); }, kWaitMs)) {
        return QStringLiteral("<no message>");
    }
    return snackbar->property("text").toString();
}

// The group's message closed again (it closes itself): the page as the user sees it next.
bool messageGone(UiFlow& flow, const char* group)
{
    QObject* groupItem = flow.object(QString::fromLatin1(group));
    QObject* snackbar = groupItem != nullptr ? groupItem->findChild<QObject*>(QStringLiteral("outcomeSnackbar")) : nullptr;
    return snackbar != nullptr && QTest::qWaitFor([&] { return !snackbar->property("visible").toBool(); }, kWaitMs);
}

// Sets to the pump's objects; the session's own are not the user's.
int setsReceived(const UiFlow& flow)
{
    int count = 0;
    for (const sim::Request& request : flow.received()) {
        count += request.operation == UiFlow::kSet && request.object != UiFlow::kSessionObject ? 1 : 0;
    }
    return count;
}

bool openSetupTab(UiFlow& flow)
{
    if (!flow.start() || !flow.plugIn() || !flow.waitForMainScreen()) {
        return false;
    }
    return flow.openMainTab(1);
}

} // namespace

// Acceleration 750 refused, deceleration 600 taken: the message names the acceleration alone,
// each value went once, and the box shows the pump's 500 again.
void TestE2eRefusals::setupTabRefusal()
{
    UiFlow flow;
    flow.pump().device().refuseSets(sim::MotorSim::motor(sim::MotorSim::kAcceleration));
    QVERIFY(openSetupTab(flow));
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "setupTab", "accelerationInput"), QStringLiteral("500"), kWaitMs);

    flow.clearReceived();
    QVERIFY(clickIn(flow, "setupTab", "editButton"));
    QVERIFY(typeInto(flow, "setupTab", "accelerationInput", QStringLiteral("750")));
    QVERIFY(typeInto(flow, "setupTab", "decelerationInput", QStringLiteral("600")));
    QVERIFY(clickIn(flow, "setupTab", "applyButton"));

    QCOMPARE(applyMessage(flow, "setupEditButtons"),
             refusalOf(QCoreApplication::translate("SetupTabForm.ui", "Acceleration")));
    flow.shot(QStringLiteral("acceleration-refused"));
    QCOMPARE(flow.setPayloads(kMotorObject, 1, sim::MotorSim::kAcceleration), QList<QByteArray>{sim::bytes::leFloat(750.0F)});
    QCOMPARE(flow.setPayloads(kMotorObject, 1, sim::MotorSim::kDeceleration), QList<QByteArray>{sim::bytes::leFloat(600.0F)});
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "setupTab", "accelerationInput"), QStringLiteral("500"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "setupTab", "decelerationInput"), QStringLiteral("600"), kWaitMs);
    QTest::qWait(500);
    QCOMPARE(setsReceived(flow), 2);
    QVERIFY(messageGone(flow, "setupEditButtons"));
    flow.shot(QStringLiteral("pump-kept-500"));
}

// The fixed speed 75.5 RPM refused: the message names the speed box, the box shows 100.0.
void TestE2eRefusals::fixedSpeedRefusal()
{
    UiFlow flow;
    flow.pump().device().refuseSets(sim::SpeedCommanderSim::address(sim::SpeedCommanderSim::kEnableLineSpeed));
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.click(QStringLiteral("fixedSpeedTabButton")));
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "fixedSpeedBody", "fixedSpeedInput"), local("100.0"), kWaitMs);

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("editButton")));
    QVERIFY(typeInto(flow, "fixedSpeedBody", "fixedSpeedInput", local("75.5")));
    QVERIFY(flow.click(QStringLiteral("applyButton")));

    QCOMPARE(applyMessage(flow, "fixedSpeedEditbtngrp"),
             refusalOf(QCoreApplication::translate("FixedSpeedForm.ui", "Speed")));
    flow.shot(QStringLiteral("fixed-speed-refused"));
    QCOMPARE(flow.setPayloads(kSpeedCommanderObject, 1, sim::SpeedCommanderSim::kEnableLineSpeed),
             QList<QByteArray>{sim::bytes::le32(755)});
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "fixedSpeedBody", "fixedSpeedInput"), local("100.0"), kWaitMs);
    QTest::qWait(500);
    QCOMPARE(setsReceived(flow), 1);
    QVERIFY(messageGone(flow, "fixedSpeedEditbtngrp"));
    flow.shot(QStringLiteral("pump-kept-100"));
}

// The current range with 150.0 RPM at the high input refused: the message names that box,
// the box shows the pump's 220.0.
void TestE2eRefusals::currentRangeRefusal()
{
    UiFlow flow;
    flow.pump().device().refuseSets(sim::SpeedCommanderSim::address(sim::SpeedCommanderSim::kCurrentRange));
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "currentChart", "speedAtHighInputTextEdit"), local("220.0"), kWaitMs);
    const QString label = visibleIn(flow, "currentChart", "speedAtHighInputTextEdit")->property("label").toString();
    QVERIFY(!label.isEmpty());

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("editButton")));
    QVERIFY(typeInto(flow, "currentChart", "speedAtHighInputTextEdit", local("150.0")));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("applyButton")) != nullptr
                                 && flow.visibleItem(QStringLiteral("applyButton"))->isEnabled(),
                             kWaitMs);
    QVERIFY(flow.click(QStringLiteral("applyButton")));

    QCOMPARE(applyMessage(flow, "currentEditbtngrp"), refusalOf(label));
    flow.shot(QStringLiteral("range-refused"));
    QByteArray range;
    for (const quint32 field : {0U, 1500U, 4000U, 20000U, 100U}) {
        range += sim::bytes::le32(field);
    }
    QCOMPARE(flow.setPayloads(kSpeedCommanderObject, 1, sim::SpeedCommanderSim::kCurrentRange), QList<QByteArray>{range});
    QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "currentChart", "speedAtHighInputTextEdit"), local("220.0"), kWaitMs);
    QTest::qWait(500);
    QCOMPARE(setsReceived(flow), 1);
    QVERIFY(messageGone(flow, "currentEditbtngrp"));
    flow.shot(QStringLiteral("pump-kept-220"));
}

// A folder removed after it was chosen: the export says it failed, with the reason. A folder
// typed as the file is gone into, not written. Nothing is written.
void TestE2eRefusals::exportToAnUnwritablePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.click(QStringLiteral("tabLabel2")));
    QVERIFY(flow.waitForVisible(QStringLiteral("exportLogButton"), kWaitMs));
    QObject* snackbar = flow.object(QStringLiteral("exportFailedSnackbar"));
    QVERIFY(snackbar != nullptr);

    const QString removedFolder = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(removedFolder));
    // A folder whose name ends as a log file's does: the dialog adds no suffix to it.
    const QString folderAsFile = dir.filePath(QStringLiteral("pump.log"));
    QVERIFY(QDir().mkpath(folderAsFile));
    const QString paths[] = {removedFolder + QStringLiteral("/pump.log")};
    QVERIFY(QDir(removedFolder).removeRecursively());
    for (const QString& path : paths) {
        QTRY_VERIFY_WITH_TIMEOUT(!snackbar->property("visible").toBool(), kWaitMs);
        QObject* dialog = flow.object(QStringLiteral("exportLogFileDialog"));
        QVERIFY(dialog != nullptr);
        // Export waits for a whole read of this pump's log.
        QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), kWaitMs);
        // Counted from here: on a loaded machine the message may come and go between two looks.
        QSignalSpy opened(snackbar, SIGNAL(opened()));
        QVERIFY(flow.click(QStringLiteral("exportLogButton")));
        QVERIFY(flow.answerFileDialog(dialog, path));
        QTRY_VERIFY(!opened.isEmpty());
        const QString text = snackbar->property("text").toString();
        const QString failed = QCoreApplication::translate("MaintenanceTab", "Export failed: %1");
        QVERIFY2(text.startsWith(failed.left(failed.indexOf(QLatin1String("%1")))) && text.size() > failed.size(),
                 qPrintable(text));
        flow.shot(QStringLiteral("export-failed"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!snackbar->property("visible").toBool(), kWaitMs);
    QSignalSpy said(snackbar, SIGNAL(opened()));
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QFileDialog* shown = FileDialogs::waitForShown();
    QVERIFY(shown != nullptr);
    QVERIFY(FileDialogs::enterName(folderAsFile));
    QVERIFY(FileDialogs::waitForFolder(shown, folderAsFile));
    QCOMPARE(FileDialogs::shown(), shown);
    QVERIFY(flow.answerFileDialog(flow.object(QStringLiteral("exportLogFileDialog")), QString()));
    QVERIFY(said.isEmpty());
    // Nothing written anywhere.
    QVERIFY(!QFileInfo::exists(removedFolder));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("pump.log")});
    QVERIFY(QFileInfo(folderAsFile).isDir());
    QCOMPARE(QDir(folderAsFile).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestE2eRefusals)
#include "tst_e2e_refusals.moc"
