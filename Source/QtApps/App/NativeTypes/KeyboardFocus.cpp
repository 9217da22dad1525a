#include "KeyboardFocus.h"

#include <QFocusEvent>
#include <QQuickItem>

namespace {

bool fromKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// The focus leaves and comes back without the user moving it.
bool passing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

KeyboardFocus::KeyboardFocus(QObject* parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem*>(parent))
{
    if (m_item)
        m_item->installEventFilter(this);
}

KeyboardFocus* KeyboardFocus::qmlAttachedProperties(QObject* object)
{
    return new KeyboardFocus(object);
}

bool KeyboardFocus::shown() const
{
    return m_shown;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_item && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn && !passing(reason))
            m_byKeyboard = fromKeyboard(reason);
        setShown(event->type() == QEvent::FocusIn && m_byKeyboard);
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
