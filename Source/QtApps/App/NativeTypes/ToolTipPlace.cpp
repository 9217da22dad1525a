/*
 * Keeps one flag per item in an attached object and looks it up for an item passed in.
 */
#include "ToolTipPlace.h"

#include <QtQml/qqml.h>

ToolTipPlace::ToolTipPlace(QObject* parent)
    : QObject(parent)
{
}

ToolTipPlace* ToolTipPlace::qmlAttachedProperties(QObject* object)
{
    return new ToolTipPlace(object);
}

bool ToolTipPlace::underItem() const
{
    return m_underItem;
}

void ToolTipPlace::setUnderItem(bool underItem)
{
    if (m_underItem == underItem)
        return;
    m_underItem = underItem;
    emit underItemChanged();
}

bool ToolTipPlace::underItemOf(QQuickItem* item) const
{
    // The false argument keeps Qt from creating an attached object just for the question, so an
    // item without one gives null here.
    const auto* attached = qobject_cast<ToolTipPlace*>(qmlAttachedPropertiesObject<ToolTipPlace>(item, false));
    return attached != nullptr && attached->underItem();
}
