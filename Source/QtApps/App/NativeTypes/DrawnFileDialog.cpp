#include "DrawnFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstring>

#include "Model/Files/AgreedFile.h"
#include "Model/Files/DialogFile.h"

namespace {

// The window the dialog opens in: the one it is told, else the one of the nearest item it sits in.
QQuickWindow* windowOf(const QObject* dialog)
{
    if (auto* told = qobject_cast<QQuickWindow*>(dialog->property("parentWindow").value<QObject*>()))
        return told;
    for (QObject* up = dialog->parent(); up != nullptr; up = up->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(up))
            return item->window();
        if (auto* window = qobject_cast<QQuickWindow*>(up))
            return window;
    }
    return nullptr;
}

QMetaMethod slotOf(const QObject* object, const char* signature)
{
    return object->metaObject()->method(object->metaObject()->indexOfSlot(signature));
}

QMetaMethod signalOf(const QObject* object, const char* signature)
{
    const int index = object->metaObject()->indexOfSignal(signature);
    return index < 0 ? QMetaMethod() : object->metaObject()->method(index);
}

// The drawn dialog that holds a part of it.
QObject* drawnDialogOf(QObject* part)
{
    for (QObject* up = part; up != nullptr; up = up->parent()) {
        if (up->inherits("QQuickFileDialogImpl"))
            return up;
    }
    return nullptr;
}

// The first item under `item` (itself included) of a class, or with an object name.
QQuickItem* findItem(QQuickItem* item, const char* className, const QString& objectName = QString())
{
    if (item == nullptr)
        return nullptr;
    if ((className != nullptr && item->inherits(className))
        || (!objectName.isEmpty() && item->objectName() == objectName))
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, className, objectName))
            return found;
    }
    return nullptr;
}

// The drawn dialog's own item: what it draws lies under it, its header and footer included.
QQuickItem* popupItemOf(QObject* drawn)
{
    auto* content = drawn->property("contentItem").value<QQuickItem*>();
    return content != nullptr ? content->parentItem() : nullptr;
}

// The drawn dialog's list of files, if it has one (none before Qt has made the dialog).
QQuickItem* listOf(QObject* drawn)
{
    return drawn != nullptr ? findItem(popupItemOf(drawn), nullptr, QStringLiteral("fileDialogListView")) : nullptr;
}

// The label Qt shows beside a part of its dialog: the nearest label before it in their layout.
QQuickItem* labelBefore(QQuickItem* part)
{
    QQuickItem* layout = part != nullptr ? part->parentItem() : nullptr;
    if (layout == nullptr)
        return nullptr;
    const QList<QQuickItem*> children = layout->childItems();
    for (qsizetype i = children.indexOf(part) - 1; i >= 0; --i) {
        if (children.at(i)->inherits("QQuickLabel"))
            return children.at(i);
    }
    return nullptr;
}

// The path bar's box, shown by Ctrl+L, for a path typed in.
QQuickItem* pathBoxOf(QQuickItem* bar)
{
    return bar != nullptr ? bar->property("textField").value<QQuickItem*>() : nullptr;
}

// The path of a folder as Qt 6.4's dialog compares it.
QString localPath(const QUrl& folder)
{
    return folder.isLocalFile() ? folder.toLocalFile() : folder.path();
}

// A folder's path written plainly: absolute, without "." or "..", without a "/" at its end.
QString plainPath(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// FileDialog.SaveFile
constexpr int kSaveFile = 2;

// The dynamic property that marks a drawn dialog a DrawnFileDialog has taken as its own.
constexpr const char* kClaimed = "_drawnFileDialogClaimed";

// The row of the dialog's list the keyboard's focus belongs on: the current one, else the first.
// Qt's dialog clears the current row when the file it was given is not listed; depending on
// whether the list was laid out before, no row would take the focus and the list would hold it
// unseen.
QQuickItem* rowToFocus(QQuickItem* list)
{
    if (auto* current = list->property("currentItem").value<QQuickItem*>())
        return current;
    if (list->property("count").toInt() == 0)
        return nullptr;
    QMetaObject::invokeMethod(list, "forceLayout");
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    return first;
}

// Hides an item and everything in it, an item drawn in it from elsewhere too.
void hideAll(QQuickItem* item)
{
    item->setVisible(false);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        hideAll(child);
}

// Deletes a drawn dialog. Its items go one by one in the order they were made, not from the
// leaves up: an item whose parent goes first is left on its own, which counts as shown, and is
// hidden again as it goes. With a screen reader listening, each such change is read by the
// accessibility bridge among half-deleted items (Qt 6.4 crashed there). Hidden whole first, none
// of them changes on the way.
void takeDown(QObject* drawn)
{
    if (QQuickItem* popup = popupItemOf(drawn))
        hideAll(popup);
    const QList<QQuickItem*> parts = drawn->findChildren<QQuickItem*>();
    for (QQuickItem* part : parts)
        hideAll(part);
    delete drawn;
}

} // namespace

