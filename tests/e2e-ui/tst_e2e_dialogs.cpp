// The file dialogs opened and closed again and again, as a user browsing and changing their mind
// does: every opening draws the dialog whole (its type filter's box among it), every closing by
// Escape or by the dialog's Cancel sends nothing to the pump. Dialogs opened in many sessions
// leave no more behind than in one.

#include <QtTest>

#include <QAccessible>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>

#include "FileDialogs.h"
#include "TerminationSignals.h"
#include "UiFlow.h"

namespace {

// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
constexpr int kExportOpenings = 100;
constexpr int kOtherOpenings = 8;

enum class Close { Escape, Cancel };

// The name in the dialog's current row (the one Return takes) against the row's background:
// empty when readable, else what is not.
QString currentRowUnreadable(QQuickWindow* window)
{
    QList<QQuickItem*> lists;
    const QList<QQuickItem*> views = FileDialogs::inPopups(window, "QQuickListView");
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
    FileDialogs::itemsUnder(row->property("contentItem").value<QQuickItem*>(), "QQuickText", texts);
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
    void fileDialogsOpenAgainHoweverLeft();
    void fileDialogButtonsTakeReturn();
    void fileListByKeys();
    void fileDialogsLeaveNothingWhenTheSessionEnds();
    void fileDialogsStartWhereTheUserStarts();
    void longKeyboardSessionThenTerminated();
    void sessionsEndWithAScreenReaderListening();
    void fileDialogsDimTheWindow();

public slots:
    // Qt's dialog clears its list's current row when the file it was given is not listed; here
    // that comes as the dialog opens, before the list is first laid out, as it may on a busy
    // machine.
    void clearCurrentRow();
    // Notes where the focus is as the dialog says it is open (what hears of the opening, a screen
    // reader's bridge among them, finds it there), then gives the dialog's list the focus, as Qt's
    // dialog does as it opens.
    void focusListAtOpening();

private:
    // Opens the dialog with its button, waits for a frame that draws it with its type filter,
    // and closes it; false, with the step in the log, where that fails.
    bool openAndClose(UiFlow& flow, const FileDialogs::Dialog& d, Close close);
    bool frameDrawn(UiFlow& flow);

    std::atomic<int> mFrames{0};
    QPointer<QQuickWindow> mWindow;
    QPointer<QQuickItem> mFocusAtOpening;
    int mRowsAtOpening = -1;
};

bool TestE2eDialogs::frameDrawn(UiFlow& flow)
{
    const int before = mFrames;
    flow.window()->update();
    return QTest::qWaitFor([this, before] { return mFrames > before; }, UiFlow::kStepMs);
}

bool TestE2eDialogs::openAndClose(UiFlow& flow, const FileDialogs::Dialog& d, Close close)
{
    if (!FileDialogs::open(flow, d))
        return false;
    const QString& button = d.button;
    QObject* dialog = d.dialog;
    // The type filter (a combo box of the application's style) is in the window and drawn.
    QQuickItem* filter = nullptr;
    const bool filterShown = QTest::qWaitFor([&] {
        const QList<QQuickItem*> boxes = FileDialogs::inPopups(flow.window(), "QQuickComboBox");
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
        const QList<QQuickItem*> buttons = FileDialogs::inPopups(flow.window(), "QQuickAbstractButton");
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
    if (!FileDialogs::closed(d) || !frameDrawn(flow)) {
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

    flow.clearReceived();
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const int openings = d.button == QLatin1String("exportLogButton") ? kExportOpenings : kOtherOpenings;
        for (int opening = 1; opening <= openings; ++opening) {
            const Close close = opening % 2 == 1 ? Close::Escape : Close::Cancel;
            QVERIFY2(openAndClose(flow, d, close), qPrintable(QStringLiteral("%1, opening %2").arg(d.button).arg(opening)));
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
        for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow))
            QVERIFY2(openAndClose(flow, d, Close::Escape), qPrintable(d.button + QLatin1Char(' ') + where));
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

// What hides the stop, or nothing: a box around it that clips it, or the parent folder button
// over it (the path bar's buttons scroll beneath it).
QString hiddenBy(QQuickItem* stop, QQuickItem* drawn)
{
    const QRectF rect = stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()));
    for (QQuickItem* up = stop->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
            return QStringLiteral("cut by ") + UiFlow::describe(up);
    }
    QList<QQuickItem*> bars;
    FileDialogs::itemsUnder(drawn, "QQuickFolderBreadcrumbBar", bars);
    const auto* upButton = bars.isEmpty() ? nullptr : bars.constFirst()->property("upButton").value<QQuickItem*>();
    if (upButton != nullptr && upButton != stop && upButton->isVisible()
        && upButton->mapRectToScene(QRectF(0, 0, upButton->width(), upButton->height())).intersects(rect))
        return QStringLiteral("under the parent folder button");
    return {};
}

// Tab round the open dialog, from the stop that has the focus until it has it again: each stop in
// the dialog, in view, named and (with `ring`) ringed. The stops, or the first fault.
QString tabRound(UiFlow& flow, QQuickItem* drawn, bool ring, int* stops)
{
    constexpr int kMostStops = 30;
    QQuickWindow* window = flow.window();
    const QPointer<QQuickItem> first = UiFlow::stopOf(window->activeFocusItem());
    const QString firstName = UiFlow::describe(first);
    QStringList walked;
    *stops = 0;
    do {
        flow.key(Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        QQuickItem* stop = UiFlow::stopOf(focus);
        const QString what = UiFlow::describe(focus);
        walked << what;
        if (focus == nullptr || !inside(focus, drawn))
            return QStringLiteral("Tab left the dialog for ") + what;
        if (const QString hidden = hiddenBy(stop, drawn); !hidden.isEmpty())
            return what + QStringLiteral(" is ") + hidden;
        if (accessibleName(focus).isEmpty())
            return what + QStringLiteral(" has no name");
        if (ring) {
            if (const QString fault = flow.focusRingFault(); !fault.isEmpty())
                return QStringLiteral("the ring on ") + what + QStringLiteral(": ") + fault;
        }
        if (first.isNull())
            return firstName + QStringLiteral(", where the walk started, has gone");
    } while (UiFlow::stopOf(window->activeFocusItem()) != first && ++*stops < kMostStops);
    return *stops < kMostStops ? QString()
                               : QStringLiteral("Tab never came back to %1, it went to %2")
                                     .arg(firstName, walked.join(QStringLiteral(", ")));
}

} // namespace

namespace {

QString folderPath(const QUrl& folder)
{
    return QDir::cleanPath(folder.toLocalFile());
}

} // namespace

// Each file dialog opened again after each way the user leaves it: Open, greyed with nothing
// chosen (no Tab reaches it), clicked; a "/" added to the folder in the path box (Ctrl+L, End,
// "/", Return) then Escape; Escape; Cancel. Each opening shows the dialog in the folder the application chose, a save with its
// proposed name, an open with no file chosen (never a folder); nothing reaches the pump or the disk.
void TestE2eDialogs::fileDialogsOpenAgainHoweverLeft()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QQuickWindow* window = flow.window();
    const QString home = QDir::homePath();
    const QStringList filesBefore = FileDialogs::filesUnder(home);

    enum class Way { NothingOpened, SlashTyped, Escape, Cancel };
    flow.clearReceived();
    for (const FileDialogs::Dialog& c : FileDialogs::ofMaintenanceTab(flow)) {
        QVERIFY2(c.dialog != nullptr, qPrintable(c.button));
        const QString accept = c.dialog->property("acceptLabel").toString();
        const QString cancel = c.dialog->property("rejectLabel").toString();
        QString folder;
        // Opens the dialog with its button and checks what it shows; `where` says which opening.
        const auto open = [&](const QByteArray& where) {
            if (!FileDialogs::open(flow, c)) {
                qWarning("%s: no dialog", where.constData());
                return false;
            }
            const QString shownIn = folderPath(c.dialog->property("currentFolder").toUrl());
            if (folder.isEmpty())
                folder = shownIn;
            const QUrl selected = c.dialog->property("selectedFile").toUrl();
            QQuickItem* name = flow.visibleItem(QStringLiteral("fileNameTextField"));
            if (shownIn != folder) {
                qWarning("%s: opened in %s, not %s", where.constData(), qPrintable(shownIn), qPrintable(folder));
                return false;
            }
            if (c.save) {
                // The proposal, in the folder shown, in its name box.
                const bool proposed = name != nullptr && !selected.isEmpty()
                                      && QFileInfo(selected.toLocalFile()).absolutePath() == folder
                                      && name->property("text").toString() == QFileInfo(selected.toLocalFile()).fileName();
                if (!proposed) {
                    qWarning("%s: proposes %s, its box holding \"%s\"", where.constData(), qPrintable(selected.toString()),
                             name != nullptr ? qPrintable(name->property("text").toString()) : "(no box)");
                    return false;
                }
            } else if (!selected.isEmpty()) {
                qWarning("%s: %s is chosen before the user chose", where.constData(), qPrintable(selected.toString()));
                return false;
            }
            return true;
        };
        for (const Way way : {Way::NothingOpened, Way::SlashTyped, Way::Escape, Way::Cancel}) {
            if (way == Way::NothingOpened && c.save)
                continue;
            const QByteArray where = c.button.toUtf8() + QByteArrayLiteral(" left by ")
                                     + (way == Way::NothingOpened ? "Open with nothing chosen"
                                        : way == Way::SlashTyped  ? "a \"/\" typed in the path box"
                                        : way == Way::Escape      ? "Escape"
                                                                  : "Cancel");
            QVERIFY2(open(where + ", opened"), where);
            switch (way) {
            case Way::NothingOpened: {
                // Open stays greyed until a file is chosen: no key reaches it and a click on it
                // opens nothing.
                QQuickItem* button = FileDialogs::button(window, accept);
                QVERIFY2(button != nullptr, where);
                QVERIFY2(!button->isEnabled(), where);
                for (int presses = 0; presses < 12; ++presses) {
                    flow.key(Qt::Key_Tab);
                    QVERIFY2(window->activeFocusItem() != button, where);
                }
                QVERIFY2(flow.clickAt(button), where);
                QVERIFY2(c.dialog->property("visible").toBool(), where);
                QVERIFY2(c.dialog->property("selectedFile").toUrl().isEmpty(), where);
                QVERIFY2(flow.setsReceived().isEmpty(), where);
                QVERIFY2(FileDialogs::filesUnder(home) == filesBefore, where);
                break;
            }
            case Way::SlashTyped:
                // Shortcuts go to the active window only.
                window->requestActivate();
                QVERIFY2(QTest::qWaitFor([&] { return window->isActive(); }, UiFlow::kStepMs), where);
                QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
                flow.key(Qt::Key_End);
                flow.typeText(QStringLiteral("/"));
                flow.key(Qt::Key_Return);
                // The same folder, written plainly again (Qt 6.4 trips over a folder written with
                // a "/" at its end when it moves on).
                QVERIFY2(QTest::qWaitFor([&] { return c.dialog->property("currentFolder").toUrl().toLocalFile() == folder; },
                                         UiFlow::kStepMs),
                         qPrintable(c.dialog->property("currentFolder").toUrl().toString()));
                break;
            case Way::Escape:
            case Way::Cancel:
                break;
            }
            if (way == Way::Cancel) {
                QQuickItem* button = FileDialogs::button(window, cancel);
                QVERIFY2(button != nullptr && flow.clickAt(button), where);
            } else {
                // The path box or the dialog: Escape until the dialog has gone.
                for (int presses = 0; presses < 3 && c.dialog->property("visible").toBool(); ++presses)
                    flow.key(Qt::Key_Escape);
            }
            QVERIFY2(FileDialogs::closed(c), where);
            // Where Qt 6.4 fell over.
            QVERIFY2(open(where + ", opened again"), where);
            flow.key(Qt::Key_Escape);
            QVERIFY2(FileDialogs::closed(c), where);
        }
    }
    QCOMPARE(flow.setsReceived(), QStringList());
    QCOMPARE(FileDialogs::filesUnder(home), filesBefore);
    flow.shot(QStringLiteral("after-the-dialogs"));
}

// Each file dialog shows its own title in the window's language and is read by it. Return on a
// ringed button of it presses it, as Space does: Cancel closes each of the four dialogs with
// nothing sent or written, Save writes the settings file it proposes.
void TestE2eDialogs::fileDialogButtonsTakeReturn()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QQuickWindow* window = flow.window();
    const QString home = QDir::homePath();
    const QStringList filesBefore = FileDialogs::filesUnder(home);
    struct Press {
        FileDialogs::Dialog d;
        bool accept;
    };
    // Each cancelled, then the settings saved.
    QList<Press> presses;
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow))
        presses.append({d, false});
    presses.append({presses.at(1).d, true});
    QCOMPARE(presses.last().d.button, QStringLiteral("saveConfigButton"));
    flow.clearReceived();
    QString saved;
    for (const auto& [d, accept] : std::as_const(presses)) {
        const struct {
            QObject* dialog;
            const char* title;
            bool accept;
        } p{d.dialog, d.title, accept};
        const QByteArray where = d.button.toUtf8() + (p.accept ? " accepted" : " cancelled");
        QVERIFY2(FileDialogs::open(flow, d), where);
        if (p.accept)
            saved = p.dialog->property("selectedFile").toUrl().toLocalFile();
        // Titled in the window's language, shown and read so.
        const QString title = p.dialog->property("title").toString();
        QCOMPARE(title, QCoreApplication::translate("SessionFileDialog", p.title));
        if (QLocale().language() != QLocale::English)
            QVERIFY2(title != QLatin1String(p.title), p.title);
        QQuickItem* shownTitle = nullptr;
        QList<QQuickItem*> labels;
        FileDialogs::itemsUnder(FileDialogs::drawn(window), "QQuickText", labels);
        for (QQuickItem* label : std::as_const(labels)) {
            if (label->property("text").toString() == title && UiFlow::shown(label))
                shownTitle = label;
        }
        QVERIFY2(shownTitle != nullptr, where);
        QCOMPARE(accessibleName(FileDialogs::drawn(window)), title);
        QQuickItem* button = FileDialogs::button(window, p.dialog->property(p.accept ? "acceptLabel" : "rejectLabel").toString());
        QVERIFY2(button != nullptr, where);
        window->requestActivate();
        for (int tabs = 0; tabs < 12 && window->activeFocusItem() != button; ++tabs)
            flow.key(Qt::Key_Tab);
        QVERIFY2(window->activeFocusItem() == button, where);
        QVERIFY2(flow.focusRingFault().isEmpty(), where);
        flow.key(Qt::Key_Return);
        QVERIFY2(FileDialogs::closed(d), where);
        if (!p.accept) {
            QCOMPARE(flow.setsReceived(), QStringList());
            QCOMPARE(FileDialogs::filesUnder(home), filesBefore);
        }
    }
    // The settings, written whole where the dialog proposed.
    QObject* settings = flow.singleton("PumpSettingsController");
    QVERIFY(settings != nullptr);
    QVERIFY(QTest::qWaitFor([&] { return settings->property("configSaveSuccess").toBool(); }, UiFlow::kStepMs));
    QVERIFY2(saved.endsWith(QLatin1String(".json")), qPrintable(saved));
    QFile written(saved);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(saved));
    QVERIFY(QJsonDocument::fromJson(written.readAll()).isObject());
    QCOMPARE(flow.setsReceived(), QStringList());
    flow.shot(QStringLiteral("after-the-dialogs"));
}

