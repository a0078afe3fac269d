#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Firebase/FirebaseApp.h"

#include <map>
#include <optional>

namespace Velmora::Common::Config {

enum class AppEnvironment { Local, Dev, Live };

EnumTable Describe(AppEnvironment);

/// The keys and addresses of one Firebase project.
using FirebaseConfig = Firebase::AppOptions;

/// The backend that the app talks to in one environment.
struct ProjectEnvironment {
    AppEnvironment environment = AppEnvironment::Local;
    /// The project as it is registered for the platform that this build runs on.
    FirebaseConfig firebaseConfig;
    QString gatewayUrl;
    QString legacyGatewayUrl;
    QString webServiceHeaderName;
    QString webServiceHeaderValue;
    QString mixpanelToken;
};

/// The known environments, and the one in use.
struct EnvironmentConfig {
    /// The environment that the environment file describes; nothing when no file is loaded.
    /// Throws `DataError` for an environment name that is not known.
    static std::optional<EnvironmentConfig> FromEnvironmentFile();

    std::optional<ProjectEnvironment> CurrentProjectEnvironment() const;

    AppEnvironment currentEnvironment = AppEnvironment::Local;
    std::map<AppEnvironment, ProjectEnvironment> Environments;
};

} // namespace Velmora::Common::Config
