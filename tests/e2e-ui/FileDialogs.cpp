#include "FileDialogs.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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
    QObject* dialog = d.dialog;
    if (dialog == nullptr || !flow.click(d.button)
        || !QTest::qWaitFor([&] { return d.dialog != nullptr && d.dialog->property("visible").toBool() && drawn(flow.window()) != nullptr; },
                            UiFlow::kStepMs)) {
        qWarning("%s: no dialog", qPrintable(d.button));
        return false;
    }
    return true;
}

bool FileDialogs::closed(const Dialog& d)
{
    return QTest::qWaitFor([&] { return d.dialog == nullptr || !d.dialog->property("visible").toBool(); }, UiFlow::kStepMs);
}

QQuickItem* FileDialogs::drawn(QQuickWindow* window)
{
    const QList<QObject*> children = window->children();
    for (QObject* child : children) {
        if (!child->inherits("QQuickFileDialogImpl") || !child->property("visible").toBool())
            continue;
        if (auto* content = child->property("contentItem").value<QQuickItem*>())
            return content->parentItem();
    }
    return nullptr;
}

void FileDialogs::itemsUnder(QQuickItem* item, const char* className, QList<QQuickItem*>& found)
{
    if (item->inherits(className))
        found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        itemsUnder(child, className, found);
}

QList<QQuickItem*> FileDialogs::inPopups(QQuickWindow* window, const char* className)
{
    QQuickItem* root = window->contentItem();
    while (root->parentItem() != nullptr)
        root = root->parentItem();
    QList<QQuickItem*> overlays;
    itemsUnder(root, "QQuickOverlay", overlays);
    QList<QQuickItem*> found;
    for (QQuickItem* overlay : std::as_const(overlays)) {
        const QList<QQuickItem*> popups = overlay->childItems();
        for (QQuickItem* popup : popups) {
            if (popup->isVisible())
                itemsUnder(popup, className, found);
        }
    }
    return found;
}

QQuickItem* FileDialogs::button(QQuickWindow* window, const QString& text)
{
    const QList<QQuickItem*> boxes = inPopups(window, "QQuickDialogButtonBox");
    for (QQuickItem* box : boxes) {
        QList<QQuickItem*> buttons;
        itemsUnder(box, "QQuickAbstractButton", buttons);
        for (QQuickItem* candidate : std::as_const(buttons)) {
            if (candidate->isVisible() && candidate->property("text").toString() == text)
                return candidate;
        }
    }
    return nullptr;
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
