/*
 * Chooses and opens the app's first screen, and handles the answers to an update notice.
 * LoadAppFirstScreen prepares the navigation layer, switches state, waits for the transition to
 * end and only then plays the intro of the screen that is current. Separately, OnCreated keeps the
 * store address that GoToDownload opens, and both buttons end by emitting `answered`.
 */
#include "QEV/Util/AppUpdateUtils.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Links.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Manager/VersionManager.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Screen/Login/LoginScreen.h"
#include "QEV/UI/Widget/Navigation/NavLayer.h"
#include "QEV/Util/MessagingUtilities.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/StateUtils.h"

using namespace Velmora::Common::App;
using namespace Velmora::QEV::Manager;
using Velmora::Common::Manager::AppStateManager;
using Velmora::QEV::Model::ScreenName;

namespace Velmora::QEV::Util {

namespace {

bool TryOpenStoredScreen(const AppStateTransitionOption& transition, const StateArguments& optionalData)
{
    const ScreenName stored = MessagingUtilities::StoredScreenName();
    if (stored == ScreenName::None
        || !StateUtils::TrySwitchStateFromScreenName(stored, "deep_link", transition, optionalData))
        return false;
    // Cleared only after the switch succeeded, so that the screen is not opened again. A refused
    // switch keeps the stored name and lets the caller fall back to home.
    MessagingUtilities::SetStoredScreenName(ScreenName::None);
    return true;
}

Task<> PlayIntroOf(Common::UI::Screen::AbstractScreen* screen)
{
    // A null screen fails both casts and ends in the warning with an empty class name. So does a
    // stored screen that is neither home nor login: it opens, but without an intro.
    if (auto* home = qobject_cast<UI::Screen::HomeScreen*>(screen))
        home->PlayIntroAnimation();
    else if (auto* login = qobject_cast<UI::Screen::LoginScreen*>(screen))
        co_await login->PlayIntroAnimation();
    else
        Log::Warning(Format("Unexpected first screen, can't play intro animation: {0}",
                            screen ? screen->metaObject()->className() : ""));
}

} // namespace

Task<> AppUpdateUtils::LoadAppFirstScreen(AppStateTransitionOption transition, StateArguments optionalData)
{
    if (auto* layer = UI::Widget::NavLayer::Instance())
        co_await layer->Init();

    // The stored screen is not tried while nobody is signed in, so its name is still there after
    // the login screen opens.
    if (!NetworkManager::Instance()->CurrentUser()) {
        AppStateManager::SwitchToState<AppState::LoginScreenState>(transition, optionalData);
    } else if (!TryOpenStoredScreen(transition, optionalData)) {
        AppStateManager::SwitchToState<AppState::HomeScreenState>(transition, optionalData);
        NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    }

    // The current screen is read only after this wait, because the intro belongs to the screen
    // that the transition leads to.
    co_await WaitWhile(AppStateManager::Transitioning);
    co_await EndOfFrame();
    co_await Outlive(PlayIntroOf(AppStateManager::GetCurrentScreen()));
}

void AppUpdateUtils::OnCreated()
{
    if (const auto info = VersionManager::PublishedVersionInfo(); info && info->StoreLink)
        m_storeUrl = info->StoreLink->Android.trimmed();
}

void AppUpdateUtils::GoToDownload()
{
    VersionManager::Instance()->LogUpdateNotification(true);
    // Without a published store link nothing is opened, but the notice is still answered and can
    // close.
    if (!m_storeUrl.isEmpty())
        Device::OpenUrl(m_storeUrl);
    emit answered();
}

void AppUpdateUtils::DismissUpdate()
{
    VersionManager::Instance()->LogUpdateNotification(false);
    emit answered();
}

} // namespace Velmora::QEV::Util

#include "moc_AppUpdateUtils.cpp"
