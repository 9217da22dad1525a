#include "DesktopFileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <optional>

#include "Logger/Logger.h"
#include "Model/Files/AgreedFile.h"
#include "Model/Files/DialogFile.h"

namespace {

void appendData(QQmlListProperty<QObject>* list, QObject* object)
{
    if (object == nullptr)
        return;
    object->setParent(list->object);
    static_cast<QList<QObject*>*>(list->data)->append(object);
}

qsizetype countData(QQmlListProperty<QObject>* list)
{
    return static_cast<QList<QObject*>*>(list->data)->size();
}

QObject* dataAt(QQmlListProperty<QObject>* list, qsizetype index)
{
    return static_cast<QList<QObject*>*>(list->data)->at(index);
}

void clearData(QQmlListProperty<QObject>* list)
{
    static_cast<QList<QObject*>*>(list->data)->clear();
}

// A label's words as a screen reader says them: no mnemonic ("&n", or "(&N)" after a Japanese or
// Chinese word), no colon at the end.
QString spokenLabel(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^&]\\)")));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Deletes the dialog once the loops run since it opened (at `level`) have ended: a message or
// menu of its own runs one from inside its code, which goes on in the dialog when the loop returns.
void deleteOnceOutOfItsLoops(const QPointer<QFileDialog>& dialog, int level)
{
    if (dialog.isNull())
        return;
    if (QThread::currentThread()->loopLevel() <= level) {
        delete dialog.data();
        return;
    }
    QTimer::singleShot(20, dialog, [dialog, level] { deleteOnceOutOfItsLoops(dialog, level); });
}

// Open (or Save) and Return in "File name" agree. Qt's dialog takes Return there itself, with the
// button greyed too: a file its type filter hides, typed, is taken; a name that is not there gets
// "File not found" in a loop of its own. Return presses the button, and nothing while it is greyed;
// in an open, a typed name of a file there (of any type, not a folder) lets the button take it.
void followTheButton(QFileDialog* dialog, bool save)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QAbstractButton* accept = nullptr;
    if (buttons != nullptr) {
        const QList<QAbstractButton*> all = buttons->buttons();
        for (QAbstractButton* button : all) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accept = button;
        }
    }
    if (edit == nullptr || accept == nullptr || !QObject::disconnect(edit, SIGNAL(returnPressed()), dialog, SLOT(accept())))
        return;
    QObject::connect(edit, &QLineEdit::returnPressed, accept, [accept] {
        if (accept->isEnabled())
            accept->click();
    });
    if (save)
        return;
    // After Qt's own look at the name, which comes first.
    const auto typedFileThere = [dialog, edit, accept] {
        QString typed = edit->text();
        if (typed.isEmpty() || accept->isEnabled())
            return;
        if (typed.startsWith(QLatin1String("~/")))
            typed.replace(0, 1, QDir::homePath());
        // Not a folder: a named pipe or a device is the program's to refuse, in words.
        const QFileInfo file(dialog->directory().filePath(typed));
        if (file.exists() && !file.isDir())
            accept->setEnabled(true);
    };
    QObject::connect(edit, &QLineEdit::textChanged, accept, typedFileThere);
    QObject::connect(dialog, &QFileDialog::directoryEntered, accept, typedFileThere);
}

// Closes the dialog's messages and menus, which ends the loops they run, each as its Escape
// does (a question answered No: hidden, Qt's delete question would go on and delete), then hides
// the dialog.
void hideWithItsWindows(QFileDialog* dialog)
{
    const QList<QWidget*> children = dialog->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->isWindow() && child->isVisible())
            child->close();
    }
    dialog->hide();
}
// What Qt says to a screen reader while it builds a file dialog, hidden: none of it is so for the
// user (its sidebar's first row is said to take the focus before the dialog shows).
QAccessible::UpdateHandler g_saidBeforeBuilding = nullptr;

void saidWhileBuilding(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus && g_saidBeforeBuilding != nullptr)
        g_saidBeforeBuilding(event);
}

// Holds back what Qt says while it lives.
class BuildingQuietly
{
public:
    BuildingQuietly() { g_saidBeforeBuilding = QAccessible::installUpdateHandler(&saidWhileBuilding); }
    ~BuildingQuietly()
    {
        QAccessible::installUpdateHandler(g_saidBeforeBuilding);
        g_saidBeforeBuilding = nullptr;
    }
    BuildingQuietly(const BuildingQuietly&) = delete;
    BuildingQuietly& operator=(const BuildingQuietly&) = delete;
};

