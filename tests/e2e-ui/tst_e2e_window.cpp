// The application window end to end: start-up, the main screen with the live status
// panel, a version mismatch, unplugging, faults, About, and closing.

#include <QtTest>

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include "Bytes.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "ShotListing.h"
#include "UiFlow.h"

class TestE2eWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutPump();
    void showsAFoundPump();
    void opensOnMaintenanceWhenVersionsDiffer();
    void unplugAndPlugBack();
    void unplugLeavesAQuietConsole();
    void faultRaisedAndCleared();
    void aBlockedWindowLosesNothing();
    void aboutOverlay();
    void pumpTextIsNeverALink();
    void closingStopsTheSession();
    void panelMovedByATransformFailsThePicture();
};

namespace {

constexpr quint8 kStartSessionAttribute = 2; // of the session object

QString secondaryText(UiFlow& flow, const QString& row)
{
    QObject* object = flow.object(row);
    return object != nullptr ? object->property("secondaryText").toString() : QStringLiteral("<no %1>").arg(row);
}

// "123.4 RPM", "4,0 mA": a number in the test's locale, then the unit.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9.,]+"));
    const QRegularExpressionMatch match = number.match(text);
    bool ok = false;
    const double value = QLocale().toDouble(match.captured(0), &ok);
    return ok ? value : qQNaN();
}

QQuickItem* childNamed(QQuickItem* parent, const char* name)
{
    return parent != nullptr ? parent->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Shows the main screen's tab `index` as the user does; a click that lands while the new
// main screen still settles may be lost on a loaded machine: the user clicks again.
bool showTab(UiFlow& flow, int index)
{
    const QPointer<QQuickItem> tabs = qobject_cast<QQuickItem*>(flow.object(QStringLiteral("mainTabs")));
    const auto shown = [&tabs, index] { return !tabs.isNull() && tabs->property("activeIndex").toInt() == index; };
    for (int attempt = 0; attempt < 3 && !tabs.isNull() && !shown(); ++attempt) {
        flow.clickAt(tabs, QPointF(tabs->width() * (2 * index + 1) / 6, 16));
        if (QTest::qWaitFor(shown, 1500)) {
            break;
        }
    }
    return shown();
}

} // namespace

void TestE2eWindow::startsWithoutPump()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QQuickWindow* window = flow.window();
    QCOMPARE(window->size(), QSize(960, 540));
    QCOMPARE(window->title(), QString());
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Orvane Link (V1.18.0)"));
    QCOMPARE(window->minimumSize(), QSize(960, 540));

    // Blank first, then "CONNECTING", blinking for as long as no pump answers.
    QVERIFY(flow.waitForVisible(QStringLiteral("blankPage"), 2000));
    QVERIFY(flow.waitForConnecting());
    QCOMPARE(flow.text(QStringLiteral("connectingText")), QStringLiteral("CONNECTING"));
    QQuickItem* label = flow.item(QStringLiteral("connectingLabel"));
    QVERIFY(label != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(label->opacity() < 0.2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(label->opacity() > 0.8, 5000);
    flow.shot(QStringLiteral("connecting"));
    QVERIFY(flow.item(QStringLiteral("mainScreen")) == nullptr);
    QVERIFY(flow.item(QStringLiteral("connectedPage")) == nullptr);
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("connecting-large"));
}

