// Each pump its own speed ranges, limits, fixed speed and filter, end to end: after pump A,
// pump B (the same simulated pump, replugged) answers none of those reads at first. Its pages
// show dashes and offer no Edit, and nothing of A's reaches it, checked on B's wire; once B
// answers, its pages show its own values and an Apply carries its fields, not A's. A screen
// reader says "not known" where a page shows the dash.

#include <QtTest>

#include <QAccessible>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>

#include "Bytes.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

class TestE2eValuesRanges : public QObject {
    Q_OBJECT

private slots:
    void nextPumpShowsNothingOfTheLast();
    void nextPumpAppliesItsOwnRange();
    void applySendsWhatThePumpHoldsNow();
    void changedRangeBreakingTheRuleIsNotSent();
};

namespace {

namespace bp = baltrin::protocol;
using Sim = sim::SpeedCommanderSim;

constexpr quint8 kSpeedCommander = 5; // instance 1
constexpr quint8 kAnalogue = 4;
constexpr quint8 kFilter = 4; // instance of the filter object
constexpr quint8 kReadings = 1; // instance of the measured inputs
constexpr int kWaitMs = UiFlow::kConnectMs;
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
const QString kDash = QStringLiteral("\u2014");

// B's current range, unlike A's (the simulated pump's default 0, 2200, 4000, 20000, 100).
const Sim::Range kRangeOfB{50, 1500, 5000, 18000, 70};

QString local(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The reads of the speed ranges, their limits, the fixed speed and the filter go unanswered
// (or are answered again).
void withhold(UiFlow& flow, bool withhold)
{
    sim::PumpDevice& device = flow.pump().device();
    device.withhold({kSpeedCommander, 1, sim::PumpDevice::kAnyAttribute}, withhold);
    device.withhold({kAnalogue, kFilter, sim::PumpDevice::kAnyAttribute}, withhold);
}

// Pump B: A unplugged, then the same pump with B's range, its reads withheld, plugged in;
// with readingsWithheld its measured inputs are never reported either.
bool plugInB(UiFlow& flow, bool readingsWithheld = false)
{
    return flow.plugInNextPump([&](sim::PumpDevice& device) {
        device.store().set(Sim::address(Sim::kCurrentRange), Sim::encode(kRangeOfB));
        withhold(flow, true);
        device.withhold({kAnalogue, kReadings, sim::PumpDevice::kAnyAttribute}, readingsWithheld);
    });
}

// Every Set the pump received of a range, hysteresis, the fixed speed or a sample count.
QStringList valueSets(const UiFlow& flow)
{
    static const QList<quint8> changing{bp::Set, bp::SetAll, bp::SetDef};
    QStringList found;
    for (const sim::Request& request : flow.received()) {
        const bool commander = request.object == kSpeedCommander && request.instance == 1;
        const bool filter = request.object == kAnalogue && request.instance == kFilter;
        if ((commander || filter) && changing.contains(request.operation))
            found << request.describe();
    }
    return found;
}

QString boxText(UiFlow& flow, const char* name)
{
    QQuickItem* box = flow.visibleItem(QString::fromLatin1(name));
    return box != nullptr ? box->property("userInputText").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

bool waitForBox(UiFlow& flow, const char* name, const QString& text)
{
    return QTest::qWaitFor([&] { return boxText(flow, name) == text; }, kWaitMs);
}

// Every name and description in the accessibility tree under `node` that holds the dash: a
// screen reader would say the mark's name ("em dash") for a value not known.
void collectDashes(QAccessibleInterface* node, QStringList& found, int depth = 0)
{
    if (node == nullptr || depth > 64)
        return;
    for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description}) {
        if (node->text(text).contains(kDash))
            found << QStringLiteral("%1: \"%2\"").arg(UiFlow::describe(qobject_cast<QQuickItem*>(node->object())),
                                                   node->text(text));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectDashes(node->child(i), found, depth + 1);
}

// On the page shown: nothing read says the dash, and the box of that name says "not known".
QStringList dashesRead(UiFlow& flow, const char* box)
{
    QAccessible::setActive(true);
    QStringList found;
    collectDashes(QAccessible::queryAccessibleInterface(flow.window()), found);
    QQuickItem* item = flow.visibleItem(QString::fromLatin1(box));
    QAccessibleInterface* read = item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    const QString notKnown = QCoreApplication::translate("Known", "not known");
    if (read == nullptr || !read->text(QAccessible::Name).contains(notKnown))
        found << QStringLiteral("%1 says \"%2\", not \"%3\"")
                     .arg(QLatin1String(box), read != nullptr ? read->text(QAccessible::Name) : QString(), notKnown);
    return found;
}

bool click(UiFlow& flow, const char* name)
{
    return flow.waitForVisible(QString::fromLatin1(name), kWaitMs) && flow.click(QString::fromLatin1(name));
}


bool editOffered(UiFlow& flow)
{
    QQuickItem* edit = flow.visibleItem(QStringLiteral("editButton"));
    return edit != nullptr && edit->isEnabled();
}

bool typeInto(UiFlow& flow, const char* name, const QString& text)
{
    if (!click(flow, name))
        return false;
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(text);
    return true;
}

// What the pages show of B before it has answered: dashes, no Edit, the reason beside it.
bool showsNotKnown(UiFlow& flow, const char* note, bool analogue)
{
    const bool shown = QTest::qWaitFor(
        [&] {
            const QQuickItem* waiting = flow.visibleItem(QString::fromLatin1(note));
            const bool boxes = analogue ? boxText(flow, "speedAtHighInputTextEdit") == kDash
                    && boxText(flow, "lowInputEditText") == kDash
                                        : boxText(flow, "fixedSpeedInput") == kDash;
            return boxes && waiting != nullptr && !editOffered(flow);
        },
        kWaitMs);
    if (!shown) {
        qWarning("%s: %s / %s / %s", note, qPrintable(boxText(flow, "speedAtHighInputTextEdit")),
                 qPrintable(boxText(flow, "fixedSpeedInput")), editOffered(flow) ? "edit offered" : "no edit");
    }
    return shown;
}

QQuickItem* inTab(UiFlow& flow, const QString& tab, const char* name)
{
    QQuickItem* root = flow.item(tab);
    return root != nullptr ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}


// A range as the store holds it, with the fields the pump's own panel changes.
QByteArray rangeChangedByThePump(const sim::PumpDevice& device, quint8 attribute, Sim::Range* changed)
{
    Sim::Range range;
    if (!Sim::decode(device.store().value(Sim::address(attribute)), range))
        return {};
    range.minimumSpeedDrpm = range.minimumSpeedDrpm == 300 ? 500 : 300;
    range.hysteresis = range.hysteresis == 40 ? 41 : 40;
    *changed = range;
    return Sim::encode(range);
}

} // namespace

// B withholds its ranges, limits, fixed speed and filter: every page shows dashes and offers no
// Edit; even the controllers' own Sets, called directly, send B nothing. Once B answers, its
// own range shows.
void TestE2eValuesRanges::nextPumpShowsNothingOfTheLast()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("220.0")));
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow), kWaitMs);
    flow.shot(QStringLiteral("pump-a"));

    QVERIFY(plugInB(flow));
    QVERIFY(showsNotKnown(flow, "currentWaitingNote", true));
    QCOMPARE(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(), kDash);
    QStringList dashes = dashesRead(flow, "speedAtHighInputTextEdit");
    dashes << dashesRead(flow, "filterNumSamplesEdit");
    flow.shot(QStringLiteral("pump-b-current"));
    QVERIFY(flow.openSubTab(QStringLiteral("voltageTabButton"), 1));
    QVERIFY(showsNotKnown(flow, "voltageWaitingNote", true));
    dashes << dashesRead(flow, "lowInputEditText");
    flow.shot(QStringLiteral("pump-b-voltage"));
    QVERIFY(flow.openSubTab(QStringLiteral("frequencyTabButton"), 2));
    QVERIFY(showsNotKnown(flow, "frequencyWaitingNote", true));
    dashes << dashesRead(flow, "speedAtHighInputTextEdit");
    flow.shot(QStringLiteral("pump-b-frequency"));
    QVERIFY(flow.openSubTab(QStringLiteral("fixedSpeedTabButton"), 3));
    QVERIFY(showsNotKnown(flow, "fixedSpeedWaitingNote", false));
    dashes << dashesRead(flow, "fixedSpeedInput");
    flow.shot(QStringLiteral("pump-b-fixed-speed"));
    dashes.removeDuplicates();
    QVERIFY2(dashes.isEmpty(), qPrintable(dashes.join(QLatin1Char('\n'))));

    // A screen that called the controllers anyway would send nothing either.
    QObject* ranges = flow.singleton("PumpSpeedRangeController");
    QObject* filter = flow.singleton("PumpAnalogFilterController");
    QVERIFY(ranges != nullptr && filter != nullptr);
    QVERIFY(QMetaObject::invokeMethod(ranges, "setCurrentSpeedRangeDrpm", Q_ARG(double, 0), Q_ARG(double, 1800),
                                      Q_ARG(double, 4000), Q_ARG(double, 20000), Q_ARG(double, 100)));
    QVERIFY(QMetaObject::invokeMethod(ranges, "setVoltageSpeedRangeDrpm", Q_ARG(double, 0), Q_ARG(double, 1800),
                                      Q_ARG(double, 0), Q_ARG(double, 10000), Q_ARG(double, 50)));
    QVERIFY(QMetaObject::invokeMethod(ranges, "setFrequencySpeedRangeDrpm", Q_ARG(double, 0), Q_ARG(double, 1800),
                                      Q_ARG(double, 0), Q_ARG(double, 1000), Q_ARG(double, 5)));
    QVERIFY(QMetaObject::invokeMethod(ranges, "setEnableLineSpeedDrpm", Q_ARG(double, 1500)));
    QVERIFY(QMetaObject::invokeMethod(filter, "setCurrentNumSamples", Q_ARG(double, 40)));
    QVERIFY(QMetaObject::invokeMethod(filter, "setVoltageNumSamples", Q_ARG(double, 40)));
    // Later traffic proves the link carried on meanwhile: anything sent has been seen by then.
    const qsizetype before = flow.received().size();
    QVERIFY(QTest::qWaitFor([&] { return flow.received().size() >= before + 2; }, kWaitMs));
    QVERIFY2(valueSets(flow).isEmpty(), qPrintable(valueSets(flow).join(QLatin1Char('\n'))));

    // B answers again; the page reads it (as on entering the tab) and shows B's own values.
    withhold(flow, false);
    QVERIFY(QMetaObject::invokeMethod(ranges, "getAllSpeedRangeLimits"));
    QVERIFY(QMetaObject::invokeMethod(ranges, "getAllSpeedRanges"));
    QVERIFY(QMetaObject::invokeMethod(ranges, "getEnableLineLimits"));
    QVERIFY(waitForBox(flow, "fixedSpeedInput", local("100.0")));
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow), kWaitMs);
    QVERIFY(flow.visibleItem(QStringLiteral("fixedSpeedWaitingNote")) == nullptr);
    QVERIFY(flow.openSubTab(QStringLiteral("currentTabButton"), 0));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("150.0")));
    QVERIFY(waitForBox(flow, "speedAtLowInputTextEdit", local("5.0")));
    QVERIFY(waitForBox(flow, "lowInputEditText", local("5.00")));
    QTRY_COMPARE_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(),
                              QStringLiteral("16"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow), kWaitMs);
    flow.shot(QStringLiteral("pump-b-answered"));
    QVERIFY(valueSets(flow).isEmpty());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("pump-b-answered-large"));
}