// The file list is read as a list, and moves by keys from its first Down on: Down, Up, Home and
// End, each moving the focus and the current row together.
void TestE2eDialogs::fileListByKeys()
{
    QAccessible::setActive(true);
    UiFlow flow;
    QVERIFY(flow.start());
    const QDir home(QDir::homePath());
    for (const char* name : {"a.json", "b.json", "c.json", "d.json"}) {
        QFile file(home.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QQuickWindow* window = flow.window();
    QObject* load = flow.object(QStringLiteral("pumpLoadSettingsFileDialog"));
    QVERIFY(load != nullptr && flow.click(QStringLiteral("loadConfigButton")));
    QQuickItem* drawn = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (drawn = FileDialogs::drawn(window)) != nullptr; }, UiFlow::kStepMs));
    QList<QQuickItem*> lists;
    FileDialogs::itemsUnder(drawn, "QQuickListView", lists);
    QQuickItem* list = nullptr;
    for (QQuickItem* candidate : std::as_const(lists)) {
        if (candidate->objectName() == QLatin1String("fileDialogListView"))
            list = candidate;
    }
    QVERIFY(list != nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::List);
    const auto rowIndex = [&] {
        const QQuickItem* row = focusedRow(window);
        return row != nullptr ? row->property("index").toInt() : -1;
    };
    QTRY_VERIFY(list->property("count").toInt() >= 4 && rowIndex() == 0);
    const int last = list->property("count").toInt() - 1;
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, last}, {Qt::Key_Down, last},
                 {Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_End, last}};
    for (const auto& step : steps) {
        flow.key(step.key);
        const QByteArray where = QByteArrayLiteral("key ") + QByteArray::number(step.key);
        QVERIFY2(rowIndex() == step.row, where + ", on row " + QByteArray::number(rowIndex()));
        QVERIFY2(list->property("currentIndex").toInt() == step.row, where);
    }
    flow.key(Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !load->property("visible").toBool(); }, UiFlow::kStepMs));
    QCOMPARE(flow.setsReceived(), QStringList());
    flow.shot(QStringLiteral("after-the-list"));
}

