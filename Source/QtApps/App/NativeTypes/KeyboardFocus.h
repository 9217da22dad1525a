#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Attached to any item: `KeyboardFocus.shown` is true while the item has the active focus and
// took it from the keyboard (Tab, Backtab, a shortcut). A click, or focus given by the program,
// gives false. Leaving the window (or a popup taking the focus for a while) keeps how the focus
// came, so the mark comes back with the window. The style draws the focus mark from it.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyboardFocus is an attached property")
    QML_ATTACHED(KeyboardFocus)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit KeyboardFocus(QObject* parent = nullptr);

    static KeyboardFocus* qmlAttachedProperties(QObject* object);

    bool shown() const;

signals:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShown(bool shown);

    QPointer<QQuickItem> m_item;
    bool m_byKeyboard = false;
    bool m_shown = false;
};
