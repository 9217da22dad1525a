// Each pump its own values on the Setup tab, and the pump reset's answer, end to end: the next
// pump's boxes show a dash until it reports its own values, no Edit or Apply is possible
// before, and nothing of the pump unplugged reaches the wire. The reset's message follows the
// pump's answer, also a late one, and a reset goes once. After an acknowledged reset the
// application opens a new session, also with a pump that keeps answering throughout.
#include <QtTest>

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eValuesSetup : public QObject {
    Q_OBJECT

private slots:
    void nextPumpWaitsForItsOwnValues();
    void headListNotReportedShowsTheHeadNotKnown();
    void resetAcknowledged();
    void resetAnsweredLate();
    void resetRefused();
    void resetUnanswered();
    void restartUnderWayHoldsBackTheOthers();
};

namespace {

namespace bp = baltrin::protocol;

constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
constexpr quint8 kDeviceObject = 1; // instance 1: reset
const QString kDash = QStringLiteral("\u2014");

// The reads of the values the Setup tab shows or sends.
const QList<sim::Address> kSetupReads{
    {6, 1, 4}, // IP configuration
    {6, 1, 3}, // MAC address
    {3, 1, 5}, // acceleration
    {3, 1, 6}, // deceleration
    {2, 2, 3}, // prime speed
    {bp::ProtocolObjectId::Device, 2, 3}, // pumphead
};

// What changes a pump: Sets, defaults, resets and starts (the session's own aside).
QStringList commands(const UiFlow& flow)
{
    static const QList<quint8> changing{bp::Set, bp::SetAll, bp::SetDef, bp::Reset, bp::Start};
    QStringList found;
    for (const sim::Request& request : flow.received()) {
        if (request.object != UiFlow::kSessionObject && changing.contains(request.operation))
            found << request.describe();
    }
    return found;
}

bool openTab(UiFlow& flow, int index)
{
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    const auto shown = [&] { return tabs != nullptr && tabs->property("activeIndex").toInt() == index; };
    for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
        if (!flow.click(QStringLiteral("tabLabel%1").arg(index)))
            return false;
        if (QTest::qWaitFor(shown, UiFlow::kStepMs))
            break;
    }
    return shown();
}