// Once B has answered, an Apply of one changed box carries B's other fields and hysteresis.
void TestE2eValuesRanges::nextPumpAppliesItsOwnRange()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("220.0")));

    QVERIFY(plugInB(flow, true));
    QVERIFY(showsNotKnown(flow, "currentWaitingNote", true));
    // Edit is not offered: a click does nothing.
    QVERIFY(click(flow, "editButton"));
    QTest::qWait(300);
    QVERIFY(flow.visibleItem(QStringLiteral("applyButton")) == nullptr);
    flow.shot(QStringLiteral("pump-b-waiting"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("pump-b-waiting-large"));
    QVERIFY(flow.resize(QSize(960, 540)));

    withhold(flow, false);
    QObject* ranges = flow.singleton("PumpSpeedRangeController");
    QObject* filter = flow.singleton("PumpAnalogFilterController");
    QVERIFY(QMetaObject::invokeMethod(ranges, "getAllSpeedRangeLimits"));
    QVERIFY(QMetaObject::invokeMethod(ranges, "getAllSpeedRanges"));
    QVERIFY(QMetaObject::invokeMethod(filter, "subscribeCurrentFilterData"));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("150.0")));
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow), kWaitMs);

    QVERIFY(click(flow, "editButton"));
    // B has reported no measured input: "Use actual" copies nothing, A's reading least of all.
    QVERIFY(flow.waitForVisible(QStringLiteral("useActualLowInputButton")));
    QVERIFY(!flow.visibleItem(QStringLiteral("useActualLowInputButton"))->isEnabled());
    QVERIFY(!flow.visibleItem(QStringLiteral("useActualHighInputButton"))->isEnabled());
    flow.shot(QStringLiteral("pump-b-editing"));
    QVERIFY(typeInto(flow, "speedAtHighInputTextEdit", local("180.0")));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("applyButton")) != nullptr
                                 && flow.visibleItem(QStringLiteral("applyButton"))->isEnabled(),
                             kWaitMs);
    QVERIFY(click(flow, "applyButton"));
    QVERIFY(flow.waitForRequest(kSpeedCommander, 1, Sim::kCurrentRange, UiFlow::kSet, kWaitMs));
    // B's speed at the low input, inputs and hysteresis with the typed speed; nothing of A's.
    QByteArray expected;
    for (const quint32 field : {kRangeOfB.minimumSpeedDrpm, 1800U, kRangeOfB.minimumInput, kRangeOfB.maximumInput,
                                kRangeOfB.hysteresis})
        expected += sim::bytes::le32(field);
    QCOMPARE(flow.setPayloads(kSpeedCommander, 1, Sim::kCurrentRange), QList<QByteArray>{expected});
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("180.0")));
    flow.shot(QStringLiteral("pump-b-applied"));
}

