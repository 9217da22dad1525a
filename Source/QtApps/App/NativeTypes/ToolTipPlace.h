#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Attached to any item: where the style's tool tip lies when the item shows one. By default it
// is centred above the item; `ToolTipPlace.underItem` puts it under the item from its left edge,
// as a box's refusal tip lies (above a box is its own limits line, and a tip centred on a box
// near the window's edge would reach over what is beside it). The tip, shared by every item,
// asks `ToolTipPlace.underItemOf(parent)`: QML reads no attached property through a reference.
class ToolTipPlace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ToolTipPlace is an attached property")
    QML_ATTACHED(ToolTipPlace)
    Q_PROPERTY(bool underItem READ underItem WRITE setUnderItem NOTIFY underItemChanged)

public:
    explicit ToolTipPlace(QObject* parent = nullptr);

    static ToolTipPlace* qmlAttachedProperties(QObject* object);

    bool underItem() const;
    void setUnderItem(bool underItem);
    // What `item` says; false for an item that says nothing.
    Q_INVOKABLE bool underItemOf(QQuickItem* item) const;

signals:
    void underItemChanged();

private:
    bool m_underItem = false;
};
