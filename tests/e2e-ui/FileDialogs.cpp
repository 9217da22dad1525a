/*
 * Drives the desktop file dialogs of a Maintenance tab for end-to-end UI tests, acting through
 * keys and clicks and then polling until the effect shows. A flow takes a Dialog from
 * ofMaintenanceTab(), opens it by mouse or by keyboard, works in the QFileDialog that
 * waitForShown() finds, and ends with closed(). Basic input and lookup are handed to
 * FileDialogDriver, while the folder navigation, the comparison with the disk and the confirmed
 * key presses are done here. Waits are bounded by UiFlow::kStepMs and a failure comes back as
 * false or an empty result, often with a warning. The shared state is Qt's own, namely the focus
 * window and the open dialog, so the order of calls matters.
 */
#include "FileDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "FileDialogDriver.h"
#include "UiFlow.h"

QList<FileDialogs::Dialog> FileDialogs::ofMaintenanceTab(const UiFlow& flow)
{
    // The bundle dialog is reached through a property of the firmware object and not by a name of
    // its own, so without that object its entry holds null. The entry stays in the list and open()
    // reports it.
    QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
    return {
        {QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog")), true, "Export log"},
        {QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), true, "Save settings"},
        {QStringLiteral("loadConfigButton"), flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), false, "Load settings"},
        {QStringLiteral("browseButton"),
         firmware != nullptr ? firmware->property("bundleFileDialog").value<QObject*>() : nullptr, false,
         "Choose a firmware bundle"},
    };
}

bool FileDialogs::open(UiFlow& flow, const Dialog& d)
{
    // The order matters: a null dialog fails before the button is clicked, and a failed click
    // fails before time is spent waiting for a window.
    if (d.dialog == nullptr || !flow.click(d.button) || waitForShown() == nullptr) {
        qWarning("%s: no dialog", qPrintable(d.button));
        return false;
    }
    return true;
}

bool FileDialogs::openByKeys(UiFlow& flow, const Dialog& d)
{
    QQuickItem* button = flow.visibleItem(d.button);
    QQuickWindow* window = flow.window();
    if (d.dialog == nullptr || button == nullptr || window == nullptr) {
        qWarning("%s: no dialog or button", qPrintable(d.button));
        return false;
    }
    // Tab round the window until the button has the focus, as a user goes.
    for (int i = 0; i < 200 && window->activeFocusItem() != button; ++i)
        flow.key(Qt::Key_Tab);
    // The loop ends either with the focus on the button or after 200 Tabs, so the focus is asked
    // for again to tell the two apart. A button that already has the focus gets no Tab.
    if (window->activeFocusItem() != button) {
        qWarning("%s: not reached by Tab", qPrintable(d.button));
        return false;
    }
    flow.key(Qt::Key_Space);
    if (waitForShown() == nullptr) {
        qWarning("%s: no dialog by Space", qPrintable(d.button));
        return false;
    }
    return true;
}

bool FileDialogs::closed(const Dialog& d)
{
    // Both sides must agree: the application's dialog object no longer says it is visible, and no
    // Qt Widgets file dialog is shown. A dialog object that is null, or was destroyed meanwhile,
    // counts as closed.
    return QTest::qWaitFor([&] { return (d.dialog == nullptr || !d.dialog->property("visible").toBool()) && shown() == nullptr; },
                           UiFlow::kStepMs);
}

QFileDialog* FileDialogs::shown()
{
    return FileDialogDriver::shown();
}

QFileDialog* FileDialogs::waitForShown()
{
    return FileDialogDriver::waitForShown();
}

QLineEdit* FileDialogs::nameBox(QFileDialog* dialog)
{
    return FileDialogDriver::nameBox(dialog);
}

