/*
 * Starts Firebase, follows who is signed in and serves remote config values. InitManager makes the
 * app, connects to the auth signals, sets the config defaults, then fetches and activates the
 * server's values. Subclasses join in through the hooks that run after config, login and logout,
 * and through their own defaults. The app and auth pointers are guarded and can be null, before
 * start-up or once their objects are gone.
 */
#include "Common/Manager/CommonNetworkManager.h"

#include "Common/Manager/BacktraceManager.h"
#include "Common/Manager/FirebaseAccess.h"
#include "Common/Manager/UserAliasManager.h"
#include "Common/Model/CommonConfig.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::Manager {

namespace {

// The guarded pointer turns null when the manager is deleted, so OnDestroyed needn't reset it.
AppStatic<QPointer<CommonNetworkManager>> commonInstance;

// In the order of the enumerators.
constexpr std::array RoleNames{"admin", "coach", "auditor"};
constexpr std::array AppTypeNames{"coach", "parent", "dash"};

template <class Enum>
std::optional<Enum> FindByName(std::span<const char* const> names, const QString& text)
{
    // The position in the list becomes the enumerator, so "auditor" at index 2 gives Auditor. The
    // match is exact, and unknown text gives no value.
    const auto name = std::ranges::find_if(names, [&](const char* candidate) { return text == candidate; });
    return name == names.end() ? std::nullopt : std::optional(Enum(name - names.begin()));
}

void ClearStaffPin()
{
    if (auto* staff = UserAliasManager::Instance())
        staff->ClearStoredPinCode();
}

using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

} // namespace

CommonNetworkManager* CommonNetworkManager::CommonInstance()
{
    return *commonInstance;
}

void CommonNetworkManager::SetCommonInstance(CommonNetworkManager* manager)
{
    *commonInstance = manager;
}

QString CommonNetworkManager::ConvertRoleIdentifierToString(RoleIdentifier role)
{
    return RoleNames.at(size_t(role));
}

auto CommonNetworkManager::ConvertStringToRoleIdentifier(const QString& text) -> std::optional<RoleIdentifier>
{
    return FindByName<RoleIdentifier>(RoleNames, text);
}

QString CommonNetworkManager::ConvertAppTypeToString(AppType type)
{
    return AppTypeNames.at(size_t(type));
}

auto CommonNetworkManager::ConvertStringToAppType(const QString& text) -> std::optional<AppType>
{
    return FindByName<AppType>(AppTypeNames, text);
}

void CommonNetworkManager::OnCreated()
{
    SetCommonInstance(this);
}

void CommonNetworkManager::OnDestroyed()
{
    // Disconnects before the pointer is cleared, because the signal handlers use m_auth without a
    // check.
    if (m_auth)
        m_auth->disconnect(this);
    m_auth = nullptr;
}

Task<> CommonNetworkManager::InitManager()
{
    // Must come first: GetFirebaseApp takes its options from the environment set here, and falls
    // back to the default app without one.
    SetupProjectEnvironment();

    if (FirebaseAccess::DependenciesAreAvailable()) {
        m_firebaseInitialized = co_await InitializeFirebase();
        // Both flags are set before the hook, so it can read them. The hook runs even when
        // start-up failed; the signal doesn't.
        m_firebaseInitAttempted = true;
        AfterRemoteConfigLoaded();
        if (m_firebaseInitialized)
            emit firebaseReady();
    }
    co_await EndOfFrame();
}

void CommonNetworkManager::SetupProjectEnvironment()
{
    const auto environmentConfig = Config::EnvironmentConfig::FromEnvironmentFile();
    if (!environmentConfig) {
        Log::Warning("No environment file is loaded, so the backend manager has no project environment.");
        return;
    }

    m_currentEnvironment = environmentConfig->CurrentProjectEnvironment();
    const QString name = EnumName(m_currentEnvironment.value().environment);
    Log::Info("Using project environment: " + name);
    if (auto* crashReports = BacktraceManager::Instance())
        crashReports->SetAttributes({{"environment", name}});
}