DrawnFileDialog::DrawnFileDialog(QObject* parent) : QObject(parent) {}

QObject* DrawnFileDialog::dialog() const
{
    return m_dialog;
}

void DrawnFileDialog::setDialog(QObject* dialog)
{
    if (dialog == m_dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    if (dialog != nullptr) {
        const QMetaObject* meta = dialog->metaObject();
        const int visible = meta->indexOfProperty("visible");
        if (visible >= 0 && meta->property(visible).hasNotifySignal())
            connect(dialog, meta->property(visible).notifySignal(), this, slotOf(this, "tieDrawnDialog()"));
    }
    emit dialogChanged();
}

DrawnFileDialog::~DrawnFileDialog()
{
    leaveWindow();
}

void DrawnFileDialog::leaveWindow()
{
    m_opening = false;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = nullptr;
}

void DrawnFileDialog::tieDrawnDialog()
{
    QQuickWindow* window = m_dialog ? windowOf(m_dialog) : nullptr;
    if (window == nullptr || !m_dialog->property("visible").toBool()) {
        leaveWindow();
        return;
    }
    if (window != m_window) {
        leaveWindow();
        m_window = window;
        window->installEventFilter(this);
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &DrawnFileDialog::showFocusedPart);
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &DrawnFileDialog::keepPlacedFocus);
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &DrawnFileDialog::keepFocusOnAStop);
    }
    m_lastFocus = window->activeFocusItem();
    m_beforePathBox = nullptr;
    // The drawn dialog is Qt's, made at the first opening and shown again at each: once found it
    // stays this dialog's. One dialog is open at a time (it is modal): the drawn dialog shown now,
    // unclaimed by another, is this one's (should Qt make it a new one, that one is).
    if (m_drawn == nullptr || !m_drawn->property("visible").toBool()) {
        const QList<QObject*> children = window->children();
        for (QObject* drawn : children) {
            if (!drawn->inherits("QQuickFileDialogImpl") || !drawn->property("visible").toBool()
                || drawn->property(kClaimed).toBool())
                continue;
            drawn->setProperty(kClaimed, true);
            // It goes with the dialog (Qt would leave it in the window until the window goes), at
            // once, while what the dialog put into it (its rings) is still there.
            connect(m_dialog, &QObject::destroyed, drawn, [drawn] { takeDown(drawn); });
            // After every change of its folder, while it shows or not, the folder is written plainly.
            const QMetaMethod moved = signalOf(drawn, "currentFolderChanged(QUrl)");
            if (moved.isValid())
                connect(drawn, moved, this, slotOf(this, "writeFolderPlainly()"), Qt::DirectConnection);
            m_drawn = drawn;
            break;
        }
    }
    QObject* drawn = m_drawn;
    if (drawn == nullptr) {
        qWarning("DrawnFileDialog: Qt's file dialog has changed: no shown QQuickFileDialogImpl in the window");
        return;
    }
    // Qt may have set the folder it opens in without saying so.
    writeFolderPlainly(drawn);
    if (auto* path = findItem(popupItemOf(drawn), "QQuickFolderBreadcrumbBar")) {
        if (auto* box = path->property("textField").value<QQuickItem*>())
            box->installEventFilter(this);
    }
    emit drawnShown(drawn);
    // The popup's own opening, over by now, gave the focus to its list. Placed at once, not
    // queued: the dialog is never open with the focus on the bare list, whatever runs between
    // (a screen reader's bridge slows the opening: keys came to the list before the focus moved).
    m_opening = true;
    if (QQuickItem* list = listOf(drawn))
        list->setEnabled(true);
    placeFocus();
    auto* name = drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
    if (name == nullptr)
        return;
    const QMetaMethod edited = signalOf(name, "textChanged()");
    const QMetaMethod returned = signalOf(name, "accepted()");
    if (edited.isValid())
        connect(name, edited, this, slotOf(this, "nameEdited()"), Qt::UniqueConnection);
    if (returned.isValid())
        connect(name, returned, this, slotOf(this, "nameReturned()"), Qt::UniqueConnection);
}

