#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Attached to any item: `KeyboardFocus.shown` is true while the item holds the active focus (or
// sits around the item that does, as a list around its current row) and the keyboard brought it.
// The focus came by the keyboard when it moved by Tab, Backtab or a shortcut, or when the program
// moved it (a popup closing, a message passing, a page opening) and the user's last press was a
// key. A click, or a move after a click, gives false. Leaving the window, or a popup taking the
// focus for a while, keeps how it came. The style draws the focus mark from it.
//
// `KeyboardFocus.fallback` names the control that takes the focus when an action hides this one
// while it has it (Apply, Cancel, Clear Faults): FocusKeeper hands it over, asking
// `KeyboardFocus.fallbackOf(item)` (QML reads no attached property through a reference). None:
// the focus stays.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyboardFocus is an attached property")
    QML_ATTACHED(KeyboardFocus)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QQuickItem* fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)

public:
    explicit KeyboardFocus(QObject* parent = nullptr);

    static KeyboardFocus* qmlAttachedProperties(QObject* object);

    bool shown() const;
    QQuickItem* fallback() const;
    void setFallback(QQuickItem* fallback);
    // The fallback `item` names; null for none.
    Q_INVOKABLE QQuickItem* fallbackOf(QQuickItem* item) const;

signals:
    void shownChanged();
    void fallbackChanged();

private:
    void update();

    QPointer<QQuickItem> m_item;
    bool m_shown = false;
    QPointer<QQuickItem> m_fallback;
};