// The pump changes a value by itself (its own panel, another controller) after the page has
// read it; the user presses Edit and changes a box. The Apply carries what the pump holds now for
// every field the user left alone, and a typed number is compared with that, not the page's
// first read: the page shows the pump's new value once Edit opens it. A range changed while the
// page is in edit mode, unseen by the page, is not put back either. One pump, page by page.
void TestE2eValuesRanges::applySendsWhatThePumpHoldsNow()
{
    struct Row {
        const char* name;
        const char* tabButton; // a Control sub-tab; null: the Setup tab
        int subTab;
        const char* page;  // the page's item and its edit group
        const char* group;
        sim::Address address;
        QByteArray pumpValue; // empty: the range's low speed and hysteresis changed
        const char* box;      // the box that shows the pump's new value
        const char* shown;
        const char* typed;    // into `box`; null: 180.0 into the range's high speed
        QByteArray held;      // what the pump holds after the Apply; empty: the range
        bool inEditMode = false; // the pump changes the value once Edit has opened the page
    };
    const QList<Row> rows{
        {"current range", "currentTabButton", 0, "currentChart", "currentEditbtngrp", Sim::address(Sim::kCurrentRange), {}, "speedAtLowInputTextEdit",
         "30.0", nullptr, {}},
        {"voltage range", "voltageTabButton", 1, "voltageChart", "voltageEditbtngrp", Sim::address(Sim::kVoltageRange), {}, "speedAtLowInputTextEdit",
         "30.0", nullptr, {}},
        {"frequency range", "frequencyTabButton", 2, "frequencyChart", "frequencyEditbtngrp",
         Sim::address(Sim::kFrequencyRange), {},
         "speedAtLowInputTextEdit", "30.0", nullptr, {}},
        // The page still shows the low speed of the first row.
        {"current range, in edit mode", "currentTabButton", 0, "currentChart", "currentEditbtngrp",
         Sim::address(Sim::kCurrentRange), {}, "speedAtLowInputTextEdit", "30.0", "190.0", {}, true},
        // One field each: the user types the number the page showed before; the pump holds another now.
        {"current filter", "currentTabButton", 0, "currentChart", "currentEditbtngrp", {kAnalogue, kFilter, 1}, sim::bytes::le32(24),
         "filterNumSamplesEdit", "24", "16", sim::bytes::le32(16)},
        {"voltage filter", "voltageTabButton", 1, "voltageChart", "voltageEditbtngrp", {kAnalogue, kFilter, 3}, sim::bytes::le32(24),
         "filterNumSamplesEdit", "24", "16", sim::bytes::le32(16)},
        {"fixed speed", "fixedSpeedTabButton", 3, "fixedSpeedBody", "fixedSpeedEditbtngrp",
         Sim::address(Sim::kEnableLineSpeed), sim::bytes::le32(1200),
         "fixedSpeedInput", "120.0", "100.0", sim::bytes::le32(1000)},
        {"setup prime speed", nullptr, -1, "setupTab", "setupEditButtons", {2, 2, sim::PumpSim::kPrimeSpeed}, sim::bytes::le32(1500),
         "primeSpeedInput", "150.0", "200.0", sim::bytes::le32(2000)},
    };

    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    sim::PumpDevice& device = flow.pump().device();

    for (const Row& row : rows) {
        const QByteArray name(row.name);
        const QString tab = QString::fromLatin1(row.page);
        const QString group = QString::fromLatin1(row.group);
        if (row.tabButton == nullptr)
            QVERIFY2(flow.openMainTab(1), name);
        else
            QVERIFY2(flow.openSubTab(QString::fromLatin1(row.tabButton), row.subTab), name);
        const auto edit = [&] { return inTab(flow, group, "editButton"); };
        QVERIFY2(QTest::qWaitFor([&] { return edit() != nullptr && edit()->isVisible() && edit()->isEnabled(); },
                                 kWaitMs),
                 name);
        QTest::qWait(200);

        // The page has read its values; the pump changes one by itself.
        Sim::Range changed;
        const bool range = row.pumpValue.isEmpty();
        const auto pumpChanges = [&] {
            const QByteArray pumpValue = range ? rangeChangedByThePump(device, row.address.attribute, &changed)
                                               : row.pumpValue;
            return !pumpValue.isEmpty() && device.store().set(row.address, pumpValue);
        };
        if (!row.inEditMode) {
            QVERIFY2(pumpChanges(), name);
            QTest::qWait(300);
        }

        flow.clearReceived();
        QVERIFY2(flow.clickAt(edit()), name);
        const auto boxShows = [&] {
            QQuickItem* item = inTab(flow, tab, row.box);
            if (item == nullptr)
                return QString();
            const QVariant userText = item->property("userInputText");
            return userText.isValid() ? userText.toString() : item->property("text").toString();
        };
        const QString shown = local(row.shown);
        QVERIFY2(QTest::qWaitFor([&] { return boxShows() == shown; }, kWaitMs),
                 qPrintable(QStringLiteral("%1: %2 shows %3, not %4")
                                .arg(QLatin1String(name), QLatin1String(row.box), boxShows(), shown)));
        QQuickItem* apply = inTab(flow, group, "applyButton");
        QVERIFY2(apply != nullptr && QTest::qWaitFor([&] { return apply->isVisible(); }, kWaitMs), name);
        if (row.inEditMode)
            QVERIFY2(pumpChanges(), name);

        QVERIFY2(flow.clickAt(inTab(flow, tab, range ? "speedAtHighInputTextEdit" : row.box)), name);
        QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
        const char* typed = row.typed != nullptr ? row.typed : "180.0";
        flow.typeText(local(typed));
        QVERIFY2(QTest::qWaitFor([&] { return apply->isEnabled(); }, kWaitMs), name);
        QVERIFY2(flow.clickAt(apply), name);
        QVERIFY2(flow.waitForRequest(row.address.object, row.address.instance, row.address.attribute, UiFlow::kSet,
                                     kWaitMs),
                 qPrintable(QStringLiteral("%1: nothing sent").arg(QLatin1String(name))));
        if (range) {
            QByteArray expected;
            const auto high = quint32(qRound(QByteArray(typed).toDouble() * 10));
            for (const quint32 field : {changed.minimumSpeedDrpm, high, changed.minimumInput, changed.maximumInput,
                                        changed.hysteresis})
                expected += sim::bytes::le32(field);
            QCOMPARE(flow.setPayloads(row.address.object, row.address.instance, row.address.attribute),
                     QList<QByteArray>{expected});
        } else {
            QVERIFY2(QTest::qWaitFor([&] { return device.store().value(row.address) == row.held; }, kWaitMs), name);
        }
        QVERIFY2(QTest::qWaitFor([&] { return edit() != nullptr && edit()->isVisible(); }, kWaitMs), name);
        QVERIFY2(flow.waitForMessageToPass(), name);
    }
    flow.shot(QStringLiteral("applied-what-the-pump-holds"));
}