void DrawnFileDialog::placeFocus()
{
    QObject* drawn = m_drawn;
    if (drawn == nullptr || m_dialog == nullptr || !drawn->property("visible").toBool())
        return;
    QQuickItem* popup = popupItemOf(drawn);
    QQuickItem* name = nameField(drawn);
    QQuickItem* filter = findItem(popup, "QQuickComboBox");
    QQuickItem* bar = findItem(popup, "QQuickFolderBreadcrumbBar");
    QQuickItem* up = bar != nullptr ? bar->property("upButton").value<QQuickItem*>() : nullptr;
    if (name != nullptr) {
        // Its width is the layout's: a long name would widen the dialog up to the window's.
        QQmlProperty::write(name, QStringLiteral("implicitWidth"), name->height() * 6);
    }
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    QQuickItem* nameLabel = labelBefore(drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField")));
    // Qt's dialog parts are not its public interface: a change of them turns the mending off
    // piece by piece, and is said here at each opening.
    const QStringList missing = partsNotFound();
    for (const QString& part : missing)
        qWarning("DrawnFileDialog: Qt's file dialog has changed, not mended: %s", qPrintable(part));
    emit partsShown(name, filter, up, list, name != nullptr ? nameLabel : nullptr, labelBefore(filter), pathBoxOf(bar));
    focusWhereTheUserStarts();
}

QQuickItem* DrawnFileDialog::nameField(QObject* drawn)
{
    auto* name = drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
    return name != nullptr && name->isVisible() ? name : nullptr;
}

void DrawnFileDialog::focusWhereTheUserStarts()
{
    QObject* drawn = m_drawn;
    if (drawn == nullptr || m_dialog == nullptr)
        return;
    QQuickItem* name = nameField(drawn);
    QQuickItem* list = findItem(popupItemOf(drawn), nullptr, QStringLiteral("fileDialogListView"));
    if (m_dialog->property("fileMode").toInt() == kSaveFile && name != nullptr) {
        // The proposal's stem is selected: what is typed replaces it and keeps the suffix.
        const QString text = name->property("text").toString();
        const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
        name->forceActiveFocus(Qt::OtherFocusReason);
        QMetaObject::invokeMethod(name, "select", Q_ARG(int, 0), Q_ARG(int, int(dot > 0 ? dot : text.size())));
        return;
    }
    if (list != nullptr)
        focusList(list, Qt::OtherFocusReason);
}

void DrawnFileDialog::focusList(QQuickItem* list, Qt::FocusReason reason)
{
    QQuickItem* row = rowToFocus(list);
    (row != nullptr ? row : list)->forceActiveFocus(reason);
    // The folder is still being read, or another is read later: its first row takes the focus
    // when it comes, if the list holds it itself.
    m_list = list;
    const QMetaMethod counted = signalOf(list, "countChanged()");
    if (counted.isValid())
        connect(list, counted, this, slotOf(this, "focusFirstRow()"), Qt::UniqueConnection);
}

void DrawnFileDialog::keepPlacedFocus()
{
    QQuickWindow* window = m_window;
    QObject* drawn = m_drawn;
    if (!m_opening || window == nullptr || drawn == nullptr || !drawn->property("visible").toBool())
        return;
    // Where Qt's dialog puts it: the focus is taken back to where the user starts.
    QQuickItem* focused = window->activeFocusItem();
    if (focused != nullptr && focused->objectName() == QLatin1String("fileDialogListView")
        && popupItemOf(drawn) != nullptr && popupItemOf(drawn)->isAncestorOf(focused))
        focusWhereTheUserStarts();
}

void DrawnFileDialog::keepFocusOnAStop()
{
    QQuickWindow* window = m_window;
    QObject* drawn = m_drawn;
    QQuickItem* popup = drawn != nullptr ? popupItemOf(drawn) : nullptr;
    if (window == nullptr || popup == nullptr || m_dialog == nullptr || !m_dialog->property("visible").toBool()
        || !drawn->property("visible").toBool())
        return;
    QQuickItem* focused = window->activeFocusItem();
    QQuickItem* left = m_lastFocus;
    m_lastFocus = focused;
    if (focused == nullptr || (focused != popup && !popup->isAncestorOf(focused)))
        return;
    QQuickItem* bar = findItem(popup, "QQuickFolderBreadcrumbBar");
    QQuickItem* pathBox = pathBoxOf(bar);
    if (focused == pathBox) {
        if (left != nullptr && left != pathBox && popup->isAncestorOf(left))
            m_beforePathBox = left;
        return;
    }
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    const bool onList = focused == list && list->property("count").toInt() > 0;
    if ((focused->activeFocusOnTab() && !onList) || list == nullptr || (m_opening && focused == list))
        return;
    // The dialog itself, the path bar, or the list whose rows went with its folder: none is a
    // stop the user can see or hear. Moved once Qt's dialog has done with the change that left
    // it there (a folder entered: laid out in the middle of it, the list's old rows were
    // polished after they had gone).
    if (!onList || list->property("count").toInt() > 0)
        QMetaObject::invokeMethod(this, &DrawnFileDialog::focusLostFocus, Qt::QueuedConnection);
}

void DrawnFileDialog::focusLostFocus()
{
    QQuickWindow* window = m_window;
    QObject* drawn = m_drawn;
    QQuickItem* popup = drawn != nullptr ? popupItemOf(drawn) : nullptr;
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
    if (list == nullptr || focused == nullptr || m_dialog == nullptr || !m_dialog->property("visible").toBool()
        || (focused != popup && !popup->isAncestorOf(focused)))
        return;
    if (!focused->activeFocusOnTab() && (focused != list || rowToFocus(list) != nullptr))
        focusBackFromPathBox();
}

void DrawnFileDialog::focusBackFromPathBox()
{
    QObject* drawn = m_drawn;
    QQuickItem* popup = drawn != nullptr ? popupItemOf(drawn) : nullptr;
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    QQuickItem* back = m_beforePathBox;
    m_beforePathBox = nullptr;
    if (back != nullptr && back->isVisible() && popup->isAncestorOf(back))
        back->forceActiveFocus(Qt::OtherFocusReason);
    else if (list != nullptr)
        focusList(list, Qt::OtherFocusReason);
}

void DrawnFileDialog::focusFirstRow()
{
    QQuickItem* list = m_list;
    if (list == nullptr || m_drawn == nullptr || !m_drawn->property("visible").toBool()
        || list->window() == nullptr || list->window()->activeFocusItem() != list)
        return;
    if (QQuickItem* row = rowToFocus(list))
        row->forceActiveFocus(Qt::OtherFocusReason);
}

void DrawnFileDialog::showFocusedPart()
{
    QQuickWindow* window = m_window;
    QObject* drawn = m_drawn;
    if (window == nullptr || drawn == nullptr || !drawn->property("visible").toBool())
        return;
    QQuickItem* bar = findItem(popupItemOf(drawn), "QQuickFolderBreadcrumbBar");
    auto* path = bar != nullptr ? bar->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* content = path != nullptr ? path->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* button = window->activeFocusItem();
    while (button != nullptr && content != nullptr && button->parentItem() != content)
        button = button->parentItem();
    if (button == nullptr || content == nullptr)
        return;
    // Scrolled so that the whole button shows, the nearest way.
    const qreal left = button->x();
    const qreal right = left + button->width();
    const qreal shownFrom = path->property("contentX").toReal();
    const qreal shownTo = shownFrom + path->width();
    if (left < shownFrom)
        path->setProperty("contentX", left);
    else if (right > shownTo)
        path->setProperty("contentX", right - path->width());
}

bool DrawnFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (window == nullptr) {
        if (!watched->inherits("QQuickTextField"))
            return false;
        if (event->type() == QEvent::FocusOut)
            abandonTypedPath(watched);
        return guardTypedFolder(watched, event);
    }
    // The user takes the focus on from here.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress
        || event->type() == QEvent::TouchBegin)
        m_opening = false;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (m_drawn == nullptr || !m_drawn->property("visible").toBool())
        return false;
    const int key = press->key();
    QQuickItem* focused = window->activeFocusItem();
    const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
    const bool backward = key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if ((key == Qt::Key_Tab && modifiers == Qt::NoModifier) || backward) {
        QQuickItem* to = backward ? previousStop(focused) : nextStop(focused);
        if (to == nullptr)
            return false;
        to->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focused != nullptr
        && focused->inherits("QQuickAbstractButton") && !focused->objectName().startsWith(QLatin1String("fileDialogDelegate"))
        && popupItemOf(m_drawn) != nullptr && popupItemOf(m_drawn)->isAncestorOf(focused)) {
        // Return or Enter presses the focused button, as Space does, as in the other dialogs (a
        // row of the list takes Return itself).
        if (!press->isAutoRepeat() && focused->isEnabled())
            QMetaObject::invokeMethod(focused, "clicked");
        return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_End) {
        QQuickItem* list = findItem(popupItemOf(m_drawn), nullptr, QStringLiteral("fileDialogListView"));
        if (list == nullptr || focused == nullptr || (focused != list && !list->isAncestorOf(focused)))
            return false;
        // From the row that holds the focus, current or not (the list opens with none current:
        // its own first Down would only make the first row current); Home and End to the ends.
        const int count = list->property("count").toInt();
        const QVariant at = focused->property("index");
        const int from = at.isValid() ? at.toInt() : list->property("currentIndex").toInt();
        int to = key == Qt::Key_Home ? 0 : key == Qt::Key_End ? count - 1 : from + (key == Qt::Key_Down ? 1 : -1);
        to = qBound(0, to, qMax(0, count - 1));
        if (count > 0) {
            list->setProperty("currentIndex", to);
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, to), Q_ARG(int, 3 /* ListView.Contain */));
            if (auto* row = list->property("currentItem").value<QQuickItem*>())
                row->forceActiveFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        // One Escape closes the path box, whose folder is left as it was; the focus goes back
        // to the stop the user left for it (keepFocusOnAStop()). The style's text box would
        // only take back what was typed.
        QQuickItem* pathBox = pathBoxOf(findItem(popupItemOf(m_drawn), "QQuickFolderBreadcrumbBar"));
        if (pathBox != nullptr && focused == pathBox) {
            // Hidden, it would keep the focus.
            pathBox->setVisible(false);
            focusBackFromPathBox();
            return true;
        }
        // One Escape closes the dialog, as Qt's own does: the style's text box would first take
        // back what was typed in "File name".
        auto* name = m_drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        if (name == nullptr || focused != name)
            return false;
        QMetaObject::invokeMethod(m_drawn, "reject");
        return true;
    }
    return false;
}

