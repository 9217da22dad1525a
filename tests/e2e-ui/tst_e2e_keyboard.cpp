// Tab reaches every control a page shows and enables, in view and in edit mode, on every page:
// the input pages, fixed speed, the override off and on, Setup and Maintenance. A walk never
// sends anything to the pump.

#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>

#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryControl();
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

QList<QQuickItem*> shownControls(QQuickItem* root)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!UiFlow::shown(item) || !item->isEnabled()) {
            continue;
        }
        if (isControl(item) && !exempt(item)) {
            found.append(item);
        }
        pending.append(item->childItems());
    }
    return found;
}

// Presses Tab until every control shown now has had the focus (or twice as many presses as
// there are controls, and some more, have passed); returns those never reached.
QStringList walk(UiFlow& flow)
{
    flow.window()->requestActivate();
    if (!QTest::qWaitFor([&] { return flow.window()->isActive(); }, UiFlow::kStepMs)) {
        return {QStringLiteral("the window never became active")};
    }
    QList<QQuickItem*> controls = shownControls(flow.window()->contentItem());
    const int presses = 2 * int(controls.size()) + 20;
    for (int i = 0; i < presses && !controls.isEmpty(); ++i) {
        flow.key(Qt::Key_Tab);
        QQuickItem* focus = flow.window()->activeFocusItem();
        controls.removeIf([&](QQuickItem* control) {
            return focus != nullptr && (focus == control || control->isAncestorOf(focus));
        });
    }
    QStringList missed;
    for (const QQuickItem* control : std::as_const(controls)) {
        missed << UiFlow::describe(control);
    }
    return missed;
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

} // namespace

void TestE2eKeyboard::tabReachesEveryControl()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(flow.waitForReadings());

    struct Page {
        const char* name;
        const char* mainTab;
        const char* subTab;
        bool edits;
    };
    const Page pages[] = {
        {"current", "tabLabel0", "currentTabButton", true},
        {"voltage", "tabLabel0", "voltageTabButton", true},
        {"frequency", "tabLabel0", "frequencyTabButton", true},
        {"fixed speed", "tabLabel0", "fixedSpeedTabButton", true},
        {"override off", "tabLabel0", "appOverrideTabButton", false},
        {"setup", "tabLabel1", nullptr, true},
        {"maintenance", "tabLabel2", nullptr, false},
    };
    QStringList missed;
    flow.clearReceived();
    for (const Page& page : pages) {
        QVERIFY2(clickShown(flow, page.mainTab), page.name);
        if (page.subTab != nullptr) {
            QVERIFY2(clickShown(flow, page.subTab), page.name);
        }
        QTest::qWait(400); // the page's fade
        for (const QString& control : walk(flow)) {
            missed << QStringLiteral("%1, view: %2").arg(QLatin1String(page.name), control);
        }
        if (page.edits) {
            QVERIFY2(startEditing(flow), page.name);
            flow.shot(QStringLiteral("%1-editing").arg(QString::fromLatin1(page.name).replace(' ', '-')));
            for (const QString& control : walk(flow)) {
                missed << QStringLiteral("%1, edit: %2").arg(QLatin1String(page.name), control);
            }
            QVERIFY2(cancelEditing(flow), page.name);
        }
    }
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
    for (const QString& control : walk(flow)) {
        missed << QStringLiteral("override on: %1").arg(control);
    }
    for (const QString& line : std::as_const(missed)) {
        qWarning("never reached by Tab: %s", qPrintable(line));
    }
    QVERIFY2(missed.isEmpty(), "shown, enabled controls Tab never reached (listed above)");
    QCOMPARE(flow.setsReceived(), QStringList());
}

QTEST_MAIN(TestE2eKeyboard)
#include "tst_e2e_keyboard.moc"