void TestE2eWindow::showsAFoundPump()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.waitForConnecting());
    QVERIFY(flow.plugIn());

    QVERIFY(flow.waitForConnected());
    QCOMPARE(flow.text(QStringLiteral("connectedText")), QStringLiteral("CONNECTED"));
    QVERIFY(flow.waitForText(QStringLiteral("softwareVersionText"), QStringLiteral("Pump software version 1.18.0")));
    flow.shot(QStringLiteral("connected"));

    QVERIFY(flow.waitForMainScreen());
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->property("activeIndex").toInt(), 0);
    QTRY_VERIFY(tabs->property("warningCircles").toList().isEmpty());

    // The status rows fill from the running pump (its current input drives it).
    QTRY_VERIFY_WITH_TIMEOUT(leadingNumber(secondaryText(flow, QStringLiteral("speedStatus"))) > 1.0, 10000);
    QVERIFY(secondaryText(flow, QStringLiteral("speedStatus")).endsWith(QStringLiteral(" RPM")));
    QTRY_COMPARE(secondaryText(flow, QStringLiteral("directionStatus")), QStringLiteral("Clockwise"));
    QTRY_VERIFY_WITH_TIMEOUT(secondaryText(flow, QStringLiteral("controlStatus")).endsWith(QStringLiteral(" mA")), 5000);
    // The unit shows with the control input; the first reading may follow a moment later.
    QTRY_VERIFY2_WITH_TIMEOUT(leadingNumber(secondaryText(flow, QStringLiteral("controlStatus"))) >= 3.0
                                  && leadingNumber(secondaryText(flow, QStringLiteral("controlStatus"))) <= 21.0,
                              qPrintable(secondaryText(flow, QStringLiteral("controlStatus"))), 5000);
    QTRY_VERIFY(leadingNumber(secondaryText(flow, QStringLiteral("supplyStatus"))) > 20.0);
    QVERIFY(secondaryText(flow, QStringLiteral("supplyStatus")).endsWith(QStringLiteral("V")));
    QTRY_VERIFY(leadingNumber(secondaryText(flow, QStringLiteral("powerUsageStatus"))) > 0.0);
    QTRY_VERIFY(QStringList({QStringLiteral("Run"), QStringLiteral("Brake")})
                    .contains(secondaryText(flow, QStringLiteral("motorStatus"))));
    QCOMPARE(secondaryText(flow, QStringLiteral("guardStatus")), QStringLiteral("Closed"));
    QTRY_VERIFY(secondaryText(flow, QStringLiteral("temperatureStatus")).endsWith(QStringLiteral("°C")));
    QVERIFY(leadingNumber(secondaryText(flow, QStringLiteral("temperatureStatus"))) > 0.0);
    QCOMPARE(secondaryText(flow, QStringLiteral("primeStatus")), QStringLiteral("Inactive"));
    // One decimal, in the locale's own separator.
    const QString decimal = QLocale().decimalPoint();
    QVERIFY2(secondaryText(flow, QStringLiteral("supplyStatus")).contains(decimal),
             qPrintable(secondaryText(flow, QStringLiteral("supplyStatus"))));
    QCOMPARE(flow.object(QStringLiteral("leftScreen"))->property("state").toString(), QStringLiteral("default"));
    flow.shot(QStringLiteral("main-screen"));

    // The panel asked for the live values.
    QVERIFY(flow.countReceived(UiFlow::kPumpObject, 1, sim::PumpSim::kCoverOpen, UiFlow::kSub) > 0);
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("main-screen-large"));
}

void TestE2eWindow::opensOnMaintenanceWhenVersionsDiffer()
{
    UiFlow flow;
    flow.pump().device().setVersion(1, 17, 2);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForText(QStringLiteral("softwareVersionText"), QStringLiteral("Pump software version 1.17.2"),
                             UiFlow::kConnectMs));
    QVERIFY(flow.waitForMainScreen());
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QVERIFY(tabs != nullptr);
    QTRY_COMPARE(tabs->property("activeIndex").toInt(), 2);
    QCOMPARE(tabs->property("warningCircles").toList(), (QVariantList{2}));
    QVERIFY(flow.waitForLogRead());
    flow.shot(QStringLiteral("maintenance-with-dot"));

    // The user's choice of tab stays; the dot stays with the mismatch.
    tabs = flow.object(QStringLiteral("mainTabs"));
    auto* tabsItem = qobject_cast<QQuickItem*>(tabs);
    QVERIFY(tabsItem != nullptr);
    QVERIFY(flow.clickAt(tabsItem, QPointF(tabsItem->width() / 6, 16)));
    QTRY_COMPARE(tabs->property("activeIndex").toInt(), 0);
    QCOMPARE(tabs->property("warningCircles").toList(), (QVariantList{2}));
    flow.shot(QStringLiteral("control-tab-dot-stays"));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("control-tab-dot-stays-large"));
}

void TestE2eWindow::unplugAndPlugBack()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QPointer<QQuickItem> first = flow.item(QStringLiteral("mainScreen"));
    QVERIFY(!first.isNull());

    flow.unplug();
    // The main screen goes at once with the connection; "CONNECTING" follows.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
    QVERIFY(flow.item(QStringLiteral("connectedPage")) == nullptr);
    QVERIFY(flow.waitForConnecting());
    flow.shot(QStringLiteral("unplugged"));

    flow.clearReceived();
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QQuickItem* second = flow.item(QStringLiteral("mainScreen"));
    QVERIFY(second != nullptr);
    QVERIFY(first.isNull());
    // The new main screen subscribes afresh.
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kCoverOpen, UiFlow::kSub));
    flow.shot(QStringLiteral("plugged-back"));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("plugged-back-large"));
}