QQuickItem* DrawnFileDialog::nextStop(QQuickItem* stop) const
{
    QObject* drawn = m_drawn;
    QQuickItem* popup = drawn != nullptr ? popupItemOf(drawn) : nullptr;
    if (stop == nullptr || popup == nullptr || !popup->isAncestorOf(stop))
        return nullptr;
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    QQuickItem* bar = findItem(popup, "QQuickFolderBreadcrumbBar");
    if (list == nullptr || bar == nullptr)
        return nullptr;
    const auto inList = [list](const QQuickItem* item) { return item == list || list->isAncestorOf(item); };
    const auto listStop = [list] {
        QQuickItem* row = rowToFocus(list);
        return row != nullptr ? row : list;
    };
    if (inList(stop)) {
        // From the list to "File name"; an open's to the filter, as its rows send it.
        if (QQuickItem* name = nameField(drawn))
            return name;
        QQuickItem* filter = findItem(popup, "QQuickComboBox");
        return filter != nullptr && filter->isVisible() ? filter : nullptr;
    }
    QQuickItem* next = stop->nextItemInFocusChain(true);
    if (next == nullptr || next == stop)
        return nullptr;
    // Out of the path bar: the list, one stop.
    if (bar->isAncestorOf(stop) && !bar->isAncestorOf(next))
        return listStop();
    // Round from the buttons Qt's chain goes to the list: the path bar comes before it, as it is
    // shown above it (its first stop, the parent folder button where there is a parent).
    if (inList(next)) {
        QQuickItem* entry = bar->nextItemInFocusChain(true);
        return entry != nullptr && bar->isAncestorOf(entry) ? entry : listStop();
    }
    return next;
}

