// The file dialogs Qt draws, by keys: Shift+Tab goes the Tab round backwards, every stop ringed and
// named; the path box (Ctrl+L) is named and its Escape gives the focus back; a folder entered
// leaves the focus on the list; each box is heard by the label seen beside it; a press outside
// the dialog keeps it open with what was typed. Maintenance's Tab order is the page's reading
// order. With a screen reader listening, each dialog is heard once, by its title, and a result
// message once, as an alert.

#include <QtTest>

#include <algorithm>
#include <functional>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "FileDialogs.h"
#include "UiFlow.h"

class TestE2eFileKeys : public QObject {
    Q_OBJECT

private slots:
    void roundsBothWays();
    void pressOutsideKeepsTheDialog();
    void maintenanceInReadingOrder();
    void dialogsAndMessagesHeardOnce();
};

namespace {

QQuickItem* firstUnder(QQuickItem* item, const char* className)
{
    if (item == nullptr || item->inherits(className))
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = firstUnder(child, className))
            return found;
    }
    return nullptr;
}

QString accessibleName(QQuickItem* item)
{
    QAccessible::setActive(true);
    QAccessibleInterface* read = item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return read != nullptr ? read->text(QAccessible::Name).trimmed() : QString();
}

// The label shown beside a part of the dialog: the nearest before it in their layout.
QString labelBefore(QQuickItem* part)
{
    const QList<QQuickItem*> children = part->parentItem()->childItems();
    for (qsizetype i = children.indexOf(part) - 1; i >= 0; --i) {
        if (children.at(i)->inherits("QQuickLabel") && children.at(i)->isVisible())
            return children.at(i)->property("text").toString();
    }
    return {};
}

QString said(QQuickItem* stop)
{
    return QStringLiteral("%1 \"%2\"").arg(UiFlow::describe(stop), accessibleName(stop));
}

// Presses Tab (or Shift+Tab) from the stop that has the focus until it has it again: the stops in
// turn, the first one first. Each must lie in the dialog, be named and show the ring; `fault` says
// where one does not.
QList<QQuickItem*> round(UiFlow& flow, QQuickItem* drawn, bool backward, QString* fault)
{
    QQuickWindow* window = flow.window();
    QQuickItem* first = UiFlow::stopOf(window->activeFocusItem());
    QList<QQuickItem*> stops{first};
    for (int i = 0; i < 40; ++i) {
        flow.key(backward ? Qt::Key_Backtab : Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        QQuickItem* focus = window->activeFocusItem();
        QQuickItem* stop = UiFlow::stopOf(focus);
        if (stop == first)
            return stops;
        if (focus == nullptr || !drawn->isAncestorOf(focus)) {
            *fault = QStringLiteral("left the dialog for ") + UiFlow::describe(focus);
            return stops;
        }
        if (accessibleName(focus).isEmpty()) {
            *fault = UiFlow::describe(focus) + QStringLiteral(" has no name");
            return stops;
        }
        if (const QString ring = flow.focusRingFault(); !ring.isEmpty()) {
            *fault = QStringLiteral("the ring on ") + said(stop) + QStringLiteral(": ") + ring;
            return stops;
        }
        stops << stop;
    }
    *fault = QStringLiteral("never came back to ") + said(first);
    return stops;
}

// The dialog's stop whose focus is ringed and named now; what is wrong otherwise.
QString ringedAndNamed(UiFlow& flow)
{
    QQuickItem* focus = flow.window()->activeFocusItem();
    if (accessibleName(focus).isEmpty())
        return UiFlow::describe(focus) + QStringLiteral(" has no name");
    const QString ring = flow.focusRingFault();
    return ring.isEmpty() ? QString() : said(focus) + QStringLiteral(": ") + ring;
}

// The file name of the row of the list that holds the focus, or nothing.
QString focusedRowFile(QQuickWindow* window)
{
    QQuickItem* focus = window->activeFocusItem();
    return focus != nullptr && focus->objectName().startsWith(QLatin1String("fileDialogDelegate"))
               ? focus->property("fileName").toString()
               : QString();
}

// Gives the shown item of that name the focus as Tab does, and presses Space on it.
bool pressByKeys(UiFlow& flow, const QString& name)
{
    QQuickItem* item = flow.visibleItem(name);
    if (item == nullptr || !item->isEnabled())
        return false;
    item->forceActiveFocus(Qt::TabFocusReason);
    flow.key(Qt::Key_Space);
    return true;
}

// The window active, as the user's: its shortcuts (Ctrl+L) work only then.
bool activated(UiFlow& flow)
{
    flow.window()->requestActivate();
    return QTest::qWaitFor([&] { return flow.window()->isActive(); }, UiFlow::kStepMs);
}

// The Maintenance tab with its log read, Export enabled, the window active.
bool maintenanceShown(UiFlow& flow)
{
    return flow.start() && flow.plugIn() && flow.waitForMainScreen(UiFlow::kNextPumpMs) && flow.openMaintenanceTab()
           && flow.waitForLogRead()
           && QTest::qWaitFor([&] { return flow.item(QStringLiteral("exportLogButton"))->isEnabled(); }, UiFlow::kStepMs)
           && activated(flow);
}

// Opens the dialog by keys; its drawn dialog once its focus is placed.
QQuickItem* openByKeys(UiFlow& flow, const FileDialogs::Dialog& d)
{
    QQuickItem* drawn = nullptr;
    if (d.dialog == nullptr || !pressByKeys(flow, d.button)
        || !QTest::qWaitFor([&] { return d.dialog->property("visible").toBool() && (drawn = FileDialogs::drawn(flow.window())) != nullptr
                                         && drawn->isAncestorOf(flow.window()->activeFocusItem()); },
                            UiFlow::kStepMs))
        return nullptr;
    return drawn;
}

bool closedByEscape(UiFlow& flow, const FileDialogs::Dialog& d)
{
    flow.key(Qt::Key_Escape);
    return FileDialogs::closed(d) && flow.waitForNoPopup();
}

} // namespace

