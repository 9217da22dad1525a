// Tab reaches every control a page shows and enables, in view and in edit mode, on every page:
// the input pages, fixed speed, the override off and on, Setup, Maintenance, About and a dialog's
// buttons, and every stop shows that it has the focus. A walk never sends anything to the pump.
// What the keys reach they also use as a pointer would (the pumphead cards, the pump log, the
// links, About's close button), and after an action the focus stays with the control that started
// it, or goes to the one that takes its place. A screen reader names every control and reads a
// dialog's message.

#include <QtTest>

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QPointer>
#include <QGuiApplication>
#include <QImage>

#include <QUrl>

#include <functional>
#include <utility>

#include <QQuickItem>
#include <QQuickWindow>

#include "FileDialogs.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

class TestE2eKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryControl();
    void keysUseWhatTheyReach();
    void focusStaysAfterAnAction();
    void everyControlAndDialogIsNamed();
    void everyStopIsNamed();
    void namesSayWhatAControlIs();
    void pumpLogIsRead();
    void resultMessageIsHeardByItsWords();
    void subTabRingsOnTopTheFirstTime();
    void returnPressesADialogButton();
};

namespace {

bool inherits(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0) {
            return true;
        }
    }
    return false;
}

// Something a user operates: a button, switch or tab, an editable text, a list to choose from,
// a slider; anything a click operates; a link; a list with more rows than it shows.
bool isControl(const QQuickItem* item)
{
    if (inherits(item, "QQuickTextInput")) {
        return !item->property("readOnly").toBool();
    }
    if (inherits(item, "QQuickMouseArea")) {
        // Its own enabled flag, not the item's.
        return item->property("enabled").toBool() && (item->property("acceptedButtons").toInt() & Qt::LeftButton) != 0;
    }
    if (inherits(item, "QQuickText")) {
        return item->property("textFormat").toInt() != Qt::PlainText
               && item->property("text").toString().contains(QLatin1String("<a "));
    }
    if (inherits(item, "QQuickListView")) {
        return item->property("interactive").toBool()
               && item->property("contentHeight").toReal() > item->height() + 1;
    }
    return inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickComboBox") || inherits(item, "QQuickSlider");
}

// Controls that are not Tab stops by design, with the reason: each is reached another way.
bool exempt(const QQuickItem* item)
{
    for (const QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        // The fault tiles are pressed with the pointer; each raises a simulated fault at once.
        if (p->objectName() == QLatin1String("faultTile")) {
            return true;
        }
        // In view mode the one pumphead card shown is the pump's own head: nothing to choose.
        if (p->objectName() == QLatin1String("pumpHeadSelector") && !p->property("editable").toBool()) {
            return true;
        }
        // The main tabs are one stop, the active one: the arrow keys switch to the others.
        if (p->objectName().startsWith(QLatin1String("tabLabel"))) {
            return true;
        }
        // A speed box's steps and slider: the arrow keys step it from the box.
        if (p->objectName() == QLatin1String("sliderComboUI")) {
            return true;
        }
    }
    return false;
}

// The controls shown under `root`; those disabled too, unless `enabledOnly`.
QList<QQuickItem*> shownControls(QQuickItem* root, bool enabledOnly = true)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!UiFlow::shown(item) || (enabledOnly && !item->isEnabled())) {
            continue;
        }
        if (isControl(item) && !exempt(item)) {
            found.append(item);
        }
        pending.append(item->childItems());
    }
    return found;
}

bool activate(UiFlow& flow)
{
    flow.window()->requestActivate();
    return QTest::qWaitFor([&] { return flow.window()->isActive(); }, UiFlow::kStepMs);
}

// The control is the focus, holds it, or is inside the Tab stop that holds it (a card in its list).
bool reached(const QQuickItem* control, const QQuickItem* focus)
{
    const QQuickItem* stop = focus;
    while (stop != nullptr && !stop->activeFocusOnTab()) {
        stop = stop->parentItem();
    }
    return focus != nullptr
           && (focus == control || control->isAncestorOf(focus) || (stop != nullptr && stop->isAncestorOf(control)));
}

// A pump log longer than its list shows.
QStringList longLog()
{
    QStringList entries;
    for (int i = 0; i < 40; ++i) {
        entries << QStringLiteral("%1: Entry %2").arg(60000 * (i + 1)).arg(i + 1);
    }
    return entries;
}

// What a Tab walk found: the controls it never reached, and the stops where the focus ring was
// not seen (described with what was wrong).
struct Walk {
    QStringList missed;
    QStringList unmarked;
};

// Presses Tab until every control shown now under `root` (the window's content by default) has
// had the focus (or twice as many presses as there are controls, and some more, have passed). At
// each new stop the focus ring must be seen there (ringFault).
Walk walk(UiFlow& flow, QQuickItem* root = nullptr)
{
    if (!activate(flow)) {
        return {{QStringLiteral("the window never became active")}, {}};
    }
    QQuickWindow* window = flow.window();
    // Guarded: a control may go while the walk goes on (a list's row made again).
    QList<QPointer<QQuickItem>> controls;
    const QList<QQuickItem*> shownNow = shownControls(root != nullptr ? root : window->contentItem());
    for (QQuickItem* control : shownNow)
        controls << control;
    const int presses = 2 * int(controls.size()) + 20;
    Walk found;
    QSet<const QQuickItem*> judged;
    for (int i = 0; i < presses && !controls.isEmpty(); ++i) {
        const QQuickItem* left = window->activeFocusItem();
        flow.key(Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        if (focus != nullptr && focus != left && UiFlow::shown(focus) && !judged.contains(focus)) {
            judged.insert(focus);
            const QString fault = flow.focusRingFault();
            if (!fault.isEmpty()) {
                found.unmarked << QStringLiteral("%1 (%2)").arg(UiFlow::describe(focus), fault);
            }
        }
        controls.removeIf([&](const QPointer<QQuickItem>& control) { return control.isNull() || reached(control, focus); });
    }
    for (const QPointer<QQuickItem>& control : std::as_const(controls)) {
        found.missed << UiFlow::describe(control);
    }
    return found;
}

// Presses Tab until the item of that name (the first shown) has the focus.
bool tabTo(UiFlow& flow, const char* name, int presses = 60)
{
    for (int i = 0; i < presses; ++i) {
        QQuickItem* target = flow.visibleItem(QString::fromLatin1(name));
        if (target != nullptr && target->hasActiveFocus()) {
            return true;
        }
        flow.key(Qt::Key_Tab);
    }
    qWarning("Tab never reached %s; the focus is on %s", name, qPrintable(UiFlow::describe(flow.window()->activeFocusItem())));
    return false;
}

bool clickShown(UiFlow& flow, const char* name)
{
    return flow.waitForVisible(QString::fromLatin1(name), UiFlow::kConnectMs) && flow.click(QString::fromLatin1(name));
}

// Edit on the page shown, once the page has its values.
bool startEditing(UiFlow& flow)
{
    QQuickItem* edit = nullptr;
    const bool offered = QTest::qWaitFor(
        [&] {
            edit = flow.visibleItem(QStringLiteral("editButton"));
            return edit != nullptr && edit->isEnabled();
        },
        UiFlow::kConnectMs);
    return offered && flow.clickAt(edit) && flow.waitForVisible(QStringLiteral("cancelButton"));
}

bool cancelEditing(UiFlow& flow)
{
    return flow.click(QStringLiteral("cancelButton"))
           && QTest::qWaitFor([&] { return flow.visibleItem(QStringLiteral("cancelButton")) == nullptr; },
                              UiFlow::kStepMs);
}


// Gives the shown item of that name the focus as Tab does, and presses Space on it.
bool pressByKeys(UiFlow& flow, const char* name)
{
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = flow.visibleItem(QString::fromLatin1(name))) != nullptr && item->isEnabled(); },
                         UiFlow::kConnectMs)) {
        qWarning("%s is not there to press", name);
        return false;
    }
    item->forceActiveFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return item->hasActiveFocus(); }, UiFlow::kStepMs)) {
        return false;
    }
    flow.key(Qt::Key_Space);
    return true;
}

