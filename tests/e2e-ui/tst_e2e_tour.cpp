// A walk through every screen against the simulated pump, one picture per screen, in the
// languages whose texts are longest or use other scripts. The README's pictures come from the
// British English run (scripts/readme-pictures).

#include <QtTest>

#include <QQuickItem>

#include "Bytes.h"
#include "Model/PumpSettings/PumpSettingsResult.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

class TestE2eTour : public QObject {
    Q_OBJECT

private slots:
    void startUpAndMainScreen();
    void tabs();
    void controlPages();
    void valueEntry();
};

namespace {

bool english()
{
    return QLocale().name() == QStringLiteral("en_GB");
}

// Outside British English the screens load their translation: a few texts must come out translated.
void checkTranslated(UiFlow& flow)
{
    if (english()) {
        return;
    }
    const struct {
        const char* context;
        const char* source;
        const char* objectName;
    } texts[] = {
        {"MainScreen.ui", "Control", "tabLabel0"},
        {"MainScreen.ui", "Maintenance", "tabLabel2"},
    };
    for (const auto& text : texts) {
        const QString translated = QCoreApplication::translate(text.context, text.source);
        QVERIFY2(translated != QString::fromLatin1(text.source), text.source);
        QObject* label = flow.object(QString::fromLatin1(text.objectName));
        QVERIFY(label != nullptr);
        QTRY_COMPARE(label->property("modelData").toString(), translated);
    }
    // The settings results are made in the back end, in a context of their own; the same
    // translator carries them.
    const QString busy = pumpSettings::PumpSettingsResult::toString(pumpSettings::PumpSettingsResultType::Busy);
    QVERIFY2(!busy.isEmpty() && busy != QStringLiteral("Busy: another save or load is running"), qPrintable(busy));
}

constexpr quint8 kSpeedCommanderObject = 5; // instance 1

bool waitForStatus(UiFlow& flow)
{
    // The live status rows have values once the pump's updates arrive.
    return QTest::qWaitFor([&] {
        QObject* row = flow.object(QStringLiteral("speedStatus"));
        return row != nullptr && !row->property("secondaryText").toString().isEmpty();
    }, 10000);
}

} // namespace

void TestE2eTour::startUpAndMainScreen()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.waitForConnecting());
    flow.shot(QStringLiteral("start-up"));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForConnected());
    flow.shot(QStringLiteral("connected"));
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    checkTranslated(flow);
    flow.shot(QStringLiteral("main-screen"));
}

void TestE2eTour::tabs()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QVERIFY(tabs != nullptr);
    const char* names[] = {"control", "setup", "maintenance"};
    for (int index = 0; index < 3; ++index) {
        QVERIFY(flow.click(QStringLiteral("tabLabel%1").arg(index)));
        QTRY_COMPARE(tabs->property("activeIndex").toInt(), index);
        flow.shot(QStringLiteral("%1-tab").arg(QString::fromLatin1(names[index])));
    }
}

void TestE2eTour::controlPages()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    QObject* tabBar = flow.object(QStringLiteral("subTabBar"));
    QVERIFY(tabBar != nullptr);
    const char* pages[][2] = {
        {"currentTabButton", "current-page"},   {"voltageTabButton", "voltage-page"},
        {"frequencyTabButton", "frequency-page"}, {"fixedSpeedTabButton", "fixed-speed-page"},
        {"appOverrideTabButton", "app-override-page"},
    };
    // The chart shows the speed the running pump derives from its input.
    QObject* chart = flow.object(QStringLiteral("currentChart"));
    QVERIFY(chart != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(chart->property("speedAtActualInputDrpm").toDouble() > 0, 10000);
    for (int index = 0; index < 5; ++index) {
        QVERIFY(flow.click(QString::fromLatin1(pages[index][0])));
        QTRY_COMPARE(tabBar->property("currentIndex").toInt(), index);
        flow.shot(QString::fromLatin1(pages[index][1]));
    }

    // The remote-control warning in front of a change of the control input; Cancel sends nothing.
    QVERIFY(flow.click(QStringLiteral("voltageTabButton")));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QObject* dialog = flow.object(QStringLiteral("pumpUnderRemoteControlWarningDialog"));
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->property("opened").toBool());
    // A text built in an expression of a form is translated as well.
    const QString line = QCoreApplication::translate("ControlTabForm.ui", "The active remote input will be: %1");
    QVERIFY(english() || line != QStringLiteral("The active remote input will be: %1"));
    QCOMPARE(flow.text(QStringLiteral("remoteInputText")), line.arg(QStringLiteral("V")));
    flow.shot(QStringLiteral("warning-dialog"));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QTRY_VERIFY(!dialog->property("opened").toBool());
    QCOMPARE(flow.countReceived(UiFlow::kPumpObject, 1, 0, UiFlow::kSet), 0);
    for (const sim::Request& request : flow.received()) {
        QVERIFY2(request.operation != UiFlow::kSet, "Cancel sent a Set");
    }
}

// A speed typed with the locale's decimal separator is shown and read back in that locale, and
// the pump receives exactly that number.
void TestE2eTour::valueEntry()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(flow.click(QStringLiteral("fixedSpeedTabButton")));
    QObject* page = flow.object(QStringLiteral("fixedSpeedBody"));
    QVERIFY(page != nullptr);
    auto* editor = qvariant_cast<QQuickItem*>(page->property("speedEdit"));
    QVERIFY(editor != nullptr);
    const QString decimal = QLocale().decimalPoint();
    QTRY_COMPARE(editor->property("userInputText").toString(), QStringLiteral("100") + decimal + QStringLiteral("0"));
    flow.clearReceived();

    QVERIFY(flow.click(QStringLiteral("editButton")));
    QTRY_VERIFY(page->property("editMode").toBool());
    QVERIFY(flow.clickAt(editor));
    flow.replaceText(QStringLiteral("150") + decimal + QStringLiteral("5"));
    const QString limits = QCoreApplication::translate("Quantity", "Min. %1 Max. %2");
    QVERIFY(flow.text(QStringLiteral("minMaxFixedSpeedText")).startsWith(limits.section(QStringLiteral("%1"), 0, 0)));
    flow.shot(QStringLiteral("fixed-speed-typed"));
    QVERIFY(flow.click(QStringLiteral("applyButton")));
    QTRY_COMPARE(flow.setPayloads(kSpeedCommanderObject, 1, sim::SpeedCommanderSim::kEnableLineSpeed), QList<QByteArray>({sim::bytes::le32(1505)}));
    QTRY_VERIFY(!page->property("editMode").toBool());
    QTRY_COMPARE(editor->property("userInputText").toString(), QStringLiteral("150") + decimal + QStringLiteral("5"));
    flow.shot(QStringLiteral("fixed-speed-applied"));
}

QTEST_MAIN(TestE2eTour)
#include "tst_e2e_tour.moc"