// In each file dialog Shift+Tab goes round the stops Tab goes round, in the reverse order, each
// ringed and named; "File name" and the type filter are named by the labels shown beside them;
// the path box (Ctrl+L) is named, and Escape in it gives the focus back to the stop that had it.
// Return on a folder in the list, and Open on a folder chosen, enter it with the focus on the
// list's first row, ringed.
void TestE2eFileKeys::roundsBothWays()
{
    UiFlow flow;
    // A folder to enter, with a file in it, where the dialogs open.
    const QDir home(QDir::homePath());
    QVERIFY(home.mkpath(QStringLiteral("a folder")));
    QFile inside(home.filePath(QStringLiteral("a folder/inside.json")));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    QVERIFY(maintenanceShown(flow));
    QQuickWindow* window = flow.window();
    const QString fileName = QCoreApplication::translate("SessionFileDialog", "File name");
    const QString fileType = QCoreApplication::translate("SessionFileDialog", "File type");
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const QByteArray where = d.button.toUtf8();
        QQuickItem* drawn = openByKeys(flow, d);
        QVERIFY2(drawn != nullptr, where);
        QString fault;
        const QList<QQuickItem*> forward = round(flow, drawn, false, &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromUtf8(where) + QStringLiteral(", Tab: ") + fault));
        const QList<QQuickItem*> backward = round(flow, drawn, true, &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromUtf8(where) + QStringLiteral(", Shift+Tab: ") + fault));
        QList<QQuickItem*> reversed{forward.constFirst()};
        std::copy(forward.crbegin(), std::prev(forward.crend()), std::back_inserter(reversed));
        if (backward != reversed) {
            QStringList tab;
            QStringList back;
            for (QQuickItem* stop : forward)
                tab << said(stop);
            for (QQuickItem* stop : backward)
                back << said(stop);
            QFAIL(qPrintable(QString::fromUtf8(where) + QStringLiteral(": Tab went ") + tab.join(QStringLiteral(", "))
                             + QStringLiteral("; Shift+Tab went ") + back.join(QStringLiteral(", "))));
        }
        QVERIFY2(forward.size() > 4, where);
        // Seen and heard alike.
        QQuickItem* filter = firstUnder(drawn, "QQuickComboBox");
        QVERIFY2(filter != nullptr, where);
        QCOMPARE(labelBefore(filter), fileType);
        QCOMPARE(accessibleName(filter), fileType);
        if (QQuickItem* name = flow.visibleItem(QStringLiteral("fileNameTextField"))) {
            QVERIFY2(forward.contains(name), where);
            QCOMPARE(labelBefore(name), fileName);
            QCOMPARE(accessibleName(name), fileName);
        }
        // The path box from the stop after the first, and back to it by Escape.
        flow.key(Qt::Key_Tab);
        QQuickItem* before = window->activeFocusItem();
        flow.key(Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY2(window->activeFocusItem() != before && window->activeFocusItem()->inherits("QQuickTextField"), where);
        QCOMPARE(accessibleName(window->activeFocusItem()), QCoreApplication::translate("SessionFileDialog", "Folder path"));
        // The bundle dialog's filter text runs past its field, where the two scene graphs'
        // glyphs, a pixel apart, fail their comparison: it is not pictured.
        if (d.button != QLatin1String("browseButton"))
            flow.shot(QStringLiteral("path-box-") + d.button);
        flow.key(Qt::Key_Escape);
        QTRY_VERIFY2(window->activeFocusItem() == before, qPrintable(QString::fromUtf8(where) + QStringLiteral(": after Escape on ")
                                                                   + UiFlow::describe(window->activeFocusItem())));
        QVERIFY2(d.dialog->property("visible").toBool(), where);
        QString wrong = ringedAndNamed(flow);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(closedByEscape(flow, d), where);
    }

    // A folder entered by Return on its row (a load), by Open with it chosen (a bundle).
    const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(flow);
    for (const FileDialogs::Dialog& d : dialogs) {
        if (d.button != QLatin1String("loadConfigButton") && d.button != QLatin1String("browseButton"))
            continue;
        const QByteArray where = d.button.toUtf8();
        QQuickItem* drawn = openByKeys(flow, d);
        QVERIFY2(drawn != nullptr, where);
        for (int i = 0; i < 20 && focusedRowFile(window) != QLatin1String("a folder"); ++i)
            flow.key(Qt::Key_Down);
        QCOMPARE(focusedRowFile(window), QStringLiteral("a folder"));
        if (d.button == QLatin1String("loadConfigButton")) {
            flow.key(Qt::Key_Return);
        } else {
            // Chosen: the list's current row (Home makes the first one current).
            flow.key(Qt::Key_Home);
            QCOMPARE(focusedRowFile(window), QStringLiteral("a folder"));
            const QString open = QCoreApplication::translate("SessionFileDialog", "Open");
            for (int i = 0; i < 20 && accessibleName(window->activeFocusItem()) != open; ++i)
                flow.key(Qt::Key_Tab);
            QCOMPARE(accessibleName(window->activeFocusItem()), open);
            flow.key(Qt::Key_Return);
        }
        QTRY_VERIFY2(d.dialog->property("currentFolder").toUrl().toLocalFile().endsWith(QLatin1String("/a folder")), where);
        QTRY_VERIFY2(focusedRowFile(window) == QLatin1String("inside.json") || d.button == QLatin1String("browseButton"),
                     qPrintable(QString::fromUtf8(where) + QStringLiteral(": the focus on ") + UiFlow::describe(window->activeFocusItem())));
        // The bundle dialog lists no settings file: its empty list holds the focus itself.
        QTRY_VERIFY2(ringedAndNamed(flow).isEmpty(), qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + ringedAndNamed(flow)));
        QVERIFY2(drawn->isAncestorOf(window->activeFocusItem()), where);
        if (d.button != QLatin1String("browseButton")) // as above
            flow.shot(QStringLiteral("folder-entered-") + d.button);
        QVERIFY2(closedByEscape(flow, d), where);
    }
    QCOMPARE(flow.setsReceived(), QStringList());
}

