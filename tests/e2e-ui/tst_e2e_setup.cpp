// The Setup tab end to end: acceleration, deceleration, prime speed and pumphead applied in
// order with the restart that follows a new pumphead; an Apply with nothing changed and a
// Cancel that send nothing; the network settings of a network pump.

#include <QtTest>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtEndian>

#include "Bytes.h"
#include "MotorSim.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

// Drives the Setup tab through a running application against a simulated pump, and checks both
// what the tab shows and which requests the pump received. Each test builds its own UiFlow, starts
// it, plugs the pump in and reaches the tab's items through the helpers below, which wait for an
// item before using it. Tests that look at the wire call clearReceived() just before the action of
// interest, so indices and counts start from there. A check that something was not sent can only
// follow a wait long enough for it to have arrived.
class TestE2eSetup : public QObject {
    Q_OBJECT

private slots:
    void editAndApply();
    void nothingChangedAndCancel();
    void networkSettings();
    void pumpHeadWarningCancelled();
    void waitsForWhatItBoundsBy();
    void tipOfAHiddenPageFailsThePicture();
};

namespace {

namespace bp = baltrin::protocol;

constexpr quint8 kOemInstance = 2;
constexpr quint8 kPumpHeadAttribute = 3;
constexpr quint8 kIpConfigAttribute = 4;

// Object, instance and attribute together, so the same value serves as the key for indexOf() and,
// field by field, for waitForRequest().
const sim::Address kPumpHead{bp::ProtocolObjectId::Device, kOemInstance, kPumpHeadAttribute};
const sim::Address kIpConfig{bp::ProtocolObjectId::Network, 1, kIpConfigAttribute};

// Searches below the Setup tab only, since names such as editButton could be met on other pages
// too. Hidden items are found as well, so callers that need a visible one check that themselves; a
// missing tab or item gives null.
QQuickItem* inTab(UiFlow& flow, const char* name)
{
    QQuickItem* tab = flow.item(QStringLiteral("setupTab"));
    return tab != nullptr ? tab->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Waits for the item to be usable, as the user waits for a button that is still disabled.
bool clickInTab(UiFlow& flow, const char* name)
{
    // The lookup is repeated inside the wait, because the item may not exist at the first look;
    // the last one found is what gets clicked.
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = inTab(flow, name)) != nullptr && item->isVisible() && item->isEnabled(); },
                         UiFlow::kStepMs)) {
        qWarning("no usable %s on the Setup tab", name);
        return false;
    }
    return flow.clickAt(item);
}

// Expects the application to be started and a pump plugged in. It waits for the main screen
// itself, so it also serves after a restart or after the next pump is plugged in.
bool openSetupTab(UiFlow& flow)
{
    if (!flow.waitForMainScreen()) {
        return false;
    }
    return flow.openMainTab(1);
}

// The applied message covers the screen until it closes.
bool waitForSnackbarGone(UiFlow& flow)
{
    // A message object that cannot be found counts as a failure, not as a message that has gone.
    QQuickItem* tab = flow.item(QStringLiteral("setupTab"));
    QObject* snackbar = tab != nullptr ? tab->findChild<QObject*>(QStringLiteral("outcomeSnackbar")) : nullptr;
    return snackbar != nullptr
        && QTest::qWaitFor([&] { return !snackbar->property("visible").toBool(); }, UiFlow::kStepMs);
}

// The edit group's checked state stands for edit mode. A group that is not found reads as not
// editing.
bool editMode(UiFlow& flow)
{
    QQuickItem* group = inTab(flow, "setupEditButtons");
    return group != nullptr && group->property("checked").toBool();
}

// Replaces the text of a box.
bool typeInto(UiFlow& flow, const char* name, const QString& text)
{
    // The click has to come first: replaceText() is given no box, so the text goes to whichever
    // one the click made active.
    if (!clickInTab(flow, name)) {
        return false;
    }
    flow.replaceText(text);
    return true;
}

