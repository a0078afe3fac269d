#pragma once

#include "Platform/Firebase/FirebaseApp.h"

namespace Velmora::Common::Manager::FirebaseAccess {

// What the backend manager and the data layer's Firebase source do alike.

inline constexpr auto NoFunctionsMessage = "Unable to get instance for firebase functions.";
inline constexpr auto ConnectivityMessage
    = "There was an issue communicating with the server. Please check your Internet connection and try again. If the "
      "problem persists, reach out to your center director for help.";

/// Logs what is missing.
bool DependenciesAreAvailable();
/// Logs an error when the name was taken by an app with another key.
Firebase::App* CreateApp(const Firebase::AppOptions& options, const QString& name);
/// The fallback, with a warning, for an app without an environment.
Firebase::App* DefaultApp();

} // namespace Velmora::Common::Manager::FirebaseAccess
