#pragma once

#include <QObject>
#include <QString>

namespace Velmora::Firebase {

class Auth;
class Firestore;
class Functions;
class RemoteConfig;
class Storage;

struct AppOptions {
    /// The "firebase" section of the environment file.
    static AppOptions FromEnvironment();

    QString apiKey;
    QString appId;
    QString databaseUrl;
    QString messageSenderId;
    QString projectId;
    QString storageBucket;
};

enum class DependencyStatus { Available, UnavailableTls };

/// The services need TLS unless they are all on loopback.
DependencyStatus CheckDependencies();
QString ToString(DependencyStatus status);

/// One Firebase project as this program uses it, and the owner of its service clients.
class App : public QObject {
public:
    static constexpr auto DefaultName = "__default__";

    /// Apps last as long as the program. A name already in use gives the existing app, with its own options.
    static App* Create(const AppOptions& options, const QString& name = DefaultName);
    /// The app of the default name, made from the environment file when there is none yet.
    static App* DefaultInstance();

    App(AppOptions options, QString name);

    const AppOptions& Options() const { return m_options; }
    const QString& Name() const { return m_name; }

    // Each service is made on first use, and is never null.
    Auth* GetAuth();
    Firestore* GetFirestore();
    Functions* GetFunctions();
    RemoteConfig* GetRemoteConfig();
    Storage* GetStorage();

private:
    template <typename Service>
    Service* Provide(Service*& service);

    AppOptions m_options;
    QString m_name;
    Auth* m_auth = nullptr;
    Firestore* m_firestore = nullptr;
    Functions* m_functions = nullptr;
    RemoteConfig* m_remoteConfig = nullptr;
    Storage* m_storage = nullptr;
};

} // namespace Velmora::Firebase
