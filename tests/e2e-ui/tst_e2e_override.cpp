// The application override page end to end: the override switched on from the Control tab,
// the speed set by button, key, slider and text, the direction, and the test faults, each
// checked on the wire; nothing goes out while the override is off. The keyboard reaches only
// what is shown, and the main tabs as a tab bar.

#include <QtTest>

#include <cmath>

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include "Bytes.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eOverride : public QObject {
    Q_OBJECT

private slots:
    void speedAndDirection();
    void testFaults();
    void directionAfterATypedSpeed();
    void typedSpeedGoesBeforeRun();
    void keyboardReachesNoHiddenBox();
    void mainTabsByKeyboard();
    void plusStepsFromTheSentSpeed();
};

namespace {

constexpr quint8 kPump = UiFlow::kPumpObject;

QList<qint32> sentSpeeds(const UiFlow& flow)
{
    QList<qint32> speeds;
    for (const sim::Request& request : flow.received()) {
        if (request.object == kPump && request.instance == 1 && request.attribute == sim::PumpSim::kApplicationSpeed
            && request.operation == UiFlow::kSet) {
            qint32 speed = 0;
            speeds.append(sim::bytes::read(request.payload, speed) ? speed : qint32(0x7fffffff));
        }
    }
    return speeds;
}

QList<int> sentFaults(const UiFlow& flow)
{
    QList<int> kinds;
    for (const sim::Request& request : flow.received()) {
        if (request.object == kPump && request.instance == 1 && request.attribute == sim::PumpSim::kFaults
            && request.operation == UiFlow::kSet) {
            kinds.append(request.payload.size() == 1 ? int(quint8(request.payload.at(0))) : -1);
        }
    }
    return kinds;
}

qint32 pumpSpeed(UiFlow& flow)
{
    qint32 speed = 0;
    sim::bytes::read(flow.pump().device().store().value(sim::PumpSim::pump(sim::PumpSim::kApplicationSpeed)), speed);
    return speed;
}

QQuickItem* speedFace(UiFlow& flow)
{
    QQuickItem* edit = flow.visibleItem(QStringLiteral("overrideSpeedEdit"));
    return edit != nullptr ? edit->findChild<QQuickItem*>(QStringLiteral("sliderComboUI")) : nullptr;
}

QQuickItem* facePart(UiFlow& flow, const char* name)
{
    QQuickItem* face = speedFace(flow);
    return face != nullptr ? qvariant_cast<QQuickItem*>(face->property(name)) : nullptr;
}

// The fault tiles of the page in row order.
QList<QQuickItem*> faultTiles(UiFlow& flow)
{
    QList<QQuickItem*> tiles;
    QQuickItem* list = flow.visibleItem(QStringLiteral("overrideFaultList"));
    if (list == nullptr) {
        return tiles;
    }
    // The list's rows are visual children only.
    QList<QQuickItem*> pending{list};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == QLatin1String("faultTile")) {
            tiles.append(item);
        }
        pending.append(item->childItems());
    }
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->parent()->property("index").toInt() < b->parent()->property("index").toInt();
    });
    return tiles;
}

// Where the Sets of one attribute sit among everything the pump received.
QList<int> setPositions(const UiFlow& flow, quint8 attribute)
{
    QList<int> positions;
    const QList<sim::Request>& received = flow.received();
    for (int i = 0; i < received.size(); ++i) {
        const sim::Request& request = received.at(i);
        if (request.object == kPump && request.instance == 1 && request.attribute == attribute
            && request.operation == UiFlow::kSet) {
            positions.append(i);
        }
    }
    return positions;
}

QString speedText(UiFlow& flow)
{
    QQuickItem* box = facePart(flow, "textInput");
    return box != nullptr ? box->property("text").toString() : QStringLiteral("(no speed box shown)");
}

bool typeIntoSpeedBox(UiFlow& flow, const QString& text)
{
    QQuickItem* box = facePart(flow, "textInput");
    if (box == nullptr || !flow.clickAt(box) || !QTest::qWaitFor([&] { return box->hasActiveFocus(); }, UiFlow::kStepMs)) {
        return false;
    }
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(text);
    return true;
}