QString boxText(UiFlow& flow, const char* name)
{
    // A missing box yields a text naming it, so a failed comparison tells which box was absent
    // instead of showing an empty string.
    QQuickItem* item = inTab(flow, name);
    if (item == nullptr) {
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // Number boxes keep what the user sees in userInputText. An item without that property gives
    // an invalid QVariant, and its plain text is read instead.
    const QVariant text = item->property("userInputText");
    return text.isValid() ? text.toString() : item->property("text").toString();
}

// Position of the first matching request since the last clearReceived(), or -1 if there is none.
// Comparing two positions tells which request came first.
int indexOf(const UiFlow& flow, const sim::Address& address, quint8 operation)
{
    const QList<sim::Request>& received = flow.received();
    for (int i = 0; i < received.size(); ++i) {
        if (received.at(i).address() == address && received.at(i).operation == operation) {
            return i;
        }
    }
    return -1;
}

// isVisible() takes the parents into account, so an item on a hidden page is not visible even if
// nothing hides the item itself. A missing item counts as not visible.
bool visible(UiFlow& flow, const char* name)
{
    QQuickItem* item = inTab(flow, name);
    return item != nullptr && item->isVisible();
}

// Walks the visual tree depth first, parent before children, so the hints come out in the order of
// the child items and can be compared position by position.
void collectHints(QQuickItem* item, QStringList& found)
{
    // Stopping at a hidden item skips everything below it too.
    if (item == nullptr || !item->isVisible())
        return;
    const QString text = item->property("text").toString();
    // The type is matched by name because QQuickText is a private Qt class. The prefix separates
    // the hints from the other texts in the layout.
    if (item->inherits("QQuickText") && text.startsWith(QLatin1String("Min. ")))
        found << text;
    for (QQuickItem* child : item->childItems())
        collectHints(child, found);
}

// The limit hints shown on the tab, in the order of the boxes.
QStringList limitHints(UiFlow& flow)
{
    QStringList found;
    collectHints(flow.item(QStringLiteral("celerationLayout")), found);
    return found;
}

// Counts Sets to every object, not just the one a test is about, so a stray Set also breaks an
// expected count of 0 or 1.
int setsReceived(const UiFlow& flow)
{
    int count = 0;
    for (const sim::Request& request : flow.received()) {
        count += request.operation == UiFlow::kSet ? 1 : 0;
    }
    return count;
}

// T has to match the value's form on the wire, such as float for the acceleration or quint32 for
// the prime speed. If no Set arrived the result is 0, which fails a comparison with any non-zero
// value typed.
template <typename T>
T payloadOf(const UiFlow& flow, const sim::Address& address)
{
    T value{};
    const int index = indexOf(flow, address, UiFlow::kSet);
    if (index >= 0) {
        sim::bytes::read(flow.received().at(index).payload, value);
    }
    return value;
}

// Turns a literal into the form the boxes use: "150.5" becomes "150,5" where the default locale
// has a decimal comma.
QString decimal(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// One Apply carries four edits, and the pumphead's warning splits it: the three numbers go out
// while the warning is open, the pumphead only after Continue. The restart that follows ends the
// session, so the last part runs in a new one.
void TestE2eSetup::editAndApply()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(openSetupTab(flow));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadCard")));
    QTRY_COMPARE(boxText(flow, "accelerationInput"), QStringLiteral("500"));
    flow.shot(QStringLiteral("setup-view"));

    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QVERIFY(typeInto(flow, "accelerationInput", QStringLiteral("750")));
    QVERIFY(typeInto(flow, "decelerationInput", QStringLiteral("600")));
    QVERIFY(typeInto(flow, "primeSpeedInput", decimal("150.5")));
    // HC2 is rated below the motor's speed: the warning asks first.
    QQuickItem* card = nullptr;
    // The assignment sits inside the retried expression, so the card is looked up again until it
    // exists.
    QTRY_VERIFY((card = UiFlow::pumpHeadCard(inTab(flow, "pumpHeadSelector"), QStringLiteral("HC2"))) != nullptr);
    QVERIFY(flow.clickAt(card, QPointF(30, 30)));
    flow.shot(QStringLiteral("setup-edited"));

    // Cleared after the edits, so the positions compared below belong to this Apply alone.
    flow.clearReceived();
    QVERIFY(clickInTab(flow, "applyButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadWarningContinue")));
    QVERIFY(flow.text(QStringLiteral("pumpHeadWarningText")).contains(decimal("220.0") + QStringLiteral(" RPM")));
    flow.shot(QStringLiteral("pumphead-warning"));
    QVERIFY(flow.waitForRequest(bp::ProtocolObjectId::Pump, 2, sim::PumpSim::kPrimeSpeed, UiFlow::kSet));
    // The prime speed is the last Set ahead of the pumphead's. Once it has arrived, a missing
    // pumphead Set means it is being held back for the user's answer.
    QCOMPARE(indexOf(flow, kPumpHead, UiFlow::kSet), -1);

    QVERIFY(flow.click(QStringLiteral("pumpHeadWarningContinue")));
    QVERIFY(flow.waitForRequest(kPumpHead.object, kPumpHead.instance, kPumpHead.attribute, UiFlow::kSet));
    // The Sets in their order, with the values typed.
    const int acceleration = indexOf(flow, sim::MotorSim::motor(sim::MotorSim::kAcceleration), UiFlow::kSet);
    const int deceleration = indexOf(flow, sim::MotorSim::motor(sim::MotorSim::kDeceleration), UiFlow::kSet);
    const int prime = indexOf(flow, sim::PumpSim::prime(sim::PumpSim::kPrimeSpeed), UiFlow::kSet);
    const int pumpHead = indexOf(flow, kPumpHead, UiFlow::kSet);
    // The strictly rising chain from 0 also proves that all four were sent: a missing one is -1,
    // so 0 1 2 -1 fails at the last step. The positions are printed on failure.
    QVERIFY2(0 <= acceleration && acceleration < deceleration && deceleration < prime && prime < pumpHead,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(acceleration).arg(deceleration).arg(prime).arg(pumpHead)));
    QCOMPARE(payloadOf<float>(flow, sim::MotorSim::motor(sim::MotorSim::kAcceleration)), 750.0F);
    QCOMPARE(payloadOf<float>(flow, sim::MotorSim::motor(sim::MotorSim::kDeceleration)), 600.0F);
    // The prime speed travels as a whole number of tenths of an RPM: 150.5 becomes 1505.
    QCOMPARE(payloadOf<quint32>(flow, sim::PumpSim::prime(sim::PumpSim::kPrimeSpeed)), 1505U);
    // Only the beginning is compared, so bytes after the name do not matter here.
    QVERIFY(flow.received().at(pumpHead).payload.startsWith("HC2"));
    QTRY_COMPARE(boxText(flow, "accelerationInput"), QStringLiteral("750"));
    QTRY_COMPARE(boxText(flow, "primeSpeedInput"), decimal("150.5"));
    flow.shot(QStringLiteral("applied"));

    // The pump restarts about a second after it took the new head; the tab comes back with it.
    QTRY_COMPARE_WITH_TIMEOUT(flow.countReceived(bp::ProtocolObjectId::Device, 1, 0, UiFlow::kReset), 1, 5000);
    // Once the pump has acknowledged its restart the application ends the session and finds
    // the pump again: the pictures are of the new session.
    QObject* session = flow.singleton("PumpSessionController");
    QVERIFY(session != nullptr);
    // The disconnect has to be seen first. Otherwise openSetupTab() could succeed at once on the
    // main screen of the session that is about to end.
    QTRY_VERIFY_WITH_TIMEOUT(!session->property("pumpConnected").toBool(), 5000);
    QVERIFY(openSetupTab(flow));
    QTRY_VERIFY_WITH_TIMEOUT(UiFlow::pumpHeadCard(inTab(flow, "pumpHeadSelector"), QStringLiteral("HC2")) != nullptr, 10000);
    flow.shot(QStringLiteral("after-restart"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("after-restart-large"));
}

