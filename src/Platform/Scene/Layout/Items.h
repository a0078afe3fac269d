#pragma once

#include <QQuickItem>

namespace Velmora {

/// Lays out the item and everything in it now, so that sizes are known without waiting for the next picture.
void RebuildLayout(QQuickItem* item);

/// The direct children of a class, in their order. None for a null container.
template <class T>
QList<T*> ChildItemsOf(const QQuickItem* container)
{
    QList<T*> found;
    for (QQuickItem* child : container ? container->childItems() : QList<QQuickItem*>()) {
        if (auto* match = qobject_cast<T*>(child))
            found.append(match);
    }
    return found;
}

} // namespace Velmora
