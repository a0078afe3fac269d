/*
 * Passes taps on to the menu screen or goes straight to the home state, and ties a button's colour
 * to whether it is enabled.
 */
#include "QEV/UI/Widget/Navigation/NavigationButton.h"

#include "Common/Manager/AppStateManager.h"
#include "QEV/AppState/States.h"
#include "QEV/UI/Screen/NavigationScreen.h"

namespace Velmora::QEV::UI::Widget {

void NavigationButton::Button_SwitchState()
{
    if (m_screen)
        m_screen->SwitchState(m_targetScreen);
}

void NavigationButton::ToggleInteractable(bool state)
{
    setEnabled(state);
    // Calling `setEnabled` directly would leave this colour behind.
    m_buttonColor = state ? SolidColor : FadeColor;
}

void NavigationWidget::GoHome()
{
    Common::Manager::AppStateManager::SwitchToState<AppState::HomeScreenState>();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_NavigationButton.cpp"