QQuickItem* inSetup(UiFlow& flow, const char* name)
{
    QQuickItem* tab = flow.item(QStringLiteral("setupTab"));
    return tab != nullptr ? tab->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// What a Setup tab box shows: a number box's text from the pump, an address field's text.
QString shown(UiFlow& flow, const char* name)
{
    QQuickItem* box = inSetup(flow, name);
    if (box == nullptr)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    const QVariant fromModel = box->property("textValueFromModel");
    return fromModel.isValid() ? fromModel.toString() : box->property("text").toString();
}

bool visible(UiFlow& flow, const char* name)
{
    QQuickItem* item = inSetup(flow, name);
    return item != nullptr && item->isVisible();
}

// What the page shows and what the pump received, for a step that did not come.
QString pageState(UiFlow& flow)
{
    QStringList state;
    QQuickItem* apply = inSetup(flow, "applyButton");
    state << QStringLiteral("Apply %1").arg(apply == nullptr        ? QStringLiteral("missing")
                                            : !apply->isVisible()   ? QStringLiteral("hidden")
                                            : apply->isEnabled()    ? QStringLiteral("enabled")
                                                                    : QStringLiteral("disabled"));
    for (const char* box : {"ipAddressText", "subnetMaskText", "gatewayAddressText"})
        state << QStringLiteral("%1 \"%2\"").arg(QLatin1String(box), shown(flow, box));
    if (QObject* group = flow.object(QStringLiteral("setupEditButtons"))) {
        const QObject* returning = group->findChild<QObject*>(QStringLiteral("stateChangeTimer"));
        state << QStringLiteral("edit group \"%1\"%2%3%4")
                     .arg(group->property("state").toString(),
                          group->property("awaitingValues").toBool() ? QStringLiteral(", awaiting values") : QString(),
                          group->property("collecting").toBool() ? QStringLiteral(", collecting") : QString(),
                          returning != nullptr && returning->property("running").toBool()
                              ? QStringLiteral(", returning to view")
                              : QString());
    }
    // A popup shown over the page takes the click meant for Apply.
    if (apply != nullptr && apply->window() != nullptr) {
        QStringList popups;
        for (const QQuickItem* layer : apply->window()->contentItem()->childItems()) {
            if (qstrcmp(layer->metaObject()->className(), "QQuickOverlay") != 0)
                continue;
            for (const QQuickItem* shown : layer->childItems()) {
                if (shown->isVisible()) {
                    const QObject* owner = shown->parent() != nullptr ? shown->parent() : shown;
                    popups << QStringLiteral("%1 \"%2\"").arg(QLatin1String(owner->metaObject()->className()),
                                                              owner->objectName());
                }
            }
        }
        state << QStringLiteral("popups shown: %1").arg(popups.isEmpty() ? QStringLiteral("none") : popups.join(QStringLiteral(", ")));
    }
    if (const QObject* network = flow.singleton("PumpNetworkController")) {
        state << QStringLiteral("address Set %1; known: %2")
                     .arg(network->property("ipConfigBusy").toBool() ? QStringLiteral("awaiting its answer")
                                                                     : QStringLiteral("not under way"),
                          network->property("known").toMap().keys().join(QLatin1Char(',')));
    }
    if (QQuickItem* note = inSetup(flow, "setupWaitingText"); note != nullptr && note->isVisible())
        state << QStringLiteral("note \"%1\"").arg(note->property("text").toString());
    const QList<sim::Request> received = flow.received();
    for (qsizetype i = std::max<qsizetype>(0, received.size() - 12); i < received.size(); ++i)
        state << received.at(i).describe();
    return state.join(QStringLiteral("; "));
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The prime speed as the box shows it in the test's locale.
QString rpm(double value)
{
    return QLocale().toString(value, 'f', 1);
}

bool snackbarShows(UiFlow& flow, const QString& text)
{
    QObject* snackbar = flow.object(QStringLiteral("resetSnackbar"));
    const bool opened = snackbar != nullptr
        && QTest::qWaitFor([&] { return snackbar->property("opened").toBool(); }, UiFlow::kStepMs);
    if (!opened || snackbar->property("text").toString() != text) {
        qWarning("resetSnackbar: \"%s\"", snackbar != nullptr ? qPrintable(snackbar->property("text").toString())
                                                                : "missing");
        return false;
    }
    QTest::qWait(400); // its fade-in, for the picture
    return true;
}

bool openMaintenance(UiFlow& flow)
{
    return flow.start() && flow.plugIn() && flow.waitForMainScreen(kMainScreenMs) && openTab(flow, 2)
        && flow.waitForVisible(QStringLiteral("resetPumpButton"));
}

} // namespace

// Pump A (the network pump) shows its values; pump B comes with its reads unanswered: dashes,
// no Edit, nothing sent. B plugged in again answers: its own values, and an Apply that sends
// the typed address with B's mask and gateway.
void TestE2eValuesSetup::nextPumpWaitsForItsOwnValues()
{
    UiFlow flow;
    flow.pump().device().setProfile(sim::PumpProfile::networkPump());
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 1));
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "ipAddressText"), QStringLiteral("192.168.1.57"), UiFlow::kStepMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "primeSpeedInput"), rpm(200.0), UiFlow::kStepMs);
    QTRY_VERIFY(inSetup(flow, "editButton") != nullptr && inSetup(flow, "editButton")->isEnabled());
    flow.shot(QStringLiteral("pump-a"));

    // Pump B: another configuration, its reads withheld.
    sim::PumpProfile b = sim::PumpProfile::networkPump();
    b.network->dhcp = false;
    b.network->ipAddress = 0x0A000009;      // 10.0.0.9
    b.network->subnetMask = 0xFF000000;     // 255.0.0.0
    b.network->gatewayAddress = 0x0A000001; // 10.0.0.1
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) {
        device.setProfile(b);
        for (const sim::Address& read : kSetupReads)
            device.withhold(read);
    }));
    QVERIFY(openTab(flow, 1));
    // Every read given up: still nothing shown of either pump.
    QTest::qWait(1500);
    for (const char* box : {"accelerationInput", "decelerationInput", "primeSpeedInput", "ipAddressText",
                            "subnetMaskText", "gatewayAddressText", "macAddressText"})
        QCOMPARE(shown(flow, box), kDash);
    QVERIFY(visible(flow, "dhcpNotKnown"));
    QVERIFY(!visible(flow, "dhcpSwitch"));
    QVERIFY(visible(flow, "pumpHeadNotKnown"));
    QVERIFY(visible(flow, "setupWaitingText"));
    QCOMPARE(inSetup(flow, "setupWaitingText")->property("text").toString(),
             translated("WaitingNote", "Waiting for the pump's values"));
    QVERIFY(!inSetup(flow, "editButton")->isEnabled());
    flow.shot(QStringLiteral("pump-b-waiting"));
    QVERIFY(flow.clickAt(inSetup(flow, "editButton")));
    QTest::qWait(300);
    QVERIFY(!visible(flow, "applyButton"));
    QVERIFY2(commands(flow).isEmpty(), qPrintable(commands(flow).join(QLatin1Char('\n'))));

    // Pump B answers: its own values, and an Apply carries nothing of A's.
    QVERIFY(flow.plugInNextPump([](sim::PumpDevice& device) {
        for (const sim::Address& read : kSetupReads)
            device.withhold(read, false);
    }));
    QVERIFY(openTab(flow, 1));
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "ipAddressText"), QStringLiteral("10.0.0.9"), UiFlow::kStepMs);
    QCOMPARE(shown(flow, "subnetMaskText"), QStringLiteral("255.0.0.0"));
    QCOMPARE(shown(flow, "gatewayAddressText"), QStringLiteral("10.0.0.1"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "macAddressText"), QStringLiteral("02:4f:52:56:00:2a"), UiFlow::kStepMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "primeSpeedInput"), rpm(200.0), UiFlow::kStepMs);
    QTRY_VERIFY(inSetup(flow, "editButton")->isEnabled());
    QVERIFY(!visible(flow, "setupWaitingText"));
    QVERIFY(visible(flow, "dhcpSwitch"));
    flow.shot(QStringLiteral("pump-b-answered"));

    QVERIFY(flow.clickAt(inSetup(flow, "editButton")));
    QTRY_VERIFY(visible(flow, "applyButton"));
    QVERIFY(flow.clickAt(inSetup(flow, "ipAddressText")));
    flow.replaceText(QStringLiteral("10.0.0.10"));
    // Apply opens once the page has taken the typed address, a moment later on a busy machine.
    QTRY_VERIFY2(inSetup(flow, "applyButton") != nullptr && inSetup(flow, "applyButton")->isEnabled(),
                 qPrintable(pageState(flow)));
    QVERIFY(flow.clickAt(inSetup(flow, "applyButton")));
    QVERIFY2(flow.waitForRequest(6, 1, 4, UiFlow::kSet), qPrintable(pageState(flow)));
    // Static, 10.0.0.10, B's mask 255.0.0.0 and gateway 10.0.0.1, the suppress-reset flag.
    QCOMPARE(flow.setPayloads(6, 1, 4), (QList<QByteArray>{QByteArray::fromHex("00" "0a00000a" "ff000000" "0a000001" "00")}));
    flow.shot(QStringLiteral("pump-b-applied"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("pump-b-applied-large"));
}

