/*
 * Keeps a set of objects marked dead, and finds out whether an object is alive by searching it and
 * its ancestors in that set.
 */
#include "Platform/Core/Liveness.h"

#include "Platform/Core/AppStatic.h"

#include <QQuickItem>
#include <QSet>

namespace Velmora {
namespace {

AppStatic<QSet<const QObject*>> dead;

const QObject* Above(const QObject* object)
{
    // The visual parent goes before the QObject parent, which may be a different object.
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item && item->parentItem() ? item->parentItem() : object->parent();
}

} // namespace

bool IsAlive(const QObject* object)
{
    if (!object)
        return false;
    if (dead->isEmpty())
        return true;
    for (; object; object = Above(object)) {
        if (dead->contains(object))
            return false;
    }
    return true;
}

void MarkDead(QObject* object)
{
    dead->insert(object);
    // A later object may get the same address, and would count as dead if the entry stayed.
    QObject::connect(object, &QObject::destroyed, [object] { dead->remove(object); });
}

} // namespace Velmora
