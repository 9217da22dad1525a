#include "FileDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "FileDialogDriver.h"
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
        found << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    found.sort();
    return found;
}
