#include "DrawnFileDialog.h"

#include <QCoreApplication>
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
        if (!drawn->inherits("QQuickFileDialogImpl") || !drawn->property("visible").toBool())
            continue;
        connect(m_dialog, &QObject::destroyed, drawn, &QObject::deleteLater, Qt::UniqueConnection);
        auto* name = drawn->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        if (name == nullptr)
            continue;
        const QMetaMethod edited = signalOf(name, "textChanged()");
        const QMetaMethod returned = signalOf(name, "accepted()");
        if (edited.isValid())
            connect(name, edited, this, slotOf(this, "nameEdited()"), Qt::UniqueConnection);
        if (returned.isValid())
            connect(name, returned, this, slotOf(this, "nameReturned()"), Qt::UniqueConnection);
    }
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
