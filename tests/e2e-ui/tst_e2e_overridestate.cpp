// The override page's own state against the simulated pump: what the next pump shows and
// sends before it has reported, what the page says when the pump refuses or does not answer
// the override switch, Run/Brake or the direction, how the speed box follows a pump that
// clamps the speed it takes, and that a typed speed does not outlive the window's activation.

#include <QtTest>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "Bytes.h"
#include "PumpModel.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eOverrideState : public QObject {
    Q_OBJECT

private slots:
    void nextPumpShowsNoRunOfTheLast();
    void refusalsSaidOnThePage();
    void noAnswerSaidOnThePage();
    void clampingPumpIsFollowed();
    void refusedSpeedNotApplied();
    void deactivationThenAClickSendsNothing();
};

namespace {

constexpr quint8 kPump = UiFlow::kPumpObject;
// The override Set's one time-out, or the enable's three sends.
constexpr int kNoAnswerMs = 15000;

sim::Address pumpAttribute(quint8 attribute)
{
    return sim::PumpSim::pump(attribute);
}

int setsOf(const UiFlow& flow, quint8 attribute)
{
    return int(flow.setPayloads(kPump, 1, attribute).size());
}

QList<qint32> sentSpeeds(const UiFlow& flow)
{
    QList<qint32> speeds;
    for (const QByteArray& payload : flow.setPayloads(kPump, 1, sim::PumpSim::kApplicationSpeed)) {
        qint32 speed = 0;
        speeds.append(sim::bytes::read(payload, speed) ? speed : qint32(0x7fffffff));
    }
    return speeds;
}

qint32 pumpSpeed(UiFlow& flow)
{
    qint32 speed = 0;
    sim::bytes::read(flow.pump().device().store().value(pumpAttribute(sim::PumpSim::kApplicationSpeed)), speed);
    return speed;
}

QQuickItem* facePart(UiFlow& flow, const char* name)
{
    QQuickItem* edit = flow.visibleItem(QStringLiteral("overrideSpeedEdit"));
    QQuickItem* face = edit != nullptr ? edit->findChild<QQuickItem*>(QStringLiteral("sliderComboUI")) : nullptr;
    return face != nullptr ? qvariant_cast<QQuickItem*>(face->property(name)) : nullptr;
}

QString speedText(UiFlow& flow)
{
    QQuickItem* box = facePart(flow, "textInput");
    return box != nullptr ? box->property("text").toString() : QStringLiteral("(no speed box shown)");
}

QString hint(UiFlow& flow)
{
    QObject* edit = flow.object(QStringLiteral("overrideSpeedEdit"));
    return edit != nullptr ? edit->property("notice").toString() : QStringLiteral("(no speed box)");
}

QString said(UiFlow& flow)
{
    // An outcome, or else the note that the pump's values are awaited.
    for (const char* name : {"overrideOutcomeText", "overrideWaitingNote"}) {
        QObject* text = flow.object(QLatin1String(name));
        if (text != nullptr && text->property("visible").toBool()) {
            return text->property("text").toString();
        }
    }
    return QString();
}

QString rpm(double value)
{
    return QLocale().toString(value, 'f', 1);
}

bool pageEnabled(UiFlow& flow)
{
    QObject* page = flow.object(QStringLiteral("appOverrideBody"));
    return page != nullptr && page->property("enabled").toBool();
}

bool checked(UiFlow& flow, const char* name)
{
    QObject* item = flow.object(QLatin1String(name));
    return item != nullptr && item->property("checked").toBool();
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

// A click on the override switch, through the warning that hands the pump back to its input.
bool clickOverride(UiFlow& flow)
{
    if (!flow.click(QStringLiteral("overrideActiveSlider"))) {
        return false;
    }
    if (flow.waitForVisible(QStringLiteral("yesBtn"), 1500)) {
        return flow.click(QStringLiteral("yesBtn"));
    }
    return true;
}

// The override page with the override on and the pump braked at 0 RPM.
bool openWithOverride(UiFlow& flow)
{
    if (!flow.openPage(QStringLiteral("appOverrideTabButton"), QStringLiteral("overrideSpeedEdit"))) {
        return false;
    }
    if (!flow.click(QStringLiteral("overrideActiveSlider"))
        || !QTest::qWaitFor([&] { return pageEnabled(flow); }, UiFlow::kStepMs)) {
        qWarning("the override did not come on");
        return false;
    }
    // The page's first report of the enable flag.
    return QTest::qWaitFor([&] { return said(flow).isEmpty(); }, UiFlow::kStepMs);
}

// Both sizes of the window, the last step of a flow.
void shotBothSizes(UiFlow& flow, const QString& name)
{
    flow.shot(name);
    if (flow.resize(QSize(1920, 1080))) {
        flow.shot(name + QStringLiteral("-large"));
    }
}

} // namespace

// Pump A runs under the override; pump B, plugged in next, withholds its override and enable
// reads: B's page shows nothing of A's run switch, says it waits, and its switches send nothing.
void TestE2eOverrideState::nextPumpShowsNoRunOfTheLast()
{
    UiFlow flow;
    QVERIFY(openWithOverride(flow));
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QTRY_VERIFY(checked(flow, "runNowSwitch"));
    flow.shot(QStringLiteral("a-running"));

    bool shaped = false;
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) {
        device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable));
        device.withhold(pumpAttribute(sim::PumpSim::kApplicationOverrideActive));
        device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeed));
        shaped = device.store().set(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable), sim::bytes::u8(0));
    }));
    QVERIFY(shaped);
    QVERIFY(flow.click(QStringLiteral("appOverrideTabButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("overrideSpeedEdit")));
    QTest::qWait(1500);

    // None of the three switches shows A's state nor can be toggled; the page says why.
    for (const char* name : {"runNowSwitch", "overrideActiveSlider", "overrideDirectionSwitch"}) {
        // The page is made by now on any machine but a crowded one: there it is waited for.
        QTRY_VERIFY2_WITH_TIMEOUT(flow.object(QLatin1String(name)) != nullptr, name, UiFlow::kStepMs);
        QVERIFY2(!checked(flow, name), name);
        QVERIFY2(!flow.object(QLatin1String(name))->property("enabled").toBool(), name);
    }
    QCOMPARE(said(flow), QStringLiteral("Waiting for the pump's values"));
    flow.shot(QStringLiteral("b-not-known"));

    // None of them sends anything to B.
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QTest::qWait(500);
    QCOMPARE(setsOf(flow, sim::PumpSim::kApplicationSpeedEnable), 0);
    QCOMPARE(setsOf(flow, sim::PumpSim::kApplicationOverrideActive), 0);
    QCOMPARE(setsOf(flow, sim::PumpSim::kApplicationSpeed), 0);
    QVERIFY(!checked(flow, "overrideDirectionSwitch"));
    QCOMPARE(said(flow), QStringLiteral("Waiting for the pump's values"));
    shotBothSizes(flow, QStringLiteral("b-nothing-sent"));
}

// Refused: the page says what the pump refused, and each switch shows the pump's state.
void TestE2eOverrideState::refusalsSaidOnThePage()
{
    UiFlow flow;
    QVERIFY(flow.openPage(QStringLiteral("appOverrideTabButton"), QStringLiteral("overrideSpeedEdit")));
    sim::PumpDevice& device = flow.pump().device();

    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationOverrideActive));
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: the pump refused the override switch")));
    QVERIFY(!checked(flow, "overrideActiveSlider"));
    QVERIFY(!pageEnabled(flow));
    flow.shot(QStringLiteral("override-on-refused"));

    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationOverrideActive), false);
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QTRY_VERIFY(pageEnabled(flow));
    QTRY_COMPARE(said(flow), QString());

    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable));
    QTRY_VERIFY(flow.object(QStringLiteral("runNowSwitch"))->property("enabled").toBool());
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: the pump refused Run/Brake")));
    QVERIFY(!checked(flow, "runNowSwitch"));

    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationSpeed));
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: the pump refused the direction")));
    QTRY_VERIFY(!checked(flow, "overrideDirectionSwitch"));
    flow.shot(QStringLiteral("direction-refused"));

    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable), false);
    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationSpeed), false);
    device.refuseSets(pumpAttribute(sim::PumpSim::kApplicationOverrideActive));
    QVERIFY(clickOverride(flow));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: the pump refused the override switch")));
    QVERIFY(checked(flow, "overrideActiveSlider"));
    QVERIFY(pageEnabled(flow));
    QCOMPARE(pumpSpeed(flow), 0);
    shotBothSizes(flow, QStringLiteral("override-off-refused"));
}

