#include "Platform/Scene/Accessibility.h"

#include <QQmlEngine>
#include <QQuickItem>

// Qt offers no public way to change what its bridge reports of an item: the class that serves an item to screen
// readers is private, and so is the flag by which Qt's own factory picks the items it serves.
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Velmora {
namespace {

/// Qt 6.4's interface for an item, with two of its answers mended:
/// - For a control of Quick Templates it reports the C++ class's kind, a button or, while `checkable`, a check box,
///   whatever `Accessible.role` says: a radio button would be heard as a check box, and a switch that its owner turns
///   on and off as a push button. Here the role is the one in `Accessible`.
/// - It reports no item as disabled, so a greyed control is heard as available. Here an item that is not enabled is
///   disabled, and a reader is told when that changes.
class AccessibleItem : public QAccessibleQuickItem {
public:
    explicit AccessibleItem(QQuickItem* item)
        : QAccessibleQuickItem(item)
        , m_enabledChange(QObject::connect(item, &QQuickItem::enabledChanged, item, [this] {
            // Qt can make an interface for an item while its QML type is still being made, and keep it beside the one
            // it makes later: only the one that it hands out tells.
            if (QAccessible::queryAccessibleInterface(object()) != this)
                return;
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }))
    {
    }
    AccessibleItem(const AccessibleItem&) = delete;
    AccessibleItem& operator=(const AccessibleItem&) = delete;
    ~AccessibleItem() override { QObject::disconnect(m_enabledChange); }

    QAccessible::Role role() const override
    {
        const QObject* accessible = AccessibleOf(item());
        const auto declared
            = accessible ? accessible->property("role").value<QAccessible::Role>() : QAccessible::NoRole;
        return declared != QAccessible::NoRole ? declared : QAccessibleQuickItem::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.disabled = !item()->isEnabled();
        return state;
    }

private:
    QMetaObject::Connection m_enabledChange;
};

QAccessibleInterface* CreateAccessibleItem(const QString& className, QObject* object)
{
    // Qt asks the factories for each class of the object, the most derived first, and its own factory answers at
    // QQuickItem, for the items that it marks as accessible. This one answers there too, just before it, so that a
    // factory for a class further down keeps the items it serves.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && QQuickItemPrivate::get(item)->isAccessible ? new AccessibleItem(item) : nullptr;
}

} // namespace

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

void HearItemsAsDeclared()
{
    // The factory installed last is asked first; Qt's own was installed with the Quick module. Each stage of a run
    // installs this one again, and it is there once.
    QAccessible::removeFactory(&CreateAccessibleItem);
    QAccessible::installFactory(&CreateAccessibleItem);
}

} // namespace Velmora
