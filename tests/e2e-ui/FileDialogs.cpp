#include "FileDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWindow>

#include "UiFlow.h"

QList<FileDialogs::Dialog> FileDialogs::ofMaintenanceTab(const UiFlow& flow)
{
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
    return QTest::qWaitFor([&] { return (d.dialog == nullptr || !d.dialog->property("visible").toBool()) && shown() == nullptr; },
                           UiFlow::kStepMs);
}

QFileDialog* FileDialogs::shown()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QFileDialog* FileDialogs::waitForShown()
{
    QFileDialog* dialog = nullptr;
    const bool taken = QTest::qWaitFor(
        [&] {
            dialog = shown();
            return dialog != nullptr && dialog->windowHandle() != nullptr && dialog->windowHandle()->isExposed()
                   && QGuiApplication::focusWindow() == dialog->windowHandle() && QApplication::focusWidget() != nullptr;
        },
        UiFlow::kStepMs);
    if (!taken || dialog == nullptr) {
        qWarning("no file dialog with the keyboard (focus window %s)",
                 qPrintable(describe(QGuiApplication::focusWindow())));
        return nullptr;
    }
    // Drawn and on the screen before anything is judged or pictured.
    dialog->repaint();
    return dialog;
}

QLineEdit* FileDialogs::nameBox(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

QAbstractItemView* FileDialogs::list(QFileDialog* dialog)
{
    if (dialog == nullptr)
        return nullptr;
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

namespace {

QAbstractButton* buttonOfRole(QFileDialog* dialog, QDialogButtonBox::ButtonRole role)
{
    auto* box = dialog != nullptr ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (box == nullptr)
        return nullptr;
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
        if (box->buttonRole(button) == role)
            return button;
    }
    return nullptr;
}

} // namespace

QAbstractButton* FileDialogs::acceptButton(QFileDialog* dialog)
{
    return buttonOfRole(dialog, QDialogButtonBox::AcceptRole);
}

QAbstractButton* FileDialogs::rejectButton(QFileDialog* dialog)
{
    return buttonOfRole(dialog, QDialogButtonBox::RejectRole);
}

QString FileDialogs::folder(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->directory().absolutePath() : QString();
}

QStringList FileDialogs::rows(QFileDialog* dialog)
{
    QAbstractItemView* view = list(dialog);
    if (view == nullptr || view->model() == nullptr)
        return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    return names;
}

bool FileDialogs::waitForFolder(QFileDialog* dialog, const QString& path)
{
    const QString wanted = QDir(path).absolutePath();
    return QTest::qWaitFor(
        [&] {
            if (dialog == nullptr || folder(dialog) != wanted)
                return false;
            auto* model = dialog->findChild<QFileSystemModel*>();
            QAbstractItemView* view = list(dialog);
            if (model == nullptr || view == nullptr)
                return false;
            // Read once the model has fetched the folder and the gatherer has said what is in it.
            const QModelIndex root = model->index(wanted);
            return root.isValid() && !model->canFetchMore(root)
                   && QDir(wanted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()
                          == (model->rowCount(root) == 0);
        },
        UiFlow::kStepMs);
}

bool FileDialogs::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr)
        return false;
    QTest::keyClick(window, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogs::type(const QString& text)
{
    for (const QChar character : text) {
        QWindow* window = QGuiApplication::focusWindow();
        if (window == nullptr)
            return false;
        const char latin = character.toLatin1();
        if (latin != 0)
            QTest::keyClick(window, latin);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogs::click(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    QWidget* target = view != nullptr ? view->viewport() : widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogs::clickRow(QFileDialog* dialog, const QString& name, bool doubleClick)
{
    QAbstractItemView* view = list(dialog);
    if (view == nullptr)
        return false;
    QModelIndex found;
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
    view->scrollTo(found);
    const QPoint at = view->visualRect(found).center();
    if (doubleClick) {
        // A double click is a press, a release and a second press and release: Qt Test's
        // mouseDClick sends only the second half.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogs::answer(const QString& path)
{
    QFileDialog* dialog = waitForShown();
    if (dialog == nullptr)
        return false;
    if (path.isEmpty()) {
        if (!click(rejectButton(dialog)))
            return false;
    } else {
        QLineEdit* box = nameBox(dialog);
        if (box == nullptr)
            return false;
        // The focus is in "File name" at the opening; the user clicks it otherwise.
        if (QApplication::focusWidget() != box && !click(box))
            return false;
        if (QApplication::focusWidget() != box) {
            qWarning("\"File name\" does not take the focus: %s has it", qPrintable(describe(QApplication::focusWidget())));
            return false;
        }
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        type(path);
        // The completer's list, open over the box, takes Return first: Escape closes it and
        // leaves the typed text.
        if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
            key(Qt::Key_Escape);
        key(Qt::Key_Return);
    }
    if (!QTest::qWaitFor([] { return shown() == nullptr; }, UiFlow::kStepMs)) {
        qWarning("the file dialog stays open after %s (it shows %s, \"File name\" holds \"%s\")",
                 path.isEmpty() ? "Cancel" : qPrintable(QLatin1Char('"') + path + QLatin1Char('"')),
                 qPrintable(folder(shown())), qPrintable(nameBox(shown()) ? nameBox(shown())->text() : QString()));
        return false;
    }
    return true;
}

QString FileDialogs::describe(const QObject* object)
{
    if (object == nullptr)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char(' ') + object->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    return text;
}

QStringList FileDialogs::filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    found.sort();
    return found;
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
        if (mWindow != nullptr)
            mWindow->removeEventFilter(this);
    }
    KeysGiven(const KeysGiven&) = delete;
    KeysGiven& operator=(const KeysGiven&) = delete;

    // Given, or the window gone with it.
    bool given(int releases) const { return mWindow.isNull() || mReleases >= releases; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWindow && event->type() == QEvent::KeyRelease)
            ++mReleases;
        return false;
    }

private:
    QPointer<QWindow> mWindow;
    int mReleases = 0;
};

} // namespace

bool FileDialogs::keyGiven(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const KeysGiven keys(QGuiApplication::focusWindow());
    if (!FileDialogs::key(key, modifiers))
        return false;
    if (!QTest::qWaitFor([&] { return keys.given(1); }, UiFlow::kStepMs)) {
        qWarning("key %d was never given to the window", int(key));
        return false;
    }
    return true;
}

bool FileDialogs::typeGiven(const QString& text)
{
    for (const QChar character : text) {
        const KeysGiven keys(QGuiApplication::focusWindow());
        if (!type(QString(character)) || !QTest::qWaitFor([&] { return keys.given(1); }, UiFlow::kStepMs)) {
            qWarning("\"%s\" was never typed whole", qPrintable(text));
            return false;
        }
    }
    return true;
}
