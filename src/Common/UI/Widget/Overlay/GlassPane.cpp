/*
 * Shows or hides the glass, and does nothing when there is no live glass item.
 */
#include "Common/UI/Widget/Overlay/GlassPane.h"

namespace Velmora::Common::UI::Widget {

void GlassPane::SetGlassActive(bool active)
{
    if (IsAlive(m_glass))
        m_glass->setVisible(active);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_GlassPane.cpp"