// A press outside a file dialog is taken by the dim, as under the other dialogs: the dialog stays
// open with the name typed, and the button beneath (Reset pump) is not pressed.
void TestE2eFileKeys::pressOutsideKeepsTheDialog()
{
    UiFlow flow;
    QVERIFY(maintenanceShown(flow));
    QQuickWindow* window = flow.window();
    QQuickItem* reset = flow.visibleItem(QStringLiteral("resetPumpButton"));
    QVERIFY(reset != nullptr);
    flow.clearReceived();
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const QByteArray where = d.button.toUtf8();
        QVERIFY2(openByKeys(flow, d) != nullptr, where);
        QQuickItem* name = flow.visibleItem(QStringLiteral("fileNameTextField"));
        if (name != nullptr)
            flow.replaceText(QStringLiteral("typed"));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          reset->mapToScene(QPointF(reset->width() / 2, reset->height() / 2)).toPoint());
        QTest::qWait(500); // a close would have begun
        QVERIFY2(d.dialog->property("visible").toBool() && FileDialogs::drawn(window) != nullptr, where);
        if (name != nullptr)
            QCOMPARE(name->property("text").toString(), QStringLiteral("typed"));
        if (d.button == QLatin1String("saveConfigButton"))
            flow.shot(QStringLiteral("after-a-press-outside"));
        QVERIFY2(closedByEscape(flow, d), where);
    }
    QCOMPARE(flow.countReceived(1, 1, 0, UiFlow::kReset), 0);
    QCOMPARE(flow.setsReceived(), QStringList());
}