bool focusedIs(UiFlow& flow, const char* name)
{
    return QTest::qWaitFor(
        [&] {
            QQuickItem* item = flow.visibleItem(QString::fromLatin1(name));
            return item != nullptr && item->hasActiveFocus();
        },
        UiFlow::kConnectMs);
}

// The item of that name has the focus and the ring is seen on it; what is wrong otherwise.
QString ringOn(UiFlow& flow, const char* name)
{
    if (!focusedIs(flow, name)) {
        return QStringLiteral("the focus is on %1").arg(UiFlow::describe(flow.window()->activeFocusItem()));
    }
    const QString fault = flow.focusRingFault();
    return fault.isEmpty() ? QString() : QStringLiteral("no ring seen on %1: %2").arg(QLatin1String(name), fault);
}

QString pickedHead(QObject* selector)
{
    return selector->property("userSelectedPumpHead").toMap().value(QStringLiteral("pumpheadid")).toString();
}

QString keyboardHead(QObject* selector)
{
    const auto* card = selector->property("keyboardCard").value<QQuickItem*>();
    return card != nullptr ? card->property("pumpheadid").toString() : QString();
}

// The override page shown and the override switched on: its speed, direction and Run / Brake come in.
bool overrideOn(UiFlow& flow)
{
    if (!clickShown(flow, "tabLabel0") || !clickShown(flow, "appOverrideTabButton")
        || !flow.click(QStringLiteral("overrideActiveSlider"))
        || !flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationOverrideActive, UiFlow::kSet)
        || !QTest::qWaitFor([&] { return flow.object(QStringLiteral("appOverrideBody"))->property("enabled").toBool(); },
                            UiFlow::kStepMs)) {
        return false;
    }
    QTest::qWait(400);
    return true;
}

struct Page {
    const char* name;
    const char* mainTab;
    const char* subTab;
    bool edits;
};
const Page kPages[] = {
    {"current", "tabLabel0", "currentTabButton", true},
    {"voltage", "tabLabel0", "voltageTabButton", true},
    {"frequency", "tabLabel0", "frequencyTabButton", true},
    {"fixed speed", "tabLabel0", "fixedSpeedTabButton", true},
    {"override off", "tabLabel0", "appOverrideTabButton", false},
    {"setup", "tabLabel1", nullptr, true},
    {"maintenance", "tabLabel2", nullptr, false},
};

bool showPage(UiFlow& flow, const Page& page)
{
    if (!clickShown(flow, page.mainTab) || (page.subTab != nullptr && !clickShown(flow, page.subTab))) {
        return false;
    }
    QTest::qWait(400); // the page's fade
    return true;
}

// A screen reader starting now: the platform reports accessibility active only while one runs, so
// the controls hear of it from here (each time, for those created since).
void screenReaderReads()
{
    QAccessible::setActive(true);
}

// The shown controls under the window, enabled or not, whose accessible name is empty.
QStringList unnamedControls(UiFlow& flow)
{
    screenReaderReads();
    QStringList unnamed;
    const QList<QQuickItem*> controls = shownControls(flow.window()->contentItem(), false);
    const auto named = [](QQuickItem* item) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item);
        return read != nullptr && !read->text(QAccessible::Name).trimmed().isEmpty();
    };
    for (QQuickItem* control : controls) {
        if (!inherits(control, "QQuickMouseArea")) {
            if (!named(control)) {
                unnamed << UiFlow::describe(control);
            }
            continue;
        }
        // A mouse area is its item's pointer handling, not an element a screen reader lists: its
        // item is named, or the control inside that item that it acts on (a box's text).
        QQuickItem* item = control->parentItem();
        bool found = item != nullptr && named(item);
        const QList<QQuickItem*> inside = item != nullptr ? shownControls(item, false) : QList<QQuickItem*>();
        for (QQuickItem* part : inside) {
            found = found || (!inherits(part, "QQuickMouseArea") && named(part));
        }
        if (!found) {
            unnamed << UiFlow::describe(control);
        }
    }
    return unnamed;
}

// Every name and description in the accessibility tree under `node`.
void collectRead(QAccessibleInterface* node, QStringList& read, int depth = 0)
{
    if (node == nullptr || depth > 64) {
        return;
    }
    read << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i) {
        collectRead(node->child(i), read, depth + 1);
    }
}

// The shown text of that item is read somewhere in the window's accessibility tree.
bool isRead(UiFlow& flow, const QString& textItem)
{
    screenReaderReads();
    const QString text = flow.text(textItem);
    QStringList read;
    collectRead(QAccessible::queryAccessibleInterface(flow.window()), read);
    for (const QString& said : std::as_const(read)) {
        if (!text.isEmpty() && said.contains(text)) {
            return true;
        }
    }
    qWarning("not in the accessibility tree: %s \"%s\"", qPrintable(textItem), qPrintable(text));
    return false;
}

// What a screen reader says of the object that has the keyboard focus: its name, then its
// description.
QString focusSays()
{
    screenReaderReads();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(QGuiApplication::focusObject());
    if (read == nullptr) {
        return {};
    }
    return (read->text(QAccessible::Name).trimmed() + QLatin1Char('\n') + read->text(QAccessible::Description).trimmed())
        .trimmed();
}

QString focusedName()
{
    screenReaderReads();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(QGuiApplication::focusObject());
    return read != nullptr ? read->text(QAccessible::Name).trimmed() : QString();
}

// Each of `parts` is said; the missing ones are listed with what was said.
QStringList missingIn(const QString& said, const QStringList& parts)
{
    QStringList missing;
    for (const QString& part : parts) {
        if (part.trimmed().isEmpty() || !said.contains(part.trimmed())) {
            missing << QStringLiteral("\"%1\" not in \"%2\"").arg(part, said);
        }
    }
    return missing;
}

// Presses Tab round the stops under `root` (the window's content by default); the stops whose
// focused object a screen reader cannot name.
QStringList silentStops(UiFlow& flow, QQuickItem* root = nullptr)
{
    if (!activate(flow)) {
        return {QStringLiteral("the window never became active")};
    }
    QQuickWindow* window = flow.window();
    const int presses = 2 * int(shownControls(root != nullptr ? root : window->contentItem()).size()) + 10;
    QStringList silent;
    QSet<const QObject*> judged;
    for (int i = 0; i < presses; ++i) {
        flow.key(Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        if (focus == nullptr || judged.contains(focus)) {
            continue;
        }
        judged.insert(focus);
        if (focusedName().isEmpty()) {
            silent << UiFlow::describe(focus);
        }
    }
    return silent;
}

// Every object under `node` in the accessibility tree, with its depth kept in bounds.
void collectNodes(QAccessibleInterface* node, QList<QAccessibleInterface*>& found, int depth = 0)
{
    if (node == nullptr || depth > 64) {
        return;
    }
    found << node;
    for (int i = 0; i < node->childCount(); ++i) {
        collectNodes(node->child(i), found, depth + 1);
    }
}

// The alerts in the window's accessibility tree that say nothing.
int emptyAlerts(UiFlow& flow)
{
    screenReaderReads();
    QList<QAccessibleInterface*> nodes;
    collectNodes(QAccessible::queryAccessibleInterface(flow.window()), nodes);
    int empty = 0;
    for (QAccessibleInterface* node : std::as_const(nodes)) {
        if (node->role() == QAccessible::AlertMessage && node->text(QAccessible::Name).trimmed().isEmpty()) {
            qWarning("an empty alert: %s", qPrintable(UiFlow::describe(qobject_cast<QQuickItem*>(node->object()))));
            ++empty;
        }
    }
    return empty;
}

// The items that took the focus while it lives, in turn. Each one that a screen reader knows
// sends it a focus event as it does (QQuickItem::focusInEvent): the platform carries such events
// only while a screen reader runs, so the flow watches what causes them.
class FocusTakers : public QObject {
public:
    FocusTakers() { qApp->installEventFilter(this); }
    ~FocusTakers() override { qApp->removeEventFilter(this); }

    QList<QQuickItem*> take() { return std::exchange(mTakers, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* item = qobject_cast<QQuickItem*>(watched)) {
                mTakers << item;
            }
        }
        return false;
    }

private:
    QList<QQuickItem*> mTakers;
};