// The pump going away, on each tab, twice: the screens leave the window without a word on the
// console. The application's own log lines are written by its logger, not through qWarning, so
// any warning is the screens' (a tip asked to open outside the window, a model emptied under
// its view).
void TestE2eWindow::unplugLeavesAQuietConsole()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    for (const int tab : {0, 1, 2}) {
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(showTab(flow, tab), qPrintable(QStringLiteral("tab %1, round %2").arg(tab).arg(round)));
            // The tab's values have arrived, so its boxes hold the pump's values when it goes.
            QVERIFY(flow.waitForReadings());
            QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
            flow.unplug();
            QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 10000);
            QVERIFY(flow.waitForConnecting());
            if (tab == 2 && round == 1) {
                flow.shot(QStringLiteral("unplugged-from-maintenance"));
            }
            QVERIFY(flow.plugIn());
            QVERIFY(flow.waitForMainScreen());
        }
    }
}

void TestE2eWindow::faultRaisedAndCleared()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QObject* panel = flow.object(QStringLiteral("leftScreen"));
    QVERIFY(panel != nullptr);
    QVERIFY(flow.item(QStringLiteral("clearFaultsBtn")) != nullptr);
    QVERIFY(!flow.item(QStringLiteral("clearFaultsBtn"))->isVisible());

    QVERIFY(sim::PumpSim::raiseFault(flow.pump().device().store(), 1));
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("state").toString(), QStringLiteral("error"), 5000);
    QVERIFY(flow.waitForVisible(QStringLiteral("faultStatusRow")));
    QCOMPARE(flow.visibleItem(QStringLiteral("faultStatusRow"))->property("primaryText").toString(),
             QStringLiteral("Overvoltage"));
    QVERIFY(flow.visibleItem(QStringLiteral("horizontalBar9")) != nullptr);
    QVERIFY(flow.waitForVisible(QStringLiteral("clearFaultsBtn")));
    flow.shot(QStringLiteral("fault-raised"));

    flow.clearReceived();
    QObject* snackbar = flow.object(QStringLiteral("faultClearedSnackbar"));
    QVERIFY(snackbar != nullptr);
    // Counted from here: on a loaded machine the message may come and go between two looks.
    QSignalSpy opened(snackbar, SIGNAL(opened()));
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QTRY_VERIFY(!opened.isEmpty());
    QCOMPARE(snackbar->property("text").toString(), QStringLiteral("Faults Cleared"));
    flow.shot(QStringLiteral("faults-cleared"));
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kFaultAcknowledge, UiFlow::kAck));
    QCOMPARE(flow.countReceived(UiFlow::kPumpObject, 1, sim::PumpSim::kFaultAcknowledge, UiFlow::kAck), 1);

    // The pump's next report clears the row, the button and the error state.
    QTRY_COMPARE_WITH_TIMEOUT(panel->property("state").toString(), QStringLiteral("default"), 5000);
    QTRY_VERIFY(flow.visibleItem(QStringLiteral("faultStatusRow")) == nullptr);
    QTRY_VERIFY(!flow.item(QStringLiteral("clearFaultsBtn"))->isVisible());
    QTRY_VERIFY(!snackbar->property("visible").toBool());
    flow.shot(QStringLiteral("fault-gone"));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("fault-gone-large"));
}