// Tab goes through Maintenance as the page reads: the download link, the left column (Browse,
// Save, Load), the right (the log and its buttons), then Reset pump.
void TestE2eFileKeys::maintenanceInReadingOrder()
{
    UiFlow flow;
    QVERIFY(maintenanceShown(flow));
    QQuickItem* link = flow.visibleItem(QStringLiteral("instructionText"));
    QVERIFY(link != nullptr);
    link->forceActiveFocus(Qt::TabFocusReason);
    const QStringList order{QStringLiteral("instructionText"), QStringLiteral("browseButton"),
                            QStringLiteral("saveConfigButton"), QStringLiteral("loadConfigButton"),
                            QStringLiteral("logView"), QStringLiteral("refreshLogButton"),
                            QStringLiteral("exportLogButton"), QStringLiteral("clearLogButton"),
                            QStringLiteral("resetPumpButton")};
    QStringList went;
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            flow.key(Qt::Key_Tab);
        QQuickItem* focus = flow.window()->activeFocusItem();
        QQuickItem* named = focus;
        while (named != nullptr && !order.contains(named->objectName()))
            named = named->parentItem();
        went << (named != nullptr ? named->objectName() : UiFlow::describe(focus));
    }
    QCOMPARE(went, order);
    flow.shot(QStringLiteral("reset-reached-last"));
    // And back from Reset pump.
    QStringList back;
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            flow.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem* named = flow.window()->activeFocusItem();
        while (named != nullptr && !order.contains(named->objectName()))
            named = named->parentItem();
        back.prepend(named != nullptr ? named->objectName() : UiFlow::describe(flow.window()->activeFocusItem()));
    }
    QCOMPARE(back, order);
}