// Not answered: the page says so once the request is given up; the switches stay as the pump is.
// Answered late, then reported as asked: nothing is said, and what was said goes.
void TestE2eOverrideState::noAnswerSaidOnThePage()
{
    UiFlow flow;
    QVERIFY(openWithOverride(flow));
    sim::PumpDevice& device = flow.pump().device();

    device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable));
    QVERIFY(flow.click(QStringLiteral("runNowSwitch")));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: no answer from the pump for Run/Brake"), kNoAnswerMs));
    QVERIFY(!checked(flow, "runNowSwitch"));
    device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeedEnable), false);

    device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeed));
    QVERIFY(flow.click(QStringLiteral("overrideDirectionSwitch")));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: no answer from the pump for the direction"), kNoAnswerMs));
    QTRY_VERIFY(!checked(flow, "overrideDirectionSwitch"));
    device.withhold(pumpAttribute(sim::PumpSim::kApplicationSpeed), false);

    device.withhold(pumpAttribute(sim::PumpSim::kApplicationOverrideActive));
    flow.clearReceived();
    QVERIFY(clickOverride(flow));
    QVERIFY(flow.waitForText(QStringLiteral("overrideOutcomeText"),
                             QStringLiteral("Not applied: no answer from the pump for the override switch"), kNoAnswerMs));
    QCOMPARE(setsOf(flow, sim::PumpSim::kApplicationOverrideActive), 1);
    QVERIFY(checked(flow, "overrideActiveSlider"));
    shotBothSizes(flow, QStringLiteral("override-off-unanswered"));

    // The override's Set answered late enough that it times out in most runs (its check falls
    // every 100 ms), the rest of the traffic on time: the switch comes on with the pump's report,
    // and nothing is said.
    device.withhold(pumpAttribute(sim::PumpSim::kApplicationOverrideActive), false);
    QVERIFY(clickOverride(flow));
    QTRY_VERIFY(!checked(flow, "overrideActiveSlider"));
    QTRY_COMPARE(said(flow), QString());
    device.answerLate(pumpAttribute(sim::PumpSim::kApplicationOverrideActive), UiFlow::kSet, 150);
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QTRY_VERIFY(checked(flow, "overrideActiveSlider"));
    device.answerLate(pumpAttribute(sim::PumpSim::kApplicationOverrideActive), UiFlow::kSet, 0);
    QCOMPARE(said(flow), QString());
    QTest::qWait(300);
    QCOMPARE(said(flow), QString());
}

