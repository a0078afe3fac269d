/*
 * Turns the loaded environment file into a configuration with a single project, and looks up the
 * project of the current environment. The name is checked before the other settings are read, so
 * an unknown one throws before any project is built.
 */
#include "Common/Config/EnvironmentConfig.h"

#include "Platform/Data/DataError.h"
#include "Platform/Environment/Environment.h"

namespace Velmora::Common::Config {

ENUM_TABLE(AppEnvironment, ENUM_ENTRY(Local), ENUM_ENTRY(Dev), ENUM_ENTRY(Live))

std::optional<EnvironmentConfig> EnvironmentConfig::FromEnvironmentFile()
{
    if (!Environment::IsLoaded())
        return std::nullopt;

    const QString name = Environment::Text("environment");
    const auto environment = ParseEnum<AppEnvironment>(name);
    if (!environment)
        throw DataError("The environment must be Local, Dev or Live, not \"" + name + "\".");

    const ProjectEnvironment project{
        .environment = *environment,
        .firebaseConfig = Firebase::AppOptions::FromEnvironment(),
        .gatewayUrl = Environment::Text("gatewayUrl"),
        .legacyGatewayUrl = Environment::Text("legacyGatewayUrl"),
        .webServiceHeaderName = Environment::Text("webServiceHeaderName"),
        .webServiceHeaderValue = Environment::Text("webServiceHeaderValue"),
        .mixpanelToken = Environment::Text("mixpanelToken"),
    };
    // The same value serves as current environment and as map key, so CurrentProjectEnvironment
    // finds the project: a file that says Dev gives Dev as current and a map holding Dev alone.
    return EnvironmentConfig{*environment, {{*environment, project}}};
}

std::optional<ProjectEnvironment> EnvironmentConfig::CurrentProjectEnvironment() const
{
    const auto entry = Environments.find(currentEnvironment);
    // Nothing comes back when the current environment has no entry, as in a default-constructed
    // configuration, whose map is empty.
    return entry == Environments.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace Velmora::Common::Config
