#pragma once

#include <QString>
#include <optional>

namespace Velmora::Common::Manager {

/// The number that the build was given, if any.
struct BuildNumberInfo {
    static BuildNumberInfo OfThisBuild();

    std::optional<QString> buildNumber;
};

/// Knows the build number and, when it is made, reports the start of the app: install, launch and update.
class VersionManagerShared {
public:
    static constexpr auto IsFirstRunKey = "version_manager.is_first_run";
    static constexpr auto PreviousVersionKey = "version_manager.previous_version";
    static constexpr auto PreviousBuildKey = "version_manager.previous_build";

    explicit VersionManagerShared(const std::optional<BuildNumberInfo>& buildNumberInfo);

    std::optional<QString> BuildNumber;

private:
    void GetBuildNumberInfo(const std::optional<BuildNumberInfo>& buildNumberInfo);
    void CheckAndSendStartupAnalytics() const;
};

} // namespace Velmora::Common::Manager
