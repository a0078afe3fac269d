/*
 * Derives one active state from `enabled` and the visibility of the parent item, and hands it to
 * `Lifecycle` when creation completes and again whenever either changes.
 */
#include "Platform/Scene/Behaviour.h"

#include <QQuickItem>

namespace Velmora {

Behaviour::Behaviour(QObject* parent)
    : QObject(parent)
    , Lifecycle(this)
{
}

void Behaviour::SetEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        emit enabledChanged();
}

QQuickItem* Behaviour::Item() const
{
    return qobject_cast<QQuickItem*>(parent());
}

void Behaviour::componentComplete()
{
    // Connected only now, so changes made during creation count just through the final state
    // below.
    const auto refresh = [this] { SetActiveState(ShouldBeActive()); };
    connect(this, &Behaviour::enabledChanged, this, refresh);
    if (Item())
        connect(Item(), &QQuickItem::visibleChanged, this, refresh);
    CompleteCreation(ShouldBeActive());
}

bool Behaviour::ShouldBeActive() const
{
    return m_enabled && (!Item() || Item()->isVisible());
}

} // namespace Velmora

#include "moc_Behaviour.cpp"
