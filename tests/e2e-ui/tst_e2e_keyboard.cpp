// Tab reaches every control a page shows and enables, in view and in edit mode, on every page:
// the input pages, fixed speed, the override off and on, Setup and Maintenance, and a dialog's
// buttons; every stop shows that it has the focus. A walk never sends anything to the pump.

#include <QtTest>

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "PumpProfiles.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryControl();
    void everyControlAndDialogIsNamed();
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
// a slider.
bool isControl(const QQuickItem* item)
{
    if (inherits(item, "QQuickTextInput")) {
        return !item->property("readOnly").toBool();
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

// What a Tab walk found: the controls it never reached, and the stops where nothing on screen
// told that the focus had come (no pixel around the focused item changed).
struct Walk {
    QStringList missed;
    QStringList unmarked;
};

// The focused item and a few pixels around it, where the style draws its focus mark.
QRect markArea(const QQuickItem* item, const QQuickWindow* window)
{
    constexpr int kAround = 4;
    const QRect inScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    return inScene.adjusted(-kAround, -kAround, kAround, kAround).intersected(QRect(QPoint(0, 0), window->size()));
}

// Presses Tab until every control shown now under `root` (the window's, unless given) has had
// the focus (or twice as many presses as there are controls, and some more, have passed). At
// each press the window is grabbed before and after: a stop whose surroundings look the same
// with and without the focus is reported.
Walk walk(UiFlow& flow, QQuickItem* root = nullptr)
{
    QQuickWindow* window = flow.window();
    window->requestActivate();
    if (!QTest::qWaitFor([&] { return window->isActive(); }, UiFlow::kStepMs)) {
        return {{QStringLiteral("the window never became active")}, {}};
    }
    QList<QQuickItem*> controls = shownControls(root != nullptr ? root : window->contentItem());
    const int presses = 2 * int(controls.size()) + 20;
    Walk found;
    QSet<const QQuickItem*> judged;
    QImage before = window->grabWindow();
    for (int i = 0; i < presses && !controls.isEmpty(); ++i) {
        const QQuickItem* left = window->activeFocusItem();
        flow.key(Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        const QImage after = window->grabWindow();
        if (focus != nullptr && focus != left && UiFlow::shown(focus) && !judged.contains(focus)) {
            judged.insert(focus);
            const QRect area = markArea(focus, window);
            if (!area.isEmpty() && before.copy(area) == after.copy(area)) {
                found.unmarked << UiFlow::describe(focus);
            }
        }
        before = after;
        controls.removeIf([&](QQuickItem* control) {
            return focus != nullptr && (focus == control || control->isAncestorOf(focus));
        });
    }
    for (const QQuickItem* control : std::as_const(controls)) {
        found.missed << UiFlow::describe(control);
    }
    return found;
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
    for (QQuickItem* control : controls) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
        if (read == nullptr || read->text(QAccessible::Name).trimmed().isEmpty()) {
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

} // namespace

void TestE2eKeyboard::tabReachesEveryControl()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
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
    // The override on: its speed, direction and Run / Brake come in.
    QVERIFY(clickShown(flow, "tabLabel0"));
    QVERIFY(clickShown(flow, "appOverrideTabButton"));
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, sim::PumpSim::kApplicationOverrideActive, UiFlow::kSet));
    QTRY_VERIFY(flow.object(QStringLiteral("appOverrideBody"))->property("enabled").toBool());
    QTest::qWait(400);
    flow.clearReceived();
    flow.shot(QStringLiteral("override-on"));
    note(walk(flow), QStringLiteral("override on"));
    QCOMPARE(flow.setsReceived(), QStringList());
    for (const QString& line : std::as_const(missed)) {
        qWarning("never reached by Tab: %s", qPrintable(line));
    }
    for (const QString& line : std::as_const(unmarked)) {
        qWarning("no focus mark: %s", qPrintable(line));
    }
    QVERIFY2(missed.isEmpty(), "shown, enabled controls Tab never reached (listed above)");
    QVERIFY2(unmarked.isEmpty(), "Tab stops that look the same with the focus as without (listed above)");
    QCOMPARE(flow.setsReceived(), QStringList());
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
    QVERIFY(isRead(flow, QStringLiteral("remoteControlWarningText")));
    QVERIFY(isRead(flow, QStringLiteral("remoteInputText")));
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QVERIFY(flow.waitForNoPopup());
    QVERIFY(showPage(flow, kPages[6]));
    QVERIFY(clickShown(flow, "clearLogButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("clearLogNoBtn")));
    QVERIFY(isRead(flow, QStringLiteral("clearLogMessage")));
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

QTEST_MAIN(TestE2eKeyboard)
#include "tst_e2e_keyboard.moc"
