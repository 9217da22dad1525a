#include "DrawnFileDialog.h"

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

void DrawnFileDialog::tieDrawnDialog()
{
    if (!m_dialog || !m_dialog->property("visible").toBool())
        return;
    QQuickWindow* window = windowOf(m_dialog);
    if (window == nullptr)
        return;
    // One dialog is open at a time (it is modal): the drawn dialog shown now is this one's.
    const QList<QObject*> children = window->children();
    for (QObject* drawn : children) {
        if (drawn->inherits("QQuickFileDialogImpl") && drawn->property("visible").toBool())
            connect(m_dialog, &QObject::destroyed, drawn, &QObject::deleteLater, Qt::UniqueConnection);
    }
}