QQuickItem* DrawnFileDialog::previousStop(QQuickItem* stop) const
{
    QObject* drawn = m_drawn;
    QQuickItem* popup = drawn != nullptr ? popupItemOf(drawn) : nullptr;
    QQuickItem* list = popup != nullptr ? findItem(popup, nullptr, QStringLiteral("fileDialogListView")) : nullptr;
    if (stop == nullptr || list == nullptr)
        return nullptr;
    // Any row is the list's stop, as is the list.
    const auto same = [list](const QQuickItem* a, const QQuickItem* b) {
        const auto inList = [list](const QQuickItem* item) { return item == list || list->isAncestorOf(item); };
        return a == b || (inList(a) && inList(b));
    };
    // Round the dialog from `stop` until the stop before it comes back to it.
    constexpr int kMostStops = 64;
    QQuickItem* at = stop;
    for (int i = 0; i < kMostStops; ++i) {
        QQuickItem* next = nextStop(at);
        if (next == nullptr)
            return nullptr;
        if (same(next, stop))
            return at == stop ? nullptr : at;
        at = next;
    }
    return nullptr;
}

void DrawnFileDialog::openIn(const QUrl& folder, const QString& name)
{
    if (m_dialog == nullptr)
        return;
    const QString path = QDir::cleanPath(QDir(folder.toLocalFile()).absolutePath());
    const QString shown = m_dialog->property("currentFolder").toUrl().toLocalFile();
    // A dialog already there is left there, however Qt writes the folder.
    if (QDir::cleanPath(shown) != path)
        moveTo(path);
    const QPointer<QQuickItem> list = listOf(m_drawn);
    // Only a file is handed as the answer: a folder would be one to open (Qt goes into it).
    if (!name.isEmpty()) {
        m_dialog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(path).filePath(name)));
    } else if (QObject* drawn = m_drawn) {
        // Nothing chosen: what Qt chose as the user went through folders last time is set aside
        // (the dialog's own answer cannot be emptied: it refuses an empty one).
        drawn->setProperty("selectedFile", QUrl());
        if (list != nullptr)
            list->setProperty("currentIndex", -1);
    }
    // Qt's dialog gives its list the focus as it shows, before the dialog itself is announced: the
    // row that had it at the last opening was read before the title. Held off the list meanwhile,
    // the focus goes to the dialog, read by its title, and is placed from there (tieDrawnDialog).
    if (list != nullptr)
        list->setEnabled(false);
    QMetaObject::invokeMethod(m_dialog, "open");
    if (list != nullptr)
        list->setEnabled(true);
}

