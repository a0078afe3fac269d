/*
 * Drives the splash as a chain of animations, each started by a flag and answered by a callback.
 * After the text animation it polls the backend until loading completes, fails or finds the
 * profile unreachable. Success starts the swipe and runs the transition given to `Init`, so that
 * the next screen can load beneath it. The other outcomes replace the content by a panel, and from
 * the unreachable one the wait can be started again.
 */
#include "QEV/UI/Screen/Preload/PreloadDialog.h"

#include "Common/App/GameInit.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Util/CenterUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

using namespace Velmora::QEV::Manager;
using namespace Velmora::QEV::Util;

namespace Velmora::QEV::UI::Dialog {

namespace {

constexpr double ErrorFadeSeconds = 0.6;

enum class LoadState { Loading, Complete, Failed, Unreachable };

// Judges one poll, and the order of the checks matters. The deadline comes first, so it wins even
// if loading completes in the same poll: with 60 seconds from time 100, the first poll after 160
// fails.
LoadState CheckLoad(double deadline)
{
    if (Clock::RealTime() > deadline) {
        Log::Warning("Load timed out.");
        return LoadState::Failed;
    }

    const auto* backend = NetworkManager::Instance();
    if (!Common::App::GameInit::InitComplete() || !backend)
        return LoadState::Loading;
    // An attempt that has ended without success will not be helped by waiting, so this fails
    // before the deadline.
    if (backend->FirebaseInitAttempted() && !backend->FirebaseInitialized()) {
        Log::Warning("Remote config could not be activated.");
        return LoadState::Failed;
    }

    // Checked before the kids, whose absence would otherwise keep the state at `Loading` until the
    // deadline.
    if (backend->CurrentUser() && backend->ProfileUnreachable())
        return LoadState::Unreachable;
    // Until the sign-in state has been reported once, a missing user may just mean that it is not
    // known yet.
    const bool userKnown = backend->FirebaseInitialized() && backend->AuthStateEverChanged();
    // Nobody signed in means no kids to wait for, and the load can complete.
    const bool awaitingKids = backend->CurrentUser() && !DataManager::Instance()->AccountKids();
    return userKnown && !awaitingKids ? LoadState::Complete : LoadState::Loading;
}

} // namespace

void PreloadDialog::Init(std::function<void()> transition)
{
    m_errorContainer->setVisible(false);
    m_unreachableContainer->setVisible(false);
    ApplyCachedStudioName();
    m_transitionAction = std::move(transition);
    m_showLogo = true;
}

void PreloadDialog::ApplyCachedStudioName()
{
    m_studioName = CenterUtils::GetCachedStudioName().trimmed();
    if (m_studioName.isEmpty())
        Log::Info("No name of a last used studio is stored.");
}

void PreloadDialog::OnLogoAnimationComplete()
{
    // The name is held back until now so that the text does not appear during the logo animation.
    m_studioText = m_studioName;
    m_showText = true;
}

Task<> PreloadDialog::OnTextAnimationComplete()
{
    // Taken anew on each call, so a retry gets the full waiting time again.
    const double deadline = Clock::RealTime() + m_secondsUntilLoadExpires;
    LoadState load = LoadState::Loading;
    co_await WaitUntil([&] { return (load = CheckLoad(deadline)) != LoadState::Loading; });
    if (load == LoadState::Failed) {
        OnLoadFail(m_errorContainer);
        co_return;
    }
    if (load == LoadState::Unreachable) {
        OnLoadFail(m_unreachableContainer);
        co_return;
    }

    // The text of this run was set from the stored name before, so the update serves a later
    // start.
    if (const auto kid = DataManager::SelectedKid(); kid && kid->Center)
        CenterUtils::UpdateCachedStudioName(kid->Center->Id);
    QueueBetaDialog();
    m_showSwipe = true;
    if (m_transitionAction)
        m_transitionAction();
}

void PreloadDialog::OnSwipeAnimationComplete()
{
    // Forced, as an alert may have hidden the splash, which would then come back empty.
    CloseDialog(true);
}

void PreloadDialog::OnLoadFail(QQuickItem* panel)
{
    m_container->setVisible(false);
    TweenUtils::FadeInEnable(panel, ErrorFadeSeconds);
    panel->forceActiveFocus();
}

void PreloadDialog::TryAgain()
{
    m_unreachableContainer->setVisible(false);
    m_container->setVisible(true);
    // Must come before the new wait, which would otherwise find the profile still unreachable and
    // show the panel again.
    NetworkManager::Instance()->RetryProfileLoad();
    OnTextAnimationComplete();
}

void PreloadDialog::GoToLogin()
{
    // The transition action is not run on this path.
    NetworkManager::Instance()->KickUserToLogin(false);
    CloseDialog(true);
}

void PreloadDialog::QueueBetaDialog()
{
    const auto* backend = NetworkManager::Instance();
    // An exception leaving here would end `OnTextAnimationComplete` before the swipe starts, and
    // the splash would stay. A flag that cannot be read as a boolean therefore counts as off.
    try {
        if (backend->CurrentUser()
            || !backend->GetConfigValue(Model::Config::ShowBetaWarningForLoggedIn).BooleanValue())
            return;
    } catch (const std::invalid_argument& unreadableFlag) {
        Log::Exception(unreadableFlag);
        return;
    }

    QevAnalyticUtils::LogDialogEvent("help_dialog", "preload_dialog");
    if (auto* notice = Common::Manager::DialogManager::QueueDialog<Common::UI::Dialog::GetHelpDialog>())
        notice->Init({m_title, m_instructions, m_helpPrompt, m_supportEmailSubject, m_actionButtonMessage});
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_PreloadDialog.cpp"