// Qt 6.4's file views (its list and its detail view, which share their rows and current row) say
// the current row takes the focus even while the view is hidden: a screen reader would read that
// row beside the one the user is on, and as often as not one of the folder just left. A view
// follows the current row only while it is shown.
class HiddenViewQuiet : public QObject
{
public:
    explicit HiddenViewQuiet(QAbstractItemView* list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
        follow(list->isVisible());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            follow(event->type() == QEvent::Show);
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(bool shown)
    {
        // The view's own slot, connected by its name.
        const char* changed = SIGNAL(currentChanged(QModelIndex,QModelIndex));
        const char* follows = SLOT(currentChanged(QModelIndex,QModelIndex));
        if (shown)
            connect(m_list->selectionModel(), changed, m_list, follows, Qt::UniqueConnection);
        else
            disconnect(m_list->selectionModel(), changed, m_list, follows);
    }

    QAbstractItemView* m_list;
};

} // namespace

DesktopFileDialog::DesktopFileDialog(QObject* parent)
    : QObject(parent)
{
}

DesktopFileDialog::~DesktopFileDialog()
{
    QFileDialog* dialog = m_dialog;
    if (dialog == nullptr)
        return;
    disconnect(dialog, nullptr, this, nullptr);
    if (QThread::currentThread()->loopLevel() <= m_openedAtLevel) {
        delete dialog;
        return;
    }
    hideWithItsWindows(dialog);
    deleteOnceOutOfItsLoops(dialog, m_openedAtLevel);
}

QQmlListProperty<QObject> DesktopFileDialog::data()
{
    return QQmlListProperty<QObject>(this, &m_data, &appendData, &countData, &dataAt, &clearData);
}

void DesktopFileDialog::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (m_dialog != nullptr)
        m_dialog->setWindowTitle(title);
    emit titleChanged();
}

void DesktopFileDialog::setFileMode(FileMode mode)
{
    if (mode == m_fileMode)
        return;
    m_fileMode = mode;
    emit fileModeChanged();
}

void DesktopFileDialog::setNameFilters(const QStringList& filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    emit nameFiltersChanged();
}

void DesktopFileDialog::setDefaultSuffix(const QString& suffix)
{
    if (suffix == m_defaultSuffix)
        return;
    m_defaultSuffix = suffix;
    emit defaultSuffixChanged();
}

void DesktopFileDialog::setAcceptLabel(const QString& label)
{
    if (label == m_acceptLabel)
        return;
    m_acceptLabel = label;
    if (m_dialog != nullptr && !label.isEmpty())
        m_dialog->setLabelText(QFileDialog::Accept, label);
    emit acceptLabelChanged();
}

void DesktopFileDialog::setRejectLabel(const QString& label)
{
    if (label == m_rejectLabel)
        return;
    m_rejectLabel = label;
    if (m_dialog != nullptr && !label.isEmpty())
        m_dialog->setLabelText(QFileDialog::Reject, label);
    emit rejectLabelChanged();
}

QUrl DesktopFileDialog::currentFolder() const
{
    if (m_dialog != nullptr)
        return m_dialog->directoryUrl();
    return m_folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_folder);
}

QQuickWindow* DesktopFileDialog::parentWindow() const
{
    return m_parentItem != nullptr ? m_parentItem->window() : nullptr;
}

void DesktopFileDialog::componentComplete()
{
    followParentItem();
}

void DesktopFileDialog::followParentItem()
{
    QQuickItem* item = nullptr;
    for (QObject* up = parent(); up != nullptr && item == nullptr; up = up->parent())
        item = qobject_cast<QQuickItem*>(up);
    if (item == m_parentItem)
        return;
    if (m_parentItem != nullptr)
        disconnect(m_parentItem, nullptr, this, nullptr);
    m_parentItem = item;
    if (item != nullptr)
        connect(item, &QQuickItem::windowChanged, this, &DesktopFileDialog::parentWindowChanged);
    emit parentWindowChanged();
}

