#pragma once

#include "Common/Config/EnvironmentConfig.h"

#include <QStringList>

#include <memory>

namespace Velmora::BuildMaker {

enum class Platform { Windows_x86_64, Windows_x86, macOS, Android, iOS, WebGL };

/// One way to build the app.
struct BuildProfile {
    QString name;
    std::optional<Common::Config::ProjectEnvironment> env;
    QString executableName;
    /// The command line of a test run.
    QString args;
    QString directory;
    std::optional<QStringList> sceneDirectories;
    Platform platform = Platform::Windows_x86_64;
    bool devBuild = false;
    bool connectProfiler = false;
    bool headlessBuild = false;
};

/// A row in the list of builds to make.
struct BuildProfileTable {
    bool Enabled = true;
    std::shared_ptr<BuildProfile> profile;
};

/// A row in the list of builds that were made.
struct CompletedBuildTable {
    /// Starts the built program; false when it did not start.
    bool Play() const;

    QString timestamp;
    BuildProfile profile;
};

namespace SetExecutableExtension {
/// Throws `std::out_of_range` for a value that names no platform.
QString Get(Platform platform);
} // namespace SetExecutableExtension

namespace PreBuildChecks {
/// Logs the first thing that the profile lacks. Ends its directory with a slash.
bool Check(const BuildProfileTable& table);
} // namespace PreBuildChecks

} // namespace Velmora::BuildMaker
