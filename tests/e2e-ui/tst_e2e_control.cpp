// The Control tab end to end: the control input with its warning, the application override
// with Run/Brake, and the fixed speed, each checked on the wire and on screen.

#include <QtTest>

#include <QQuickItem>

#include "Bytes.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

class TestE2eControl : public QObject {
    Q_OBJECT

private slots:
    void switchControlInput();
    void overrideAndRunBrake();
    void fixedSpeed();
    void anotherPageUnderTheOverride();
};

namespace {

constexpr quint8 kSpeedCommanderObject = 5; // instance 1

QList<QByteArray> pumpSets(const UiFlow& flow, quint8 attribute)
{
    return flow.setPayloads(UiFlow::kPumpObject, 1, attribute);
}

bool boolProperty(UiFlow& flow, const char* name, const char* property)
{
    QObject* object = flow.object(QString::fromLatin1(name));
    return object != nullptr && object->property(property).toBool();
}

QString secondaryText(UiFlow& flow, const QString& row)
{
    QObject* object = flow.object(row);
    return object != nullptr ? object->property("secondaryText").toString() : QStringLiteral("<no %1>").arg(row);
}

bool dialogOpen(UiFlow& flow)
{
    return boolProperty(flow, "pumpUnderRemoteControlWarningDialog", "opened");
}

bool dialogClosed(UiFlow& flow)
{
    return !boolProperty(flow, "pumpUnderRemoteControlWarningDialog", "visible");
}

// The main screen of a pump running on its current input, its first report shown.
// The screens' texts as the test's locale shows them.
QString shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString warningFor(const char* units)
{
    return shown("ControlTabForm.ui", "The active remote input will be: %1").arg(shown("ControlTab", units));
}

// What a status row pattern such as "%1 V" shows after the reading.
QString afterReading(const char* pattern)
{
    const QString text = shown("PumpStatus", pattern);
    return text.mid(text.indexOf(QStringLiteral("%1")) + 2);
}

bool startOnCurrentInput(UiFlow& flow)
{
    if (!flow.start() || !flow.plugIn() || !flow.waitForMainScreen()) {
        return false;
    }
    return QTest::qWaitFor([&] { return boolProperty(flow, "currentActiveSlider", "checked"); }, UiFlow::kStepMs);
}

} // namespace

void TestE2eControl::switchControlInput()
{
    UiFlow flow;
    QVERIFY(startOnCurrentInput(flow));
    QObject* tabBar = flow.object(QStringLiteral("subTabBar"));
    QVERIFY(tabBar != nullptr);
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);
    QVERIFY(boolProperty(flow, "currentTabButton", "showIndicator"));

    QVERIFY(flow.click(QStringLiteral("voltageTabButton")));
    QTRY_COMPARE(tabBar->property("currentIndex").toInt(), 1);
    flow.clearReceived();

    // The warning names the input; "Cancel" sends nothing.
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QTRY_VERIFY(dialogOpen(flow));
    QCOMPARE(flow.text(QStringLiteral("remoteInputText")), warningFor("V"));
    flow.shot(QStringLiteral("voltage-warning"));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QTRY_VERIFY(dialogClosed(flow));
    QVERIFY(!boolProperty(flow, "voltageActiveSlider", "checked"));

    // "Continue" sends the input; the switch, the dot and the status row follow the read-back.
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QTRY_VERIFY(dialogOpen(flow));
    QVERIFY(flow.click(QStringLiteral("yesBtn")));
    QTRY_VERIFY(dialogClosed(flow));
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kControlInput, UiFlow::kSet));
    QCOMPARE(pumpSets(flow, sim::PumpSim::kControlInput), QList<QByteArray>({sim::bytes::u8(2)}));
    QTRY_VERIFY(boolProperty(flow, "voltageActiveSlider", "checked"));
    QVERIFY(boolProperty(flow, "voltageTabButton", "showIndicator"));
    QVERIFY(!boolProperty(flow, "currentTabButton", "showIndicator"));
    QTRY_VERIFY2(secondaryText(flow, QStringLiteral("controlStatus")).endsWith(afterReading("%1 V")),
                 qPrintable(secondaryText(flow, QStringLiteral("controlStatus"))));
    QCOMPARE(flow.pump().device().store().value(sim::PumpSim::pump(sim::PumpSim::kControlInput)), sim::bytes::u8(2));
    flow.shot(QStringLiteral("voltage-active"));

    // The active input goes off at once: "None", no dialog.
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QVERIFY(dialogClosed(flow));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kControlInput), QList<QByteArray>({sim::bytes::u8(2), sim::bytes::u8(0)}));
    QTRY_VERIFY(!boolProperty(flow, "voltageActiveSlider", "checked"));
    QVERIFY(!boolProperty(flow, "voltageTabButton", "showIndicator"));
    QTRY_COMPARE(secondaryText(flow, QStringLiteral("controlStatus")), QStringLiteral("None"));
    // The selected page stays where the user is.
    QCOMPARE(tabBar->property("currentIndex").toInt(), 1);
    flow.shot(QStringLiteral("no-input"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("no-input-large"));
}

