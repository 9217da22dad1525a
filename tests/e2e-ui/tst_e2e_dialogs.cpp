// The file dialogs opened and closed again and again, as a user browsing and changing their mind
// does: every opening draws the dialog whole (its type filter's box among it), every closing by
// Escape or by the dialog's Cancel sends nothing to the pump. Dialogs opened in many sessions
// leave no more behind than in one.

#include <QtTest>

#include <QAccessible>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>

#include "UiFlow.h"

namespace {

// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
constexpr int kExportOpenings = 100;
constexpr int kOtherOpenings = 8;

void itemsUnder(QQuickItem* item, const char* className, QList<QQuickItem*>& found)
{
    if (item->inherits(className)) {
        found.append(item);
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        itemsUnder(child, className, found);
    }
}

// The shown popups' items of a class: a file dialog draws in the window, as a popup.
QList<QQuickItem*> inPopups(QQuickWindow* window, const char* className)
{
    QQuickItem* root = window->contentItem();
    while (root->parentItem() != nullptr) {
        root = root->parentItem();
    }
    QList<QQuickItem*> overlays;
    itemsUnder(root, "QQuickOverlay", overlays);
    QList<QQuickItem*> found;
    for (QQuickItem* overlay : std::as_const(overlays)) {
        const QList<QQuickItem*> popups = overlay->childItems();
        for (QQuickItem* popup : popups) {
            if (popup->isVisible()) {
                itemsUnder(popup, className, found);
            }
        }
    }
    return found;
}

enum class Close { Escape, Cancel };

// The name in the dialog's current row (the one Return takes) against the row's background:
// empty when readable, else what is not.
QString currentRowUnreadable(QQuickWindow* window)
{
    QList<QQuickItem*> lists;
    const QList<QQuickItem*> views = inPopups(window, "QQuickListView");
    for (QQuickItem* view : views) {
        if (view->objectName() == QLatin1String("fileDialogListView"))
            lists.append(view);
    }
    if (lists.isEmpty())
        return QStringLiteral("no file list");
    const auto* row = lists.constFirst()->property("currentItem").value<QQuickItem*>();
    if (row == nullptr)
        return {};
    const auto* background = row->property("background").value<QQuickItem*>();
    QList<QQuickItem*> texts;
    itemsUnder(row->property("contentItem").value<QQuickItem*>(), "QQuickText", texts);
    if (background == nullptr || texts.isEmpty())
        return QStringLiteral("no background or name in the current row");
    const QColor ground = background->isVisible() ? background->property("color").value<QColor>() : QColor(Qt::white);
    const QColor ink = texts.constFirst()->property("color").value<QColor>();
    // The guidelines' minimum for normal text.
    if (UiFlow::contrast(ink.rgb(), ground.rgb()) < 4.5)
        return QStringLiteral("%1 on %2").arg(ink.name(), ground.name());
    return {};
}

// What the process holds: threads, open file descriptors and resident memory.
struct Held {
    qsizetype threads = 0;
    qsizetype descriptors = 0;
    qint64 residentKb = 0;
};

Held held()
{
    Held now;
    const auto entries = [](const char* dir) {
        return QDir(QString::fromLatin1(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    now.threads = entries("/proc/self/task");
    now.descriptors = entries("/proc/self/fd");
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            now.residentKb = fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
    }
    return now;
}

QString describe(const Held& h)
{
    return QStringLiteral("%1 threads, %2 descriptors, %3 kB").arg(h.threads).arg(h.descriptors).arg(h.residentKb);
}

} // namespace

class TestE2eDialogs : public QObject {
    Q_OBJECT

private slots:
    void fileDialogsOpenAgainAndAgain();
    void fileDialogsLeaveNothingWhenTheSessionEnds();
    void fileDialogsStartWhereTheUserStarts();

public slots:
    // Qt's dialog clears its list's current row when the file it was given is not listed; here
    // that comes as the dialog opens, before the list is first laid out, as it may on a busy
    // machine.
    void clearCurrentRow();

private:
    // Opens the dialog with its button, waits for a frame that draws it with its type filter,
    // and closes it; false, with the step in the log, where that fails.
    bool openAndClose(UiFlow& flow, const QString& button, QObject* dialog, Close close);
    bool frameDrawn(UiFlow& flow);

    std::atomic<int> mFrames{0};
    QPointer<QQuickWindow> mWindow;
};

bool TestE2eDialogs::frameDrawn(UiFlow& flow)
{
    const int before = mFrames;
    flow.window()->update();
    return QTest::qWaitFor([this, before] { return mFrames > before; }, UiFlow::kStepMs);
}

bool TestE2eDialogs::openAndClose(UiFlow& flow, const QString& button, QObject* dialog, Close close)
{
    if (dialog == nullptr || !flow.click(button)
        || !QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }, UiFlow::kStepMs)) {
        qWarning("%s: no dialog", qPrintable(button));
        return false;
    }
    // The type filter (a combo box of the application's style) is in the window and drawn.
    QQuickItem* filter = nullptr;
    const bool filterShown = QTest::qWaitFor([&] {
        const QList<QQuickItem*> boxes = inPopups(flow.window(), "QQuickComboBox");
        filter = boxes.isEmpty() ? nullptr : boxes.constFirst();
        return filter != nullptr && filter->isVisible() && filter->window() == flow.window();
    }, UiFlow::kStepMs);
    if (!filterShown || !frameDrawn(flow)) {
        qWarning("%s: the dialog's type filter is not drawn", qPrintable(button));
        return false;
    }
    if (const QString unreadable = currentRowUnreadable(flow.window()); !unreadable.isEmpty()) {
        qWarning("%s: the current row is not readable: %s", qPrintable(button), qPrintable(unreadable));
        return false;
    }
    if (close == Close::Escape) {
        flow.key(Qt::Key_Escape);
    } else {
        // The dialog's own label for it where it has one.
        QString cancel = dialog->property("rejectLabel").toString();
        if (cancel.isEmpty()) {
            cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        }
        QQuickItem* pressed = nullptr;
        const QList<QQuickItem*> buttons = inPopups(flow.window(), "QQuickAbstractButton");
        for (QQuickItem* candidate : buttons) {
            if (candidate->isVisible() && candidate->property("text").toString() == cancel) {
                pressed = candidate;
            }
        }
        if (pressed == nullptr || !flow.clickAt(pressed)) {
            qWarning("%s: no \"%s\" in the dialog", qPrintable(button), qPrintable(cancel));
            return false;
        }
    }
    if (!QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, UiFlow::kStepMs)
        || !frameDrawn(flow)) {
        qWarning("%s: the dialog stays", qPrintable(button));
        return false;
    }
    return true;
}