// The fitted head is shown among the heads the pump lists for its motor: while the list is not
// reported, the head is not known either (not an empty box), and Edit waits. The page asks
// again for a while, then offers Edit, which asks once more: the head shows once the list is in.
void TestE2eValuesSetup::headListNotReportedShowsTheHeadNotKnown()
{
    const sim::Address headList{bp::ProtocolObjectId::Device, 2, 4};
    UiFlow flow;
    flow.pump().device().withhold(headList);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 1));
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow, "primeSpeedInput"), rpm(200.0), UiFlow::kStepMs);
    QVERIFY(visible(flow, "pumpHeadNotKnown"));
    QVERIFY(!visible(flow, "pumpHeadSelector"));
    QVERIFY(!inSetup(flow, "editButton")->isEnabled());
    flow.shot(QStringLiteral("head-list-withheld"));

    flow.pump().device().withhold(headList, false);
    QTRY_VERIFY_WITH_TIMEOUT(inSetup(flow, "editButton")->isEnabled(), UiFlow::kStepMs);
    QVERIFY(flow.clickAt(inSetup(flow, "editButton")));
    QTRY_VERIFY(visible(flow, "applyButton"));
    QVERIFY(flow.clickAt(inSetup(flow, "cancelButton")));
    // The card of the fitted head, in the view's own items.
    QQuickItem* card = nullptr;
    QTRY_VERIFY((card = UiFlow::pumpHeadCard(inSetup(flow, "pumpHeadSelector"), QStringLiteral("HC1"))) != nullptr
                && UiFlow::shown(card));
    QVERIFY(!visible(flow, "pumpHeadNotKnown"));
    flow.shot(QStringLiteral("head-list-answered"));
    QVERIFY2(commands(flow).isEmpty(), qPrintable(commands(flow).join(QLatin1Char('\n'))));
}