// The objects in the window's accessibility tree with that role and no name.
QStringList namelessIn(UiFlow& flow, QAccessible::Role role)
{
    screenReaderReads();
    QList<QAccessibleInterface*> nodes;
    collectNodes(QAccessible::queryAccessibleInterface(flow.window()), nodes);
    QStringList nameless;
    for (QAccessibleInterface* node : std::as_const(nodes)) {
        if (node->role() == role && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* object = node->object();
            nameless << (qobject_cast<QQuickItem*>(object) != nullptr
                             ? UiFlow::describe(qobject_cast<QQuickItem*>(object))
                             : QString::fromLatin1(object != nullptr ? object->metaObject()->className() : "nothing"));
        }
    }
    return nameless;
}

bool dialogOpen(UiFlow& flow, const char* name)
{
    QObject* dialog = flow.object(QString::fromLatin1(name));
    return dialog != nullptr && dialog->property("opened").toBool();
}

} // namespace

void TestE2eKeyboard::tabReachesEveryControl()
{
    UiFlow flow;
    QVERIFY(flow.start());
    flow.pump().device().profile()->setEventLog(longLog());
    QVERIFY(flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());

    QStringList missed;
    QStringList unmarked;
    const auto note = [&](const Walk& found, const QString& where) {
        for (const QString& control : found.missed) {
            missed << QStringLiteral("%1: %2").arg(where, control);
        }
        for (const QString& stop : found.unmarked) {
            unmarked << QStringLiteral("%1: %2").arg(where, stop);
        }
    };
    flow.clearReceived();
    for (const Page& page : kPages) {
        QVERIFY2(showPage(flow, page), page.name);
        note(walk(flow), QStringLiteral("%1, view").arg(QLatin1String(page.name)));
        if (page.edits) {
            QVERIFY2(startEditing(flow), page.name);
            flow.shot(QStringLiteral("%1-editing").arg(QString::fromLatin1(page.name).replace(' ', '-')));
            note(walk(flow), QStringLiteral("%1, edit").arg(QLatin1String(page.name)));
            QVERIFY2(cancelEditing(flow), page.name);
        }
    }
    QCOMPARE(flow.setsReceived(), QStringList());
    // A dialog: Tab goes round its buttons, each marked in turn.
    QVERIFY(clickShown(flow, "tabLabel0"));
    QVERIFY(clickShown(flow, "voltageTabButton"));
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QVERIFY(flow.waitForVisible(QStringLiteral("yesBtn")));
    QTest::qWait(400);
    note(walk(flow, flow.visibleItem(QStringLiteral("overlayContent"))), QStringLiteral("remote control warning"));
    flow.shot(QStringLiteral("warning-button-focused"));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QVERIFY(flow.waitForNoPopup());
    QCOMPARE(flow.setsReceived(), QStringList());
    QVERIFY(overrideOn(flow));
    flow.clearReceived();
    flow.shot(QStringLiteral("override-on"));
    note(walk(flow), QStringLiteral("override on"));
    QCOMPARE(flow.setsReceived(), QStringList());
    // About, over the main screen: its links and its close button.
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QVERIFY(flow.waitForVisible(QStringLiteral("qtRow")));
    QTest::qWait(400);
    note(walk(flow, flow.visibleItem(QStringLiteral("overlayContent"))), QStringLiteral("about"));
    flow.key(Qt::Key_Escape);
    QVERIFY(flow.waitForNoPopup());
    // At the largest size the rings grow with the window: Setup in edit mode (the head cards).
    QVERIFY(flow.resize(QSize(1920, 1080)));
    QVERIFY(showPage(flow, kPages[5]));
    QVERIFY(startEditing(flow));
    note(walk(flow), QStringLiteral("setup, edit, 1920x1080"));
    flow.shot(QStringLiteral("setup-editing-large"));
    QVERIFY(cancelEditing(flow));
    // And a page with sub-tabs: the ring of each, beside the next one.
    QVERIFY(showPage(flow, kPages[0]));
    note(walk(flow), QStringLiteral("current, view, 1920x1080"));
    QVERIFY(tabTo(flow, "voltageTabButton"));
    flow.shot(QStringLiteral("sub-tab-focused-large"));
    for (const QString& line : std::as_const(missed)) {
        qWarning("never reached by Tab: %s", qPrintable(line));
    }
    for (const QString& line : std::as_const(unmarked)) {
        qWarning("no focus ring seen: %s", qPrintable(line));
    }
    QVERIFY2(missed.isEmpty(), "shown, enabled controls Tab never reached (listed above)");
    QVERIFY2(unmarked.isEmpty(), "Tab stops where the focus ring is not seen (listed above)");
    QCOMPARE(flow.setsReceived(), QStringList());
}