void TestE2eDialogs::fileDialogsOpenAgainAndAgain()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    connect(flow.window(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);

    QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
    QVERIFY(firmware != nullptr);
    struct Case {
        QString button;
        QObject* dialog;
        int openings;
    };
    const QList<Case> cases{
        {QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog")), kExportOpenings},
        {QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), kOtherOpenings},
        {QStringLiteral("loadConfigButton"), flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), kOtherOpenings},
        {QStringLiteral("browseButton"), firmware->property("bundleFileDialog").value<QObject*>(), kOtherOpenings},
    };
    flow.clearReceived();
    for (const Case& c : cases) {
        for (int opening = 1; opening <= c.openings; ++opening) {
            const Close close = opening % 2 == 1 ? Close::Escape : Close::Cancel;
            QVERIFY2(openAndClose(flow, c.button, c.dialog, close),
                     qPrintable(QStringLiteral("%1, opening %2").arg(c.button).arg(opening)));
        }
    }
    // Nothing chosen: the pump was sent nothing, and the tab is as it was.
    QCOMPARE(flow.setsReceived(), QStringList());
    QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
    // The log, read again as the pump adds to it meanwhile, is pictured whole.
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    // The pointer, last on the dialog's Cancel, leaves the button beneath it.
    QTest::mouseMove(flow.window(), QPoint(1, 1));
    flow.shot(QStringLiteral("after-the-dialogs"));
}