namespace {

// What the screen reader's listener has heard (tests/with-screen-reader), one event a line.
QStringList heard()
{
    QFile file(qEnvironmentVariable("ORVANE_A11Y_EVENTS"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What a screen reader heard from the focus's arrival on `opener` until it came back there: the
// events in order; `done` runs between (opens and answers what the opener opened).
QStringList heardAround(QQuickItem* opener, const std::function<bool()>& done)
{
    // The first line from `from` on that holds `part`, or -1.
    const auto find = [](const QStringList& events, qsizetype from, const QString& part) {
        for (qsizetype i = from; i < events.size(); ++i) {
            if (events.at(i).contains(part))
                return i;
        }
        return qsizetype(-1);
    };
    const QString onOpener = QStringLiteral("focused 1 push button '%1'").arg(accessibleName(opener));
    const qsizetype before = heard().size();
    opener->forceActiveFocus(Qt::TabFocusReason);
    qsizetype from = -1;
    qsizetype back = -1;
    if (!QTest::qWaitFor([&] { return (from = find(heard(), before, onOpener)) >= 0; }, UiFlow::kStepMs) || !done()
        || !QTest::qWaitFor([&] { return (back = find(heard(), from + 1, onOpener)) >= 0; }, UiFlow::kStepMs))
        return {QStringLiteral("(the focus was not heard on %1 and back)").arg(UiFlow::describe(opener))};
    // The opener's own focus event, which follows its state's change.
    QStringList events = heard().mid(from + 1, back - from - 1);
    events.removeAll(QStringLiteral("focus: 0 push button '%1'").arg(accessibleName(opener)));
    return events;
}

// What is wrong with what was heard of a dialog (or a message) titled `title` of that role: it is
// shown once, as that role and under no other that a reader announces as it shows; nothing takes
// the focus before it is shown but itself (a row left from the last opening was read before the
// title); and nothing that takes the focus is unnamed.
QString heardWrong(const QStringList& events, const QString& role, const QString& title)
{
    const QString shown = QStringLiteral("showing 1 %1 '%2'").arg(role, title);
    const auto count = [&](const QString& what) {
        return std::count_if(events.cbegin(), events.cend(), [&](const QString& e) { return e.contains(what); });
    };
    const qsizetype times = count(shown);
    const qsizetype announced = count(QStringLiteral("showing 1 dialog '%1'").arg(title))
                                + count(QStringLiteral("showing 1 alert '%1'").arg(title));
    const auto focus = [](const QString& e) { return e.startsWith(QLatin1String("focus:")) || e.contains(QLatin1String(":focused 1 ")); };
    const auto shownAt = std::find_if(events.cbegin(), events.cend(), [&](const QString& e) { return e.contains(shown); });
    const bool early = std::any_of(events.cbegin(), shownAt, [&](const QString& e) {
        return focus(e) && !e.endsWith(QStringLiteral(" %1 '%2'").arg(role, title));
    });
    const bool unnamed = std::any_of(events.cbegin(), events.cend(), [&](const QString& e) {
        return focus(e) && (e.endsWith(QLatin1String(" ''")) || e.contains(QLatin1String("(gone")));
    });
    if (times == 1 && announced == 1 && !early && !unnamed)
        return {};
    // Told: what takes the focus, and the dialogs and alerts shown.
    QStringList told;
    for (const QString& e : events) {
        if (focus(e) || e.contains(QLatin1String(" dialog ")) || e.contains(QLatin1String(" alert ")))
            told << e;
    }
    return QStringLiteral("\"%1\" heard %2 times, announced %3 times%4%5:\n%6")
        .arg(shown)
        .arg(times)
        .arg(announced)
        .arg(early ? QStringLiteral(", a focus before it") : QString(), unnamed ? QStringLiteral(", an unnamed focus") : QString(),
             told.join(QLatin1Char('\n')));
}

} // namespace

// With a screen reader listening (tests/with-screen-reader), each file dialog at each opening and
// a question are heard once, by their titles, a result message once, as an alert, and nothing
// unnamed takes the focus, from the focus's arrival on the opener until it is back there.
void TestE2eFileKeys::dialogsAndMessagesHeardOnce()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANE_A11Y_EVENTS"), "no listener: run under tests/with-screen-reader");
    UiFlow flow;
    QVERIFY(maintenanceShown(flow));
    QVERIFY2(QTest::qWaitFor([] { return !heard().isEmpty(); }, UiFlow::kStepMs), "the listener hears nothing");
    for (int opening = 1; opening <= 2; ++opening) {
        for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
            const QByteArray where = d.button.toUtf8() + ", opening " + QByteArray::number(opening);
            QQuickItem* opener = flow.visibleItem(d.button);
            QVERIFY2(opener != nullptr && d.dialog != nullptr, where);
            const QStringList events = heardAround(opener, [&] {
                flow.key(Qt::Key_Space);
                return QTest::qWaitFor([&] { return d.dialog->property("visible").toBool() && FileDialogs::drawn(flow.window()) != nullptr; },
                                       UiFlow::kStepMs)
                       && closedByEscape(flow, d);
            });
            const QString wrong = heardWrong(events, QStringLiteral("dialog"), d.dialog->property("title").toString());
            QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + wrong));
        }
    }
    // The clear-log question, kept.
    QObject* question = flow.object(QStringLiteral("clearLogDialog"));
    QVERIFY(question != nullptr);
    QStringList events = heardAround(flow.visibleItem(QStringLiteral("clearLogButton")), [&] {
        flow.key(Qt::Key_Space);
        if (!flow.waitForVisible(QStringLiteral("clearLogNoBtn")))
            return false;
        flow.key(Qt::Key_Escape);
        return question->property("opened").toBool() && flow.click(QStringLiteral("clearLogNoBtn")) && flow.waitForNoPopup();
    });
    QString wrong = heardWrong(events, QStringLiteral("dialog"), question->property("title").toString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(flow.setsReceived(), QStringList());

    // The log cleared: its result message, heard until the focus is back from it.
    QObject* message = flow.object(QStringLiteral("logAppliedSnackbar"));
    QVERIFY(message != nullptr);
    const QString said = message->property("text").toString();
    const qsizetype before = heard().size();
    QVERIFY(flow.click(QStringLiteral("clearLogButton")) && flow.waitForVisible(QStringLiteral("clearLogYesBtn")));
    QVERIFY(flow.click(QStringLiteral("clearLogYesBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), said));
    QVERIFY(flow.waitForMessageToPass());
    const QString clearLog = accessibleName(flow.visibleItem(QStringLiteral("clearLogButton")));
    const QString back = QStringLiteral("focused 1 push button '%1'").arg(clearLog);
    const auto backFromTheMessage = [&] {
        events = heard().mid(before);
        const qsizetype shown = events.indexOf(QRegularExpression(QStringLiteral(".*showing 1 .*'%1'").arg(QRegularExpression::escape(said))));
        return shown >= 0 && events.indexOf(QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(back)), shown) >= 0;
    };
    QVERIFY2(QTest::qWaitFor(backFromTheMessage, UiFlow::kStepMs), qPrintable(events.join(QLatin1Char('\n'))));
    // The clear under way greys Clear log: the focus rests meanwhile on the screen, named by its
    // page, never on anything unnamed. From the last time it was back on Clear log, the message alone.
    const QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    const QString page = tabs->property("tabTitles").toStringList().value(tabs->property("activeIndex").toInt());
    for (const QString& e : std::as_const(events)) {
        if (e.contains(QLatin1String(" panel ")))
            QVERIFY2(e.endsWith(QStringLiteral(" panel '%1'").arg(page)), qPrintable(e));
        if (e.startsWith(QLatin1String("focus:")) || e.contains(QLatin1String(":focused 1 ")))
            QVERIFY2(!e.endsWith(QLatin1String(" ''")), qPrintable(e));
    }
    const qsizetype shownAt = events.indexOf(QRegularExpression(QStringLiteral(".*showing 1 alert '%1'").arg(QRegularExpression::escape(said))));
    const QString onButton = QStringLiteral(".* push button '%1'").arg(QRegularExpression::escape(clearLog));
    events = events.mid(events.lastIndexOf(QRegularExpression(onButton), shownAt) + 1);
    wrong = heardWrong(events, QStringLiteral("alert"), said);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The logger, instance 1: a Reset of it clears the log.
    QCOMPARE(flow.countReceived(7, 1, 0, UiFlow::kReset), 1);
}

QTEST_MAIN(TestE2eFileKeys)
#include "tst_e2e_filekeys.moc"