bool pageEnabled(UiFlow& flow)
{
    QObject* page = flow.object(QStringLiteral("appOverrideBody"));
    return page != nullptr && page->property("enabled").toBool();
}

// The main screen with the Control tab on its override page.
bool openOverridePage(UiFlow& flow)
{
    if (!flow.openPage(QStringLiteral("appOverrideTabButton"), QStringLiteral("overrideSpeedEdit"))) {
        return false;
    }
    if (!QTest::qWaitFor([&] { return faultTiles(flow).size() == 7; }, UiFlow::kStepMs)) {
        qWarning("%d fault tiles", int(faultTiles(flow).size()));
        return false;
    }
    return true;
}

bool switchOverride(UiFlow& flow, bool on)
{
    flow.clearReceived();
    if (!flow.click(QStringLiteral("overrideActiveSlider"))) {
        return false;
    }
    // Off hands the pump back to its control input, after a warning when it has one.
    if (!on && flow.waitForVisible(QStringLiteral("yesBtn"), 1500)) {
        flow.shot(QStringLiteral("warning"));
        if (!flow.click(QStringLiteral("yesBtn"))) {
            return false;
        }
    }
    if (!flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationOverrideActive, UiFlow::kSet)) {
        return false;
    }
    return QTest::qWaitFor([&] { return pageEnabled(flow) == on; }, UiFlow::kStepMs);
}

} // namespace

void TestE2eOverride::speedAndDirection()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(!pageEnabled(flow));
    const QString decimal = QLocale().decimalPoint();
    const QString limits = QCoreApplication::translate("Quantity", "Min. %1 Max. %2")
                               .arg(QLocale().toString(0.0, 'f', 1), QLocale().toString(400.0, 'f', 1));
    QVERIFY(flow.waitForText(QStringLiteral("minMaxSpeedText"), limits));
    flow.shot(QStringLiteral("override-off"));

    // Off: no button, key, switch or tile sends anything.
    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "plusBtnHover")));
    flow.key(Qt::Key_Right);
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QVERIFY(flow.clickAt(faultTiles(flow).value(1)));
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QCOMPARE(sentFaults(flow), QList<int>());

    QVERIFY(switchOverride(flow, true));
    QObject* edit = flow.object(QStringLiteral("overrideSpeedEdit"));
    QTRY_COMPARE(edit->property("maxValue").toDouble(), 400.0);
    flow.shot(QStringLiteral("override-on"));

    // A plus click: 0.1 RPM more.
    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "plusBtnHover")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({1}));
    QTRY_COMPARE(edit->property("valueFromModel").toDouble(), 0.1);

    // The Right key on the focused control: 0.1 RPM more again.
    flow.clearReceived();
    flow.key(Qt::Key_Right);
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({2}));
    QTRY_COMPARE(pumpSpeed(flow), 2);
    QTRY_COMPARE(edit->property("valueFromModel").toDouble(), 0.2);
    flow.shot(QStringLiteral("by-button-and-key"));

    // The slider handle dragged to about the middle.
    flow.clearReceived();
    QQuickItem* handle = edit->findChild<QQuickItem*>(QStringLiteral("sliderHandle"));
    QVERIFY(handle != nullptr);
    QQuickItem* bar = handle->parentItem();
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const QPoint to = bar->mapToScene(QPointF(bar->width() / 2, handle->height() / 2)).toPoint();
    QTest::mouseMove(flow.window(), from);
    QTest::mousePress(flow.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(flow.window(), from + (to - from) * step / 10);
        QTest::qWait(30);
    }
    QTest::mouseRelease(flow.window(), Qt::LeftButton, Qt::NoModifier, to);
    // The release sends the value it ends on last; on a crowded machine the drag's Sets reach the
    // pump some time after it, all before that one.
    const double released = edit->property("sentValue").toDouble();
    QVERIFY(std::isfinite(released));
    const qint32 last = qint32(std::lround(released * 10));
    QTRY_VERIFY_WITH_TIMEOUT(!sentSpeeds(flow).isEmpty() && sentSpeeds(flow).constLast() == last, UiFlow::kStepMs);
    const QList<qint32> dragged = sentSpeeds(flow);
    QVERIFY(!dragged.isEmpty());
    for (const qint32 speed : dragged) {
        QVERIFY2(speed >= 0 && speed <= 4000, qPrintable(QString::number(speed)));
    }
    QVERIFY2(dragged.last() > 1000 && dragged.last() < 3000, qPrintable(QString::number(dragged.last())));
    QTRY_COMPARE(pumpSpeed(flow), dragged.last());
    flow.shot(QStringLiteral("by-slider"));

    // A typed speed, ended with Return.
    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "textInput")));
    QTRY_VERIFY(facePart(flow, "textInput")->hasActiveFocus());
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(QStringLiteral("123%1").arg(decimal) + QStringLiteral("4"));
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({1234}));
    QTRY_COMPARE(pumpSpeed(flow), 1234);
    flow.shot(QStringLiteral("typed"));

    // A speed above the maximum goes as the maximum.
    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "textInput")));
    QTRY_VERIFY(facePart(flow, "textInput")->hasActiveFocus());
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(QStringLiteral("999"));
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({4000}));
    QTRY_COMPARE(pumpSpeed(flow), 4000);

    // Counter-clockwise: the same speed with the other sign, and back.
    flow.clearReceived();
    QObject* direction = flow.object(QStringLiteral("overrideDirectionSwitch"));
    QVERIFY(!direction->property("checked").toBool());
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({-4000}));
    QTRY_COMPARE(pumpSpeed(flow), -4000);
    QTRY_VERIFY(direction->property("checked").toBool());
    QTest::qWait(400); // the switch's slide
    flow.shot(QStringLiteral("counter-clockwise"));

    // A new speed keeps the direction.
    flow.clearReceived();
    QTest::qWait(300);
    QVERIFY(flow.clickAt(facePart(flow, "minusBtnHover")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({-3999}));
    QTRY_COMPARE(pumpSpeed(flow), -3999);

    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QCOMPARE(sentSpeeds(flow), QList<qint32>({3999}));
    QTRY_VERIFY(!direction->property("checked").toBool());
    QTRY_COMPARE(pumpSpeed(flow), 3999);
    QTest::qWait(400);
    flow.shot(QStringLiteral("clockwise-again"));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("clockwise-again-large"));
}