// The pumphead list is one stop whose arrows move between the cards and whose Space picks one,
// through the same speed warning as a click (its Cancel sends nothing); the log list scrolls by
// arrows and pages; Return or Space opens a link; Space closes About.
void TestE2eKeyboard::keysUseWhatTheyReach()
{
    UiFlow flow;
    QVERIFY(flow.start());
    flow.pump().device().profile()->setEventLog(longLog());
    QVERIFY(flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(activate(flow));

    // Setup: a head of lower rated speed, picked by keys.
    QVERIFY(clickShown(flow, "tabLabel1"));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadCard"), UiFlow::kConnectMs));
    QVERIFY(pressByKeys(flow, "editButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("cancelButton")));
    QObject* selector = flow.visibleItem(QStringLiteral("pumpHeadSelector"));
    QVERIFY(selector != nullptr);
    const QString current = pickedHead(selector);
    QVERIFY(tabTo(flow, "pumpHeadSelector"));
    QCOMPARE(keyboardHead(selector), current);
    for (int i = 0; i < 30 && keyboardHead(selector) != QLatin1String("HC2"); ++i) {
        flow.key(Qt::Key_Down);
    }
    for (int i = 0; i < 30 && keyboardHead(selector) != QLatin1String("HC2"); ++i) {
        flow.key(Qt::Key_Up);
    }
    QCOMPARE(keyboardHead(selector), QStringLiteral("HC2"));
    QCOMPARE(pickedHead(selector), current); // moving is not picking
    flow.shot(QStringLiteral("head-card-by-keys"));
    flow.key(Qt::Key_Space);
    QCOMPARE(pickedHead(selector), QStringLiteral("HC2"));
    flow.clearReceived();
    QVERIFY(tabTo(flow, "applyButton"));
    flow.key(Qt::Key_Space);
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadWarningCancel")));
    QVERIFY(tabTo(flow, "pumpHeadWarningCancel", 6));
    flow.key(Qt::Key_Space);
    QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
    QTest::qWait(1000);
    QCOMPARE(flow.setsReceived(), QStringList());

    // Maintenance: the log list scrolls; it opens at its newest entry.
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    auto* log = flow.visibleItem(QStringLiteral("logView"));
    QVERIFY(log != nullptr);
    QVERIFY(tabTo(flow, "logView"));
    const auto y = [&] { return log->property("contentY").toReal(); };
    QTRY_VERIFY(log->property("atYEnd").toBool());
    const qreal end = y();
    // Up moves the current row, the newest, one up; the pages scroll.
    const int newest = log->property("count").toInt() - 1;
    QCOMPARE(log->property("currentIndex").toInt(), newest);
    flow.key(Qt::Key_Up);
    QCOMPARE(log->property("currentIndex").toInt(), newest - 1);
    flow.key(Qt::Key_PageUp);
    const qreal pageUp = y();
    QVERIFY(end - pageUp > log->height() / 2);
    flow.key(Qt::Key_Home);
    QVERIFY(log->property("atYBeginning").toBool());
    flow.key(Qt::Key_PageDown);
    QVERIFY(y() > log->height() / 2);
    flow.key(Qt::Key_End);
    QCOMPARE(y(), end);
    flow.key(Qt::Key_Down);
    QCOMPARE(y(), end);
    flow.shot(QStringLiteral("log-by-keys"));

    // The download link.
    QVERIFY(tabTo(flow, "instructionText"));
    flow.key(Qt::Key_Return);
    QCOMPARE(flow.openedUrls().size(), 1);
    QVERIFY(flow.openedUrls().constLast().toString().endsWith(QLatin1String("/software-and-devices/")));

    // About: a licence link by Space, then the close button.
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QVERIFY(flow.waitForVisible(QStringLiteral("qtRow")));
    QQuickItem* qtRow = flow.visibleItem(QStringLiteral("qtRow"));
    auto* qtLink = qtRow->findChild<QQuickItem*>(QStringLiteral("secondaryTextBox"));
    QVERIFY(qtLink != nullptr);
    for (int i = 0; i < 30 && !qtLink->hasActiveFocus(); ++i) {
        flow.key(Qt::Key_Tab);
    }
    QVERIFY(qtLink->hasActiveFocus());
    flow.shot(QStringLiteral("about-link-by-keys"));
    flow.key(Qt::Key_Space);
    QCOMPARE(flow.openedUrls().size(), 2);
    QCOMPARE(flow.openedUrls().constLast(), QUrl(QStringLiteral("https://doc.qt.io/qt-6/lgpl.html")));
    QVERIFY(tabTo(flow, "closeButton", 30));
    flow.key(Qt::Key_Space);
    QVERIFY(flow.waitForNoPopup());
    QVERIFY(focusedIs(flow, "aboutBtn"));
    QCOMPARE(flow.setsReceived(), QStringList());
}

// Each action by keys, and where the focus is once it has run: back on the control that
// started it, or on the control that took its place when it is gone; and the ring is seen
// there, as the keys brought the focus. After a click, no ring.
void TestE2eKeyboard::focusStaysAfterAnAction()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QVERIFY(activate(flow));

    // Edit puts the focus into the page's first box; Cancel and Apply are gone in view mode:
    // Edit has the focus.
    const struct {
        const char* tab;
        const char* subTab;
    } editPages[] = {{"tabLabel0", "currentTabButton"}, {"tabLabel0", "fixedSpeedTabButton"}, {"tabLabel1", nullptr}};
    for (const auto& page : editPages) {
        QVERIFY(clickShown(flow, page.tab));
        if (page.subTab != nullptr) {
            QVERIFY(clickShown(flow, page.subTab));
        }
        for (const char* button : {"cancelButton", "applyButton"}) {
            const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(page.subTab != nullptr ? page.subTab : page.tab),
                                                                 QLatin1String(button));
            QVERIFY2(pressByKeys(flow, "editButton"), qPrintable(where));
            QVERIFY2(flow.waitForVisible(QStringLiteral("cancelButton")), qPrintable(where));
            QString fault;
            const bool inBox = QTest::qWaitFor(
                [&] {
                    const QQuickItem* focus = flow.window()->activeFocusItem();
                    fault = flow.focusRingFault();
                    return focus != nullptr && focus != flow.visibleItem(QStringLiteral("editButton")) && fault.isEmpty();
                },
                UiFlow::kStepMs);
            QVERIFY2(inBox, qPrintable(where + QStringLiteral("after Edit, on ") + UiFlow::describe(flow.window()->activeFocusItem())
                                       + QStringLiteral(": ") + fault));
            QVERIFY2(pressByKeys(flow, button), qPrintable(where));
            QVERIFY2(flow.waitForMessageToPass(), qPrintable(where));
            const QString ring = ringOn(flow, "editButton");
            QVERIFY2(ring.isEmpty(), qPrintable(where + ring));
        }
    }
    flow.shot(QStringLiteral("edit-after-apply"));

    // Clear Faults is gone once the pump cleared them: About, below it, has the focus.
    QVERIFY(sim::PumpSim::raiseFault(flow.pump().device().store(), 1));
    QVERIFY(pressByKeys(flow, "clearFaultsBtn"));
    QVERIFY(flow.waitForMessageToPass());
    QString ring = ringOn(flow, "aboutBtn");
    QVERIFY2(ring.isEmpty(), qPrintable(ring));
    flow.shot(QStringLiteral("about-after-clear-faults"));

    // A popup or a message that passes: its opener has the focus again, with the ring.
    const auto pressSpaceOn = [&](const char* name, int presses) {
        if (!flow.waitForVisible(QString::fromLatin1(name)) || !tabTo(flow, name, presses)) {
            return false;
        }
        flow.key(Qt::Key_Space);
        return flow.waitForNoPopup();
    };
    const auto escape = [&](const char* shown) {
        if (!flow.waitForVisible(QString::fromLatin1(shown))) {
            return false;
        }
        QTest::qWait(400); // its fade
        flow.key(Qt::Key_Escape);
        return flow.waitForNoPopup();
    };
    // A name typed into the dialog's "File name", then Return.
    const auto saveUnderATypedName = [&] {
        return FileDialogs::answer(QStringLiteral("ring-check")) && flow.waitForMessageToPass()
               && flow.singleton("PumpSettingsController")->property("configSaveSuccess").toBool();
    };
    const struct {
        const char* what;
        int page; // of kPages
        const char* opener;
        std::function<bool()> answer;
    } popups[] = {
        {"remote-control warning, Cancel", 1, "voltageActiveSlider", [&] { return pressSpaceOn("noBtn", 6); }},
        {"about, its close button", 1, "aboutBtn", [&] { return pressSpaceOn("closeButton", 30); }},
        {"about, Escape", 1, "aboutBtn", [&] { return escape("qtRow"); }},
        {"clear log warning, Cancel", 6, "clearLogButton", [&] { return pressSpaceOn("clearLogNoBtn", 6); }},
        {"refresh log", 6, "refreshLogButton", [&] { return flow.waitForMessageToPass(); }},
        {"settings saved", 6, "saveConfigButton", saveUnderATypedName},
        {"remote-control warning, Continue", 1, "voltageActiveSlider", [&] { return pressSpaceOn("yesBtn", 6); }},
    };
    for (const auto& popup : popups) {
        QVERIFY2(showPage(flow, kPages[popup.page]), popup.what);
        QVERIFY2(pressByKeys(flow, popup.opener), popup.what);
        QVERIFY2(popup.answer(), popup.what);
        ring = ringOn(flow, popup.opener);
        QVERIFY2(ring.isEmpty(), qPrintable(QLatin1String(popup.what) + QStringLiteral(": ") + ring));
    }
    flow.shot(QStringLiteral("remote-control-after-continue"));

    // By the pointer: the focus comes back to About's button, with no ring.
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QVERIFY(flow.waitForVisible(QStringLiteral("closeButton")));
    QTest::qWait(400);
    QVERIFY(flow.click(QStringLiteral("closeButton")));
    QVERIFY(flow.waitForNoPopup());
    QVERIFY(focusedIs(flow, "aboutBtn"));
    QCOMPARE(UiFlow::shownFocusRings(flow.window()).size(), 0);

    // A file dialog closed: its opener has the focus again.
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    for (const char* opener : {"saveConfigButton", "loadConfigButton", "exportLogButton", "browseButton"}) {
        QVERIFY2(pressByKeys(flow, opener), opener);
        // The dialog, a window of its own, has the keys: Escape goes to it.
        QVERIFY2(FileDialogs::waitForShown() != nullptr, opener);
        FileDialogs::escapeGiven();
        QVERIFY2(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs), opener);
        ring = ringOn(flow, opener);
        QVERIFY2(ring.isEmpty(), qPrintable(QLatin1String(opener) + QStringLiteral(": ") + ring));
    }
    flow.shot(QStringLiteral("browse-after-its-dialog"));

    // The override's speed sent by Return: the box keeps the focus and the ring, and is the focused
    // object a screen reader reads; an arrow steps the running pump's speed from there, and Tab
    // goes on to the direction switch.
    QVERIFY(overrideOn(flow));
    QVERIFY(activate(flow));
    QVERIFY(tabTo(flow, "sliderComboUI"));
    flow.typeText(QStringLiteral("50"));
    flow.clearReceived();
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QQuickItem* box = flow.visibleItem(QStringLiteral("sliderComboUI"));
    QQuickItem* focus = flow.window()->activeFocusItem();
    QVERIFY2(box != nullptr && box->isAncestorOf(focus), qPrintable(UiFlow::describe(focus)));
    ring = flow.focusRingFault();
    QVERIFY2(ring.isEmpty(), qPrintable(ring));
    screenReaderReads();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focus);
    QVERIFY2(read != nullptr && read->role() == QAccessible::EditableText && read->state().focused
                 && read->text(QAccessible::Name).contains(QLatin1String("50")),
             qPrintable(read != nullptr ? read->text(QAccessible::Name) : QStringLiteral("no accessible object")));
    flow.shot(QStringLiteral("speed-box-after-return"));
    flow.clearReceived();
    flow.key(Qt::Key_Right);
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    flow.key(Qt::Key_Tab);
    QVERIFY2(focusedIs(flow, "overrideDirectionSwitch"), qPrintable(UiFlow::describe(flow.window()->activeFocusItem())));
    flow.shot(QStringLiteral("direction-after-the-speed"));

    // A reset by keys: the pump restarts and a new main screen comes; the first control of the page
    // shown (its tab) has the focus, with the ring, before any Tab.
    QVERIFY(flow.openMaintenanceTab());
    QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
    QVERIFY(pressByKeys(flow, "resetPumpButton"));
    // The old screen goes with the session; the connecting page may not be seen at all.
    QVERIFY(QTest::qWaitFor([&] { return screen.isNull(); }, UiFlow::kNextPumpMs));
    QVERIFY(flow.waitForMainScreen(UiFlow::kNextPumpMs));
    QString fault;
    const bool focused = QTest::qWaitFor(
        [&] {
            const QQuickItem* focus = flow.window()->activeFocusItem();
            fault = flow.focusRingFault();
            return focus != nullptr && focus == flow.visibleItem(QStringLiteral("tabLabel0")) && fault.isEmpty();
        },
        UiFlow::kStepMs);
    QVERIFY2(focused, qPrintable(UiFlow::describe(flow.window()->activeFocusItem()) + QStringLiteral(": ") + fault));
    flow.shot(QStringLiteral("focus-after-a-restart"));
}

