#include "Platform/Scene/Announcement.h"

#include <QtQuick/private/qquickitem_p.h>

namespace Velmora {

Announcement::Announcement(QQuickItem* parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void Announcement::componentComplete()
{
    QQuickItem::componentComplete();
    // What it holds from the start belongs to the screen it is on, which a reader reads as it comes.
    setVisible(false);
}

void Announcement::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    if (!isComponentComplete())
        return;
    // Hidden first, so that a reader sees the item appear again with the new text.
    setVisible(false);
    setVisible(!m_text.isEmpty());
}

void Announcement::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Hidden with what holds it: shown again with it, it would repeat old news.
    if (change == ItemVisibleHasChanged && !value.boolValue && QQuickItemPrivate::get(this)->explicitVisible)
        setVisible(false);
}

} // namespace Velmora