void DesktopFileDialog::openIn(const QUrl& folder, const QString& name, QQuickItem* opener)
{
    if (m_dialog != nullptr)
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        logError(QStringLiteral("A file dialog needs a QApplication: none opened."));
        return;
    }
    if (m_parentItem == nullptr)
        followParentItem();

    // A folder gone meanwhile: the home folder, never the program's own working folder.
    const QString local = folder.isLocalFile() ? folder.toLocalFile() : QString();
    const QFileInfo where(local);
    m_folder = !local.isEmpty() && where.isAbsolute() && where.isDir() ? where.absoluteFilePath() : QDir::homePath();
    const QUrl before = m_selectedFile;
    m_selectedFile = QUrl();
    if (before != m_selectedFile)
        emit selectedFileChanged();

    QQuickWindow* window = parentWindow();
    m_opener = opener != nullptr ? opener : (window != nullptr ? window->activeFocusItem() : nullptr);

    // Qt builds it hidden: nothing it says meanwhile reaches a screen reader.
    std::optional<BuildingQuietly> quiet(std::in_place);
    auto* dialog = new QFileDialog(nullptr, m_title, m_folder);
    dialog->setObjectName(objectName());
    // Ours to ask, in the window's language, with the file's contents kept in view for the write.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    const bool save = m_fileMode == SaveFile;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!m_nameFilters.isEmpty())
        dialog->setNameFilters(m_nameFilters);
    dialog->setDefaultSuffix(m_defaultSuffix);
    if (!m_acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, m_acceptLabel);
    if (!m_rejectLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Reject, m_rejectLabel);
    if (save && !name.isEmpty())
        dialog->selectFile(name);
    followTheButton(dialog, save);
    dialog->setWindowModality(Qt::WindowModal);
    // Its own window, kept above the application's and modal to it.
    dialog->winId();
    if (window != nullptr && dialog->windowHandle() != nullptr)
        dialog->windowHandle()->setTransientParent(window);
    connect(dialog, &QDialog::finished, this, &DesktopFileDialog::finish);
    dialog->installEventFilter(this);
    // Back and Forward move between folders and pick no file: Qt's dialog selects again what was
    // selected in the folder it goes back to, and that file's name would replace what "File name"
    // says (and be saved over).
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    for (const char* move : {"backButton", "forwardButton"}) {
        auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(move));
        if (button == nullptr || nameEdit == nullptr || files == nullptr || files->selectionModel() == nullptr)
            continue;
        connect(button, &QAbstractButton::pressed, this, [this, nameEdit] { m_nameBeforeMove = nameEdit->text(); });
        connect(button, &QAbstractButton::clicked, this, [this, nameEdit, files] {
            files->selectionModel()->clearSelection();
            nameEdit->setText(m_nameBeforeMove);
        });
    }
    // The box that names a new folder in the list, made when it is edited.
    const QList<QAbstractItemView*> views = dialog->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views)
        view->viewport()->installEventFilter(this);
    connect(dialog, &QFileDialog::directoryUrlEntered, this, &DesktopFileDialog::currentFolderChanged);
    m_dialog = dialog;
    m_openedAtLevel = QThread::currentThread()->loopLevel();
    nameParts();
    for (const char* view : {"listView", "treeView"}) {
        if (auto* shown = dialog->findChild<QAbstractItemView*>(QLatin1String(view)))
            new HiddenViewQuiet(shown);
    }
    quiet.reset();
    dialog->open();
    selectStem();
    emit visibleChanged();
    emit currentFolderChanged();
}