// A screen reader says what each control is: every shown control on every page, enabled or not, in
// view and in edit mode, has a name; a dialog's message is read, not only its title and buttons.
void TestE2eKeyboard::everyControlAndDialogIsNamed()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QStringList unnamed;
    for (const Page& page : kPages) {
        QVERIFY2(showPage(flow, page), page.name);
        for (const QString& control : unnamedControls(flow)) {
            unnamed << QStringLiteral("%1, view: %2").arg(QLatin1String(page.name), control);
        }
        if (page.edits) {
            QVERIFY2(startEditing(flow), page.name);
            for (const QString& control : unnamedControls(flow)) {
                unnamed << QStringLiteral("%1, edit: %2").arg(QLatin1String(page.name), control);
            }
            QVERIFY2(cancelEditing(flow), page.name);
        }
    }
    for (const QString& line : std::as_const(unnamed)) {
        qWarning("no accessible name: %s", qPrintable(line));
    }
    QVERIFY2(unnamed.isEmpty(), "controls a screen reader cannot name (listed above)");

    flow.clearReceived();
    QVERIFY(showPage(flow, kPages[1]));
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QVERIFY(flow.waitForVisible(QStringLiteral("yesBtn")));
    flow.shot(QStringLiteral("remote-control-warning"));
    // No dialog round it is heard as a dialog without a name.
    QCOMPARE(namelessIn(flow, QAccessible::Dialog), QStringList());
    QVERIFY(isRead(flow, QStringLiteral("remoteControlWarningText")));
    QVERIFY(isRead(flow, QStringLiteral("remoteInputText")));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QVERIFY(flow.waitForNoPopup());
    QVERIFY(showPage(flow, kPages[6]));
    QVERIFY(clickShown(flow, "clearLogButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("clearLogNoBtn")));
    QVERIFY(isRead(flow, QStringLiteral("clearLogMessage")));
    QCOMPARE(namelessIn(flow, QAccessible::Dialog), QStringList());
    QVERIFY(flow.click(QStringLiteral("clearLogNoBtn")));
    QVERIFY(flow.waitForNoPopup());
    QCOMPARE(flow.setsReceived(), QStringList());

    // A pump on a network: its DHCP switch and address boxes.
    QVERIFY(flow.plugInNextPump([](sim::PumpDevice& device) { device.setProfile(sim::PumpProfile::networkPump()); }));
    QVERIFY(showPage(flow, kPages[5]));
    QVERIFY(flow.waitForVisible(QStringLiteral("networkAddressLayout")));
    QVERIFY(flow.waitForVisible(QStringLiteral("dhcpSwitch")));
    flow.shot(QStringLiteral("network-setup"));
    unnamed = unnamedControls(flow);
    QVERIFY2(startEditing(flow), "network setup");
    unnamed << unnamedControls(flow);
    QVERIFY2(cancelEditing(flow), "network setup");
    for (const QString& line : std::as_const(unnamed)) {
        qWarning("no accessible name on a network pump's setup: %s", qPrintable(line));
    }
    QVERIFY2(unnamed.isEmpty(), "controls a screen reader cannot name (listed above)");
}

// Every Tab stop is named where the user meets it: the object that has the focus, not a label or
// a text inside it, carries the name, on every page in view and in edit mode, in a dialog, with
// the override on and in About; the override's box is still read as the box once Return has sent
// its speed.
void TestE2eKeyboard::everyStopIsNamed()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QStringList silent;
    const auto note = [&](const QStringList& stops, const QString& where) {
        for (const QString& stop : stops) {
            silent << QStringLiteral("%1: %2").arg(where, stop);
        }
    };
    flow.clearReceived();
    for (const Page& page : kPages) {
        QVERIFY2(showPage(flow, page), page.name);
        note(silentStops(flow), QStringLiteral("%1, view").arg(QLatin1String(page.name)));
        if (page.edits) {
            QVERIFY2(startEditing(flow), page.name);
            note(silentStops(flow), QStringLiteral("%1, edit").arg(QLatin1String(page.name)));
            QVERIFY2(cancelEditing(flow), page.name);
        }
    }
    QVERIFY(showPage(flow, kPages[1]));
    QVERIFY(flow.click(QStringLiteral("voltageActiveSlider")));
    QVERIFY(flow.waitForVisible(QStringLiteral("yesBtn")));
    QTest::qWait(400);
    note(silentStops(flow, flow.visibleItem(QStringLiteral("overlayContent"))), QStringLiteral("remote control warning"));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QVERIFY(flow.waitForNoPopup());
    QCOMPARE(flow.setsReceived(), QStringList());

    QVERIFY(overrideOn(flow));
    flow.clearReceived();
    note(silentStops(flow), QStringLiteral("override on"));
    QCOMPARE(flow.setsReceived(), QStringList());
    for (const QString& line : std::as_const(silent)) {
        qWarning("a Tab stop a screen reader cannot name: %s", qPrintable(line));
    }
    QVERIFY2(silent.isEmpty(), "Tab stops whose focused object has no name (listed above)");

    // The override's speed sent by Return: the focus still reads as the box.
    QVERIFY(activate(flow));
    QVERIFY(tabTo(flow, "sliderComboUI"));
    flow.typeText(QStringLiteral("50"));
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QQuickItem* combo = flow.visibleItem(QStringLiteral("sliderComboUI"));
    QVERIFY(combo != nullptr);
    const QStringList missing = missingIn(
        focusSays(), {flow.text(QStringLiteral("setSpeedTitle")),
                      combo->property("textInput").value<QObject*>()->property("text").toString(),
                      combo->property("unit").toString(), flow.text(QStringLiteral("minMaxSpeedText"))});
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));

    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QVERIFY(flow.waitForVisible(QStringLiteral("qtRow")));
    QTest::qWait(400);
    const QStringList inAbout = silentStops(flow, flow.visibleItem(QStringLiteral("overlayContent")));
    QVERIFY2(inAbout.isEmpty(), qPrintable(inAbout.join(QStringLiteral("; "))));
    flow.shot(QStringLiteral("about-after-its-stops"));
}

