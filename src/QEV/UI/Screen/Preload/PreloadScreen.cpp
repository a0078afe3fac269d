/*
 * Shows the splash and decides what follows it. A static flag is up from activation until the
 * splash reports success or the screen is cleaned up, and others can query it meanwhile. With a
 * current client the first screen is loaded; otherwise the splash is closed and the update alert
 * takes its place.
 */
#include "QEV/UI/Screen/Preload/PreloadScreen.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Guarded.h"
#include "QEV/Manager/VersionManager.h"
#include "QEV/Util/AppUpdateUtils.h"

using Velmora::Common::Manager::DialogManager;
using Velmora::QEV::Manager::VersionManager;

namespace Velmora::QEV::UI::Screen {

namespace {
AppStatic<bool> awaitingLogin;
} // namespace

bool PreloadScreen::AwaitingLogin()
{
    return *awaitingLogin;
}

void PreloadScreen::Activate(Common::App::AbstractAppState*)
{
    ShowPreloadDialog();
}

void PreloadScreen::Cleanup(Common::App::AbstractAppState*)
{
    *awaitingLogin = false;
}

Task<> PreloadScreen::ShowPreloadDialog()
{
    *awaitingLogin = true;
    // The screen can be activated before these managers exist.
    co_await WaitUntil([] { return DialogManager::Instance() && VersionManager::Instance(); });

    m_preloadDialog = co_await DialogManager::ForceDialog<Dialog::PreloadDialog>();
    // The dialog may outlive this screen, hence the guard around the callback.
    if (m_preloadDialog)
        m_preloadDialog->Init(Guarded(this, [this] { AfterPreloadAnimation(); }));
}

void PreloadScreen::AfterPreloadAnimation()
{
    *awaitingLogin = false;
    const auto [isCurrent, isSupported] = VersionManager::Instance()->IsClientCurrent();
    // The splash is not closed here, as it does so itself when its swipe ends.
    if (isCurrent) {
        Util::AppUpdateUtils::LoadAppFirstScreen();
        return;
    }
    // Closed by force, so that the splash does not cover the alert.
    if (m_preloadDialog)
        m_preloadDialog->CloseDialog(true);
    VersionManager::Instance()->ShowUpdateAlert(isSupported);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_PreloadScreen.cpp"