void TestE2eDialogs::clearCurrentRow()
{
    if (mWindow == nullptr || !sender()->property("visible").toBool())
        return;
    const QList<QQuickItem*> lists = FileDialogs::inPopups(mWindow, "QQuickListView");
    for (QQuickItem* list : lists) {
        if (list->objectName() == QLatin1String("fileDialogListView"))
            list->setProperty("currentIndex", -1);
    }
}

void TestE2eDialogs::focusListAtOpening()
{
    if (mWindow == nullptr || !sender()->property("visible").toBool())
        return;
    mFocusAtOpening = mWindow->activeFocusItem();
    const QList<QQuickItem*> lists = FileDialogs::inPopups(mWindow, "QQuickListView");
    for (QQuickItem* list : lists) {
        if (list->objectName() == QLatin1String("fileDialogListView")) {
            mRowsAtOpening = list->property("count").toInt();
            list->forceActiveFocus(Qt::OtherFocusReason);
        }
    }
}

// Save and export open in "File name", holding the proposed name with its stem selected; load
// and bundle in the list, and Tab comes round to it again without leaving the dialog. The focus
// is there as the dialog says it is open, and goes back there when Qt's dialog gives its list the
// focus again before the user has pressed anything. A long
// typed name leaves the dialog as wide as it opened. Every stop of every dialog is in view,
// ringed and named (the name box, the type filter, the button to the parent folder, each file's
// row by its file), in a folder whose path overflows the path bar and in an empty folder too.
void TestE2eDialogs::fileDialogsStartWhereTheUserStarts()
{
    QAccessible::setActive(true);
    UiFlow flow;
    QVERIFY(flow.start());
    // Something to list in the home folder, where the open dialogs start.
    const QDir home(QDir::homePath());
    QVERIFY(home.mkpath(QStringLiteral("a folder")));
    QVERIFY(home.mkpath(QStringLiteral("empty")));
    const QString deep = QStringLiteral("settings of the second line/machine twelve in hall B/archived in 2026");
    QVERIFY(home.mkpath(deep));
    QFile listed(home.filePath(deep + QStringLiteral("/pump.json")));
    QVERIFY(listed.open(QIODevice::WriteOnly));
    listed.close();
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QQuickWindow* window = flow.window();
    mWindow = window;

    struct Case : FileDialogs::Dialog {
        bool rowCleared;
        // Where the user goes once it is open, under the home folder; none stays.
        QString folder;
    };
    const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(flow);
    const FileDialogs::Dialog& exportLog = dialogs.at(0);
    const FileDialogs::Dialog& save = dialogs.at(1);
    const FileDialogs::Dialog& load = dialogs.at(2);
    const FileDialogs::Dialog& bundle = dialogs.at(3);
    const QList<Case> cases{
        {exportLog, false, {}},
        {save, false, {}},
        // At its first opening, as its list is made.
        {load, true, {}},
        {bundle, true, {}},
        {load, false, {}},
        {bundle, false, {}},
        {load, false, deep},
        {save, false, deep},
        {bundle, false, QStringLiteral("empty")},
    };
    for (const Case& c : cases) {
        const QByteArray where = c.button.toUtf8() + (c.rowCleared ? QByteArrayLiteral(", its row cleared") : QByteArray())
                                 + (c.folder.isEmpty() ? QByteArray() : QByteArrayLiteral(" in ") + c.folder.toUtf8());
        QVERIFY2(c.dialog != nullptr, where);
        mFocusAtOpening = nullptr;
        mRowsAtOpening = -1;
        // After the dialog's own reaction to its opening, as Qt's comes.
        const QMetaObject::Connection focusing = connect(c.dialog, SIGNAL(visibleChanged()), this, SLOT(focusListAtOpening()));
        const QMetaObject::Connection clearing =
            c.rowCleared ? connect(c.dialog, SIGNAL(visibleChanged()), this, SLOT(clearCurrentRow())) : QMetaObject::Connection();
        QVERIFY2(FileDialogs::open(flow, c), where);
        QQuickItem* drawn = FileDialogs::drawn(window);
        // Every part of Qt's dialog that the application mends is found as it was.
        QObject* mender = c.dialog->property("drawn").value<QObject*>();
        QVERIFY2(mender != nullptr, where);
        QStringList missing;
        QVERIFY(QMetaObject::invokeMethod(mender, "partsNotFound", Q_RETURN_ARG(QStringList, missing)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
        // Its two buttons both in the window's language (Qt's own words are not translated here).
        QList<QQuickItem*> boxes;
        FileDialogs::itemsUnder(drawn, "QQuickDialogButtonBox", boxes);
        QStringList labels;
        for (QQuickItem* box : std::as_const(boxes)) {
            QList<QQuickItem*> buttons;
            FileDialogs::itemsUnder(box, "QQuickAbstractButton", buttons);
            for (const QQuickItem* button : std::as_const(buttons))
                labels << button->property("text").toString();
        }
        labels.sort();
        QStringList translated{c.save ? QCoreApplication::translate("MaintenanceTabForm.ui", "Save")
                                      : QCoreApplication::translate("SessionFileDialog", "Open"),
                               QCoreApplication::translate("MaintenanceTabForm.ui", "Cancel")};
        translated.sort();
        QCOMPARE(labels, translated);
        QQuickItem* name = flow.visibleItem(QStringLiteral("fileNameTextField"));
        // Where the user starts (an open's list, its folder not yet read, holds it itself).
        QVERIFY2(mFocusAtOpening != nullptr, where);
        const QString focusAtOpening = QString::fromUtf8(where) + QStringLiteral(", at the opening on ") + UiFlow::describe(mFocusAtOpening);
        if (c.save) {
            QVERIFY2(mFocusAtOpening == name, qPrintable(focusAtOpening));
        } else {
            QVERIFY2(mFocusAtOpening->objectName().startsWith(QLatin1String("fileDialogDelegate"))
                         || (mRowsAtOpening == 0 && mFocusAtOpening->objectName() == QLatin1String("fileDialogListView")),
                     qPrintable(focusAtOpening));
        }
        const QList<QQuickItem*> filters = FileDialogs::inPopups(window, "QQuickComboBox");
        QList<QQuickItem*> bars;
        FileDialogs::itemsUnder(drawn, "QQuickFolderBreadcrumbBar", bars);
        QList<QQuickItem*> lists;
        FileDialogs::itemsUnder(drawn, "QQuickListView", lists);
        QVERIFY2(filters.size() == 1 && bars.size() == 1, where);
        QCOMPARE(accessibleName(filters.constFirst()), QCoreApplication::translate("SessionFileDialog", "File type"));
        QCOMPARE(accessibleName(bars.constFirst()->property("upButton").value<QQuickItem*>()),
                 QCoreApplication::translate("SessionFileDialog", "Parent folder"));
        if (!c.folder.isEmpty()) {
            // The user's way there is through the list; the dialog is told here.
            QVERIFY(c.dialog->setProperty("currentFolder", QUrl::fromLocalFile(home.filePath(c.folder))));
            // Listed: the deep folder's one file, or nothing.
            const bool empty = c.folder == QLatin1String("empty");
            QTRY_VERIFY2(std::any_of(lists.cbegin(), lists.cend(), [&](QQuickItem* list) {
                             QQuickItem* row = nullptr;
                             if (list->property("count").toInt() != (empty ? 0 : 1))
                                 return false;
                             if (!empty)
                                 QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
                             return empty || (row != nullptr && row->property("fileName") == QStringLiteral("pump.json"));
                         }),
                         where);
        }
        if (c.save) {
            QVERIFY2(name != nullptr, where);
            if (!c.folder.isEmpty())
                QVERIFY(flow.clickAt(name));
            QTRY_VERIFY2(window->activeFocusItem() == name, where);
        }
        if (c.save && c.folder.isEmpty()) {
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
        } else if (!c.save) {
            QVERIFY2(name == nullptr, where);
            // A row holds the focus; in an empty folder, the list itself.
            QTRY_VERIFY2(focusedRow(window) != nullptr
                             || (c.folder == QLatin1String("empty") && window->activeFocusItem() != nullptr
                                 && window->activeFocusItem()->objectName() == QLatin1String("fileDialogListView")),
                         where);
        }
        // Round the dialog's stops and back to the first, never out of the dialog.
        int stops = 0;
        const QString fault = tabRound(flow, drawn, true, &stops);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + fault));
        QVERIFY2(stops > 2, where);
        // The path bar scrolled to its first buttons (the empty folder's path holds the test's
        // own random folder name, which differs between runs).
        if (c.folder == deep)
            flow.shot(QStringLiteral("walked-") + c.button);
        // One Escape closes it, after a typed name too.
        if (c.save) {
            QVERIFY2(flow.clickAt(name), where);
            flow.typeText(QStringLiteral("typed"));
        }
        flow.key(Qt::Key_Escape);
        QVERIFY2(FileDialogs::closed(c), where);
        disconnect(focusing);
        disconnect(clearing);
    }
    QCOMPARE(flow.setsReceived(), QStringList());
}

