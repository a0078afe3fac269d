/*
 * Takes over the build number and reports the start of the app to analytics, all from the
 * constructor. Each start is compared with the version and build that an earlier one left in the
 * preferences. The old values must be read before the new ones are stored at the end, or no change
 * would ever be seen.
 */
#include "Common/Manager/VersionManagerShared.h"

#include "Common/Util/AnalyticUtils.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/System.h"

namespace Velmora::Common::Manager {

namespace {

std::optional<QString> StoredText(const QString& key)
{
    // Keeps a key that was never stored apart from one stored with an empty text.
    return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

bool HasText(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty();
}

} // namespace

BuildNumberInfo BuildNumberInfo::OfThisBuild()
{
    const QString number = BuildInfo::BuildNumber();
    return {number.isEmpty() ? std::nullopt : std::optional(number)};
}

VersionManagerShared::VersionManagerShared(const std::optional<BuildNumberInfo>& buildNumberInfo)
{
    // Must run first, because the analytics read BuildNumber.
    GetBuildNumberInfo(buildNumberInfo);
    CheckAndSendStartupAnalytics();
}

void VersionManagerShared::GetBuildNumberInfo(const std::optional<BuildNumberInfo>& buildNumberInfo)
{
    BuildNumber = buildNumberInfo ? buildNumberInfo->buildNumber : std::nullopt;
    if (!BuildNumber)
        Log::Warning("BuildNumberInfo was null or did not contain a build number");
}

void VersionManagerShared::CheckAndSendStartupAnalytics() const
{
    const QString version = Device::AppVersion();
    const auto previousVersion = StoredText(PreviousVersionKey);
    const auto previousBuild = StoredText(PreviousBuildKey);

    // A missing key reads as 1, so the very first start counts as an install.
    if (Preferences::GetInt(IsFirstRunKey, 1) == 1)
        Util::AnalyticUtils::AppInstalled(BuildNumber);
    Util::AnalyticUtils::AppOpened(BuildNumber);

    // A build change needs both numbers: "41" then "42" counts, nothing then "42" does not.
    const bool buildChanged = HasText(previousBuild) && HasText(BuildNumber) && previousBuild != BuildNumber;
    if (buildChanged || previousVersion != version)
        Util::AnalyticUtils::AppUpdated(previousVersion, previousBuild, version, BuildNumber);

    Preferences::SetInt(IsFirstRunKey, 0);
    Preferences::SetString(PreviousVersionKey, version);
    // Without a build number the stored one stays, and a later numbered build is compared with it.
    if (HasText(BuildNumber))
        Preferences::SetString(PreviousBuildKey, *BuildNumber);
}

} // namespace Velmora::Common::Manager