bool DesktopFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's dialog asks its own questions (a file not found) in windows of their own. When one
    // closes, the dialog is made active again, as a window manager makes a closed window's parent
    // active: where there is none (a bare X server) the keyboard would go nowhere.
    if (m_dialog != nullptr && watched == m_dialog && event->type() == QEvent::ChildPolished) {
        if (auto* question = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
            question->installEventFilter(this);
    } else if (m_dialog != nullptr && watched != m_dialog && event->type() == QEvent::Hide && watched->parent() == m_dialog
               && qobject_cast<QDialog*>(watched) != nullptr && m_dialog->isVisible()) {
        m_dialog->activateWindow();
    } else if (event->type() == QEvent::ChildPolished) {
        // A row's name edited in the list (a new folder's) is read by its column's title.
        auto* box = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
        auto* view = watched->parent() != nullptr ? qobject_cast<QAbstractItemView*>(watched->parent()) : nullptr;
        if (box != nullptr && view != nullptr && view->model() != nullptr && box->accessibleName().isEmpty()) {
            box->setAccessibleName(view->model()->headerData(qMax(0, view->currentIndex().column()), Qt::Horizontal).toString());
            box->installEventFilter(this);
        }
    } else if (event->type() == QEvent::KeyPress && watched->parent() != nullptr && watched->parent()->parent() != nullptr) {
        // Tab and Shift+Tab leave that box as any other: the name is taken and the focus moves on.
        // Qt's list would open the next row's name instead, and what the user typed next renamed
        // a file they never chose.
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* view = qobject_cast<QAbstractItemView*>(watched->parent()->parent());
        if (box != nullptr && view != nullptr && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, box));
            QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget*, box),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::SubmitModelCache));
            view->setFocus(Qt::OtherFocusReason);
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(view, &again);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DesktopFileDialog::nameParts()
{
    // Qt leaves two of its labels without the box they label: a screen reader reads a box by the
    // label it is given.
    const struct {
        const char* label;
        const char* box;
    } labelled[] = {{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& pair : labelled) {
        auto* label = m_dialog->findChild<QLabel*>(QLatin1String(pair.label));
        auto* box = m_dialog->findChild<QWidget*>(QLatin1String(pair.box));
        if (label != nullptr && box != nullptr && label->buddy() == nullptr)
            label->setBuddy(box);
    }
    const QList<QLabel*> labels = m_dialog->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(spokenLabel(label->text()));
    }
}

void DesktopFileDialog::selectStem()
{
    if (m_fileMode != SaveFile || m_dialog == nullptr)
        return;
    auto* edit = m_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr)
        return;
    const QString text = edit->text();
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    edit->setSelection(0, dot > 0 ? dot : text.size());
}

void DesktopFileDialog::reject()
{
    if (m_dialog != nullptr)
        m_dialog->reject();
}

void DesktopFileDialog::close()
{
    takeDown();
}

void DesktopFileDialog::finish(int result)
{
    QFileDialog* dialog = m_dialog;
    if (dialog == nullptr)
        return;
    const QStringList files = dialog->selectedFiles();
    const bool chosen = result == QDialog::Accepted && !files.isEmpty() && !files.constFirst().isEmpty();
    if (chosen) {
        m_selectedFile = QUrl::fromLocalFile(files.constFirst());
        emit selectedFileChanged();
    }
    takeDown();
    // Back where the user was: the window active again, its opener focused.
    if (QQuickWindow* window = parentWindow()) {
        window->requestActivate();
        if (m_opener != nullptr && m_opener->window() == window && m_opener->isVisible() && m_opener->isEnabled())
            m_opener->forceActiveFocus(Qt::OtherFocusReason);
    }
    if (chosen)
        emit accepted();
    else
        emit rejected();
}

void DesktopFileDialog::takeDown()
{
    QFileDialog* dialog = m_dialog;
    if (dialog == nullptr)
        return;
    m_dialog = nullptr;
    m_folder = dialog->directory().absolutePath();
    disconnect(dialog, nullptr, this, nullptr);
    if (QThread::currentThread()->loopLevel() <= m_openedAtLevel) {
        // Closed from its own code (Open, Cancel): it goes once that code has returned.
        dialog->hide();
        dialog->deleteLater();
    } else {
        hideWithItsWindows(dialog);
        deleteOnceOutOfItsLoops(dialog, m_openedAtLevel);
    }
    emit visibleChanged();
}

QUrl DesktopFileDialog::replacedFile(const QUrl& answer, const QString& suffix) const
{
    const files::DialogFile::Result file = files::DialogFile::localPath(answer, suffix);
    // Links followed: a link to a file replaces what it names.
    if (!file.accepted() || !QFileInfo(file.path).isFile())
        return {};
    return QUrl::fromLocalFile(file.path);
}

QVariant DesktopFileDialog::agreedFile(const QUrl& answer, const QString& suffix) const
{
    const files::DialogFile::Result file = files::DialogFile::localPath(answer, suffix);
    if (!file.accepted())
        return {};
    return QVariant::fromValue(files::AgreedFile::take(file.path));
}

QString DesktopFileDialog::fileName(const QUrl& file) const
{
    return QFileInfo(file.toLocalFile()).fileName();
}

QUrl DesktopFileDialog::folderOf(const QUrl& file) const
{
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}