void TestE2eOverride::testFaults()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(switchOverride(flow, true));

    // "Overcurrent" (row 2) is fault kind 3; it lights once the pump confirms.
    flow.clearReceived();
    QVERIFY(flow.clickAt(faultTiles(flow).value(2)));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kFaults, UiFlow::kSet));
    QCOMPARE(sentFaults(flow), QList<int>({3}));
    QTRY_VERIFY(faultTiles(flow).value(2)->property("checked").toBool());
    QVERIFY(!faultTiles(flow).value(0)->property("checked").toBool());
    QVERIFY(flow.waitForVisible(QStringLiteral("clearFaultsBtn")));
    flow.shot(QStringLiteral("fault-raised"));

    // A second click raises it again; it does not clear it.
    QVERIFY(flow.clickAt(faultTiles(flow).value(2)));
    QTRY_COMPARE(sentFaults(flow), QList<int>({3, 3}));
    QTest::qWait(300);
    QVERIFY(faultTiles(flow).value(2)->property("checked").toBool());

    // The status panel's acknowledgement clears it, and the tile follows the pump's report.
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kFaultAcknowledge, UiFlow::kAck));
    QTRY_VERIFY_WITH_TIMEOUT(!faultTiles(flow).value(2)->property("checked").toBool(), 5000);
    flow.shot(QStringLiteral("fault-cleared"));
    // The confirmation covers the page until it goes.
    QObject* snackbar = flow.object(QStringLiteral("faultClearedSnackbar"));
    QVERIFY(snackbar != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!snackbar->property("visible").toBool(), 5000);

    // Override off again: the tiles send nothing.
    QVERIFY(switchOverride(flow, false));
    flow.clearReceived();
    QVERIFY(flow.clickAt(faultTiles(flow).value(4)));
    QTest::qWait(600);
    QCOMPARE(sentFaults(flow), QList<int>());
    flow.shot(QStringLiteral("override-off"));
    // The last step again in a 1920 x 1080 window.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("override-off-large"));
}