// Names say what a control is: each input switch and the override switch names its input and its
// state, the override's box its label, value, unit and limits, and About's licence links are links
// that name their library. A dialog opens with no button focused and its focused object reads its
// title and message; a dialog-form warning stays open on Escape. A result message, while it holds
// the focus, is read with its words. No alert in the tree says nothing.
void TestE2eKeyboard::namesSayWhatAControlIs()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QVERIFY(activate(flow));
    screenReaderReads();
    const auto read = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
    const auto nameOf = [&](QObject* object) {
        QAccessibleInterface* node = read(object);
        return node != nullptr ? node->text(QAccessible::Name) : QString();
    };
    QStringList wrong;
    QCOMPARE(emptyAlerts(flow), 0);

    const struct {
        const char* name;
        const char* tab;
    } switches[] = {{"currentActiveSlider", "currentTabButton"},
                    {"voltageActiveSlider", "voltageTabButton"},
                    {"frequencyActiveSlider", "frequencyTabButton"},
                    {"speedActiveSlider", "fixedSpeedTabButton"},
                    {"overrideActiveSlider", "appOverrideTabButton"}};
    for (const auto& row : switches) {
        QObject* control = flow.object(QString::fromLatin1(row.name));
        QObject* tab = flow.object(QString::fromLatin1(row.tab));
        QVERIFY2(control != nullptr && tab != nullptr, row.name);
        wrong << missingIn(nameOf(control), {tab->property("text").toString(), control->property("text").toString()});
    }

    // Each main tab is one node of the tree, read with its title.
    {
        QList<QAccessibleInterface*> nodes;
        collectNodes(read(flow.window()), nodes);
        for (const char* name : {"tabLabel0", "tabLabel1", "tabLabel2"}) {
            const QString title = flow.object(QString::fromLatin1(name))->property("modelData").toString();
            const auto count = std::count_if(nodes.cbegin(), nodes.cend(), [&](QAccessibleInterface* node) {
                return node->role() == QAccessible::PageTab && node->text(QAccessible::Name) == title;
            });
            if (count != 1) {
                wrong << QStringLiteral("the tab \"%1\" is in the tree %2 times").arg(title).arg(count);
            }
        }
    }

    // Boxes that tell their limits, and buttons that say which box they fill: (page, in edit mode,
    // the control, what it is read with, the texts whose words it must say).
    const struct {
        const char* what;
        Page page;
        const char* control;
        QAccessible::Text text;
        QList<const char*> words;
    } told[] = {
        {"samples box", kPages[0], "filterNumSamplesEdit", QAccessible::Description, {"samplesHint"}},
        {"low Use actual", kPages[0], "useActualLowInputButton", QAccessible::Name, {"lowInputEditText"}},
        {"high Use actual", kPages[0], "useActualHighInputButton", QAccessible::Name, {"highInputEditText"}},
        {"override's speed box, off", kPages[4], "disabledControl", QAccessible::Description, {"minMaxSpeedText"}},
    };
    for (const auto& row : told) {
        QVERIFY2(showPage(flow, row.page), row.what);
        if (row.page.edits && flow.visibleItem(QStringLiteral("cancelButton")) == nullptr) {
            QVERIFY2(startEditing(flow), row.what);
        }
        QQuickItem* control = flow.visibleItem(QString::fromLatin1(row.control));
        QVERIFY2(control != nullptr, row.control);
        QStringList words;
        for (const char* name : row.words) {
            QQuickItem* item = flow.visibleItem(QString::fromLatin1(name));
            QVERIFY2(item != nullptr, name);
            // A box's label, or a text's words.
            const QString label = item->property("label").toString();
            words << (label.isEmpty() ? item->property("text").toString() : label);
        }
        QAccessibleInterface* node = read(control);
        const QString said = node != nullptr ? node->text(row.text) : QString();
        for (const QString& missing : missingIn(said, words)) {
            wrong << QStringLiteral("%1: %2").arg(QLatin1String(row.what), missing);
        }
    }
    if (flow.visibleItem(QStringLiteral("cancelButton")) != nullptr) {
        QVERIFY(cancelEditing(flow));
    }

    // The dialogs, each opened as the user opens it, or as a failed update does.
    struct DialogRow {
        const char* tab;
        const char* subTab;
        const char* opener;
        const char* dialog;
        const char* title; // the title's text, or the dialog's own title
        QList<const char*> message;
        const char* cancel;
        bool staysOnEscape;
    };
    const DialogRow dialogs[] = {
        {"tabLabel0", "voltageTabButton", "voltageActiveSlider", "pumpUnderRemoteControlWarningDialog", nullptr,
         {"remoteControlWarningText", "remoteInputText"}, "noBtn", true},
        {"tabLabel2", nullptr, "clearLogButton", "clearLogDialog", nullptr, {"clearLogMessage"}, "clearLogNoBtn", true},
        {"tabLabel2", nullptr, nullptr, "firmwareUpdateErrorPopup", nullptr, {}, "errorCloseButton", false},
    };
    flow.clearReceived();
    for (const DialogRow& row : dialogs) {
        QVERIFY2(clickShown(flow, row.tab) && (row.subTab == nullptr || clickShown(flow, row.subTab)), row.dialog);
        QObject* dialog = flow.object(QString::fromLatin1(row.dialog));
        QVERIFY2(dialog != nullptr, row.dialog);
        if (row.opener != nullptr) {
            QVERIFY2(clickShown(flow, row.opener), row.dialog);
        } else {
            QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        }
        QVERIFY2(QTest::qWaitFor([&] { return dialogOpen(flow, row.dialog); }, UiFlow::kStepMs), row.dialog);
        QStringList said{row.title != nullptr ? flow.text(QString::fromLatin1(row.title)) : dialog->property("title").toString()};
        for (const char* text : row.message) {
            said << flow.text(QString::fromLatin1(text));
        }
        // Judged below, with what was said.
        (void)QTest::qWaitFor([&] { return missingIn(focusSays(), said).isEmpty(); }, UiFlow::kStepMs);
        wrong << missingIn(focusSays(), said);
        if (::inherits(QGuiApplication::focusObject(), "QQuickAbstractButton")) {
            wrong << QStringLiteral("%1 opens with a button focused").arg(QLatin1String(row.dialog));
        }
        if (row.staysOnEscape) {
            flow.key(Qt::Key_Escape);
            QTest::qWait(300);
            if (!dialogOpen(flow, row.dialog)) {
                wrong << QStringLiteral("%1 closed on Escape").arg(QLatin1String(row.dialog));
            }
        }
        if (dialogOpen(flow, row.dialog)) {
            QVERIFY2(flow.click(QString::fromLatin1(row.cancel)), row.cancel);
        }
        QVERIFY2(flow.waitForNoPopup(), row.dialog);
    }
    QCOMPARE(flow.setsReceived(), QStringList());

    // Result messages, each while it holds the focus: a fixed speed applied, then refused, and
    // faults cleared.
    QObject* editGroup = flow.object(QStringLiteral("fixedSpeedEditbtngrp"));
    QVERIFY(editGroup != nullptr);
    QObject* applied = editGroup->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
    const auto applySpeed = [&](const QString& speed) {
        if (!clickShown(flow, "tabLabel0") || !clickShown(flow, "fixedSpeedTabButton") || !pressByKeys(flow, "editButton")) {
            return false;
        }
        QQuickItem* box = flow.visibleItem(QStringLiteral("fixedSpeedBody"))->findChild<QQuickItem*>(QStringLiteral("fixedSpeedInput"));
        if (box == nullptr || !flow.clickAt(box)) {
            return false;
        }
        flow.replaceText(speed);
        return pressByKeys(flow, "applyButton");
    };
    const struct {
        const char* what;
        std::function<bool()> act;
        QObject* message;
    } results[] = {
        {"applied", [&] { return applySpeed(QStringLiteral("75")); }, applied},
        {"refused",
         [&] {
             flow.pump().device().refuseSets(sim::SpeedCommanderSim::address(sim::SpeedCommanderSim::kEnableLineSpeed));
             return applySpeed(QStringLiteral("80"));
         },
         applied},
        {"faults cleared",
         [&] { return sim::PumpSim::raiseFault(flow.pump().device().store(), 1) && pressByKeys(flow, "clearFaultsBtn"); },
         flow.object(QStringLiteral("faultClearedSnackbar"))},
    };
    for (const auto& row : results) {
        QVERIFY2(row.message != nullptr, row.what);
        // Counted from here: on a loaded machine the message may come and go between two looks.
        QSignalSpy opened(row.message, SIGNAL(opened()));
        QVERIFY2(row.act(), row.what);
        QVERIFY2(QTest::qWaitFor([&] { return !opened.isEmpty(); }, UiFlow::kStepMs), row.what);
        const QString words = row.message->property("text").toString();
        (void)QTest::qWaitFor([&] { return focusSays().contains(words); }, UiFlow::kStepMs);
        wrong << missingIn(focusSays(), {words});
        if (emptyAlerts(flow) != 0) {
            wrong << QStringLiteral("an empty alert beside \"%1\"").arg(words);
        }
        QVERIFY2(flow.waitForMessageToPass(), row.what);
    }

    // The override's box, once the override is on.
    QVERIFY(overrideOn(flow));
    QQuickItem* combo = flow.visibleItem(QStringLiteral("sliderComboUI"));
    QVERIFY(combo != nullptr);
    auto* box = combo->property("textInput").value<QObject*>();
    QAccessibleInterface* boxRead = read(box);
    QVERIFY(boxRead != nullptr);
    wrong << missingIn(boxRead->text(QAccessible::Name), {flow.text(QStringLiteral("setSpeedTitle")),
                                                          box->property("text").toString(), combo->property("unit").toString()});
    wrong << missingIn(boxRead->text(QAccessible::Description), {flow.text(QStringLiteral("minMaxSpeedText"))});
    QCOMPARE(emptyAlerts(flow), 0);

    // About's licence links.
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QVERIFY(flow.waitForVisible(QStringLiteral("qtRow")));
    for (const char* name : {"minizipRow", "zlibRow", "qtRow", "notoSansRow"}) {
        QQuickItem* row = flow.visibleItem(QString::fromLatin1(name));
        QVERIFY2(row != nullptr, name);
        auto* link = row->findChild<QQuickItem*>(QStringLiteral("secondaryTextBox"));
        QAccessibleInterface* linkRead = read(link);
        QVERIFY2(linkRead != nullptr, name);
        if (linkRead->role() != QAccessible::Link) {
            wrong << QStringLiteral("%1: not a link").arg(QLatin1String(name));
        }
        wrong << missingIn(linkRead->text(QAccessible::Name),
                           {row->property("primaryText").toString(), link->property("plainText").toString()});
    }
    flow.shot(QStringLiteral("about-links"));
    for (const QString& line : std::as_const(wrong)) {
        qWarning("%s", qPrintable(line));
    }
    QVERIFY2(wrong.isEmpty(), "names that do not say what a control is (listed above)");
}

