#include "Platform/Scene/Accessibility.h"

#include <QQmlEngine>

namespace Velmora {

QObject* AccessibleOf(const QObject* item)
{
    // A control can carry a second object of the same class, made before the QML type was known; it is looked up as
    // the bridge does, through the type's own attaching function.
    for (const QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0)
            continue;
        const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(nullptr, child->metaObject());
        return qmlAttachedPropertiesObject(const_cast<QObject*>(item), attach, false);
    }
    return nullptr;
}

} // namespace Velmora