void TestE2eSetup::nothingChangedAndCancel()
{
    UiFlow flow;
    // Above 1000, where a group separator would have cut the number.
    QVERIFY(flow.pump().device().store().set(sim::MotorSim::motor(sim::MotorSim::kAcceleration),
                                             sim::bytes::leFloat(1500.0F)));
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(openSetupTab(flow));
    QTRY_COMPARE(boxText(flow, "accelerationInput"), QStringLiteral("1500"));

    // Cleared once for both halves of the test: the count at the end covers the unchanged Apply
    // and the Cancel together, so do not clear again in between.
    flow.clearReceived();
    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QVERIFY(clickInTab(flow, "applyButton"));
    // An Apply with nothing to send still leaves edit mode.
    QTRY_VERIFY(!editMode(flow));
    flow.shot(QStringLiteral("applied-unchanged"));
    QVERIFY(waitForSnackbarGone(flow));

    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QVERIFY(typeInto(flow, "accelerationInput", QStringLiteral("900")));
    QVERIFY(typeInto(flow, "primeSpeedInput", decimal("99.9")));
    QQuickItem* card = nullptr;
    QTRY_VERIFY((card = UiFlow::pumpHeadCard(inTab(flow, "pumpHeadSelector"), QStringLiteral("None"))) != nullptr);
    QVERIFY(flow.clickAt(card, QPointF(30, 30)));
    flow.shot(QStringLiteral("edited"));
    QVERIFY(clickInTab(flow, "cancelButton"));
    QTRY_VERIFY(!editMode(flow));
    // Compared at once, without retrying: the pump's value has to be back in the box by the time
    // edit mode ends.
    QCOMPARE(boxText(flow, "accelerationInput"), QStringLiteral("1500"));
    flow.shot(QStringLiteral("cancelled"));

    // Long enough for anything sent to have arrived.
    QTest::qWait(1000);
    QCOMPARE(setsReceived(flow), 0);
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("cancelled-large"));
}