void TestE2eControl::overrideAndRunBrake()
{
    UiFlow flow;
    QVERIFY(startOnCurrentInput(flow));
    QVERIFY(flow.click(QStringLiteral("appOverrideTabButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("overrideActiveSlider")));
    QVERIFY(!boolProperty(flow, "runNowSwitch", "enabled"));
    flow.clearReceived();

    // On: no dialog, the run state left alone.
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QVERIFY(dialogClosed(flow));
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationOverrideActive, UiFlow::kSet));
    QCOMPARE(pumpSets(flow, sim::PumpSim::kApplicationOverrideActive), QList<QByteArray>({sim::bytes::u8(1)}));
    QTRY_VERIFY(boolProperty(flow, "overrideActiveSlider", "checked"));
    QTRY_VERIFY(boolProperty(flow, "runNowSwitch", "enabled"));
    QVERIFY(boolProperty(flow, "appOverrideTabButton", "showIndicator"));
    QTRY_COMPARE(secondaryText(flow, QStringLiteral("controlStatus")), shown("PumpStatus", "App override"));
    QVERIFY(pumpSets(flow, sim::PumpSim::kApplicationSpeedEnable).isEmpty());

    // Run, then Brake, each as the pump reports it back.
    QVERIFY(!boolProperty(flow, "runNowSwitch", "checked"));
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kApplicationSpeedEnable), QList<QByteArray>({sim::bytes::u8(1)}));
    QTRY_VERIFY(boolProperty(flow, "runNowSwitch", "checked"));
    flow.shot(QStringLiteral("override-running"));
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kApplicationSpeedEnable),
                 QList<QByteArray>({sim::bytes::u8(1), sim::bytes::u8(0)}));
    QTRY_VERIFY(!boolProperty(flow, "runNowSwitch", "checked"));

    // Off while the current input is configured: the warning names it; "Cancel" sends nothing.
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QTRY_VERIFY(dialogOpen(flow));
    QCOMPARE(flow.text(QStringLiteral("remoteInputText")), warningFor("mA"));
    flow.shot(QStringLiteral("override-off-warning"));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QTRY_VERIFY(dialogClosed(flow));
    QVERIFY(pumpSets(flow, sim::PumpSim::kApplicationOverrideActive).isEmpty());
    QVERIFY(boolProperty(flow, "overrideActiveSlider", "checked"));

    // "Continue": override off and the run enable off.
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QTRY_VERIFY(dialogOpen(flow));
    QVERIFY(flow.click(QStringLiteral("yesBtn")));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kApplicationOverrideActive), QList<QByteArray>({sim::bytes::u8(0)}));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kApplicationSpeedEnable), QList<QByteArray>({sim::bytes::u8(0)}));
    QTRY_VERIFY(!boolProperty(flow, "overrideActiveSlider", "checked"));
    QTRY_VERIFY(!boolProperty(flow, "runNowSwitch", "enabled"));
    QTRY_VERIFY(secondaryText(flow, QStringLiteral("controlStatus")).endsWith(afterReading("%1 mA")));
    QVERIFY(pumpSets(flow, sim::PumpSim::kControlInput).isEmpty());
    flow.shot(QStringLiteral("override-off"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("override-off-large"));
}