QAbstractItemView* FileDialogs::list(QFileDialog* dialog)
{
    if (dialog == nullptr)
        return nullptr;
    // QFileDialog holds both a list and a detail tree and shows one of them according to its view
    // mode. The tree is returned whenever the list is not visible, so callers should ask again
    // after the mode may have changed.
    auto* listView = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (listView != nullptr && listView->isVisible())
        return listView;
    return dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
}

QComboBox* FileDialogs::fileType(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
}

QComboBox* FileDialogs::lookIn(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo")) : nullptr;
}

QAbstractButton* FileDialogs::acceptButton(QFileDialog* dialog)
{
    return FileDialogDriver::acceptButton(dialog);
}

QAbstractButton* FileDialogs::rejectButton(QFileDialog* dialog)
{
    return FileDialogDriver::rejectButton(dialog);
}

QString FileDialogs::folder(QFileDialog* dialog)
{
    return FileDialogDriver::folder(dialog);
}

QStringList FileDialogs::rows(QFileDialog* dialog)
{
    QAbstractItemView* view = list(dialog);
    if (view == nullptr || view->model() == nullptr)
        return {};
    QStringList names;
    // The view's root index stands for the folder shown, so its children in column 0 are the names
    // listed. Counting from the model's own root would give the top of the file system instead.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    return names;
}

bool FileDialogs::waitForFolder(QFileDialog* dialog, const QString& path)
{
    // Made absolute and free of "." and ".." parts, because it is compared with folder() as plain
    // text.
    const QString wanted = QDir(path).absolutePath();
    return QTest::qWaitFor(
        [&] {
            if (dialog == nullptr || folder(dialog) != wanted)
                return false;
            // Looked up again on each poll, together with the view, so that parts not yet created
            // are simply waited for.
            auto* model = dialog->findChild<QFileSystemModel*>();
            QAbstractItemView* view = list(dialog);
            if (model == nullptr || view == nullptr)
                return false;
            // Read once the model has fetched the folder and the gatherer has said what is in it.
            const QModelIndex root = model->index(wanted);
            // Emptiness is compared, not the number of entries: an empty folder passes with no
            // rows, and one holding three entries passes from the first row on. A caller that
            // needs the full set of names uses waitForListing().
            return root.isValid() && !model->canFetchMore(root)
                   && QDir(wanted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()
                          == (model->rowCount(root) == 0);
        },
        UiFlow::kStepMs);
}

bool FileDialogs::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return FileDialogDriver::key(key, modifiers);
}

bool FileDialogs::type(const QString& text)
{
    return FileDialogDriver::type(text);
}

bool FileDialogs::click(QWidget* widget)
{
    return FileDialogDriver::click(widget);
}

bool FileDialogs::clickRow(QFileDialog* dialog, const QString& name, bool doubleClick)
{
    QAbstractItemView* view = list(dialog);
    if (view == nullptr)
        return false;
    QModelIndex found;
    // Polls because rows arrive as the folder is read. The search stops at the first row with that
    // text, and the index found is kept for use after the wait.
    const bool listed = QTest::qWaitFor(
        [&] {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root) && !found.isValid(); ++row) {
                const QModelIndex index = view->model()->index(row, 0, root);
                if (index.data().toString() == name)
                    found = index;
            }
            return found.isValid();
        },
        UiFlow::kStepMs);
    if (!listed)
        return false;
    // Scrolled into view first, since the point to click is worked out from where the row is drawn
    // now.
    view->scrollTo(found);
    const QPoint at = FileDialogDriver::pointOf(view, found);
    if (doubleClick) {
        // A double click is a press, a release and a second press and release: Qt Test's
        // mouseDClick sends only the second half.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Lets events queued by the click be handled before the caller looks at the result.
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogs::enterName(const QString& text)
{
    return FileDialogDriver::enterName(text);
}

bool FileDialogs::answer(const QString& path)
{
    return FileDialogDriver::answer(path);
}

QString FileDialogs::describe(const QObject* object)
{
    return FileDialogDriver::describe(object);
}

QStringList FileDialogs::filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // One string per file, such as "/tmp/a/log.txt 120", so that comparing two results shows
        // files added, removed or changed in size. A change of content that keeps the size does
        // not show.
        found << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // Directory iteration has no promised order; sorted, two readings of the same folder compare
    // equal.
    found.sort();
    return found;
}