void TestE2eSetup::networkSettings()
{
    UiFlow flow;
    // Set before the start, so the first session already meets a pump with network settings.
    flow.pump().device().setProfile(sim::PumpProfile::networkPump());
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(openSetupTab(flow));
    QVERIFY(flow.waitForVisible(QStringLiteral("networkAddressLayout")));
    QVERIFY(flow.waitForText(QStringLiteral("macAddressText"), QStringLiteral("02:4f:52:56:00:2a")));
    QVERIFY(flow.waitForText(QStringLiteral("ipAddressText"), QStringLiteral("192.168.1.57")));
    flow.shot(QStringLiteral("network-view"));

    // DHCP off with an address of our own.
    flow.clearReceived();
    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QVERIFY(clickInTab(flow, "dhcpSwitch"));
    // Switching DHCP off is what enables the address boxes; typing has to wait for that.
    QTRY_VERIFY(inTab(flow, "ipAddressText")->isEnabled());
    QVERIFY(typeInto(flow, "ipAddressText", QStringLiteral("10.0.0.7")));
    QVERIFY(typeInto(flow, "gatewayAddressText", QStringLiteral("10.0.0.1")));
    flow.shot(QStringLiteral("dhcp-off-edited"));
    QVERIFY(clickInTab(flow, "applyButton"));
    QVERIFY(flow.waitForRequest(kIpConfig.object, kIpConfig.instance, kIpConfig.attribute, UiFlow::kSet));
    QByteArray payload = flow.received().at(indexOf(flow, kIpConfig, UiFlow::kSet)).payload;
    // One byte for the DHCP switch and three addresses of four bytes make 13, so the reads at
    // offsets 1, 5 and 9 below stay inside the payload.
    QVERIFY(payload.size() >= 13);
    QCOMPARE(quint8(payload.at(0)), quint8(0));
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 1), 0x0A000007U);
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 5), 0xFFFFFF00U);
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 9), 0x0A000001U);
    QVERIFY(flow.waitForText(QStringLiteral("ipAddressText"), QStringLiteral("10.0.0.7")));
    QTRY_VERIFY(!editMode(flow));
    QCOMPARE(inTab(flow, "dhcpSwitch")->property("checked").toBool(), false);
    // After the message, which closes itself: both runs picture the page alike.
    QVERIFY(flow.waitForMessageToPass());
    flow.shot(QStringLiteral("static-applied"));
    QVERIFY(waitForSnackbarGone(flow));

    // DHCP back on: the addresses go as 0.
    flow.clearReceived();
    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QVERIFY(clickInTab(flow, "dhcpSwitch"));
    QTRY_VERIFY(!inTab(flow, "ipAddressText")->isEnabled());
    QVERIFY(clickInTab(flow, "applyButton"));
    QVERIFY(flow.waitForRequest(kIpConfig.object, kIpConfig.instance, kIpConfig.attribute, UiFlow::kSet));
    payload = flow.received().at(indexOf(flow, kIpConfig, UiFlow::kSet)).payload;
    QVERIFY(payload.size() >= 13);
    QCOMPARE(quint8(payload.at(0)), quint8(1));
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 1), 0U);
    QTRY_VERIFY(inTab(flow, "dhcpSwitch")->property("checked").toBool());
    QTRY_VERIFY(!editMode(flow));
    // Counted since the clear before this edit: the switch and all the addresses travel in a
    // single Set.
    QCOMPARE(setsReceived(flow), 1);
    QVERIFY(flow.waitForMessageToPass());
    flow.shot(QStringLiteral("dhcp-applied"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("dhcp-applied-large"));
}