// "Applied & Restarting" once the pump acknowledged the reset.
void TestE2eValuesSetup::resetAcknowledged()
{
    UiFlow flow;
    QVERIFY(openMaintenance(flow));
    QObject* snackbar = flow.object(QStringLiteral("resetSnackbar"));
    QVERIFY(snackbar != nullptr);
    // The guard as this pump reports it now; the main screen is replaced while the pump restarts.
    const auto guard = [&flow] {
        const QObject* status = flow.object(QStringLiteral("guardStatus"));
        return status != nullptr ? status->property("secondaryText").toString() : QString();
    };
    const QString closed = guard();
    QVERIFY(!closed.isEmpty());
    bool openedBeforeTheRequest = false;
    const QObject here;
    connect(&flow.pump().device(), &sim::PumpDevice::resetReceived, &here,
            [&] { openedBeforeTheRequest = snackbar->property("opened").toBool(); });
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(snackbarShows(flow, translated("Outcome", "Applied & Restarting")));
    QVERIFY(!openedBeforeTheRequest);
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    // No picture here: the application ends the session a moment after the acknowledgement, on
    // its own clock, and a picture on a busy machine may come after that.

    // This pump dropped its session and subscriptions but answers the keep-alive at once: the
    // application opens a new session and subscribes again, so the panel follows the pump.
    QTRY_VERIFY_WITH_TIMEOUT(flow.pump().device().sessionActive(), UiFlow::kStepMs);
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    flow.shot(QStringLiteral("after-restart"));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    flow.pump().device().store().set(sim::PumpSim::pump(sim::PumpSim::kCoverOpen), QByteArray(1, '\x01'));
    QTRY_VERIFY_WITH_TIMEOUT(!guard().isEmpty() && guard() != closed, UiFlow::kStepMs);
}

// A pump that acknowledges later than a request's time-out: one reset, and its answer shown.
void TestE2eValuesSetup::resetAnsweredLate()
{
    UiFlow flow;
    flow.pump().device().answerLate({kDeviceObject, 1, sim::PumpDevice::kAnyAttribute}, UiFlow::kReset, 250);
    QVERIFY(openMaintenance(flow));
    QVERIFY(flow.waitForLogRead());
    flow.shot(QStringLiteral("before-reset"));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(snackbarShows(flow, translated("Outcome", "Applied & Restarting")));
    // No picture here: the application ends the session a moment after the acknowledgement, on
    // its own clock, and a picture on a busy machine may come after that.
    QTest::qWait(1200); // past any resend
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
}

// A refused reset says so, naming the action; nothing claims a restart.
void TestE2eValuesSetup::resetRefused()
{
    UiFlow flow;
    flow.pump().device().handleObject(bp::ProtocolObjectId::Device, 1, bp::Reset,
                                      [](const sim::Request&) -> std::optional<sim::Reply> {
                                          return sim::Reply::nak(bp::message::Failed);
                                      });
    QVERIFY(openMaintenance(flow));
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(snackbarShows(flow, translated("Outcome", "Pump not reset: the pump refused")));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    flow.shot(QStringLiteral("reset-refused"));
    QVERIFY(flow.waitForNoPopup());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("reset-refused-large"));
}