// A speed typed and the direction switched at once: the press on the switch commits the
// text, and the direction goes with that speed, not with the one the pump last reported.
void TestE2eOverride::directionAfterATypedSpeed()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(switchOverride(flow, true));
    QObject* edit = flow.object(QStringLiteral("overrideSpeedEdit"));

    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "textInput")));
    QTRY_VERIFY(facePart(flow, "textInput")->hasActiveFocus());
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(QStringLiteral("50"));
    flow.key(Qt::Key_Return);
    QTRY_COMPARE(pumpSpeed(flow), 500);
    QTRY_COMPARE(edit->property("valueFromModel").toDouble(), 50.0);

    flow.clearReceived();
    QVERIFY(flow.clickAt(facePart(flow, "textInput")));
    QTRY_VERIFY(facePart(flow, "textInput")->hasActiveFocus());
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(QStringLiteral("200"));
    flow.shot(QStringLiteral("typed"));
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QTRY_COMPARE(pumpSpeed(flow), -2000);
    QTest::qWait(500);
    QCOMPARE(sentSpeeds(flow), QList<qint32>({2000, -2000}));
    QCOMPARE(pumpSpeed(flow), -2000);
    QTRY_COMPARE(edit->property("valueFromModel").toDouble(), 200.0);
    QTRY_VERIFY(flow.object(QStringLiteral("overrideDirectionSwitch"))->property("checked").toBool());
    QTest::qWait(400); // the switch's slide
    flow.shot(QStringLiteral("counter-clockwise"));
}

// Typed 5 and Run clicked while the pump runs at 30.0 RPM: 50 drpm reaches the pump before the
// Run, and the pump runs at 5.0 RPM.
void TestE2eOverride::typedSpeedGoesBeforeRun()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(switchOverride(flow, true));
    QVERIFY(typeIntoSpeedBox(flow, QStringLiteral("30")));
    flow.key(Qt::Key_Return);
    QTRY_COMPARE(pumpSpeed(flow), 300);

    flow.clearReceived();
    QVERIFY(typeIntoSpeedBox(flow, QStringLiteral("5")));
    flow.shot(QStringLiteral("typed"));
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeedEnable, UiFlow::kSet));
    QTest::qWait(300);
    QCOMPARE(sentSpeeds(flow), QList<qint32>({50}));
    const QList<int> speedAt = setPositions(flow, sim::PumpSim::kApplicationSpeed);
    const QList<int> runAt = setPositions(flow, sim::PumpSim::kApplicationSpeedEnable);
    QCOMPARE(runAt.size(), 1);
    QVERIFY2(speedAt.first() < runAt.first(), "the speed goes before the Run");
    QTRY_COMPARE(pumpSpeed(flow), 50);
    QTRY_COMPARE(speedText(flow), QLocale().toString(5.0, 'f', 1));
    QTRY_VERIFY(flow.object(QStringLiteral("runNowSwitch"))->property("checked").toBool());
    QTest::qWait(400); // the switch's slide
    flow.shot(QStringLiteral("running"));
}

// Tab walks the window with the override on: every stop is shown (the read-only copy of the
// speed box is faded out and never one), the shown speed box and the main tabs are stops, and
// the walk sends nothing.
void TestE2eOverride::keyboardReachesNoHiddenBox()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(switchOverride(flow, true));
    QTest::qWait(400); // the read-only box fades out
    flow.window()->requestActivate();
    QTRY_VERIFY(flow.window()->isActive());
    flow.clearReceived();
    QQuickItem* box = facePart(flow, "textInput");
    QVERIFY(box != nullptr);
    bool boxReached = false;
    bool tabsReached = false;
    for (int i = 0; i < 40; ++i) {
        flow.key(Qt::Key_Tab);
        QQuickItem* stop = flow.window()->activeFocusItem();
        QVERIFY2(stop != nullptr && UiFlow::shown(stop), qPrintable(QStringLiteral("stop %1: %2").arg(i).arg(UiFlow::describe(stop))));
        boxReached = boxReached || stop == box;
        tabsReached = tabsReached || stop->objectName() == QLatin1String("tabLabel0");
    }
    QVERIFY(boxReached);
    QVERIFY(tabsReached);
    for (int i = 0; i < 40 && flow.window()->activeFocusItem() != box; ++i)
        flow.key(Qt::Key_Tab);
    QCOMPARE(flow.window()->activeFocusItem(), box);
    flow.shot(QStringLiteral("speed-box-reached-by-tab"));
    QTest::qWait(300);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
}