// The window's thread held for 2 s, as by a slow frame or a large picture: the pump and the
// application's link go on without it, the session stays, and the request the user's click
// started meanwhile reaches the pump once and is answered on screen.
void TestE2eWindow::aBlockedWindowLosesNothing()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(sim::PumpSim::raiseFault(flow.pump().device().store(), 1));
    QVERIFY(flow.waitForVisible(QStringLiteral("clearFaultsBtn")));
    const QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    QObject* session = flow.singleton("PumpSessionController");
    QVERIFY(session != nullptr && screen != nullptr);
    const auto sessionStarts = [&flow] {
        const QList<sim::Request> received = flow.received();
        return std::count_if(received.cbegin(), received.cend(), [](const sim::Request& r) {
            return r.object == UiFlow::kSessionObject && r.instance == 0 && r.attribute == kStartSessionAttribute;
        });
    };

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QThread::msleep(2000);

    // A lost session would take the main screen, and its message, with it.
    const QPointer<QObject> snackbar = flow.object(QStringLiteral("faultClearedSnackbar"));
    QVERIFY(!snackbar.isNull());
    QTRY_VERIFY(snackbar.isNull() || snackbar->property("opened").toBool());
    QVERIFY2(!screen.isNull() && !snackbar.isNull(), "the main screen was built anew: the session ended");
    QCOMPARE(snackbar->property("text").toString(), QStringLiteral("Faults Cleared"));
    QCOMPARE(flow.countReceived(UiFlow::kPumpObject, 1, sim::PumpSim::kFaultAcknowledge, UiFlow::kAck), 1);
    QVERIFY(session->property("pumpConnected").toBool());
    QCOMPARE(sessionStarts(), 0);
    QVERIFY(flow.pump().device().sessionActive());
    QVERIFY(flow.snackbarGone(QStringLiteral("faultClearedSnackbar")));
    flow.shot(QStringLiteral("after-the-block"));
}

void TestE2eWindow::aboutOverlay()
{
    UiFlow flow;
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());

    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QObject* overlay = flow.object(QStringLiteral("aboutAppOverlay"));
    QVERIFY(overlay != nullptr);
    QTRY_VERIFY(overlay->property("opened").toBool());
    QTRY_COMPARE(secondaryText(flow, QStringLiteral("productRow")), QString::fromUtf8(profile.productDescription));
    QCOMPARE(secondaryText(flow, QStringLiteral("partNumberRow")), QString::fromUtf8(profile.partNumber));
    QCOMPARE(secondaryText(flow, QStringLiteral("serialNumberRow")), QString::fromUtf8(profile.serialNumber));
    const QStringList attributions = {QStringLiteral("minizipRow"), QStringLiteral("zlibRow"), QStringLiteral("qtRow"),
                                      QStringLiteral("notoSansRow")};
    for (const QString& row : attributions) {
        QVERIFY2(secondaryText(flow, row).contains(QStringLiteral("<a href='https://")), qPrintable(row));
    }
    QVERIFY(flow.text(QStringLiteral("eulaTextBox")).contains(QStringLiteral("licence agreement")));

    // "View licence" opens its page and the overlay stays.
    QQuickItem* zlibRow = flow.item(QStringLiteral("zlibRow"));
    QVERIFY(zlibRow != nullptr);
    QQuickItem* link = childNamed(zlibRow, "secondaryTextBox");
    QVERIFY(link != nullptr);
    QVERIFY(flow.clickAt(link));
    QTRY_COMPARE(flow.openedUrls().size(), 1);
    QCOMPARE(flow.openedUrls().constFirst(), QUrl(QStringLiteral("https://zlib.net/zlib_license.html")));
    QVERIFY(overlay->property("opened").toBool());
    flow.shot(QStringLiteral("about"));

    // A second "About" shows the same overlay again.
    flow.key(Qt::Key_Escape);
    if (overlay->property("opened").toBool()) {
        // Without keyboard focus in the overlay Escape may not reach it; a press outside does.
        QVERIFY(flow.clickAt(flow.window()->contentItem(), QPointF(4, 4)));
    }
    QTRY_VERIFY(!overlay->property("visible").toBool());
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QTRY_VERIFY(overlay->property("opened").toBool());
    QCOMPARE(flow.object(QStringLiteral("aboutAppOverlay")), overlay);
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("about-again-large"));
}

void TestE2eWindow::pumpTextIsNeverALink()
{
    UiFlow flow;
    sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    profile.serialNumber = "<a href=file:///etc/passwd>S</a>";
    profile.productDescription = "<b>Pump</b><img src=\"http://example.invalid/x.png\">";
    flow.pump().device().setProfile(profile);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QTRY_COMPARE(secondaryText(flow, QStringLiteral("serialNumberRow")), QString::fromUtf8(profile.serialNumber));

    QQuickItem* serial = childNamed(flow.item(QStringLiteral("serialNumberRow")), "secondaryTextBox");
    QVERIFY(serial != nullptr);
    QCOMPARE(serial->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(serial->property("text").toString(), QString::fromUtf8(profile.serialNumber));
    // Drawn as its characters: as wide as the whole markup, not as one letter.
    QVERIFY(serial->property("implicitWidth").toReal() > 100);
    QQuickItem* product = childNamed(flow.item(QStringLiteral("productRow")), "secondaryTextBox");
    QVERIFY(product != nullptr);
    QCOMPARE(product->property("textFormat").toInt(), int(Qt::PlainText));
    flow.shot(QStringLiteral("markup-shown-as-text"));

    QVERIFY(flow.clickAt(serial));
    QVERIFY(flow.clickAt(serial, QPointF(serial->width() - 3, serial->height() / 2)));
    QTest::qWait(300);
    QVERIFY2(flow.openedUrls().isEmpty(), qPrintable(flow.openedUrls().value(0).toString()));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("markup-shown-as-text-large"));
}

