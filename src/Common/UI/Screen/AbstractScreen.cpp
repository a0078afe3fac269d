/*
 * Moves a screen between hidden and shown, through its animation helper when it has one and at
 * once otherwise. Showing returns without waiting for the animation, whereas hiding waits.
 */
#include "Common/UI/Screen/AbstractScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Platform/Async/Waits.h"

namespace Velmora::Common::UI::Screen {

void AbstractScreen::Activate(App::AbstractAppState*) {}

Task<> AbstractScreen::ActivateAsync(App::AbstractAppState*)
{
    co_return;
}

Task<> AbstractScreen::OnShow()
{
    // Keeps a repeated call from restarting the animation of a screen that is already up.
    if (IsShowingOrShown())
        co_return;
    m_showState = m_showHide ? ScreenShowState::Showing : ScreenShowState::Shown;
    if (m_showHide)
        m_showHide->Show();
}

Task<> AbstractScreen::OnHide()
{
    if (IsShowingOrShown() && m_showHide) {
        m_showHide->Hide();
        // A screen that is deactivated meanwhile never hears of the end of its animation.
        co_await WaitUntil([this] { return m_showState == ScreenShowState::Hidden || !isVisible(); });
    }
    // Needed when there is no animation, or when the wait ended because the screen became
    // invisible.
    m_showState = ScreenShowState::Hidden;
}

void AbstractScreen::Button_Back()
{
    if (auto* state = Manager::AppStateManager::GetCurrentState())
        state->OnBackPressed();
}

} // namespace Velmora::Common::UI::Screen

#include "moc_AbstractScreen.cpp"