void TestE2eControl::fixedSpeed()
{
    UiFlow flow;
    QVERIFY(startOnCurrentInput(flow));
    QVERIFY(flow.click(QStringLiteral("fixedSpeedTabButton")));
    QObject* page = flow.object(QStringLiteral("fixedSpeedBody"));
    QVERIFY(page != nullptr);
    auto* editor = qvariant_cast<QQuickItem*>(page->property("speedEdit"));
    QVERIFY(editor != nullptr);
    const QString decimal = QLocale().decimalPoint();
    QTRY_COMPARE(editor->property("userInputText").toString(), QStringLiteral("100") + decimal + QStringLiteral("0"));
    flow.clearReceived();

    // Edit, type a speed above the pump's 220 RPM: no Apply offered; Cancel: nothing on the
    // wire, the pump's speed shown again.
    QVERIFY(flow.click(QStringLiteral("editButton")));
    QTRY_VERIFY(page->property("editMode").toBool());
    QVERIFY(flow.clickAt(editor));
    flow.replaceText(QStringLiteral("250"));
    QCOMPARE(editor->property("userInputText").toString(), QStringLiteral("250"));
    QQuickItem* apply = flow.visibleItem(QStringLiteral("applyButton"));
    QVERIFY(apply != nullptr);
    QVERIFY(!apply->isEnabled());
    flow.shot(QStringLiteral("fixed-speed-above-the-top"));
    QVERIFY(flow.click(QStringLiteral("cancelButton")));
    QTRY_VERIFY(!page->property("editMode").toBool());
    QCOMPARE(editor->property("userInputText").toString(), QStringLiteral("100") + decimal + QStringLiteral("0"));

    // Edit, type, Apply: the Set in drpm, then the pump's new speed.
    QVERIFY(flow.click(QStringLiteral("editButton")));
    QTRY_VERIFY(page->property("editMode").toBool());
    QVERIFY(flow.clickAt(editor));
    flow.replaceText(QStringLiteral("150"));
    QVERIFY(apply->isEnabled());
    QObject* group = flow.object(QStringLiteral("fixedSpeedEditbtngrp"));
    QVERIFY(group != nullptr);
    QObject* snackbar = group->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
    QVERIFY(snackbar != nullptr);
    // Counted from here: on a loaded machine the message may come and go between two looks.
    QSignalSpy opened(snackbar, SIGNAL(opened()));
    QVERIFY(flow.click(QStringLiteral("applyButton")));
    QTRY_VERIFY(!opened.isEmpty());
    QCOMPARE(snackbar->property("text").toString(), shown("ControlTabForm.ui", "Applied"));
    QTRY_COMPARE(flow.setPayloads(kSpeedCommanderObject, 1, sim::SpeedCommanderSim::kEnableLineSpeed),
                 QList<QByteArray>({sim::bytes::le32(1500)}));
    QTRY_VERIFY(!page->property("editMode").toBool());
    QTRY_COMPARE(editor->property("userInputText").toString(), QStringLiteral("150") + decimal + QStringLiteral("0"));
    flow.shot(QStringLiteral("fixed-speed-applied"));
    // Only the one Set.
    QCOMPARE(flow.setPayloads(kSpeedCommanderObject, 1, sim::SpeedCommanderSim::kEnableLineSpeed).size(), 1);
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("fixed-speed-applied-large"));
}

// With the override active the user can still look at another page: the override's
// reports do not bring its page back, and a click on that page's switch acts on it.
void TestE2eControl::anotherPageUnderTheOverride()
{
    UiFlow flow;
    QVERIFY(startOnCurrentInput(flow));
    QObject* tabBar = flow.object(QStringLiteral("subTabBar"));
    QVERIFY(tabBar != nullptr);
    QVERIFY(flow.click(QStringLiteral("appOverrideTabButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("overrideActiveSlider")));
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QTRY_VERIFY(boolProperty(flow, "overrideActiveSlider", "checked"));
    QCOMPARE(tabBar->property("currentIndex").toInt(), 4);

    QVERIFY(flow.click(QStringLiteral("currentTabButton")));
    QTRY_COMPARE(tabBar->property("currentIndex").toInt(), 0);
    // The override is reported ten times a second.
    QTest::qWait(800);
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);
    QVERIFY(boolProperty(flow, "currentActiveSlider", "visible"));
    flow.shot(QStringLiteral("current-page-under-override"));

    // The Current page's switch (its input is active): "None" at once; the override stays.
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("currentActiveSlider")));
    QTRY_COMPARE(pumpSets(flow, sim::PumpSim::kControlInput), QList<QByteArray>({sim::bytes::u8(0)}));
    QVERIFY(dialogClosed(flow));
    QVERIFY(pumpSets(flow, sim::PumpSim::kApplicationOverrideActive).isEmpty());
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);
}

QTEST_MAIN(TestE2eControl)
#include "tst_e2e_control.moc"