// "Cancel" in the pumphead's speed warning: nothing reaches the pump, and the Apply does not
// say it applied anything.
void TestE2eSetup::pumpHeadWarningCancelled()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(openSetupTab(flow));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadCard")));
    QVERIFY(clickInTab(flow, "editButton"));
    QTRY_VERIFY(editMode(flow));
    QQuickItem* card = nullptr;
    QTRY_VERIFY((card = UiFlow::pumpHeadCard(inTab(flow, "pumpHeadSelector"), QStringLiteral("HC2"))) != nullptr);
    QVERIFY(flow.clickAt(card, QPointF(30, 30)));

    flow.clearReceived();
    QVERIFY(clickInTab(flow, "applyButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadWarningCancel")));
    QVERIFY(flow.click(QStringLiteral("pumpHeadWarningCancel")));
    // Cancelling the warning ends the edit as well, rather than returning to the edited boxes.
    QTRY_VERIFY(!editMode(flow));
    QQuickItem* tab = flow.item(QStringLiteral("setupTab"));
    QObject* snackbar = tab->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
    QVERIFY(snackbar != nullptr);
    // Long enough for anything sent, or a message, to have come.
    const bool messageShown = QTest::qWaitFor([&] { return snackbar->property("visible").toBool(); }, 1500);
    // When no message appears, the wait above has run its full 1500 ms, so it also gives a late
    // Set the time to be counted here.
    QCOMPARE(setsReceived(flow), 0);
    QVERIFY2(!messageShown, qPrintable(snackbar->property("text").toString()));
    flow.shot(QStringLiteral("warning-cancelled"));
}

