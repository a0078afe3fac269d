/*
 * Starts the switch to the preload screen alongside the base class's initialisation.
 */
#include "QEV/AppState/AppStartupManager.h"

#include "Common/Manager/AppStateManager.h"
#include "Platform/Async/Waits.h"
#include "QEV/AppState/States.h"

namespace Velmora::QEV::AppState {

using Common::Manager::AppStateManager;

Task<> AppStartupManager::InitManager()
{
    // Not awaited, so the returned task covers only the base's work.
    SwitchScreenWhenReady();
    return MultiframeInitManager::InitManager();
}

Task<> AppStartupManager::SwitchScreenWhenReady()
{
    // The switch has to wait until the state manager exists.
    co_await WaitUntil([] { return AppStateManager::Instance() != nullptr; });
    co_await AppStateManager::SwitchToState<PreloadScreenState>();
}

} // namespace Velmora::QEV::AppState

#include "moc_AppStartupManager.cpp"