// A reset the pump never answers says so once it is given up; it is sent once, since each
// send restarts the pump.
void TestE2eValuesSetup::resetUnanswered()
{
    UiFlow flow;
    QVERIFY(openMaintenance(flow));
    flow.pump().device().withhold({kDeviceObject, 1, 0});
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(snackbarShows(flow, translated("Outcome", "Pump reset not confirmed: no answer from the pump")));
    QTest::qWait(300);
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    flow.shot(QStringLiteral("reset-unanswered"));
}

// While the user's reset awaits its answer (here never given), nothing else that restarts the
// pump is offered: Load is disabled, and so is the Setup tab's Apply once a new pump head is
// picked; nothing of them reaches the pump.
//
// The wait ends on the application's clock (some 4 s after the time-out), so what the test checks
// is taken at one instant with the reset still under way: nothing runs the application's timers
// between reading that and the click on Apply. A machine too busy to reach Setup within the wait
// has the reset given again.
void TestE2eValuesSetup::restartUnderWayHoldsBackTheOthers()
{
    UiFlow flow;
    flow.pump().device().answerLate({kDeviceObject, 1, 0}, UiFlow::kReset, 60000);
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 1));
    QTRY_VERIFY_WITH_TIMEOUT(inSetup(flow, "editButton") != nullptr && inSetup(flow, "editButton")->isEnabled(),
                             UiFlow::kStepMs);
    QVERIFY(flow.clickAt(inSetup(flow, "editButton")));
    QTRY_VERIFY_WITH_TIMEOUT(visible(flow, "applyButton"), UiFlow::kStepMs);
    QQuickItem* other = nullptr;
    QTRY_VERIFY((other = UiFlow::pumpHeadCard(inSetup(flow, "pumpHeadSelector"), QStringLiteral("HC2"))) != nullptr);
    QVERIFY(flow.clickAt(other, QPointF(30, 30)));
    QTRY_VERIFY(inSetup(flow, "applyButton")->isEnabled());
    flow.shot(QStringLiteral("new-head-picked"));

    QVERIFY(openTab(flow, 2) && flow.waitForVisible(QStringLiteral("resetPumpButton")));
    QObject* load = flow.object(QStringLiteral("loadConfigButton"));
    QObject* reset = flow.object(QStringLiteral("resetPumpButton"));
    QVERIFY(load != nullptr && load->property("enabled").toBool());
    flow.clearReceived();
    constexpr int kResetsAtMost = 4;
    int resets = 0;
    bool checked = false;
    while (!checked && resets < kResetsAtMost) {
        QVERIFY(openTab(flow, 2));
        QTRY_VERIFY_WITH_TIMEOUT(reset->property("enabled").toBool(), UiFlow::kStepMs);
        QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
        ++resets;
        QVERIFY(openTab(flow, 1) && visible(flow, "applyButton"));
        QTRY_VERIFY_WITH_TIMEOUT(flow.moving().isEmpty(), UiFlow::kStepMs);
        // From here to the click, one instant.
        if (reset->property("enabled").toBool())
            continue;
        QVERIFY(!load->property("enabled").toBool());
        QQuickItem* apply = inSetup(flow, "applyButton");
        QVERIFY(!apply->isEnabled());
        QVERIFY(flow.clickNow(apply));
        checked = true;
    }
    QVERIFY2(checked, "the reset's wait always ended before the Setup tab was shown");
    QVERIFY(snackbarShows(flow, translated("Outcome", "Pump reset not confirmed: no answer from the pump")));
    QTest::qWait(500);
    // The resets alone: no head, no setting.
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), resets);
    QVERIFY2(commands(flow).size() == resets, qPrintable(commands(flow).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestE2eValuesSetup)
#include "tst_e2e_values_setup.moc"