// A pump that takes 350.0 RPM and runs 300.0: the box shows 300.0 unmarked, and "+" steps from it.
void TestE2eOverrideState::clampingPumpIsFollowed()
{
    UiFlow flow;
    auto* model = flow.pump().device().findChild<sim::PumpModel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(model != nullptr);
    model->setApplicationSpeedClamp(3000);
    QVERIFY(openWithOverride(flow));
    flow.clearReceived();
    QVERIFY(typeIntoSpeedBox(flow, rpm(350)));
    flow.key(Qt::Key_Return);
    QTRY_COMPARE(sentSpeeds(flow), QList<qint32>{3500});
    QTRY_COMPARE(speedText(flow), rpm(300));
    QCOMPARE(pumpSpeed(flow), 3000);
    // Longer than the old 3 s hold: nothing marks it later.
    QTest::qWait(3500);
    QCOMPARE(speedText(flow), rpm(300));
    QCOMPARE(hint(flow), QString());
    QCOMPARE(said(flow), QString());
    flow.shot(QStringLiteral("clamped"));

    QVERIFY(flow.clickAt(facePart(flow, "plusBtnHover")));
    QTRY_COMPARE(sentSpeeds(flow), (QList<qint32>{3500, 3001}));
    QTRY_COMPARE(speedText(flow), rpm(300.1));
    QCOMPARE(hint(flow), QString());
    shotBothSizes(flow, QStringLiteral("stepped"));
}

// A speed the pump refuses: the box shows the pump's speed with "Not applied".
void TestE2eOverrideState::refusedSpeedNotApplied()
{
    UiFlow flow;
    QVERIFY(openWithOverride(flow));
    flow.pump().device().refuseSets(pumpAttribute(sim::PumpSim::kApplicationSpeed));
    flow.clearReceived();
    QVERIFY(typeIntoSpeedBox(flow, rpm(120)));
    flow.key(Qt::Key_Return);
    QTRY_COMPARE(sentSpeeds(flow), QList<qint32>{1200});
    QTRY_COMPARE(hint(flow), QStringLiteral("Not applied"));
    QCOMPARE(speedText(flow), rpm(0));
    QCOMPARE(pumpSpeed(flow), 0);
    shotBothSizes(flow, QStringLiteral("not-applied"));
}

// A typed speed, then another program's window: back in the window, neither Return nor the first
// click sends it, and the box shows the pump's speed. First with the window as the flow leaves it
// (not made active) and the other window left open, then with the window active while the speed is
// typed and the other window closed before coming back.
void TestE2eOverrideState::deactivationThenAClickSendsNothing()
{
    UiFlow flow;
    QVERIFY(openWithOverride(flow));
    QQuickItem* panel = flow.visibleItem(QStringLiteral("overrideControlPanel"));
    QVERIFY(panel != nullptr);
    for (const bool activeWhileTyping : {false, true}) {
        if (activeWhileTyping) {
            flow.window()->requestActivate();
            QTRY_VERIFY(flow.window()->isActive());
        }
        flow.clearReceived();
        QVERIFY(typeIntoSpeedBox(flow, activeWhileTyping ? QStringLiteral("250") : QStringLiteral("300")));

        QWindow otherProgram;
        otherProgram.resize(80, 80);
        otherProgram.show();
        otherProgram.requestActivate();
        QTRY_VERIFY(otherProgram.isActive());
        QTest::qWait(500);
        if (activeWhileTyping) {
            otherProgram.close();
        }
        flow.window()->requestActivate();
        QTRY_VERIFY(flow.window()->isActive());
        QTRY_COMPARE(speedText(flow), rpm(0));

        if (activeWhileTyping) {
            flow.key(Qt::Key_Return);
        }
        // A click on the page where no control is, as the first press after coming back.
        QVERIFY(flow.clickAt(panel, QPointF(panel->width() - 12, panel->height() - 12)));
        QTest::qWait(600);
        QCOMPARE(sentSpeeds(flow), QList<qint32>());
        QCOMPARE(pumpSpeed(flow), 0);
        QCOMPARE(speedText(flow), rpm(0));
    }
    flow.shot(QStringLiteral("back"));
}

QTEST_MAIN(TestE2eOverrideState)
#include "tst_e2e_overridestate.moc"
