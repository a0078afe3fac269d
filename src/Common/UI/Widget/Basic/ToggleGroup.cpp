/*
 * Remembers one active toggle and announces a change only when a call stores a different one;
 * Active filters out dead objects.
 */
#include "Common/UI/Widget/Basic/ToggleGroup.h"

#include "Platform/Core/Liveness.h"

namespace Velmora::Common::UI::Widget {

QObject* ToggleGroup::Active() const
{
    return IsAlive(m_active) ? m_active : nullptr;
}

void ToggleGroup::SetActive(QObject* toggle)
{
    if (std::exchange(m_active, toggle) != toggle)
        emit activeChanged();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_ToggleGroup.cpp"