// ---- Moving between folders, as the folders flow moves ----

bool FileDialogs::clickInWindow(QWidget* widget, QPoint at, bool doubleClick)
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    // A list draws its rows in its viewport, and row positions are in the viewport's coordinates,
    // so both the mapping and the hit test must use the viewport.
    QWidget* target = view != nullptr ? view->viewport() : widget;
    // QPoint(0, 0) is a null point, so a caller cannot ask for the exact top left corner: it gets
    // the middle.
    if (at.isNull())
        at = target->rect().center();
    QWidget* top = target->window();
    // A widget has a window handle only once its native window exists. This is not waited for
    // here, so a caller opening a popup waits for the handle first, as chooseLookIn() does.
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return false;
    // Once the part is drawn there: a dialog just shown may still be placing its parts (on a loaded
    // machine its side bar was seen without its list in place), and a click meanwhile lands on
    // what lies there instead.
    QPoint inWindow;
    const bool placed = QTest::qWaitFor(
        [&] {
            // Mapped anew on each poll, because the layout may still move the widget. The last
            // value is the one clicked or named in the warning.
            inWindow = target->mapTo(top, at);
            const QWidget* hit = top->childAt(inWindow);
            // A child of the target counts as the target, as when an editor covers part of a combo
            // box. Nothing at that point gives null, which matches neither test and keeps the wait
            // going.
            return hit == target || target->isAncestorOf(hit);
        },
        UiFlow::kStepMs);
    if (!placed) {
        // Computed after the wait has failed, so the message gives the place the widget has now
        // beside the point that was tried.
        const QRect place(target->mapTo(top, QPoint()), target->size());
        qWarning("%s (at %d,%d, %dx%d in its window) is not drawn at %d,%d: %s is", qPrintable(describe(target)), place.x(),
                 place.y(), place.width(), place.height(), inWindow.x(), inWindow.y(), qPrintable(describe(top->childAt(inWindow))));
        return false;
    }
    if (doubleClick)
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    QCoreApplication::processEvents();
    return true;
}

QPoint FileDialogs::pointOf(const QAbstractItemView* view, const QModelIndex& index)
{
    return FileDialogDriver::pointOf(view, index);
}

QModelIndex FileDialogs::rowNamed(QFileDialog* dialog, const QString& name)
{
    QAbstractItemView* view = list(dialog);
    if (view == nullptr || view->model() == nullptr)
        return {};
    QModelIndex found;
    // The same search as in clickRow(), but it hands back the index so that the caller chooses
    // what to do with the row. The index belongs to the view's model and should be used at once,
    // as a later change of the model can make it stale.
    const bool listed = QTest::qWaitFor(
        [&] {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root) && !found.isValid(); ++row) {
                const QModelIndex index = view->model()->index(row, 0, root);
                if (index.data().toString() == name)
                    found = index;
            }
            return found.isValid();
        },
        UiFlow::kStepMs);
    if (!listed)
        qWarning("\"%s\" is not listed in %s", qPrintable(name), qPrintable(folder(dialog)));
    return found;
}

bool FileDialogs::clickRowInWindow(QFileDialog* dialog, const QString& name, bool doubleClick)
{
    // The wait for the row comes first and the view is asked for after it, so the click goes to
    // the view shown at the end of the wait.
    const QModelIndex index = rowNamed(dialog, name);
    QAbstractItemView* view = list(dialog);
    if (!index.isValid() || view == nullptr)
        return false;
    // Must come before pointOf(), which needs the row on screen to give a point that can be
    // clicked.
    view->scrollTo(index);
    return clickInWindow(view, FileDialogDriver::pointOf(view, index), doubleClick);
}

