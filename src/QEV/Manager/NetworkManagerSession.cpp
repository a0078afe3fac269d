// The backend manager's session: what follows a sign-in and a sign-out.

#include "QEV/Manager/NetworkManager.h"

#include "Common/Manager/AnalyticsManager.h"
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/FirebaseAccess.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/CrashAttributes.h"
#include "QEV/Manager/ProfileLoader.h"
#include "QEV/UI/Screen/Preload/PreloadScreen.h"
#include "QEV/Util/CenterUtils.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/MessagingUtilities.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/TrophyUtils.h"

using namespace Velmora::Common::Manager;
using namespace Velmora::QEV::AppState;
using namespace Velmora::QEV::Util;

namespace Velmora::QEV::Manager {

namespace {

/// A kept sign-in can finish loading before the preload screen is up to say that it is waiting.
bool PreloadChoosesFirstScreen()
{
    const bool starting = !AppStateManager::GetCurrentState() || AppStateManager::IsCurrentState<PreloadScreenState>();
    return starting || UI::Screen::PreloadScreen::AwaitingLogin();
}

bool ShellChoosesFirstScreen()
{
    return PreloadChoosesFirstScreen() || Common::UI::Widget::LoginWizardController::AwaitingLogin();
}

void ForgetFamily()
{
    GatewayUtils::ClearAuthedUser();
    if (auto* session = DataManager::Instance())
        session->SetCurrentUserAccount(nullptr);
}

DataManager::KidList KidsAlreadyLoaded(const QString& accountId)
{
    const auto account = DataManager::Instance()->CurrentUserAccount();
    return account && account->Id == accountId ? account->Kids : DataManager::KidList();
}

void StartAnalyticsSession(const Firebase::User& user, const Model::Account& account)
{
    AnalyticsManager::InitUserSession(user.UserId(), {{"email", user.Email()},
                                                      {"uid", user.UserId()},
                                                      {"center", account.Center ? account.Center->Id : QString()},
                                                      {"active_kids", int(account.Kids.size())}});
}

} // namespace

Task<> NetworkManager::AfterLoginAsync()
{
    Log::Warning("AfterLoginAsync");
    // One user can follow another without a sign-out in between.
    ForgetFamily();
    return CompleteSignIn();
}

Task<> NetworkManager::RetryProfileLoad()
{
    if (!std::exchange(m_profileUnreachable, false) || !CurrentUser())
        return Task<>();
    return CompleteSignIn();
}

Task<> NetworkManager::CompleteSignIn()
{
    m_profileUnreachable = false;
    const auto user = CurrentUser();
    ProfileLoad load = ProfileLoad::Failed;
    {
        m_loadingProfile = true;
        const auto loaded = qScopeGuard(Guarded(this, [this] { m_loadingProfile = false; }));
        load = co_await LoadProfile();
    }
    if (CurrentUser() != user)
        co_return;

    if (load == ProfileLoad::Unreachable) {
        // The sign-in stays: the parent is told that the backend could not be reached, and tries again from there.
        Log::Error("Failed to load profile info: the backend could not be reached.");
        m_profileUnreachable = true;
        // The splash and the sign-in wizard say so themselves, and offer to try again or to sign in anew.
        if (!ShellChoosesFirstScreen())
            Common::UI::Dialog::ErrorDialog::Force(Common::Manager::FirebaseAccess::ConnectivityMessage,
                                                   [this] { RetryProfileLoad(); });
        co_return;
    }
    if (load == ProfileLoad::Failed) {
        Log::Error("Failed to load profile info.");
        QevAnalyticUtils::LogErrorEvent("load_profile", "login_wizard");
        co_await ReturnToLogin("Failed to load existing profile. Please try signing in again.");
        co_return;
    }

    Util::MessagingUtilities::GetMessagingToken();
    OpenReleaseNotesAfterWelcome();
    TryGetStoreInfo();
    TrophyUtils::FetchTrophyDefinitionManifest();
    Common::Util::AnalyticUtils::SignIn(user->Email());

    if (!ShellChoosesFirstScreen())
        co_await AppStateManager::SwitchToState<HomeScreenState>();
}

Task<> NetworkManager::OpenReleaseNotesAfterWelcome()
{
    // They would cover the wizard's greeting.
    co_await WaitWhile(Common::UI::Widget::LoginWizardController::AwaitingLogin);
    if (CurrentUser())
        co_await TryOpenQevReleaseNotes(false);
}

Task<bool> NetworkManager::LoadProfileInfoAsync()
{
    co_return co_await LoadProfile() == ProfileLoad::Loaded;
}

Task<NetworkManager::ProfileLoad> NetworkManager::LoadProfile()
{
    const auto user = CurrentUser();
    if (!user || !DataManager::Instance())
        co_return ProfileLoad::Failed;

    AskForRanksSoon();
    CrashAttributes::SetUser(user->UserId(), user->Email());
    const auto account = co_await ProfileLoader::LoadAccount(user->UserId());
    if (CurrentUser() != user)
        co_return ProfileLoad::Failed;
    if (!account.value)
        co_return account.unreachable ? ProfileLoad::Unreachable : ProfileLoad::Failed;

    CrashAttributes::SetAccount(*account.value);
    const auto kids = co_await ProfileLoader::LoadKids(user->UserId(), account.value->Id);
    if (CurrentUser() != user)
        co_return ProfileLoad::Failed;

    const auto kept = KidsAlreadyLoaded(account.value->Id);
    // An account shown without its kids would tell the parent that they have none. Without the rank list the kids
    // are shown all the same, and their ranks once it has come.
    if (!kids.value && kids.unreachable && kept.empty())
        co_return ProfileLoad::Unreachable;
    account.value->Kids = kids.value ? *kids.value : kept;
    if (kids.value)
        CrashAttributes::SetKids(*kids.value);
    StartAnalyticsSession(*user, *account.value);
    DataManager::Instance()->SetCurrentUserAccount(account.value);
    co_return ProfileLoad::Loaded;
}

Task<> NetworkManager::AfterLogoutAsync()
{
    // Before anything is awaited, so that nothing can keep the family on the device.
    CenterUtils::ClearCachedStudioName();
    ForgetFamily();
    Common::Util::AnalyticUtils::SignOut();

    m_afterLogout = CloseSession();
    return m_afterLogout;
}

Task<> NetworkManager::CloseSession()
{
    const auto closeDialogs
        = [] { return DialogManager::Instance() ? DialogManager::Instance()->CloseAll() : Task<>(); };
    co_await closeDialogs();
    co_await AppStateManager::SwitchToState<LoginScreenState>();
    // Until the next frame ends it, the screen that is left can still open a dialog about the family.
    co_await NextFrame();
    co_await closeDialogs();
}

Task<> NetworkManager::KickUserToLogin(bool showDialog)
{
    return ReturnToLogin(showDialog ? "Authentication invalid. Please sign back in." : "");
}

Task<> NetworkManager::ReturnToLogin(QString errorMessage)
{
    SignOut();
    // A sign-out closes every dialog, so the one that explains it has to come after.
    if (m_afterLogout.IsRunning())
        co_await m_afterLogout;
    else
        co_await AppStateManager::SwitchToState<LoginScreenState>();

    if (!errorMessage.isEmpty())
        Common::UI::Widget::LoginWizardController::ShowError(errorMessage);
}

Task<bool> NetworkManager::StoreProfileInfoAsync(QString userName, QString /*email*/)
{
    const auto user = CurrentUser();
    if (user)
        co_await user->UpdateDisplayName(userName);
    co_return user != nullptr;
}

Task<bool> NetworkManager::CreateAccountEmailAsync(Common::Model::EmailAccountCreationInfo emailInfo)
{
    if (!emailInfo.IsEmailValid())
        throw std::invalid_argument("The email address provided is not valid.");
    if (!emailInfo.IsPasswordValid())
        throw std::invalid_argument("The password provided is not valid. It must be at least 6 characters long.");
    if (!emailInfo.IsNameValid())
        throw std::invalid_argument("The name provided is not valid.");

    const auto user
        = co_await RequireApp().GetAuth()->CreateUserWithEmailAndPassword(emailInfo.email, emailInfo.password);
    if (!user)
        co_return false;

    const Common::Model::Profile profile{emailInfo.email, emailInfo.firstName, emailInfo.lastName, {}};
    co_await RequireApp().GetFirestore()->SetDocument(
        Firebase::Firestore::Path({"accounts", user->UserId(), "account_info", "profile"}), profile.AsDictionary());
    Log::Info(Format("Firebase user created successfully: {0} ({1})", user->DisplayName(), user->UserId()));
    co_return true;
}

} // namespace Velmora::QEV::Manager