void TestE2eWindow::closingStopsTheSession()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(flow.pump().device().sessionActive());
    flow.shot(QStringLiteral("before-close"));

    flow.clearReceived();
    flow.closeWindow();
    // The window goes at once; the stop request follows on the wire.
    QVERIFY(!flow.window()->isVisible());
    QVERIFY(flow.waitForRequest(UiFlow::kSessionObject, 0, UiFlow::kStopSession, UiFlow::kSet, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!flow.pump().device().sessionActive(), 5000);
}

// The flows' picture check itself: the status panel moved without end by a Translate (its own
// x and y never change) is seen moving in every try at its picture, and the comparison fails the
// picture. Runs under one scene graph only (CMakeLists.txt): there is no second run to compare.
void TestE2eWindow::panelMovedByATransformFailsThePicture()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QQuickItem* panel = flow.visibleItem(QStringLiteral("pumpStatus"));
    QVERIFY(panel != nullptr);
    QQmlComponent component(qmlEngine(panel));
    component.setData("import QtQuick\n"
                      "Translate { NumberAnimation on x { from: 0; to: 40; duration: 700; loops: Animation.Infinite } }",
                      QUrl());
    QObject* translate = component.create();
    QVERIFY2(translate != nullptr, qPrintable(component.errorString()));
    translate->setParent(panel);
    const double x = panel->x();
    const double left = panel->mapToScene(QPointF(0, 0)).x();
    QQmlListReference transforms(panel, "transform");
    QVERIFY(transforms.append(translate));
    QTRY_VERIFY(panel->mapToScene(QPointF(0, 0)).x() > left + 1);
    flow.shot(QStringLiteral("panel-moved"));
    QCOMPARE(panel->x(), x);

    const QString listing = flow.lastListing();
    QFile file(listing);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(listing));
    std::optional<shotlisting::Item> listed;
    while (!file.atEnd() && !listed) {
        const auto item = shotlisting::parse(QString::fromUtf8(file.readLine()).chopped(1));
        if (item && item->path.endsWith(QStringLiteral("/pumpStatus#0")))
            listed = item;
    }
    QVERIFY2(listed, "the panel is listed");
    QVERIFY2(listed->keptChanging, qPrintable(listed->path));

    // The picture as both runs' own: it fails for what moved in every try.
    QTemporaryDir runs;
    const QString name = QFileInfo(QFileInfo(listing).path()).fileName() + QLatin1Char('/')
                         + QFileInfo(listing).completeBaseName();
    for (const QString& run : {QStringLiteral("software"), QStringLiteral("opengl")}) {
        const QString to = runs.path() + QLatin1Char('/') + run + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".txt")})
            QVERIFY(QFile::copy(listing.chopped(4) + suffix, to + suffix));
    }
    QVERIFY(QDir().mkpath(QStringLiteral(E2E_SHOTS_DIR "/compare")));
    QTemporaryDir report(QStringLiteral(E2E_SHOTS_DIR "/compare/panelMovedByATransform-XXXXXX"));
    QVERIFY(report.isValid());
    QProcess compare;
    compare.setProcessChannelMode(QProcess::MergedChannels);
    compare.start(qEnvironmentVariable("ORVANE_SHOT_COMPARE"),
                  {runs.path() + QStringLiteral("/software"), runs.path() + QStringLiteral("/opengl"),
                   report.path() + QStringLiteral("/report")});
    QVERIFY(compare.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(compare.readAll());
    QVERIFY2(compare.exitCode() == 1 && output.contains(QStringLiteral("moved or faded in every try")),
             qPrintable(output));
}

QTEST_MAIN(TestE2eWindow)
#include "tst_e2e_window.moc"