// Each session opens each of the four dialogs once, then the pump is pulled out and plugged in
// again: after ten sessions the process holds no more threads (each dialog's folder watcher has
// one), descriptors or memory than after the first.
void TestE2eDialogs::fileDialogsLeaveNothingWhenTheSessionEnds()
{
    constexpr int kSessions = 10;
    // The four dialogs a session left behind were about 4 MB here (a watcher, a folder model and
    // what they draw each), some 35 MB over nine sessions; what else the process grows by
    // (caches, the heap's fragments) stays well below the slack.
    constexpr qint64 kMemorySlackKb = 16 * 1024;
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    connect(flow.window(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    Held afterOne;
    for (int session = 1; session <= kSessions; ++session) {
        const QByteArray where = QByteArrayLiteral("session ") + QByteArray::number(session);
        QVERIFY2(flow.openMaintenanceTab(), where);
        QVERIFY2(flow.waitForLogRead(), where);
        QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
        QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
        QVERIFY2(firmware != nullptr, where);
        const QList<QPair<QString, QObject*>> dialogs{
            {QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog"))},
            {QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog"))},
            {QStringLiteral("loadConfigButton"), flow.object(QStringLiteral("pumpLoadSettingsFileDialog"))},
            {QStringLiteral("browseButton"), firmware->property("bundleFileDialog").value<QObject*>()},
        };
        for (const auto& [button, dialog] : dialogs) {
            QVERIFY2(openAndClose(flow, button, dialog, Close::Escape), qPrintable(button + QLatin1Char(' ') + where));
        }
        QVERIFY2(flow.plugInNextPump([](sim::PumpDevice&) {}), where);
        // What the session's dialogs drew in the window went with them.
        const QList<QObject*> inWindow = flow.window()->children();
        QCOMPARE(std::count_if(inWindow.cbegin(), inWindow.cend(),
                               [](const QObject* o) { return o->inherits("QQuickFileDialogImpl"); }),
                 0);
        if (session == 1) {
            // What the first session's dialogs leave is gone once its screen has gone.
            QTest::qWait(500);
            afterOne = held();
        }
    }
    // Each dialog left behind held a thread and two descriptors: nine sessions' dialogs would be
    // 36 threads and 72 descriptors more. Other parts of the process (the OpenGL renderer's
    // helpers) may start a thread of their own meanwhile: less than one session's worth is allowed.
    constexpr qsizetype kDialogs = 4;
    Held afterTen = held();
    static_cast<void>(QTest::qWaitFor([&] {
        afterTen = held();
        return afterTen.threads <= afterOne.threads && afterTen.descriptors <= afterOne.descriptors;
    }, UiFlow::kStepMs));
    const QString both = describe(afterOne) + QStringLiteral(" after one session, ") + describe(afterTen)
                         + QStringLiteral(" after ten");
    qInfo("%s", qPrintable(both));
    QVERIFY2(afterTen.threads - afterOne.threads < kDialogs, qPrintable(both));
    QVERIFY2(afterTen.descriptors - afterOne.descriptors < 2 * kDialogs, qPrintable(both));
    QVERIFY2(afterTen.residentKb - afterOne.residentKb < kMemorySlackKb, qPrintable(both));
    flow.shot(QStringLiteral("after-ten-sessions"));
}

namespace {

// The drawn dialog shown now (Qt's own, in the window).
QQuickItem* drawnDialog(QQuickWindow* window)
{
    const QList<QObject*> children = window->children();
    for (QObject* child : children) {
        if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool())
            return child->property("contentItem").value<QQuickItem*>()->parentItem();
    }
    return nullptr;
}

bool inside(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// The row of the dialog's list that holds the focus, or null.
const QQuickItem* focusedRow(QQuickWindow* window)
{
    for (const QQuickItem* up = window->activeFocusItem(); up != nullptr; up = up->parentItem()) {
        if (up->objectName().startsWith(QLatin1String("fileDialogDelegate")))
            return up;
    }
    return nullptr;
}

QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* read = item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return read != nullptr ? read->text(QAccessible::Name) : QStringLiteral("(no item)");
}

} // namespace

void TestE2eDialogs::clearCurrentRow()
{
    if (mWindow == nullptr || !sender()->property("visible").toBool())
        return;
    const QList<QQuickItem*> lists = inPopups(mWindow, "QQuickListView");
    for (QQuickItem* list : lists) {
        if (list->objectName() == QLatin1String("fileDialogListView"))
            list->setProperty("currentIndex", -1);
    }
}

// Save and export open in "File name", holding the proposed name with its stem selected; load
// and bundle in the list, and Tab comes round to it again without leaving the dialog. A long
// typed name leaves the dialog as wide as it opened. The name box, the type filter and the
// button to the parent folder are named for a screen reader.
void TestE2eDialogs::fileDialogsStartWhereTheUserStarts()
{
    constexpr int kMostStops = 20;
    QAccessible::setActive(true);
    UiFlow flow;
    QVERIFY(flow.start());
    // Something to list in the home folder, where the open dialogs start.
    QVERIFY(QDir(QDir::homePath()).mkpath(QStringLiteral("a folder")));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
    QVERIFY(firmware != nullptr);
    QQuickWindow* window = flow.window();
    mWindow = window;

    struct Case {
        QString button;
        QObject* dialog;
        bool save;
        bool rowCleared;
    };
    QObject* load = flow.object(QStringLiteral("pumpLoadSettingsFileDialog"));
    QObject* bundle = firmware->property("bundleFileDialog").value<QObject*>();
    const QList<Case> cases{
        {QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog")), true, false},
        {QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), true, false},
        // At its first opening, as its list is made.
        {QStringLiteral("loadConfigButton"), load, false, true},
        {QStringLiteral("browseButton"), bundle, false, true},
        {QStringLiteral("loadConfigButton"), load, false, false},
        {QStringLiteral("browseButton"), bundle, false, false},
    };
    for (const Case& c : cases) {
        const QByteArray where = c.button.toUtf8() + (c.rowCleared ? QByteArrayLiteral(", its row cleared") : QByteArray());
        QVERIFY2(c.dialog != nullptr, where);
        // After the dialog's own reaction to its opening, as Qt's comes.
        const QMetaObject::Connection clearing =
            c.rowCleared ? connect(c.dialog, SIGNAL(visibleChanged()), this, SLOT(clearCurrentRow())) : QMetaObject::Connection();
        QVERIFY2(flow.click(c.button), where);
        QVERIFY2(QTest::qWaitFor([&] { return c.dialog->property("visible").toBool(); }, UiFlow::kStepMs), where);
        QQuickItem* drawn = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (drawn = drawnDialog(window)) != nullptr; }, UiFlow::kStepMs), where);
        QQuickItem* name = flow.visibleItem(QStringLiteral("fileNameTextField"));
        const QList<QQuickItem*> filters = inPopups(window, "QQuickComboBox");
        QList<QQuickItem*> bars;
        itemsUnder(drawn, "QQuickFolderBreadcrumbBar", bars);
        QVERIFY2(filters.size() == 1 && bars.size() == 1, where);
        QCOMPARE(accessibleName(filters.constFirst()), QCoreApplication::translate("SessionFileDialog", "File type"));
        QCOMPARE(accessibleName(bars.constFirst()->property("upButton").value<QQuickItem*>()),
                 QCoreApplication::translate("SessionFileDialog", "Parent folder"));
        if (c.save) {
            QVERIFY2(name != nullptr, where);
            QTRY_VERIFY2(window->activeFocusItem() == name, where);
            const QString proposal = name->property("text").toString();
            const QString proposed = QFileInfo(c.dialog->property("selectedFile").toUrl().toLocalFile()).fileName();
            QCOMPARE(proposal, proposed);
            QVERIFY2(proposal.endsWith(c.button == QLatin1String("exportLogButton") ? QLatin1String(".log")
                                                                                     : QLatin1String(".json")),
                     qPrintable(proposal));
            QCOMPARE(name->property("selectedText").toString(), QFileInfo(proposal).completeBaseName());
            QCOMPARE(accessibleName(name), QCoreApplication::translate("SessionFileDialog", "File name"));
            // A long name: the dialog keeps its width.
            const qreal width = drawn->width();
            flow.typeText(QString(200, QLatin1Char('x')));
            QTRY_VERIFY(name->property("text").toString().size() > 200);
            flow.shot(QStringLiteral("long-name-") + c.button);
            QCOMPARE(drawn->width(), width);
            QVERIFY2(width < window->width() * 0.8, qPrintable(QString::number(width)));
        } else {
            QVERIFY2(name == nullptr, where);
            QTRY_VERIFY2(focusedRow(window) != nullptr, where);
            const QQuickItem* row = focusedRow(window);
            // Round the dialog's stops and back to the list's row, never out of the dialog.
            int stops = 0;
            do {
                flow.key(Qt::Key_Tab);
                QVERIFY2(inside(window->activeFocusItem(), drawn),
                         qPrintable(c.button + QStringLiteral(": Tab left the dialog")));
                // Whole, on a path button too, in the bar that clips its buttons.
                const QString ring = flow.focusRingFault();
                QVERIFY2(ring.isEmpty(), qPrintable(QStringLiteral("%1: the ring on %2: %3")
                                                        .arg(c.button, UiFlow::describe(window->activeFocusItem()), ring)));
            } while (focusedRow(window) == nullptr && ++stops < kMostStops);
            QVERIFY2(focusedRow(window) == row, qPrintable(c.button + QStringLiteral(": Tab never came back")));
            QVERIFY2(stops > 2, where);
        }
        flow.key(Qt::Key_Escape);
        if (c.save && c.dialog->property("visible").toBool())
            flow.key(Qt::Key_Escape);
        QVERIFY2(QTest::qWaitFor([&] { return !c.dialog->property("visible").toBool(); }, UiFlow::kStepMs), where);
        disconnect(clearing);
    }
    QCOMPARE(flow.setsReceived(), QStringList());
}

QTEST_MAIN(TestE2eDialogs)
#include "tst_e2e_dialogs.moc"