void DrawnFileDialog::moveTo(const QString& folder)
{
    QObject* drawn = m_drawn;
    QObject* target = drawn != nullptr ? drawn : m_dialog.data();
    if (target == nullptr)
        return;
    // Through the root folder where the move would trip Qt: from there it never does.
    if (movingTripsQt(localPath(target->property("currentFolder").toUrl()), folder))
        target->setProperty("currentFolder", QUrl::fromLocalFile(QDir::rootPath()));
    target->setProperty("currentFolder", QUrl::fromLocalFile(folder));
}

void DrawnFileDialog::writeFolderPlainly()
{
    writeFolderPlainly(sender());
}

void DrawnFileDialog::writeFolderPlainly(QObject* drawn)
{
    if (drawn == nullptr || drawn != m_drawn)
        return;
    // Qt has done with the change by now: moved on from here, nothing trips it. A folder with no
    // path at all ("//" typed into the path box becomes "file://", which lists nothing and names
    // no folder) is the root folder, as "//" is.
    const QUrl folder = drawn->property("currentFolder").toUrl();
    const QString shown = localPath(folder);
    const QString plain = folder.isLocalFile() && shown.isEmpty() ? QDir::rootPath() : plainPath(shown);
    if (plain != shown && QFileInfo(plain).isDir())
        moveTo(plain);
}