// The pump log is read: each row of the list is in the accessibility tree with its words, and
// its scroll bar is named and says where the list is.
void TestE2eKeyboard::pumpLogIsRead()
{
    UiFlow flow;
    QVERIFY(flow.start());
    flow.pump().device().profile()->setEventLog(longLog());
    QVERIFY(flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(activate(flow));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QQuickItem* log = flow.visibleItem(QStringLiteral("logView"));
    QVERIFY(log != nullptr);
    QVERIFY(tabTo(flow, "logView"));
    QTRY_VERIFY(log->property("atYEnd").toBool());

    const auto readList = [&](QStringList& rows) {
        screenReaderReads();
        QList<QAccessibleInterface*> nodes;
        collectNodes(QAccessible::queryAccessibleInterface(log), nodes);
        QAccessibleInterface* bar = nullptr;
        for (QAccessibleInterface* node : std::as_const(nodes)) {
            if (node->role() == QAccessible::ListItem) {
                rows << node->text(QAccessible::Name);
            } else if (node->role() == QAccessible::ScrollBar) {
                bar = node;
            }
        }
        return bar;
    };
    const auto drawnRows = [&] {
        QStringList drawn;
        const auto* content = log->property("contentItem").value<QQuickItem*>();
        for (const QQuickItem* row : content->childItems()) {
            if (::inherits(row, "QQuickText") && UiFlow::shown(row)) {
                drawn << row->property("text").toString();
            }
        }
        return drawn;
    };
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        flow.key(key);
        QStringList rows;
        QAccessibleInterface* bar = readList(rows);
        const QStringList drawn = drawnRows();
        QVERIFY(!drawn.isEmpty());
        for (const QString& row : drawn) {
            QVERIFY2(rows.contains(row), qPrintable(QStringLiteral("not read: \"%1\"").arg(row)));
        }
        QVERIFY2(bar != nullptr, "no scroll bar in the tree");
        QCOMPARE(bar->text(QAccessible::Name), QAccessible::queryAccessibleInterface(log)->text(QAccessible::Name));
        QAccessibleValueInterface* where = bar->valueInterface();
        QVERIFY2(where != nullptr, "the scroll bar has no position");
        QVERIFY(where->maximumValue().toDouble() > where->minimumValue().toDouble());
        QCOMPARE(where->currentValue().toDouble(), (key == Qt::Key_Home ? where->minimumValue() : where->maximumValue()).toDouble());
    }
    flow.shot(QStringLiteral("log-at-its-top"));

    // Each key moves the current row, which takes the focus (a screen reader hears of the focus
    // and reads what has it: the row), is in view and drawn as current, in the ringed list: (key,
    // the row it reaches, or -1 for a page's move from `from`).
    const int last = int(longLog().size()) - 1;
    const struct {
        Qt::Key key;
        int row;
        int from; // a page's move goes more than one row from here
    } moves[] = {
        {Qt::Key_Home, 0, -1}, {Qt::Key_Down, 1, -1}, {Qt::Key_PageDown, -1, 1}, {Qt::Key_End, last, -1},
        {Qt::Key_Up, last - 1, -1}, {Qt::Key_PageUp, -1, last - 1},
    };
    QStringList wrong;
    FocusTakers takers;
    for (const auto& move : moves) {
        takers.take();
        flow.key(move.key);
        const int current = log->property("currentIndex").toInt();
        const auto* row = log->property("currentItem").value<QQuickItem*>();
        const QString where = QStringLiteral("after %1").arg(QKeySequence(move.key).toString());
        const bool reached = move.row >= 0 ? current == move.row
                                           : std::abs(current - move.from) > 1
                                                 && (move.key == Qt::Key_PageDown) == (current > move.from);
        if (!reached || row == nullptr) {
            wrong << QStringLiteral("%1: row %2").arg(where).arg(current);
            continue;
        }
        const QString text = row->property("text").toString();
        if (flow.window()->activeFocusItem() != row) {
            wrong << QStringLiteral("%1: the focus is on %2").arg(where, UiFlow::describe(flow.window()->activeFocusItem()));
        }
        // Nothing but the row takes the focus (none where it stays, at an end): the list taking it
        // on the way would be heard first, each time.
        const QList<QQuickItem*> took = takers.take();
        if (took.size() > 1 || std::any_of(took.cbegin(), took.cend(), [&](const QQuickItem* item) { return item != row; })) {
            QStringList said;
            for (const QQuickItem* item : took) {
                said << UiFlow::describe(item);
            }
            wrong << QStringLiteral("%1: the focus went to %2").arg(where, said.join(QStringLiteral(", then ")));
        }
        screenReaderReads();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(QGuiApplication::focusObject());
        if (read == nullptr || read->role() != QAccessible::ListItem || read->text(QAccessible::Name) != text
            || !read->state().focused) {
            wrong << QStringLiteral("%1: \"%2\" is not what the focus reads (%3)").arg(where, text, focusSays());
        }
        const QRectF shown = row->mapRectToItem(log, QRectF(0, 0, row->width(), row->height()));
        if (shown.top() < -0.5 || shown.bottom() > log->height() + 0.5) {
            wrong << QStringLiteral("%1: the row is out of view").arg(where);
        }
        const QQuickItem* marked = flow.visibleItem(QStringLiteral("logCurrentRow"));
        const auto onScreen = [](const QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        if (marked == nullptr || onScreen(marked).toAlignedRect() != onScreen(row).toAlignedRect()) {
            wrong << QStringLiteral("%1: the row is not drawn as the current one").arg(where);
        }
        const QString ring = flow.focusRingFault();
        if (!ring.isEmpty()) {
            wrong << QStringLiteral("%1: %2").arg(where, ring);
        }
    }
    flow.shot(QStringLiteral("log-row-current"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// A result message is read as an alert with its words; nothing round it is a dialog without a
// name (a screen reader would announce "dialog" and nothing more as it opens).
void TestE2eKeyboard::resultMessageIsHeardByItsWords()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(activate(flow));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    const QString said = QCoreApplication::translate("Outcome", "Applied");
    QVERIFY(flow.click(QStringLiteral("refreshLogButton")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), said));
    QCOMPARE(namelessIn(flow, QAccessible::Dialog), QStringList());
    QCOMPARE(emptyAlerts(flow), 0);
    QStringList read;
    collectRead(QAccessible::queryAccessibleInterface(flow.window()), read);
    QVERIFY2(read.contains(said), qPrintable(said));
    flow.shot(QStringLiteral("result-message"));
}

// At the largest size the ring of each sub-tab is seen whole the first time the keys give that
// tab the focus: its right side lies over the next tab, not under it.
void TestE2eKeyboard::subTabRingsOnTopTheFirstTime()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    QVERIFY(activate(flow));
    QStringList unmarked;
    for (const char* tab : {"currentTabButton", "voltageTabButton", "frequencyTabButton", "fixedSpeedTabButton"}) {
        QVERIFY(tabTo(flow, tab));
        const QString fault = flow.focusRingFault();
        if (!fault.isEmpty()) {
            unmarked << QStringLiteral("%1: %2").arg(QLatin1String(tab), fault);
        }
        if (qstrcmp(tab, "voltageTabButton") == 0) {
            flow.shot(QStringLiteral("sub-tab-first-focus"));
        }
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

// Return presses the focused button of a dialog, as Space does: the remote-control warning's
// Cancel sends nothing and its Continue the input, the Clear log warning's Cancel keeps the log,
// the firmware error's Ok closes it. No button has the focus when a dialog opens, the second time
// too.
void TestE2eKeyboard::returnPressesADialogButton()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());
    QVERIFY(activate(flow));
    const struct {
        const char* tab;
        const char* subTab;
        const char* opener;
        const char* dialog;
        const char* button;
        bool sends;
    } rows[] = {
        {"tabLabel0", "voltageTabButton", "voltageActiveSlider", "pumpUnderRemoteControlWarningDialog", "noBtn", false},
        {"tabLabel0", "voltageTabButton", "voltageActiveSlider", "pumpUnderRemoteControlWarningDialog", "yesBtn", true},
        {"tabLabel2", nullptr, "clearLogButton", "clearLogDialog", "clearLogNoBtn", false},
        {"tabLabel2", nullptr, nullptr, "firmwareUpdateErrorPopup", "errorCloseButton", false},
    };
    for (const auto& row : rows) {
        const QString where = QStringLiteral("%1 %2").arg(QLatin1String(row.dialog), QLatin1String(row.button));
        QVERIFY2(clickShown(flow, row.tab) && (row.subTab == nullptr || clickShown(flow, row.subTab)), qPrintable(where));
        QObject* dialog = flow.object(QString::fromLatin1(row.dialog));
        QVERIFY2(dialog != nullptr, qPrintable(where));
        flow.clearReceived();
        if (row.opener != nullptr) {
            QVERIFY2(clickShown(flow, row.opener), qPrintable(where));
        } else {
            QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        }
        QVERIFY2(QTest::qWaitFor([&] { return dialogOpen(flow, row.dialog); }, UiFlow::kStepMs), qPrintable(where));
        QVERIFY(activate(flow));
        QVERIFY2(!::inherits(QGuiApplication::focusObject(), "QQuickAbstractButton"), qPrintable(where));
        QVERIFY2(tabTo(flow, row.button, 6), qPrintable(where));
        flow.key(Qt::Key_Return);
        QVERIFY2(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, UiFlow::kStepMs), qPrintable(where));
        if (row.sends) {
            QVERIFY2(QTest::qWaitFor([&] { return !flow.setsReceived().isEmpty(); }, UiFlow::kStepMs), qPrintable(where));
        } else {
            QTest::qWait(500);
            QCOMPARE(flow.setsReceived(), QStringList());
        }
    }
    flow.shot(QStringLiteral("after-the-firmware-error"));
}

QTEST_MAIN(TestE2eKeyboard)
#include "tst_e2e_keyboard.moc"
