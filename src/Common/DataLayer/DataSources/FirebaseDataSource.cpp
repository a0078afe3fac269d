#include "Common/DataLayer/DataSources/FirebaseDataSource.h"

#include "Common/Manager/FirebaseAccess.h"
#include "Common/Model/CommonConfig.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"
#include "Platform/Firebase/Analytics.h"
#include "Platform/Firebase/FirebaseException.h"
#include "Platform/Firebase/Firestore.h"
#include "Platform/Firebase/Functions.h"
#include "Platform/Firebase/Storage.h"

namespace Velmora::Common::DataLayer {

using namespace Manager;
using namespace Model;

namespace {

constexpr auto GenericMessage = "There was an issue communicating with the server. If the problem persists, reach out "
                                "to your center director for help.";
constexpr std::chrono::seconds MinFetchTimeout(5);

void Validate(const EmailAccountCreationInfo& form)
{
    if (!form.IsEmailValid())
        throw std::invalid_argument("The email address provided is not valid.");
    if (!form.IsPasswordValid())
        throw std::invalid_argument("The password provided is not valid. It must be at least 6 characters long.");
    if (!form.IsNameValid())
        throw std::invalid_argument("The name provided is not valid.");
}

} // namespace

FirebaseDataSource::~FirebaseDataSource()
{
    Destroy();
}

Task<bool> FirebaseDataSource::Init(QString app, ValueMap defaultRemoteConfig)
{
    m_appType = app;
    m_configDefaults = defaultRemoteConfig;
    if (!FirebaseAccess::DependenciesAreAvailable())
        co_return false;
    co_await InitializeFirebase();
    co_return true;
}

Task<> FirebaseDataSource::InitializeFirebase()
{
    Destroy();
    m_app = GetFirebaseApp();
    const QString project = m_app->Options().projectId;
    DataSourceDisplayName = project.isEmpty() ? "unknown project" : project;

    m_auth = m_app->GetAuth();
    m_authSubscription = QObject::connect(m_auth, &Firebase::Auth::stateChanged, [this] { AuthStateChanged(); });
    AuthStateChanged();
    m_app->GetRemoteConfig()->SetDefaults(GetRemoteConfigDefaults());
    co_await m_auth->Restored();
    co_await FetchAndActivateRemoteConfig();
}

Firebase::App* FirebaseDataSource::GetFirebaseApp() const
{
    if (!EnvironmentConfig)
        return FirebaseAccess::DefaultApp();
    if (const auto environment = EnvironmentConfig->CurrentProjectEnvironment())
        return FirebaseAccess::CreateApp(environment->firebaseConfig, Firebase::App::DefaultName);
    Log::Warning("Current environment not defined. Using default environment.");
    return Firebase::App::DefaultInstance();
}

Firebase::App& FirebaseDataSource::RequireApp() const
{
    if (!m_app)
        throw std::logic_error("The Firebase data source is not initialised.");
    return *m_app;
}

void FirebaseDataSource::Destroy()
{
    QObject::disconnect(m_authSubscription);
    m_auth = nullptr;
}

void FirebaseDataSource::AuthStateChanged()
{
    const auto previous = std::exchange(m_currentUser, m_auth->CurrentUser());
    if (m_currentUser && m_currentUser != previous)
        Firebase::Analytics::Instance().SetUserId(m_currentUser->UserId());
}

Task<std::optional<QString>> FirebaseDataSource::GetToken()
{
    try {
        if (m_currentUser)
            co_return co_await m_currentUser->Token();
    } catch (const TaskAbandoned&) {
        Log::Error("TokenAsync was canceled.");
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    co_return std::nullopt;
}

Firebase::ConfigValue FirebaseDataSource::GetConfigValue(const QString& key) const
{
    return RequireApp().GetRemoteConfig()->GetValue(key);
}

ValueMap FirebaseDataSource::GetRemoteConfigDefaults() const
{
    ValueMap defaults = CommonConfig::CreateDefault();
    defaults.Merge(m_configDefaults);
    return defaults;
}

Task<> FirebaseDataSource::FetchAndActivateRemoteConfig()
{
    try {
        Firebase::RemoteConfig* config = RequireApp().GetRemoteConfig();
        const std::chrono::seconds timeout(GetConfigValue(CommonConfig::RemoteConfigFetchTimeoutInSeconds).LongValue());
        config->SetConfigSettings({.fetchTimeout = std::max(timeout, MinFetchTimeout), .minimumFetchInterval = {}});
        const std::chrono::minutes expiration(
            GetConfigValue(CommonConfig::RemoteConfigCacheExpirationMinutes).LongValue());
        co_await config->Fetch(expiration);
        config->Activate();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

auto FirebaseDataSource::CallCloudFunction(QString endpointName, Value requestBody,
                                           CloudFunctionErrorHandler handleErrorsAction) -> Task<Reply>
{
    if (requestBody.Contains(ClientInfoName))
        throw std::invalid_argument("The request already holds the client's information.");
    requestBody.Set(ClientInfoName, ClientAppInfo{m_appType, Device::AppVersion()}.AsDictionary());
    if (!m_app)
        co_return {CloudFunctionReply::Failure(FirebaseAccess::NoFunctionsMessage)};

    Value envelope;
    try {
        const double start = Clock::RealTime();
        envelope = co_await m_app->GetFunctions()->Call(endpointName, requestBody);
        const int milliseconds = qRound((Clock::RealTime() - start) * 1000);
        Log::Info(Format("Cloud function call to \"{0}\" took {1} ms.", endpointName, milliseconds));
        Util::AnalyticUtils::CloudFunctionCallTime(endpointName, float(milliseconds));
    } catch (const std::exception& failure) {
        const auto* refusal = dynamic_cast<const Firebase::FirebaseException*>(&failure);
        if (refusal && refusal->Code() == Firebase::ErrorCode::Internal)
            co_return {CloudFunctionReply::Failure(FirebaseAccess::ConnectivityMessage)};
        Log::Error(endpointName + " error: " + failure.what());
        co_return {CloudFunctionReply::Failure(GenericMessage)};
    }

    const Reply reply{CloudFunctionReply::FromEnvelope(envelope), envelope["success"].TryBool() == false};
    if (reply.error && handleErrorsAction)
        handleErrorsAction(*reply.error);
    co_return reply;
}

Task<DataResult<Value>> FirebaseDataSource::Fetch(QString path, Value parameters)
{
    const Reply reply = co_await CallCloudFunction(path, parameters, IgnoreError);
    if (reply.error || reply.refused)
        co_return DataResult<Value>(DataLayerError(reply.error.value_or(CloudFunctionError{{}, GenericMessage})));
    co_return DataResult<Value>(reply.data ? std::optional(reply.data->AsMap()) : std::nullopt);
}

Task<bool> FirebaseDataSource::LoginWithCredentials(QString email, QString password)
{
    co_return co_await RequireApp().GetAuth()->SignInWithEmailAndPassword(email, password) != nullptr;
}

Task<bool> FirebaseDataSource::LoginWithToken(QString token)
{
    co_return co_await RequireApp().GetAuth()->SignInWithCustomToken(token) != nullptr;
}

void FirebaseDataSource::Logout()
{
    if (m_auth)
        m_auth->SignOut();
}

Task<> FirebaseDataSource::RetrievePasswordByEmail(QString email)
{
    co_await RequireApp().GetAuth()->SendPasswordResetEmail(email);
}

Task<bool> FirebaseDataSource::CreateAccountEmailAsync(EmailAccountCreationInfo emailInfo)
{
    Validate(emailInfo);
    const auto user
        = co_await RequireApp().GetAuth()->CreateUserWithEmailAndPassword(emailInfo.email, emailInfo.password);
    if (!user)
        co_return false;

    const QString path = Firebase::Firestore::Path({"accounts", user->UserId(), "account_info", "profile"});
    const Profile profile{emailInfo.email, emailInfo.firstName, emailInfo.lastName};
    co_await RequireApp().GetFirestore()->SetDocument(path, profile.AsDictionary());
    Log::Info(Format("Firebase user created successfully: {0} ({1})", user->DisplayName(), user->UserId()));
    co_return true;
}

Task<std::optional<QUrl>> FirebaseDataSource::GetFileUriFromPath(QString path)
{
    try {
        co_return co_await RequireApp().GetStorage()->GetDownloadUrl(path);
    } catch (const std::exception& failure) {
        Log::Error(Format("Unable to get File Uri {0} due to {1}", path, failure.what()));
        co_return std::nullopt;
    }
}

} // namespace Velmora::Common::DataLayer
