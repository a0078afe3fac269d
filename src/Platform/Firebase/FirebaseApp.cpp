#include "Platform/Firebase/FirebaseApp.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/Firestore.h"
#include "Platform/Firebase/Functions.h"
#include "Platform/Firebase/RemoteConfig.h"
#include "Platform/Firebase/Storage.h"

#include <QSslSocket>

namespace Velmora::Firebase {
namespace {

AppStatic<std::map<QString, std::unique_ptr<App>>> apps;

} // namespace

AppOptions AppOptions::FromEnvironment()
{
    const Value section = Environment::Get("firebase");
    const auto text = [&](const char* key) { return section[key].AsString(); };
    return {text("apiKey"),          text("appId"),     text("databaseUrl"),
            text("messageSenderId"), text("projectId"), text("storageBucket")};
}

DependencyStatus CheckDependencies()
{
    const bool needsTls = Environment::Url("firebase.endpoints.auth").scheme() == "https";
    return needsTls && !QSslSocket::supportsSsl() ? DependencyStatus::UnavailableTls : DependencyStatus::Available;
}

QString ToString(DependencyStatus status)
{
    return status == DependencyStatus::Available ? "Available" : "UnavailableTls";
}

App* App::Create(const AppOptions& options, const QString& name)
{
    std::unique_ptr<App>& app = (*apps)[name];
    if (!app)
        app = std::make_unique<App>(options, name);
    return app.get();
}

App* App::DefaultInstance()
{
    return Create(AppOptions::FromEnvironment());
}

App::App(AppOptions options, QString name)
    : m_options(std::move(options))
    , m_name(std::move(name))
{
}

template <typename Service>
Service* App::Provide(Service*& service)
{
    if (!service)
        service = new Service(this);
    return service;
}

Auth* App::GetAuth()
{
    return Provide(m_auth);
}

Firestore* App::GetFirestore()
{
    return Provide(m_firestore);
}

Functions* App::GetFunctions()
{
    return Provide(m_functions);
}

RemoteConfig* App::GetRemoteConfig()
{
    return Provide(m_remoteConfig);
}

Storage* App::GetStorage()
{
    return Provide(m_storage);
}

} // namespace Velmora::Firebase