QAbstractItemView* FileDialogs::sidebar(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar")) : nullptr;
}

QAbstractButton* FileDialogs::backButton(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QAbstractButton*>(QStringLiteral("backButton")) : nullptr;
}

QAbstractButton* FileDialogs::parentButton(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QAbstractButton*>(QStringLiteral("toParentButton")) : nullptr;
}

namespace {

// Qt's lists of places (the side bar, "Look in") hold each place's URL in this role.
constexpr int kPlaceUrlRole = Qt::UserRole + 1;

// The row of a list of places that holds the folder `path`, or -1.
int placeRow(const QAbstractItemModel* model, const QString& path)
{
    // Both sides are cleaned, so "/tmp/logs/" finds a place stored as "/tmp/logs". Symbolic links
    // are not resolved: two paths to one folder stay different.
    const QString wanted = QDir::cleanPath(path);
    // A null model fails the loop condition at once and gives -1, so callers need no check of
    // their own.
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QUrl url = model->index(row, 0).data(kPlaceUrlRole).toUrl();
        // Entries whose URL is empty or not a local file are passed over.
        if (url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == wanted)
            return row;
    }
    return -1;
}

} // namespace

bool FileDialogs::chooseLookIn(QFileDialog* dialog, const QString& path)
{
    QComboBox* combo = lookIn(dialog);
    if (combo == nullptr || !clickInWindow(combo))
        return false;
    // The combo box's list opens in a window of its own. It must be visible and have a native
    // window before clickInWindow() can send it anything.
    QAbstractItemView* popup = combo->view();
    if (!QTest::qWaitFor([&] { return popup->isVisible() && popup->window()->windowHandle() != nullptr; }, UiFlow::kStepMs))
        return false;
    const int row = placeRow(combo->model(), path);
    if (row < 0) {
        qWarning("\"Look in\" lists no %s", qPrintable(path));
        // Closes the open list, which would otherwise take the input meant for the dialog.
        key(Qt::Key_Escape);
        return false;
    }
    const QModelIndex index = combo->model()->index(row, 0);
    // A greyed entry ignores clicks, so the flag is read again until the model enables it.
    if (!QTest::qWaitFor([&] { return combo->model()->flags(index).testFlag(Qt::ItemIsEnabled); }, UiFlow::kStepMs)) {
        qWarning("\"Look in\" keeps %s greyed", qPrintable(path));
        return false;
    }
    popup->scrollTo(index);
    return clickInWindow(popup, FileDialogDriver::pointOf(popup, index));
}

bool FileDialogs::choosePlace(QFileDialog* dialog, const QString& path)
{
    QAbstractItemView* places = sidebar(dialog);
    // A missing side bar and a folder it does not list both end as -1, and so as the same false
    // without a warning.
    const int row = places != nullptr ? placeRow(places->model(), path) : -1;
    if (row < 0)
        return false;
    const QModelIndex index = places->model()->index(row, 0);
    // A place is greyed until Qt's list of the file system has looked at its folder.
    if (!QTest::qWaitFor([&] { return places->model()->flags(index).testFlag(Qt::ItemIsEnabled); }, UiFlow::kStepMs)) {
        qWarning("the place %s stays greyed", qPrintable(path));
        return false;
    }
    return clickInWindow(places, FileDialogDriver::pointOf(places, index));
}

