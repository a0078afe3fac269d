#include "Platform/Scene/Component.h"

namespace Velmora {

Component::Component(QQuickItem* parent)
    : QQuickItem(parent)
    , Lifecycle(this)
{
}

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    CompleteCreation(isVisible());
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        m_leftScene = !data.window;
    // An item whose hidden parent is being deleted turns "visible" for a moment.
    if (change == ItemVisibleHasChanged && !(data.boolValue && m_leftScene))
        SetActiveState(data.boolValue);
}

} // namespace Velmora

#include "moc_Component.cpp"
