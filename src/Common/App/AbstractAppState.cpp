/*
 * Runs the life of one screen: it is created on first need, activated once, shown on entry, hidden
 * on exit, and kept or destroyed as the transition option says. OnEnter and OnExit are coroutines,
 * so the screen can go away while they wait. Cleanup comes after OnExit and uses only a screen
 * that exists.
 */
#include "Common/App/AbstractAppState.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/AudioManager.h"
#include "Common/Manager/MemoryManager.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::Common::App {

using namespace Manager;
using UI::Screen::AbstractScreen;

AbstractAppState::AbstractAppState() = default;
AbstractAppState::~AbstractAppState() = default;

AbstractScreen* AbstractAppState::CachedScreen() const
{
    return IsAlive(m_cachedScreen) ? static_cast<AbstractScreen*>(m_cachedScreen.data()) : nullptr;
}

// Once the earlier screen is gone, the next call builds a new one, which starts hidden until
// OnEnter shows it.
AbstractScreen* AbstractAppState::Screen()
{
    if (!CachedScreen()) {
        QObject* parent = Stage::Instance()->FindByTag("ScreenParent");
        if (!parent)
            throw std::runtime_error("The scene has no object tagged ScreenParent");
        m_cachedScreen = Instantiate<AbstractScreen>(ScreenPrefabName(), parent, HiddenAndFilling(parent));
    }
    return CachedScreen();
}

AudioClip AbstractAppState::GetMusicAudioClip()
{
    return Screen()->Music();
}

Task<> AbstractAppState::OnEnter()
{
    // A QPointer, because the screen may be destroyed while its activation is awaited; the check
    // after it then ends the entry.
    const QPointer screen = Screen();
    screen->setVisible(true);
    if (!screen->IsActivated) {
        if (screen->HasAsyncActivation())
            co_await Outlive(screen->ActivateAsync(this));
        else
            screen->Activate(this);
        if (!IsAlive(screen))
            co_return;
        // Set only after activation has finished, so one that throws is tried again on the next
        // entry, while a kept screen is not activated twice.
        screen->IsActivated = true;
    }
    StartMusic();
    co_await Outlive(screen->OnShow());
    // shared_from_this throws unless a shared_ptr owns the state.
    AppStateManager::Instance()->CacheState(shared_from_this());
    Util::AnalyticUtils::ReportEnteredScreen("state_" + GetStateName());
}

void AbstractAppState::StartMusic()
{
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    const AudioClip music = GetMusicAudioClip();
    // A state without music stops what was playing, so the previous state's music does not run on.
    music ? audio->PlayMusic(music) : audio->StopMusic();
}

// This version agrees to every switch. It asks for the cached screen, since Screen() would create
// one just to hide it.
Task<bool> AbstractAppState::OnExit(AppStateTransitionOption)
{
    if (AbstractScreen* screen = CachedScreen())
        co_await Outlive(screen->OnHide());
    co_return true;
}

void AbstractAppState::Cleanup(const AppStateTransitionOption& option)
{
    if (AbstractScreen* screen = CachedScreen()) {
        if (option.disableScreenOnExit)
            screen->setVisible(false);
        if (option.destroyScreenOnExit) {
            // The state leaves the cache and the screen cleans up while it still exists; only then
            // is it destroyed.
            AppStateManager::Instance()->UncacheState(*this);
            screen->Cleanup(this);
            Destroy(screen);
        }
        if (option.memoryClearOnExit && MemoryManager::Instance())
            MemoryManager::Instance()->RequestMemoryClear();
    }
    // This applies even when the state has no screen, unlike the options above.
    if (option.clearCachedStates)
        AppStateManager::Instance()->CleanUpCachedStates(this);
}

} // namespace Velmora::Common::App