// Each value the tab bounds a box by, or decides the pumphead's warning with, withheld by the
// pump: the tab waits (no Edit), shows a dash for the limit, and sends nothing.
void TestE2eSetup::waitsForWhatItBoundsBy()
{
    // One value to withhold per row. The name labels failures and the picture; an empty list of
    // limits leaves the hints unchecked for that row.
    struct Row {
        const char* name;
        sim::Address withheld;
        QStringList limits; // the limit hints, acceleration, deceleration, prime speed
    };
    const QString dash = QStringLiteral("\u2014");
    // Builds the exact text that limitHints() collects, for example "Min. 10 Max. 2000".
    const auto hint = [](const QString& low, const QString& high) {
        return QStringLiteral("Min. %1 Max. %2").arg(low, high);
    };
    // The hints show what each value feeds: without the current input's limits only the prime
    // speed's maximum becomes a dash, while without the acceleration limits both ends of the
    // acceleration and deceleration hints do.
    const QList<Row> rows{
        {"current input's limits", sim::SpeedCommanderSim::address(sim::SpeedCommanderSim::kCurrentLimits),
         {hint(QStringLiteral("10"), QStringLiteral("2000")), hint(QStringLiteral("10"), QStringLiteral("2000")),
          hint(decimal("0.0"), dash)}},
        {"acceleration limits", sim::MotorSim::motor(sim::MotorSim::kCelerationLimits),
         {hint(dash, dash), hint(dash, dash), hint(decimal("0.0"), decimal("220.0"))}},
        {"maximum application speed", sim::PumpSim::pump(sim::PumpSim::kMaxApplicationSpeed), {}},
    };

    // A single application run serves all rows. The first pump withholds nothing, and each row
    // then plugs in the next one.
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    for (const Row& row : rows) {
        const QByteArray name(row.name);
        // Every row's value is released before this row's is withheld, so exactly one is missing
        // in each pass and the waiting can be put down to it.
        QVERIFY2(flow.plugInNextPump([&](sim::PumpDevice& device) {
            for (const Row& other : rows)
                device.withhold(other.withheld, false);
            device.withhold(row.withheld);
        }),
                 name);
        QVERIFY2(openSetupTab(flow), name);
        QVERIFY2(QTest::qWaitFor([&] { return visible(flow, "setupWaitingText"); }, UiFlow::kStepMs), name);
        // Everything else has come by now.
        QTRY_COMPARE_WITH_TIMEOUT(boxText(flow, "primeSpeedInput"), decimal("200.0"), UiFlow::kStepMs);
        QTest::qWait(500);
        // Checked a second time because the text could also show briefly while a pump is still
        // being read. Now that the other values are in, only the withheld one can keep it up.
        QVERIFY2(visible(flow, "setupWaitingText"), name);
        QQuickItem* edit = inTab(flow, "editButton");
        QVERIFY2(edit != nullptr && !edit->isEnabled(), name);
        if (!row.limits.isEmpty())
            QCOMPARE(limitHints(flow), row.limits);
        flow.clearReceived();
        // clickAt() is called directly because clickInTab() would wait for the button to become
        // enabled and then fail. The point is that a click on the disabled button does nothing.
        QVERIFY(flow.clickAt(edit));
        QTest::qWait(500);
        QVERIFY2(!editMode(flow), name);
        QCOMPARE(setsReceived(flow), 0);
        // Nothing is being edited: no value, reported or not, is refused by a tip.
        QVERIFY2(flow.openTips().isEmpty(), qPrintable(flow.openTips().join(QStringLiteral(", "))));
        // Makes a plain picture name out of the row's name: "current input's limits" becomes
        // "waiting-current-inputs-limits".
        flow.shot(QStringLiteral("waiting-%1").arg(QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-'))
                                                      .remove(QLatin1Char('\''))));
        // Nor does the tab leave a tip over the next one.
        QVERIFY2(flow.click(QStringLiteral("tabLabel0")), name);
        QVERIFY2(flow.waitForVisible(QStringLiteral("controlTab")), name);
        QVERIFY2(flow.openTips().isEmpty(), qPrintable(flow.openTips().join(QStringLiteral(", "))));
    }
}

// The flows' picture check itself: a tip left open by the hidden Setup tab over the Control tab
// fails the picture.
void TestE2eSetup::tipOfAHiddenPageFailsThePicture()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QQuickItem* box = inTab(flow, "primeSpeedInput");
    // The Control tab is in front, so the box exists but is not shown, which is the situation the
    // picture check has to catch.
    QVERIFY(box != nullptr && !UiFlow::shown(box));
    // The tip is created in the engine that runs the box, so that it can live in the application's
    // own scene.
    QQmlComponent component(qmlEngine(box));
    component.setData("import QtQuick.Controls\nToolTip { text: \"Left behind\" }", QUrl());
    QObject* tip = component.create();
    QVERIFY2(tip != nullptr, qPrintable(component.errorString()));
    // create() leaves the object to the caller; with the box as its QObject parent the tip is
    // deleted along with it.
    tip->setParent(box);
    // This is a different parent from the one above: the popup's visual item, which places the tip
    // and leads it to a window. It has to be set before the tip is made visible.
    tip->setProperty("parent", QVariant::fromValue(box));
    tip->setProperty("visible", true);
    QTRY_COMPARE(flow.openTips(true).size(), 1);
    QVERIFY(flow.openTips(true).constFirst().startsWith(QStringLiteral("\"Left behind\" of ")));
    // Applies to the next check only, which has to be the one inside shot(); a check put in
    // between would use it up. Should the picture pass after all, Qt Test reports the unexpected
    // pass as a failure.
    QEXPECT_FAIL("", "the tip of a box on the hidden Setup tab lies over the Control tab", Continue);
    flow.shot(QStringLiteral("tip-of-a-hidden-page"));
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestE2eSetup)
#include "tst_e2e_setup.moc"
