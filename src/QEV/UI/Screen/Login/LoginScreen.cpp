/*
 * Runs the entrance and the exit of the login screen through flags that the template animates.
 * Each showing restarts the intro, and leaving loads the next screen while this one is kept alive.
 * Memory is cleared once the leave animation has reported its end, unless the user has come back
 * here meanwhile.
 */
#include "QEV/UI/Screen/Login/LoginScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/MemoryManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Guarded.h"
#include "QEV/Util/AppUpdateUtils.h"
#include "QEV/Util/NavLayerUtils.h"

using namespace Velmora::Common::Manager;

namespace Velmora::QEV::UI::Screen {

Task<> LoginScreen::OnShow()
{
    // Here and not at activation: a sign-out during the leave animation enters this very screen again.
    AppStateManager::ClearPreviousStates();
    Util::NavLayerUtils::QueueToggleNavLayerEvent(false, false);

    PlayIntroAnimation();
    return QevAbstractScreen::OnShow();
}

Task<> LoginScreen::PlayIntroAnimation()
{
    // Still set when a departure was begun and the screen is shown again, so the wizard has to
    // start over.
    if (m_leaveScreen)
        m_wizard->Init();
    // This also ends the wait in `OnStateSwitchDone` that a broken-off departure left behind.
    m_leaveScreen = false;
    m_leaveScreenComplete = false;
    m_showIntro = false;
    m_hidden = true;

    // The intro flag must be seen as false for a frame, or a second showing would bring no change
    // to animate.
    co_await NextFrame();
    m_showIntro = true;
    m_hidden = false;
}

Task<> LoginScreen::TransitionToFirstScreen()
{
    m_leaveScreen = true;
    const Common::App::AppStateTransitionOption keepThisScreen{
        .destroyScreenOnExit = false,
        .memoryClearOnExit = false,
        .clearCachedStates = false,
        .disableScreenOnExit = false,
        .onDone = Guarded(this, [this] { OnStateSwitchDone(); }),
    };
    co_await Util::AppUpdateUtils::LoadAppFirstScreen(keepThisScreen);
}

Task<> LoginScreen::OnStateSwitchDone()
{
    co_await WaitUntil([this] { return m_leaveScreenComplete || !m_leaveScreen; });
    // The user is back on this screen, so cleaning up the cached states could remove what is in
    // use.
    if (AppStateManager::GetCurrentScreen() == this)
        co_return;

    if (auto* memory = MemoryManager::Instance())
        memory->RequestMemoryClear();
    AppStateManager::Instance()->CleanUpCachedStates(nullptr);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_LoginScreen.cpp"
