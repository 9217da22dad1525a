#include "DesktopFileDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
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
    delete m_dialog.data();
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
    dialog->setWindowModality(Qt::WindowModal);
    // Its own window, kept above the application's and modal to it.
    dialog->winId();
    if (window != nullptr && dialog->windowHandle() != nullptr)
        dialog->windowHandle()->setTransientParent(window);
    connect(dialog, &QDialog::finished, this, &DesktopFileDialog::finish);
    connect(dialog, &QFileDialog::directoryUrlEntered, this, &DesktopFileDialog::currentFolderChanged);
    m_dialog = dialog;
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
    dialog->hide();
    dialog->deleteLater();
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
