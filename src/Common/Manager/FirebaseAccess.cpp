/*
 * Obtains Firebase apps, named or default, and checks that the library's dependencies are there.
 * Problems are written to the log, and only the dependency check also reports them through its
 * result.
 */
#include "Common/Manager/FirebaseAccess.h"

#include "Platform/Core/Log.h"

namespace Velmora::Common::Manager {

bool FirebaseAccess::DependenciesAreAvailable()
{
    const Firebase::DependencyStatus status = Firebase::CheckDependencies();
    if (status != Firebase::DependencyStatus::Available)
        Log::Error("Could not resolve all Firebase dependencies: " + ToString(status));
    return status == Firebase::DependencyStatus::Available;
}

Firebase::App* FirebaseAccess::CreateApp(const Firebase::AppOptions& options, const QString& name)
{
    Firebase::App* app = Firebase::App::Create(options, name);
    // A mismatch does not stop the call: the app is returned all the same, so the log is the only
    // sign of it.
    if (app->Options().apiKey != options.apiKey) {
        Log::Error("The API key we used to create the FirebaseApp did not match the created app's API key and is "
                   "probably using the default project. Do you have a typo?");
    }
    return app;
}

Firebase::App* FirebaseAccess::DefaultApp()
{
    Log::Warning("Firebase environment not defined. Using default environment.");
    return Firebase::App::DefaultInstance();
}

} // namespace Velmora::Common::Manager