QStringList FileDialogs::patterns(QFileDialog* dialog)
{
    const QString filter = dialog != nullptr ? dialog->selectedNameFilter() : QString();
    // The last bracket is taken, as the description may hold brackets too: "Logs (old) (*.log
    // *.txt)" gives "*.log" and "*.txt". Without a closing bracket at the very end the result is
    // empty, which listingOf() takes as no restriction on files.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !filter.endsWith(QLatin1Char(')')))
        return {};
    // For "JSON files (*.json)" the bracket is at 11 of 19 characters, so 19 - 11 - 2 = 6
    // characters are taken from 12, which is "*.json".
    return filter.mid(open + 1, filter.size() - open - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList FileDialogs::listingOf(const QString& folder, const QStringList& patterns)
{
    // Read by the system's calls, not by Qt's, which the dialog lists with.
    QStringList names;
    // The system calls take bytes, so the folder is encoded once and the entry names are compared
    // as bytes too.
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Hidden, and a name that is not UTF-8 (Qt lists no name it cannot give back).
        const QString decoded = QFile::decodeName(name);
        // The test for a leading dot also drops "." and "..". The second test is a round trip: a
        // name that decodes with a replacement character encodes to other bytes than it had.
        if (name.startsWith('.') || QFile::encodeName(decoded) != name)
            continue;
        struct stat info = {};
        // Links followed: a link to nothing is not listed.
        if (::stat((path + '/' + name).constData(), &info) != 0)
            continue;
        // With no flags fnmatch() minds the case: "*.json" matches "a.json" but not "A.JSON".
        const bool matches = std::any_of(patterns.cbegin(), patterns.cend(), [&](const QString& pattern) {
            return ::fnmatch(QFile::encodeName(pattern).constData(), name.constData(), 0) == 0;
        });
        // Folders are listed whatever the patterns say; regular files need a match unless there
        // are no patterns. Sockets, pipes and devices are left out.
        if (S_ISDIR(info.st_mode) || (S_ISREG(info.st_mode) && (patterns.isEmpty() || matches)))
            names << decoded;
    }
    ::closedir(dir);
    names.sort();
    return names;
}

bool FileDialogs::waitForListing(QFileDialog* dialog, const QString& folder, const QStringList& patterns)
{
    const QString wanted = QDir::cleanPath(folder);
    // Read from the disk once, before the wait: a file created while waiting would not be
    // expected. Files the flow needs must therefore be there before the call.
    const QStringList expected = listingOf(folder, patterns);
    QStringList shown;
    const bool listed = QTest::qWaitFor(
        [&] {
            shown = rows(dialog);
            // The dialog has its own order, for instance by another column, so both lists are
            // brought to the same plain string order before they are compared.
            shown.sort();
            // The class name is needed because the parameter `folder` hides the method.
            return dialog != nullptr && QDir::cleanPath(FileDialogs::folder(dialog)) == wanted && shown == expected;
        },
        UiFlow::kStepMs);
    // `shown` lives outside the lambda so that the warning can tell what the last poll read.
    if (!listed) {
        qWarning("the dialog shows %s listing [%s] where %s holds [%s]", qPrintable(FileDialogs::folder(dialog)),
                 qPrintable(shown.join(QStringLiteral(", "))), qPrintable(wanted), qPrintable(expected.join(QStringLiteral(", "))));
    }
    return listed;
}

namespace {

// Counts the key releases a window is given, after every filter of the application's (the bridge's
// among them).
class KeysGiven : public QObject
{
public:
    explicit KeysGiven(QWindow* window)
        : mWindow(window)
    {
        if (window != nullptr)
            window->installEventFilter(this);
    }
    ~KeysGiven() override
    {
        // The window may be destroyed by the very key it was sent, as when Return closes a dialog;
        // the QPointer is then null and there is nothing to remove the filter from.
        if (mWindow != nullptr)
            mWindow->removeEventFilter(this);
    }
    KeysGiven(const KeysGiven&) = delete;
    KeysGiven& operator=(const KeysGiven&) = delete;

    // Given, or the window gone with it.
    bool given(int releases) const { return mWindow.isNull() || mReleases >= releases; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The release is counted because it ends a key stroke: once it arrives, the press has gone
        // before it.
        if (watched == mWindow && event->type() == QEvent::KeyRelease)
            ++mReleases;
        // Watches without consuming, so the window still handles the event.
        return false;
    }

private:
    QPointer<QWindow> mWindow;
    int mReleases = 0;
};

} // namespace

bool FileDialogs::keyGiven(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The counter must be in place before the key is sent, because delivery may happen inside
    // key() itself.
    const KeysGiven keys(QGuiApplication::focusWindow());
    if (!FileDialogs::key(key, modifiers))
        return false;
    if (!QTest::qWaitFor([&] { return keys.given(1); }, UiFlow::kStepMs)) {
        qWarning("key %d was never given to the window", int(key));
        return false;
    }
    return true;
}

namespace {

// Whether an Escape was given, and whether to a popup (a list of completions, a menu).
class EscapeSeen : public QObject
{
public:
    // Installed on the application, not on one window, since it is not known beforehand whether
    // the dialog or a popup will receive the Escape.
    EscapeSeen() { QCoreApplication::instance()->installEventFilter(this); }
    ~EscapeSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
    EscapeSeen(const EscapeSeen&) = delete;
    EscapeSeen& operator=(const EscapeSeen&) = delete;

    bool given() const { return mPressed; }
    bool tookByPopup() const { return mPopup; }
    // A list Qt hid without ending its popup mode, which takes every key until a click.
    bool tookByHiddenPopup() const { return mPopup && !mPopupShown; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One press may be seen more than once, first at the window and then at the widget inside
        // it, so flags are set here and presses are not counted.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            mPressed = true;
            if (isPopup(watched)) {
                mPopup = true;
                // Read before the widget handles the key, as an application filter runs first. A
                // popup that closes on this Escape is therefore still recorded as shown.
                mPopupShown = static_cast<QWidget*>(watched)->isVisible();
            }
        }
        return false;
    }

private:
    static bool isPopup(const QObject* object)
    {
        // Objects that are not widgets, such as the native window, give null and do not count as a
        // popup. For a child widget its top window decides, so a list inside a popup counts.
        const auto* widget = qobject_cast<const QWidget*>(object);
        return widget != nullptr && widget->window()->windowType() == Qt::Popup;
    }

    bool mPressed = false;
    bool mPopup = false;
    bool mPopupShown = false;
};

} // namespace