bool DrawnFileDialog::guardTypedFolder(QObject* box, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_drawn == nullptr)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Qt takes the typed text as a local path (a relative one from the working folder).
    const QString typed = box->property("text").toString();
    const QString shown = localPath(m_drawn->property("currentFolder").toUrl());
    if (QFileInfo(typed).isDir() && movingTripsQt(shown, localPath(QUrl::fromLocalFile(typed)))) {
        m_drawn->setProperty("currentFolder", QUrl::fromLocalFile(QDir::rootPath()));
        // The path box shows the folder it is in: what the user typed is put back for Qt to read.
        box->setProperty("text", typed);
    }
    return false;
}

void DrawnFileDialog::abandonTypedPath(QObject* box)
{
    QObject* drawn = m_drawn;
    if (drawn == nullptr)
        return;
    // Only Return or Enter hands the path box's text to Qt (a save's answer, where it names no
    // folder): left any other way, what was typed there is gone and the box shows the folder.
    box->setProperty("text", localPath(drawn->property("currentFolder").toUrl()));
}

bool DrawnFileDialog::movingTripsQt(const QString& from, const QString& to)
{
    // Qt 6.4 looks for the new folder's path in the old one's, and reads the first of the folders
    // that follow it there: where only "/" follows, there is none (a null read).
    const qsizetype at = from.isEmpty() || to.isEmpty() ? -1 : from.indexOf(to);
    if (at < 0)
        return false;
    for (qsizetype i = at + to.size(); i < from.size(); ++i) {
        if (from.at(i) != QLatin1Char('/'))
            return false;
    }
    return true;
}

QUrl DrawnFileDialog::replacedFile(const QUrl& answer, const QString& suffix) const
{
    const files::DialogFile::Result file = files::DialogFile::localPath(answer, suffix);
    // Links followed: a link to a file replaces what it names.
    if (!file.accepted() || !QFileInfo(file.path).isFile())
        return {};
    return QUrl::fromLocalFile(file.path);
}

QVariant DrawnFileDialog::agreedFile(const QUrl& answer, const QString& suffix) const
{
    const files::DialogFile::Result file = files::DialogFile::localPath(answer, suffix);
    if (!file.accepted())
        return {};
    return QVariant::fromValue(files::AgreedFile::take(file.path));
}

QString DrawnFileDialog::fileName(const QUrl& file) const
{
    return QFileInfo(file.toLocalFile()).fileName();
}

QUrl DrawnFileDialog::folderOf(const QUrl& file) const
{
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}

