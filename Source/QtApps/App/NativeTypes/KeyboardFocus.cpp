/*
 * Tells each attached item whether the keyboard brought it the focus. One application-wide event
 * filter remembers the kind of the last press and, at each FocusIn, settles whether the move
 * counts as the keyboard's. The attached objects combine that shared answer with their own item's
 * active focus and signal only when the result changes.
 */
#include "KeyboardFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

// The one place that decides how the focus came: it watches the whole application, so no caller
// names a reason for a move of its own.
class FocusOrigin : public QObject
{
    Q_OBJECT

public:
    static FocusOrigin* instance()
    {
        // The application owns the filter, and the guarded pointer turns null when the application
        // goes, so a later call gets null or a fresh filter, not a dangling one.
        static QPointer<FocusOrigin> origin;
        if (origin.isNull() && QCoreApplication::instance() != nullptr) {
            origin = new FocusOrigin(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(origin);
        }
        return origin.data();
    }

    bool byKeyboard() const { return m_byKeyboard; }

signals:
    void byKeyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        // A key that triggers a shortcut may never arrive as a KeyPress, but its ShortcutOverride
        // comes first.
        case QEvent::ShortcutOverride:
            m_lastPressWasKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_lastPressWasKey = false;
            break;
        case QEvent::FocusIn:
            moved(static_cast<QFocusEvent*>(event)->reason());
            break;
        default:
            break;
        }
        // The base class answers false, so watching takes no event from its receiver.
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;

    void moved(Qt::FocusReason reason)
    {
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            set(true);
            break;
        case Qt::MouseFocusReason:
            set(false);
            break;
        // The focus leaves and comes back without the user moving it.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            // Moved by the program: it follows what the user last pressed.
            set(m_lastPressWasKey);
            break;
        }
    }

    void set(bool byKeyboard)
    {
        if (byKeyboard == m_byKeyboard)
            return;
        m_byKeyboard = byKeyboard;
        emit byKeyboardChanged();
    }

    bool m_lastPressWasKey = false;
    bool m_byKeyboard = false;
};

} // namespace

// With a parent that is no item, nothing is connected and shown() stays false; the fallback still
// works.
KeyboardFocus::KeyboardFocus(QObject* parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem*>(parent))
{
    FocusOrigin* origin = FocusOrigin::instance();
    if (m_item.isNull() || origin == nullptr)
        return;
    connect(m_item, &QQuickItem::activeFocusChanged, this, &KeyboardFocus::update);
    // Both signals are needed: the focus can move while its origin stays the same, and the origin
    // can change while the item keeps the focus.
    connect(origin, &FocusOrigin::byKeyboardChanged, this, &KeyboardFocus::update);
    update();
}

KeyboardFocus* KeyboardFocus::qmlAttachedProperties(QObject* object)
{
    return new KeyboardFocus(object);
}

bool KeyboardFocus::shown() const
{
    return m_shown;
}

void KeyboardFocus::update()
{
    const FocusOrigin* origin = FocusOrigin::instance();
    const bool shown = !m_item.isNull() && m_item->hasActiveFocus() && origin != nullptr && origin->byKeyboard();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

QQuickItem* KeyboardFocus::fallback() const
{
    return m_fallback.data();
}

void KeyboardFocus::setFallback(QQuickItem* fallback)
{
    if (m_fallback.data() == fallback)
        return;
    // A fallback that is deleted later reads as null, without a fallbackChanged.
    m_fallback = fallback;
    emit fallbackChanged();
}

QQuickItem* KeyboardFocus::fallbackOf(QQuickItem* item) const
{
    // The false keeps the lookup from creating an attached object on an item that has none.
    const auto* attached = qobject_cast<KeyboardFocus*>(qmlAttachedPropertiesObject<KeyboardFocus>(item, false));
    return attached != nullptr ? attached->fallback() : nullptr;
}

#include "KeyboardFocus.moc"
