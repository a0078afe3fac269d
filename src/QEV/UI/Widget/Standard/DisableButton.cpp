/*
 * Passes the enabled state on to the template through one view state.
 */
#include "QEV/UI/Widget/Standard/DisableButton.h"

namespace Velmora::QEV::UI::Widget {

void DisableButton::SetButtonState(bool isEnabled)
{
    m_interactable = isEnabled;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_DisableButton.cpp"