// The page in edit mode shows the pump's low input; the pump (another controller) raises it, and
// the user types a high input valid against the low one shown and applies. With the pump's low
// input the range would be inverted, or its inputs closer than the page allows: nothing reaches
// the pump, the page says the pump's range changed and shows the pump's low input. Page by page,
// in the screens' language.
void TestE2eValuesRanges::changedRangeBreakingTheRuleIsNotSent()
{
    struct Row {
        const char* name;
        const char* tabButton;
        int subTab;
        const char* page;
        const char* group;
        quint8 attribute;
        const char* lowShown;  // what the low-input box shows when Edit opens it
        quint32 pumpLow;       // the pump's low input since then
        const char* lowNow;    // how the page shows it
        const char* typedHigh; // valid against the low input shown
    };
    const QList<Row> rows{
        // The reported case: 4 mA shown, the pump raised it to 12 mA, 10 mA typed.
        {"current", "currentTabButton", 0, "currentChart", "currentEditbtngrp", Sim::kCurrentRange, "4.00", 12000,
         "12.00", "10.00"},
        // Not inverted, but closer than the gap of 1.5 V.
        {"voltage", "voltageTabButton", 1, "voltageChart", "voltageEditbtngrp", Sim::kVoltageRange, "0.00", 4000,
         "4.00", "5.00"},
        {"frequency", "frequencyTabButton", 2, "frequencyChart", "frequencyEditbtngrp", Sim::kFrequencyRange, "0",
         600, "600", "500"},
    };
    UiFlow flow;
    QVERIFY(flow.start());
    // In the screens' language, once the application has loaded it.
    const QString changedWords =
        QCoreApplication::translate("Outcome", "Not applied: the pump's range changed; the page shows it now");
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    sim::PumpDevice& device = flow.pump().device();

    for (const Row& row : rows) {
        const QByteArray name(row.name);
        const QString page = QString::fromLatin1(row.page);
        const QString group = QString::fromLatin1(row.group);
        QVERIFY2(flow.openSubTab(QString::fromLatin1(row.tabButton), row.subTab), name);
        const auto edit = [&] { return inTab(flow, group, "editButton"); };
        QVERIFY2(QTest::qWaitFor([&] { return edit() != nullptr && edit()->isVisible() && edit()->isEnabled(); },
                                 kWaitMs),
                 name);
        QVERIFY2(flow.clickAt(edit()), name);
        QQuickItem* apply = inTab(flow, group, "applyButton");
        QVERIFY2(apply != nullptr && QTest::qWaitFor([&] { return apply->isVisible(); }, kWaitMs), name);
        const auto lowShows = [&] {
            QQuickItem* box = inTab(flow, page, "lowInputEditText");
            return box != nullptr ? box->property("userInputText").toString() : QString();
        };
        QVERIFY2(QTest::qWaitFor([&] { return lowShows() == local(row.lowShown); }, kWaitMs),
                 qPrintable(QStringLiteral("%1: the low input shows %2").arg(QLatin1String(name), lowShows())));

        // The pump raises its low input, unseen by the page in edit mode.
        Sim::Range pumpRange;
        QVERIFY2(Sim::decode(device.store().value(Sim::address(row.attribute)), pumpRange), name);
        pumpRange.minimumInput = row.pumpLow;
        const QByteArray pumpHolds = Sim::encode(pumpRange);
        QVERIFY2(device.store().set(Sim::address(row.attribute), pumpHolds), name);

        QVERIFY2(flow.clickAt(inTab(flow, page, "highInputEditText")), name);
        QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
        flow.typeText(local(row.typedHigh));
        QVERIFY2(QTest::qWaitFor([&] { return apply->isEnabled(); }, kWaitMs), name);
        QObject* snackbar = flow.object(group)->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
        QVERIFY2(snackbar != nullptr, name);
        QSignalSpy opened(snackbar, SIGNAL(opened()));
        flow.clearReceived();
        QVERIFY2(flow.clickAt(apply), name);

        // The Apply reads the range again; the message follows the pump's answer.
        QVERIFY2(flow.waitForRequest(kSpeedCommander, 1, row.attribute, UiFlow::kGet, kWaitMs), name);
        QVERIFY2(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kWaitMs), name);
        flow.holdMessage(snackbar);
        QCOMPARE(snackbar->property("text").toString(), changedWords);
        QVERIFY2(QTest::qWaitFor([&] { return lowShows() == local(row.lowNow); }, kWaitMs),
                 qPrintable(QStringLiteral("%1: the low input shows %2").arg(QLatin1String(name), lowShows())));
        flow.shot(QStringLiteral("changed-range-not-sent-%1").arg(QLatin1String(row.name)));
        QVERIFY2(flow.waitForMessageToPass(), name);
        // Nothing of the range reached the pump, which holds its own.
        QVERIFY2(valueSets(flow).isEmpty(), qPrintable(valueSets(flow).join(QLatin1Char('\n'))));
        QCOMPARE(device.store().value(Sim::address(row.attribute)), pumpHolds);
        QVERIFY2(QTest::qWaitFor([&] { return edit() != nullptr && edit()->isVisible(); }, kWaitMs), name);
    }
}

QTEST_MAIN(TestE2eValuesRanges)
#include "tst_e2e_values_ranges.moc"