// A long session of every file dialog by keys, as the user who crashed the program had: each
// opened by keys, walked round by Tab, names typed, the replace question kept and answered
// Replace, Escape, with the pump swapped between sessions and a dialog open at the swap; then a
// termination signal with a dialog and its question open. Run under the address sanitizer, a
// pointer into Qt's dialog parts that outlives them fails it.
void TestE2eDialogs::longKeyboardSessionThenTerminated()
{
    constexpr int kSessions = 3;
    QAccessible::setActive(true);
    const QByteArray before("kept\n");
    std::unique_ptr<UiFlow> flow = std::make_unique<UiFlow>();
    QVERIFY(flow->start());
    const QDir home(QDir::homePath());
    QVERIFY(home.mkpath(QStringLiteral("Downloads")));
    for (const QString& file : {QStringLiteral("old.json"), QStringLiteral("old.log"), QStringLiteral("Downloads/old.log")}) {
        QFile f(home.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    }
    QVERIFY(flow->plugIn());
    QVERIFY(flow->waitForMainScreen(kMainScreenMs));
    QQuickWindow* window = flow->window();

    // Opens a dialog by Tab and Space on its button; false, with the step, where that fails.
    const auto open = [&](const QString& button, QObject* dialog) {
        QQuickItem* opener = flow->visibleItem(button);
        if (opener == nullptr || dialog == nullptr)
            return false;
        for (int presses = 0; presses < 80 && window->activeFocusItem() != opener; ++presses)
            flow->key(Qt::Key_Tab);
        if (window->activeFocusItem() != opener) {
            qWarning("Tab never reached %s", qPrintable(button));
            return false;
        }
        flow->key(Qt::Key_Space);
        if (!QTest::qWaitFor([&] { return dialog->property("visible").toBool() && FileDialogs::drawn(window) != nullptr; },
                             UiFlow::kStepMs))
            return false;
        // An open dialog's folder (none of them empty here) is read in a thread of Qt's, its first
        // row taking the focus from the list once listed: the walk starts there. A save starts in
        // "File name" at once.
        return flow->visibleItem(QStringLiteral("fileNameTextField")) != nullptr
               || QTest::qWaitFor([&] { return focusedRow(window) != nullptr; }, UiFlow::kStepMs);
    };
    const auto closed = [&](QObject* dialog) {
        return QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, UiFlow::kStepMs);
    };
    const auto question = [&] { return QTest::qWaitFor([&] { return flow->visibleItem(QStringLiteral("replaceFileMessage")) != nullptr; }, UiFlow::kStepMs); };
    int stops = 0;
    QString walkFault;

    for (int session = 1; session <= kSessions; ++session) {
        const QByteArray where = QByteArrayLiteral("session ") + QByteArray::number(session);
        QVERIFY2(flow->openMaintenanceTab() && flow->waitForLogRead(), where);
        QTRY_VERIFY_WITH_TIMEOUT(flow->item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
        const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(*flow);
        QPointer<QObject> exportDialog = dialogs.at(0).dialog;
        QObject* save = dialogs.at(1).dialog;
        QObject* load = dialogs.at(2).dialog;
        QObject* bundle = dialogs.at(3).dialog;

        // The export: walked, a name that is there typed, kept by Escape, then a long name, Escape.
        QVERIFY2(open(QStringLiteral("exportLogButton"), exportDialog), where);
        walkFault = tabRound(*flow, FileDialogs::drawn(window), false, &stops);
        QVERIFY2(walkFault.isEmpty(), where + ": " + walkFault.toUtf8());
        flow->replaceText(QStringLiteral("old"));
        flow->key(Qt::Key_Return);
        QVERIFY2(question(), where);
        flow->key(Qt::Key_Escape);
        QVERIFY2(QTest::qWaitFor([&] { return exportDialog->property("visible").toBool(); }, UiFlow::kStepMs), where);
        QTRY_VERIFY(flow->visibleItem(QStringLiteral("fileNameTextField")) != nullptr);
        QVERIFY2(flow->clickAt(flow->visibleItem(QStringLiteral("fileNameTextField"))), where);
        flow->replaceText(QString(120, QLatin1Char('n')));
        flow->key(Qt::Key_Escape);
        QVERIFY2(closed(exportDialog), where);

        // The settings save: walked, a name that is there typed, replaced by Tab and Return or Space.
        QVERIFY2(open(QStringLiteral("saveConfigButton"), save), where);
        walkFault = tabRound(*flow, FileDialogs::drawn(window), false, &stops);
        QVERIFY2(walkFault.isEmpty(), where + ": " + walkFault.toUtf8());
        flow->replaceText(QStringLiteral("old"));
        flow->key(Qt::Key_Return);
        QVERIFY2(question(), where);
        for (int presses = 0; presses < 6 && window->activeFocusItem() != flow->visibleItem(QStringLiteral("replaceFileYesBtn")); ++presses)
            flow->key(Qt::Key_Tab);
        flow->key(session % 2 == 1 ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY2(closed(save), where);
        QVERIFY2(flow->snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")), where);
        QVERIFY2(flow->snackbarGone(QStringLiteral("saveConfigSnackBar")), where);

        // The load and the bundle: walked, Escape.
        for (const auto& [button, dialog] : {std::pair{QStringLiteral("loadConfigButton"), load},
                                             std::pair{QStringLiteral("browseButton"), bundle}}) {
            QVERIFY2(open(button, dialog), where + ' ' + button.toUtf8());
            walkFault = tabRound(*flow, FileDialogs::drawn(window), false, &stops);
            QVERIFY2(walkFault.isEmpty(), where + ": " + walkFault.toUtf8());
            flow->key(Qt::Key_Escape);
            QVERIFY2(closed(dialog), where + ' ' + button.toUtf8());
        }

        // The settings load by keys, of the file just saved: its row, Return. The pump restarts
        // with them and a new session begins, the load dialog's screen gone.
        const QPointer<QQuickItem> screen = flow->item(QStringLiteral("mainScreen"));
        QVERIFY2(open(QStringLiteral("loadConfigButton"), load), where);
        const auto onSaved = [&] {
            const QQuickItem* row = focusedRow(window);
            return row != nullptr && row->property("fileName").toString() == QLatin1String("old.json");
        };
        for (int presses = 0; presses < 20 && !onSaved(); ++presses)
            flow->key(Qt::Key_Down);
        QVERIFY2(onSaved(), where);
        flow->key(Qt::Key_Return);
        QVERIFY2(closed(load), where);
        QVERIFY2(QTest::qWaitFor([&] { return screen.isNull(); }, UiFlow::kStepMs), where);
        QVERIFY2(flow->waitForMainScreen(kMainScreenMs) && flow->openMaintenanceTab() && flow->waitForLogRead(), where);
        QTRY_VERIFY_WITH_TIMEOUT(flow->item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
        exportDialog = flow->object(QStringLiteral("exportLogFileDialog"));

        // The next pump, with the export's question (or, the time before, its dialog) open.
        QVERIFY2(open(QStringLiteral("exportLogButton"), exportDialog), where);
        if (session % 2 == 1) {
            flow->replaceText(QStringLiteral("old"));
            flow->key(Qt::Key_Return);
            QVERIFY2(question(), where);
        }
        if (session < kSessions)
            QVERIFY2(flow->plugInNextPump([](sim::PumpDevice&) {}), where);
    }

    // Kept each time it was asked about.
    QCOMPARE(QFile(home.filePath(QStringLiteral("Downloads/old.log"))).size(), qint64(before.size()));

    // SIGTERM, as the application takes it, with the export's question open.
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::terminationRequested, &TerminationSignals::closeWindows);
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_VERIFY(!window->isVisible());
    // The application's exit as main() has it: the event loop's end says aboutToQuit and carries
    // out the deletions it posted, then the engine and its window go, then the core.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    flow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {

// What the screen reader's listener has heard (tests/with-screen-reader): one event a line.
qsizetype eventsHeard()
{
    QFile heard(qEnvironmentVariable("ORVANE_A11Y_EVENTS"));
    return heard.open(QIODevice::ReadOnly) ? heard.readAll().count('\n') : -1;
}

// Whether what Qt draws for a dialog is still on screen: it stays while it fades out, and gives
// the focus back to where it was once it has gone.
bool drawnOnScreen(QQuickWindow* window)
{
    const QList<QObject*> children = window->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject* child) {
        const auto* content = child->inherits("QQuickFileDialogImpl") ? child->property("contentItem").value<QQuickItem*>() : nullptr;
        return content != nullptr && content->parentItem() != nullptr && content->parentItem()->isVisible();
    });
}

// Tab until the item of that name holds the focus; false, with the name, where it never does.
bool tabTo(UiFlow& flow, const QString& name)
{
    QQuickItem* target = flow.visibleItem(name);
    for (int presses = 0; presses < 80 && target != nullptr && flow.window()->activeFocusItem() != target; ++presses)
        flow.key(Qt::Key_Tab);
    if (target == nullptr || flow.window()->activeFocusItem() != target) {
        qWarning("Tab never reached %s", qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

// With a screen reader listening (an AT-SPI client registered for focus, state and window events
// on a bus of the test's own, see tests/with-screen-reader), every file dialog is opened by keys
// and closed in a session, which then ends each way a session ends: Reset pump, the pump pulled
// out, the program terminated. What Qt draws for the dialogs is taken down with the screen, and
// the bridge, told of each item that hides, finds nothing freed.
void TestE2eDialogs::sessionsEndWithAScreenReaderListening()
{
    QVERIFY2(eventsHeard() >= 0, "no listener: run under tests/with-screen-reader");
    std::unique_ptr<UiFlow> flow = std::make_unique<UiFlow>();
    QVERIFY(flow->start());
    QVERIFY(flow->plugIn());
    QVERIFY(flow->waitForMainScreen(kMainScreenMs));
    QQuickWindow* window = flow->window();
    // The bridge is on, as the bus says a screen reader is, and the listener hears the window.
    QVERIFY(QAccessible::isActive());
    QVERIFY2(QTest::qWaitFor([] { return eventsHeard() > 0; }, UiFlow::kStepMs), "the listener hears nothing");

    enum class End { Reset, Unplug, Terminate };
    for (const End end : {End::Reset, End::Unplug, End::Terminate}) {
        const QByteArray where = QByteArrayLiteral("the session ended by ")
                                 + (end == End::Reset ? "Reset pump" : end == End::Unplug ? "unplugging" : "SIGTERM");
        QVERIFY2(flow->openMaintenanceTab() && flow->waitForLogRead(), where);
        QTRY_VERIFY_WITH_TIMEOUT(flow->item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
        for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(*flow)) {
            QObject* dialog = d.dialog;
            const QString& button = d.button;
            const QByteArray what = where + ' ' + button.toUtf8();
            QVERIFY2(dialog != nullptr && tabTo(*flow, button), what);
            const qsizetype before = eventsHeard();
            flow->key(Qt::Key_Space);
            QVERIFY2(QTest::qWaitFor([&] { return dialog->property("visible").toBool() && FileDialogs::drawn(window) != nullptr; },
                                     UiFlow::kStepMs),
                     what);
            // Heard: the dialog's focus reached the listener.
            QVERIFY2(QTest::qWaitFor([&] { return eventsHeard() > before; }, UiFlow::kStepMs), what);
            flow->key(Qt::Key_Escape);
            QVERIFY2(QTest::qWaitFor([&] { return !dialog->property("visible").toBool() && !drawnOnScreen(window); },
                                     UiFlow::kStepMs),
                     what);
        }
        const QPointer<QQuickItem> screen = flow->item(QStringLiteral("mainScreen"));
        if (end == End::Reset) {
            QVERIFY2(tabTo(*flow, QStringLiteral("resetPumpButton")), where);
            flow->key(Qt::Key_Space);
            QVERIFY2(QTest::qWaitFor([&] { return screen.isNull(); }, UiFlow::kStepMs), where);
            QVERIFY2(flow->waitForMainScreen(kMainScreenMs), where);
        } else if (end == End::Unplug) {
            // Pulled out; once its screen has gone, the next one.
            QVERIFY2(flow->plugInNextPump([](sim::PumpDevice&) {}) && screen.isNull(), where);
        }
    }

    // SIGTERM, as the application takes it, then its exit as main() has it (see
    // longKeyboardSessionThenTerminated).
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::terminationRequested, &TerminationSignals::closeWindows);
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    flow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {

// The pump's device object, whose instance 1 resets the pump.
constexpr quint8 kResetObject = 1;

// The colour of what dims the window beneath `popup` (a popup's item in the window's overlay): an
// item of the overlay stacked under it that covers the whole window; invalid where none does.
QColor dimBeneath(const QQuickItem* popup)
{
    const QQuickItem* overlay = popup != nullptr ? popup->parentItem() : nullptr;
    if (overlay == nullptr || !overlay->inherits("QQuickOverlay"))
        return {};
    const QList<QQuickItem*> layers = overlay->childItems();
    const qsizetype popupAt = layers.indexOf(popup);
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const QQuickItem* layer = layers.at(i);
        const bool beneath = layer->z() < popup->z() || (layer->z() == popup->z() && i < popupAt);
        const QRectF covered = layer->mapRectToScene(QRectF(0, 0, layer->width(), layer->height()));
        if (layer == popup || !beneath || !layer->isVisible() || layer->opacity() < 1
            || layer->inherits("QQuickPopupItem")
            || !covered.contains(QRectF(QPointF(0, 0), layer->window()->size())))
            continue;
        const QColor colour = layer->property("color").value<QColor>();
        if (colour.isValid())
            return colour;
    }
    return {};
}

// Items of the overlay that cover the whole window and are not a popup's own.
int coversInOverlay(QQuickWindow* window)
{
    QQuickItem* root = window->contentItem();
    while (root->parentItem() != nullptr)
        root = root->parentItem();
    QList<QQuickItem*> overlays;
    FileDialogs::itemsUnder(root, "QQuickOverlay", overlays);
    int covers = 0;
    for (const QQuickItem* overlay : std::as_const(overlays)) {
        const QList<QQuickItem*> layers = overlay->childItems();
        for (const QQuickItem* layer : layers) {
            const QRectF covered = layer->mapRectToScene(QRectF(0, 0, layer->width(), layer->height()));
            if (overlay->isVisible() && layer->isVisible() && !layer->inherits("QQuickPopupItem")
                && covered.contains(QRectF(QPointF(0, 0), window->size())))
                ++covers;
        }
    }
    return covers;
}

// The window's four corners as drawn, outside any dialog centred in it.
QList<QRgb> corners(QQuickWindow* window)
{
    const QImage image = window->grabWindow();
    const int right = image.width() - 3;
    const int bottom = image.height() - 3;
    return {image.pixel(2, 2), image.pixel(right, 2), image.pixel(2, bottom), image.pixel(right, bottom)};
}

// Whether two drawings of the corners are the same but for rounding.
bool sameCorners(const QList<QRgb>& a, const QList<QRgb>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(qRed(a[i]) - qRed(b[i])) > 2 || std::abs(qGreen(a[i]) - qGreen(b[i])) > 2
            || std::abs(qBlue(a[i]) - qBlue(b[i])) > 2)
            return false;
    }
    return true;
}

QString cornersText(const QList<QRgb>& pixels)
{
    QStringList names;
    for (const QRgb pixel : pixels)
        names << QColor(pixel).name();
    return names.join(QLatin1Char(' '));
}

} // namespace

// Each of the four file dialogs dims the window beneath it as the other dialogs do (the clear-log
// question here), from its first opening on, and the dim goes with it, at both window sizes. A
// press on the dim reaches nothing beneath it (Reset pump here) and leaves the dialog open.
void TestE2eDialogs::fileDialogsDimTheWindow()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QQuickWindow* window = flow.window();
    connect(window, &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(flow);
    QObject* question = flow.object(QStringLiteral("clearLogDialog"));
    QVERIFY(question != nullptr);
    QQuickItem* reset = flow.visibleItem(QStringLiteral("resetPumpButton"));
    flow.clearReceived();
    // The first openings at the smaller size, later ones at the larger.
    for (const QSize size : {QSize(960, 540), QSize(1920, 1080)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QVERIFY2(flow.resize(size), at);
        // The pointer off every button, whose hover would change a corner.
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 1));
        QVERIFY2(frameDrawn(flow), at);
        QCOMPARE(coversInOverlay(window), 0);
        const QList<QRgb> undimmed = corners(window);

        QVERIFY2(flow.click(QStringLiteral("clearLogButton")), at);
        QVERIFY2(flow.waitForVisible(QStringLiteral("clearLogNoBtn")), at);
        const auto* questionItem = question->property("contentItem").value<QQuickItem*>()->parentItem();
        const QColor dim = dimBeneath(questionItem);
        QVERIFY2(dim.isValid() && dim.alpha() > 0, at);
        QVERIFY2(frameDrawn(flow), at);
        const QList<QRgb> dimmed = corners(window);
        QVERIFY2(!sameCorners(dimmed, undimmed), qPrintable(cornersText(dimmed)));
        flow.shot(QStringLiteral("clear-log-question"));
        QVERIFY2(flow.click(QStringLiteral("clearLogNoBtn")), at);
        QVERIFY2(flow.waitForNoPopup(), at);

        for (const FileDialogs::Dialog& d : dialogs) {
            const QString& button = d.button;
            for (int opening = 1; opening <= 2; ++opening) {
                const QByteArray where = at + ' ' + button.toUtf8() + ", opening " + QByteArray::number(opening);
                QVERIFY2(FileDialogs::open(flow, d), where);
                QQuickItem* drawn = FileDialogs::drawn(window);
                // Beneath the dialog as soon as it shows, and the question's.
                const QColor beneath = dimBeneath(drawn);
                QVERIFY2(beneath == dim, qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + beneath.name(QColor::HexArgb)
                                                    + QStringLiteral(" where the question's is ") + dim.name(QColor::HexArgb)));
                QVERIFY2(frameDrawn(flow), where);
                const QList<QRgb> drawnCorners = corners(window);
                QVERIFY2(sameCorners(drawnCorners, dimmed),
                         qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + cornersText(drawnCorners)
                                    + QStringLiteral(" where the question's are ") + cornersText(dimmed)));
                QCOMPARE(coversInOverlay(window), 1);
                // The bundle dialog's filter text runs past its field, where the two scene
                // graphs' glyphs, a pixel apart, fail their comparison: it is not pictured.
                if (opening == 1 && button != QLatin1String("browseButton"))
                    flow.shot(QStringLiteral("dimmed-") + button);
                if (opening == 2) {
                    // A press on the dim presses nothing beneath it and leaves the dialog open.
                    QVERIFY2(reset != nullptr, where);
                    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                      reset->mapToScene(QPointF(reset->width() / 2, reset->height() / 2)).toPoint());
                    QVERIFY2(frameDrawn(flow), where);
                    QVERIFY2(d.dialog->property("visible").toBool() && coversInOverlay(window) == 1, where);
                }
                flow.key(Qt::Key_Escape);
                QVERIFY2(FileDialogs::closed(d), where);
                QVERIFY2(frameDrawn(flow), where);
                QVERIFY2(coversInOverlay(window) == 0, where);
                QVERIFY2(sameCorners(corners(window), undimmed), where);
            }
        }
    }
    QCOMPARE(flow.setsReceived(), QStringList());
    // The pump gets the reset of a press on the button itself, and it is the first it gets.
    QVERIFY(flow.click(QStringLiteral("resetPumpButton")));
    QVERIFY(flow.waitForRequest(kResetObject, 1, 0, UiFlow::kReset));
    QCOMPARE(flow.countReceived(kResetObject, 1, 0, UiFlow::kReset), 1);
}

QTEST_MAIN(TestE2eDialogs)
#include "tst_e2e_dialogs.moc"