// Tab reaches the active main tab; the arrow keys switch Control, Setup and Maintenance.
void TestE2eOverride::mainTabsByKeyboard()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->property("activeIndex").toInt(), 0);
    QQuickItem* control = flow.item(QStringLiteral("tabLabel0"));
    QVERIFY(control != nullptr);
    flow.window()->requestActivate();
    QTRY_VERIFY(flow.window()->isActive());
    for (int i = 0; i < 40 && !control->hasActiveFocus(); ++i) {
        flow.key(Qt::Key_Tab);
    }
    QVERIFY(control->hasActiveFocus());
    flow.shot(QStringLiteral("control-tab-focused"));

    flow.key(Qt::Key_Right);
    QCOMPARE(tabs->property("activeIndex").toInt(), 1);
    QVERIFY(flow.item(QStringLiteral("tabLabel1"))->hasActiveFocus());
    QTRY_VERIFY(UiFlow::shown(flow.item(QStringLiteral("setupTab"))));
    flow.shot(QStringLiteral("setup"));
    flow.key(Qt::Key_Right);
    QCOMPARE(tabs->property("activeIndex").toInt(), 2);
    QTRY_VERIFY(UiFlow::shown(flow.item(QStringLiteral("maintenanceTab"))));
    // The last tab is the end of the row.
    flow.key(Qt::Key_Right);
    QCOMPARE(tabs->property("activeIndex").toInt(), 2);
    flow.shot(QStringLiteral("maintenance"));
    flow.key(Qt::Key_Left);
    flow.key(Qt::Key_Left);
    QCOMPARE(tabs->property("activeIndex").toInt(), 0);
    QVERIFY(control->hasActiveFocus());
    QTRY_VERIFY(UiFlow::shown(flow.item(QStringLiteral("controlTab"))));
}

// A pump answering the speed's Sets 250 ms late: after 200 typed and Return, the box keeps 200.0
// until the pump reports it, and "+" steps from it (2001), never from the old 50.0 (501). Only
// those answers are late: a pump late in everything loses its session after a while, sooner on a
// busy machine, and the test would then measure the machine.
void TestE2eOverride::plusStepsFromTheSentSpeed()
{
    UiFlow flow;
    QVERIFY(openOverridePage(flow));
    QVERIFY(switchOverride(flow, true));
    QVERIFY(typeIntoSpeedBox(flow, QStringLiteral("50")));
    flow.key(Qt::Key_Return);
    QTRY_COMPARE(pumpSpeed(flow), 500);
    QObject* edit = flow.object(QStringLiteral("overrideSpeedEdit"));
    QTRY_COMPARE(edit->property("valueFromModel").toDouble(), 50.0);
    flow.shot(QStringLiteral("sent-50"));

    const sim::Address speed{kPump, 1, sim::PumpSim::kApplicationSpeed};
    flow.pump().device().answerLate(speed, UiFlow::kSet, 250);
    flow.clearReceived();
    QVERIFY(typeIntoSpeedBox(flow, QStringLiteral("200")));
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QTest::qWait(220);
    QCOMPARE(speedText(flow), QLocale().toString(200.0, 'f', 1));
    QVERIFY(flow.clickAt(facePart(flow, "plusBtnHover")));
    QTRY_COMPARE(pumpSpeed(flow), 2001);
    QTest::qWait(600);
    flow.pump().device().answerLate(speed, UiFlow::kSet, 0);
    const QList<qint32> sent = sentSpeeds(flow);
    QVERIFY2(!sent.isEmpty() && sent.last() == 2001, qPrintable(QString::number(sent.value(sent.size() - 1))));
    QVERIFY2(!sent.contains(501), "stepped from the old speed");
    QCOMPARE(pumpSpeed(flow), 2001);
    QTRY_COMPARE(speedText(flow), QLocale().toString(200.1, 'f', 1));
    flow.shot(QStringLiteral("stepped-from-the-sent-speed"));
}

QTEST_MAIN(TestE2eOverride)
#include "tst_e2e_override.moc"
