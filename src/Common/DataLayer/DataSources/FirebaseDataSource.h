#pragma once

#include "Common/Config/EnvironmentConfig.h"
#include "Common/DataLayer/DataSources/IDataSource.h"
#include "Common/Model/People/MemberAccount.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/RemoteConfig.h"

namespace Velmora::Common::DataLayer {

/// The data layer's own connection to Firebase. As a data source it calls the cloud function that a request names.
class FirebaseDataSource : public IDataSource {
public:
    static constexpr auto ClientInfoName = Manager::ClientAppInfo::CLIENT_INFO_NAME;

    struct Reply : Manager::CloudFunctionReply {
        /// The function said "success": false, with or without a readable error.
        bool refused = false;
    };

    ~FirebaseDataSource() override;

    /// True when Firebase is ready. `app` names the client to the backend; `defaultRemoteConfig` overlays the shared
    /// defaults.
    Task<bool> Init(QString app, ValueMap defaultRemoteConfig = {});
    /// Stops following the sign-in.
    void Destroy();

    DataSourceType GetDataSourceType() const override { return DataSourceType::Firebase; }

    /// Null before `Init`.
    Firebase::App* App() const { return m_app; }
    std::shared_ptr<Firebase::User> CurrentUser() const { return m_currentUser; }
    bool IsAuthenticated() const { return m_currentUser != nullptr; }
    /// The signed-in user's identity token. A failure is logged.
    Task<std::optional<QString>> GetToken();

    Firebase::ConfigValue GetConfigValue(const QString& key) const;
    ValueMap GetRemoteConfigDefaults() const;
    /// A failure is logged, and leaves the values as they are.
    Task<> FetchAndActivateRemoteConfig();

    /// `handleErrorsAction` gets an error that the function itself reports.
    virtual Task<Reply> CallCloudFunction(QString endpointName, Value requestBody,
                                          Manager::CloudFunctionErrorHandler handleErrorsAction = {});

    Task<bool> LoginWithCredentials(QString email, QString password);
    Task<bool> LoginWithToken(QString token);
    void Logout();
    Task<> RetrievePasswordByEmail(QString email);
    /// Fails with `std::invalid_argument`, in words for the user, when the form is not valid.
    Task<bool> CreateAccountEmailAsync(Model::EmailAccountCreationInfo emailInfo);

    /// The download address of a file in cloud storage. A failure is logged.
    Task<std::optional<QUrl>> GetFileUriFromPath(QString path);

    /// To be set before `Init`.
    std::optional<Config::EnvironmentConfig> EnvironmentConfig;
    QString DataSourceDisplayName;

protected:
    Task<DataResult<Value>> Fetch(QString path, Value parameters) override;

private:
    Task<> InitializeFirebase();
    Firebase::App* GetFirebaseApp() const;
    Firebase::App& RequireApp() const;
    void AuthStateChanged();

    QPointer<Firebase::App> m_app;
    QPointer<Firebase::Auth> m_auth;
    QMetaObject::Connection m_authSubscription;
    std::shared_ptr<Firebase::User> m_currentUser;
    QString m_appType;
    ValueMap m_configDefaults;
};

} // namespace Velmora::Common::DataLayer