Task<bool> CommonNetworkManager::InitializeFirebase()
{
    m_app = GetFirebaseApp();
    Log::Warning("Firebase Project: " + m_app->Options().projectId);
    // Listeners can use the app from here on, but this manager has not yet connected to the auth
    // signals.
    emit appCreated();

    Log::Info("Setting up Firebase Auth");
    m_auth = m_app->GetAuth();
    connect(m_auth, &Firebase::Auth::stateChanged, this, &CommonNetworkManager::AuthStateChanged);
    connect(m_auth, &Firebase::Auth::idTokenChanged, this, [this] { IdTokenChanged(); });
    // A service that was up before this manager has already made its first report.
    if (m_auth->Restored().IsDone())
        AuthStateChanged();

    // Set before the fetch, so that values can be read even if the server can't be reached.
    SetRemoteConfigDefaults();
    co_return co_await ActivateRemoteConfig();
}

Firebase::App* CommonNetworkManager::GetFirebaseApp() const
{
    if (!m_currentEnvironment)
        return FirebaseAccess::DefaultApp();
    const Firebase::AppOptions& options = m_currentEnvironment->firebaseConfig;
    return FirebaseAccess::CreateApp(options, options.projectId);
}

Firebase::App& CommonNetworkManager::RequireApp() const
{
    if (!m_app)
        throw std::runtime_error("Firebase has not started.");
    return *m_app;
}

Value CommonNetworkManager::GetRemoteConfigDefaults() const
{
    return Model::CommonConfig::CreateDefault();
}

void CommonNetworkManager::SetRemoteConfigDefaults()
{
    m_app->GetRemoteConfig()->SetDefaults(GetRemoteConfigDefaults());
}

Firebase::ConfigValue CommonNetworkManager::GetConfigValue(const QString& key) const
{
    // Before the app exists the default is turned to text and marked as such, so callers read both
    // kinds in the same way.
    if (m_app)
        return m_app->GetRemoteConfig()->GetValue(key);
    return {GetRemoteConfigDefaults()[key].ToText(), Firebase::ConfigValue::ValueSource::Default};
}

Task<> CommonNetworkManager::FetchRemoteConfig(std::optional<std::chrono::milliseconds> cacheExpiration)
{
    if (!m_app)
        co_return;
    try {
        if (!cacheExpiration) {
            // A tick is 100 nanoseconds: 36,000,000,000 ticks become 3,600,000 milliseconds, or
            // one hour.
            const Ticks ticks(GetConfigValue(Model::CommonConfig::RemoteConfigCacheExpirationTicks).LongValue());
            cacheExpiration = std::chrono::duration_cast<std::chrono::milliseconds>(ticks);
        }
        co_await m_app->GetRemoteConfig()->Fetch(cacheExpiration);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

Task<bool> CommonNetworkManager::ActivateRemoteConfig()
{
    co_await FetchRemoteConfig();
    // The app may have gone during the wait, so it is checked again. A failed fetch doesn't stop
    // activation, so true doesn't prove that new values arrived.
    if (!m_app)
        co_return false;
    m_app->GetRemoteConfig()->Activate();
    co_return true;
}

void CommonNetworkManager::AuthStateChanged()
{
    Log::Warning("AuthStateChanged");
    // The swap keeps the former user alive for the comparison and for the sign-out log. A repeated
    // report of the same user runs neither hook.
    const auto previous = std::exchange(m_currentUser, m_auth->CurrentUser());
    if (m_currentUser && m_currentUser != previous) {
        Log::Info("Signed in " + m_currentUser->UserId());
        AfterLoginAsync();
    } else if (!m_currentUser && previous) {
        Log::Info("Signed out " + previous->UserId());
        ClearStaffPin();
        AfterLogoutAsync();
    }
    // Set even when the report finds nobody signed in, which tells "signed out" from "not known
    // yet".
    m_authStateEverChanged = true;
}

Task<> CommonNetworkManager::IdTokenChanged()
{
    if (const auto user = m_auth->CurrentUser()) {
        try {
            co_await user->Token();
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
            // Only a head start: the request that needs the token asks again, and reports the failure.
        }
    }
}

bool CommonNetworkManager::HasReplaced(const std::shared_ptr<Firebase::User>& user) const
{
    // Being signed out doesn't count as replaced; it takes another user.
    return m_currentUser && m_currentUser != user;
}

void CommonNetworkManager::SignOut()
{
    if (m_auth)
        m_auth->SignOut();
    // Also cleared here, because AuthStateChanged does so only when a known user has left.
    ClearStaffPin();
}

} // namespace Velmora::Common::Manager

#include "moc_CommonNetworkManager.cpp"
