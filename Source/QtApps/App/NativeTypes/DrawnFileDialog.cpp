#include "FileDialogRelease.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The window the dialog opens in: the one it is told, else the one of the nearest item it sits in.
QQuickWindow* windowOf(const QObject* dialog)
{
    if (auto* told = qobject_cast<QQuickWindow*>(dialog->property("parentWindow").value<QObject*>()))
        return told;
    for (const QObject* up = dialog->parent(); up != nullptr; up = up->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(up))
            return item->window();
        if (auto* window = qobject_cast<QQuickWindow*>(const_cast<QObject*>(up)))
            return window;
    }
    return nullptr;
}

} // namespace

FileDialogRelease::FileDialogRelease(QObject* parent) : QObject(parent) {}

QObject* FileDialogRelease::dialog() const
{
    return m_dialog;
}

void FileDialogRelease::setDialog(QObject* dialog)
{
    if (dialog == m_dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    if (dialog != nullptr) {
        const QMetaObject* meta = dialog->metaObject();
        const int visible = meta->indexOfProperty("visible");
        if (visible >= 0 && meta->property(visible).hasNotifySignal()) {
            connect(dialog, meta->property(visible).notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("tieDrawnDialog()")));
        }
    }
    emit dialogChanged();
}

void FileDialogRelease::tieDrawnDialog()
{
    if (!m_dialog || !m_dialog->property("visible").toBool())
        return;
    QQuickWindow* window = windowOf(m_dialog);
    if (window == nullptr)
        return;
    // One dialog is open at a time (it is modal): the drawn dialog shown now is this one's.
    const QList<QObject*> children = window->children();
    for (QObject* child : children) {
        if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool()) {
            connect(m_dialog, &QObject::destroyed, child, &QObject::deleteLater, Qt::UniqueConnection);
        }
    }
}
