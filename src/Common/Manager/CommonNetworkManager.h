#pragma once

#include "Common/Config/EnvironmentConfig.h"
#include "Common/Manager/CloudFunction.h"
#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/RemoteConfig.h"

#include <QImage>

#include <map>

namespace Velmora::Common::Model {
struct Child;
} // namespace Velmora::Common::Model

namespace Velmora::Common::Manager {

/// The one way to Firebase: its start-up, the signed-in user, remote config and the cloud functions.
class CommonNetworkManager : public MultiframeInitManager {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class RoleIdentifier { Admin, Coach, Auditor };
    enum class AppType { Coach, Parent, Dash };

    using CloudFunctionError = Manager::CloudFunctionError;
    using ClientAppInfo = Manager::ClientAppInfo;
    using ChildrenById = std::map<QString, std::shared_ptr<Model::Child>>;

    using MultiframeInitManager::MultiframeInitManager;

    /// The live backend manager, for code that does not know the app's own class. May be null.
    static CommonNetworkManager* CommonInstance();
    static void SetCommonInstance(CommonNetworkManager* manager);

    static QString ConvertRoleIdentifierToString(RoleIdentifier role);
    static std::optional<RoleIdentifier> ConvertStringToRoleIdentifier(const QString& text);
    static QString ConvertAppTypeToString(AppType type);
    static std::optional<AppType> ConvertStringToAppType(const QString& text);

    Task<> InitManager() override;

    bool FirebaseInitAttempted() const { return m_firebaseInitAttempted; }
    bool FirebaseInitialized() const { return m_firebaseInitialized; }
    bool AuthStateEverChanged() const { return m_authStateEverChanged; }
    /// Null until start-up has made it.
    Firebase::App* App() const { return m_app; }
    /// Throws `std::runtime_error` while there is none.
    Firebase::App& RequireApp() const;
    const std::optional<Config::ProjectEnvironment>& CurrentEnvironment() const { return m_currentEnvironment; }
    /// Null when nobody is signed in.
    std::shared_ptr<Firebase::User> CurrentUser() const { return m_currentUser; }
    /// Whether someone else has signed in since `user` did: a late refusal of `user` is not theirs.
    bool HasReplaced(const std::shared_ptr<Firebase::User>& user) const;
    const QString& AppSupportEmails() const { return m_appSupportEmails; }

    /// The server's value, else the default. Until Firebase is up it is always the default.
    Firebase::ConfigValue GetConfigValue(const QString& key) const;
    /// A failure is logged, and leaves the values as they are.
    Task<> FetchRemoteConfig(std::optional<std::chrono::milliseconds> cacheExpiration = {});
    Task<bool> ActivateRemoteConfig();

    /// `requestBody` is a map. An error that the function reports goes to `handleErrorsAction`, else to the default
    /// handler.
    virtual Task<CloudFunctionReply> CallCloudFunction(QString endpointName, Value requestBody,
                                                       CloudFunctionErrorHandler handleErrorsAction = {});
    /// The same, and logs the error with the function's name as its context.
    Task<CloudFunctionReply> CallAndLogError(QString endpointName, Value requestBody,
                                             CloudFunctionErrorHandler handleErrorsAction = {});
    void SetErrorHandler(CloudFunctionErrorHandler handler);
    /// Runs when a function no longer accepts the sign-in.
    void SetKickToLoginCallback(std::function<void()> callback);

    Task<CloudResult<bool>> RequestOtpEmail(QString email);
    /// Fails when the authentication service refuses the token that the code was exchanged for.
    Task<CloudResult<bool>> AttemptOtpLogin(QString email, QString otp);
    Task<bool> LoginAccountAsync(QString email, QString password);
    void SignOut();

    Task<std::optional<ChildrenById>> GetChildrenFromDocIds(QStringList docIds);
    Task<QImage> GetChildAvatarImage(QString id, int maxSize);
    Task<QImage> GetChildAvatarImageFromChild(std::shared_ptr<Model::Child> child, int maxSize);
    static Task<QImage> GetChildAvatarImageFromUrl(QString url, int maxSize);
    static bool IsValidUrl(const QString& url);

signals:
    /// `App` has been made. Remote config may still be on its way.
    void appCreated();
    /// Start-up has ended with `FirebaseInitialized` true.
    void firebaseReady();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void AfterRemoteConfigLoaded() {}
    virtual Task<> AfterLoginAsync() { return {}; }
    virtual Task<> AfterLogoutAsync() { return {}; }
    /// A map from key to value.
    virtual Value GetRemoteConfigDefaults() const;

    void SetAppSupportEmails(const QString& emails) { m_appSupportEmails = emails; }

private:
    void SetupProjectEnvironment();
    Task<bool> InitializeFirebase();
    Firebase::App* GetFirebaseApp() const;
    void SetRemoteConfigDefaults();
    void AuthStateChanged();
    Task<> IdTokenChanged();

    bool m_firebaseInitAttempted = false;
    bool m_firebaseInitialized = false;
    bool m_authStateEverChanged = false;
    QPointer<Firebase::App> m_app;
    QPointer<Firebase::Auth> m_auth;
    std::shared_ptr<Firebase::User> m_currentUser;
    std::optional<Config::ProjectEnvironment> m_currentEnvironment;
    QString m_appSupportEmails;
    std::function<void()> m_kickToLoginCallback;
    CloudFunctionErrorHandler m_cloudFunctionErrorHandler;
};

} // namespace Velmora::Common::Manager