QStringList DrawnFileDialog::partsNotFound() const
{
    QObject* drawn = m_drawn;
    if (drawn == nullptr || m_dialog == nullptr || !drawn->property("visible").toBool())
        return {};
    QStringList missing;
    // What a part must have: each name a property, a method or a signal ("name()", "name(int)").
    const auto lacks = [&missing](const QObject* part, const QString& what, const char* className,
                                  std::initializer_list<const char*> members) {
        if (part == nullptr) {
            missing << what + QStringLiteral(": not found");
            return;
        }
        if (className != nullptr && !part->inherits(className))
            missing << what + QStringLiteral(": a %1, not a %2").arg(QLatin1String(part->metaObject()->className()),
                                                                      QLatin1String(className));
        const QMetaObject* meta = part->metaObject();
        for (const char* member : members) {
            const bool method = std::strchr(member, '(') != nullptr;
            if ((method && meta->indexOfMethod(QMetaObject::normalizedSignature(member).constData()) < 0)
                || (!method && meta->indexOfProperty(member) < 0))
                missing << what + QStringLiteral(": no ") + QLatin1String(member);
        }
    };
    lacks(drawn, QStringLiteral("the drawn dialog"), "QQuickFileDialogImpl",
          {"contentItem", "visible", "currentFolder", "accept()", "reject()", "currentFolderChanged(QUrl)"});
    QQuickItem* popup = popupItemOf(drawn);
    lacks(popup, QStringLiteral("the dialog's item"), "QQuickItem", {});
    if (popup == nullptr)
        return missing;
    QQuickItem* bar = findItem(popup, "QQuickFolderBreadcrumbBar");
    lacks(bar, QStringLiteral("the path bar (QQuickFolderBreadcrumbBar)"), nullptr, {"upButton", "contentItem"});
    if (bar != nullptr) {
        lacks(bar->property("upButton").value<QQuickItem*>(), QStringLiteral("the path bar's parent folder button"),
              "QQuickAbstractButton", {});
        lacks(bar->property("contentItem").value<QQuickItem*>(), QStringLiteral("the path bar's buttons"),
              "QQuickListView", {"contentX", "contentItem"});
        lacks(pathBoxOf(bar), QStringLiteral("the path bar's box (textField)"), "QQuickTextField", {});
    }
    QQuickItem* filter = findItem(popup, "QQuickComboBox");
    lacks(filter, QStringLiteral("the type filter (QQuickComboBox)"), nullptr, {});
    if (filter != nullptr)
        lacks(labelBefore(filter), QStringLiteral("the type filter's label (before it)"), "QQuickLabel", {"text"});
    QQuickItem* list = findItem(popup, nullptr, QStringLiteral("fileDialogListView"));
    lacks(list, QStringLiteral("the list (fileDialogListView)"), "QQuickListView",
          {"currentItem", "count", "contentItem", "countChanged()", "forceLayout()", "itemAtIndex(int)"});
    if (list != nullptr && list->property("count").toInt() > 0) {
        auto* row = rowToFocus(list);
        lacks(row, QStringLiteral("a row of the list"), "QQuickAbstractButton", {"fileName"});
        if (row != nullptr && !row->objectName().startsWith(QLatin1String("fileDialogDelegate")))
            missing << QStringLiteral("a row of the list: named \"%1\", not fileDialogDelegate<n>").arg(row->objectName());
    }
    if (m_dialog->property("fileMode").toInt() == kSaveFile) {
        lacks(drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField")),
              QStringLiteral("the name box (fileNameTextField)"), "QQuickTextField",
              {"text", "selectedText", "textChanged()", "accepted()", "editingFinished()", "select(int,int)"});
        lacks(labelBefore(drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"))),
              QStringLiteral("the name box's label (before it)"), "QQuickLabel", {"text"});
    }
    lacks(acceptButton(drawn), QStringLiteral("the accept button (in a QQuickDialogButtonBox)"), "QQuickAbstractButton",
          {"text", "enabled"});
    return missing;
}

QQuickItem* DrawnFileDialog::acceptButton(QObject* drawn) const
{
    // The dialog's buttons are its accept button and its reject button ("Cancel", or the label
    // the dialog is given for it).
    QString reject = m_dialog ? m_dialog->property("rejectLabel").toString() : QString();
    if (reject.isEmpty())
        reject = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QList<QObject*> parts = drawn->findChildren<QObject*>();
    for (const QObject* box : parts) {
        if (!box->inherits("QQuickDialogButtonBox"))
            continue;
        const QList<QQuickItem*> buttons = box->findChildren<QQuickItem*>();
        for (QQuickItem* button : buttons) {
            if (button->inherits("QQuickAbstractButton") && button->property("text").toString() != reject)
                return button;
        }
    }
    return nullptr;
}

void DrawnFileDialog::nameEdited()
{
    auto* name = qobject_cast<QQuickItem*>(sender());
    QObject* drawn = name != nullptr ? drawnDialogOf(name) : nullptr;
    if (drawn == nullptr || !name->isVisible() || !name->hasActiveFocus())
        return;
    if (QQuickItem* accept = acceptButton(drawn))
        accept->setEnabled(!name->property("text").toString().trimmed().isEmpty());
}

void DrawnFileDialog::nameReturned()
{
    auto* name = qobject_cast<QQuickItem*>(sender());
    QObject* drawn = name != nullptr ? drawnDialogOf(name) : nullptr;
    QQuickItem* accept = drawn != nullptr ? acceptButton(drawn) : nullptr;
    if (accept == nullptr || !name->isVisible() || !accept->isEnabled())
        return;
    // The dialog takes the name when the box's editing ends, as a press on the button ends it.
    const QMetaMethod finished = signalOf(name, "editingFinished()");
    if (finished.isValid())
        finished.invoke(name, Qt::DirectConnection);
    QMetaObject::invokeMethod(drawn, "accept");
}