bool FileDialogs::escapeGiven()
{
    // Each round stands for one press, with a fresh EscapeSeen so that earlier presses do not
    // count. The limit keeps a popup that returns each time from holding the flow forever.
    for (int presses = 0; presses < 6; ++presses) {
        const EscapeSeen seen;
        if (!FileDialogs::key(Qt::Key_Escape))
            return false;
        if (!QTest::qWaitFor([&] { return seen.given(); }, UiFlow::kStepMs)) {
            qWarning("Escape was never given to the window");
            return false;
        }
        // The Escape went to something other than a popup, so it reached what the flow meant to
        // leave and no further press is needed.
        if (!seen.tookByPopup())
            return true;
        // On a busy machine Qt 6.4 was seen to take its list of completions off the screen and
        // leave its popup mode on: every Escape and click went to the hidden list, whose keys
        // still reach "File name". The user, seeing Escape do nothing, types on: a character and
        // Backspace show the list and take it away again, which ends it.
        if (seen.tookByHiddenPopup() && !(typeGiven(QStringLiteral(" ")) && keyGiven(Qt::Key_Backspace)))
            return false;
    }
    return true;
}

bool FileDialogs::typeGiven(const QString& text)
{
    // Characters go one at a time, each waited for before the next. The focus window is asked for
    // anew each time, as typing may bring up another window. An empty text sends nothing and
    // succeeds.
    for (const QChar character : text) {
        const KeysGiven keys(QGuiApplication::focusWindow());
        if (!type(QString(character)) || !QTest::qWaitFor([&] { return keys.given(1); }, UiFlow::kStepMs)) {
            qWarning("\"%s\" was never typed whole", qPrintable(text));
            return false;
        }
    }
    return true;
}
