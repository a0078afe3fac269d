/*
 * Turns app life cycle, timing, usage and sign-in facts into named events with key and value
 * properties. The functions keep no state of their own: each builds its properties and passes them
 * straight to AnalyticsManager. Sign-up and sign-in share one helper, so their properties stay
 * alike.
 */
#include "Common/Util/AnalyticUtils.h"

#include "Common/Manager/AnalyticsManager.h"
#include "Platform/Device/System.h"

namespace Velmora::Common::Util::AnalyticUtils {

using Manager::AnalyticsManager;

namespace {

// The email is sent with the event, while the method is added only when the caller gave one. An
// event without a method therefore lacks the "auth_method" key rather than carrying an empty
// value.
void LogAuthEvent(const QString& name, const QString& email, const std::optional<QString>& authMethod)
{
    Analytics::NamedProperties properties{{"email", email}};
    if (authMethod)
        properties.emplace_back("auth_method", authMethod);
    AnalyticsManager::LogEvent(name, properties);
}

} // namespace

void AppInstalled(const std::optional<QString>& buildNumber)
{
    AnalyticsManager::LogEvent("install", {{"version", Device::AppVersion()}, {"build", buildNumber}});
}

void AppOpened(const std::optional<QString>& buildNumber, const QString& referringApplication)
{
    // Trimming serves only the test: blank text becomes "none", but a name with spaces around it
    // is sent unchanged.
    const QString referrer = referringApplication.trimmed().isEmpty() ? "none" : referringApplication;
    AnalyticsManager::LogEvent(
        "launch", {{"version", Device::AppVersion()}, {"build", buildNumber}, {"referring_application", referrer}});
}

void AppBackgrounded()
{
    AnalyticsManager::LogEvent("backgrounded");
}

void AppForegrounded()
{
    AnalyticsManager::LogEvent("foregrounded");
}

// The old version and build come first, and may be empty when unknown. The new version comes from
// the caller here, whereas install and launch events read it from the device.
void AppUpdated(const std::optional<QString>& previousVersion, const std::optional<QString>& previousBuild,
                const QString& version, const std::optional<QString>& build)
{
    AnalyticsManager::LogEvent("version_update", {{"previous_version", previousVersion},
                                                  {"previous_build", previousBuild},
                                                  {"version", version},
                                                  {"build", build}});
}

void ReportLoadingTime(const QString& type, qint64 timeSpentInMilliSecond)
{
    // A float holds whole milliseconds exactly up to 16,777,216, about 4.6 hours; longer times are
    // rounded.
    AnalyticsManager::LogEvent("load_time",
                               {{"content_type", type}, {"value", static_cast<float>(timeSpentInMilliSecond)}});
}

void ReportEnteredScreen(const QString& screenName)
{
    AnalyticsManager::LogEvent("screen_view", {{"title", screenName}});
}

void ReportCacheUsage(int used, int allocated)
{
    AnalyticsManager::LogEvent("cache_usage", {{"total_bytes_used", used}, {"total_bytes_allocated", allocated}});
}

void CloudFunctionCallTime(const QString& functionName, float timeMs)
{
    AnalyticsManager::LogEvent("cloud_function_call_time", {{"endpoint", functionName}, {"time_ms", timeMs}});
}

void GatewayResponseTime(const QString& query, float timeMs)
{
    AnalyticsManager::LogEvent("gateway_response_time", {{"query", query}, {"time_ms", timeMs}});
}

// Logs no event of its own; the id goes to the manager's session instead.
void InitSession(const QString& userId)
{
    AnalyticsManager::InitUserSession(userId);
}

void SignUp(const QString& email, const std::optional<QString>& authMethod)
{
    LogAuthEvent("sign_up", email, authMethod);
}

void SignIn(const QString& email, const std::optional<QString>& authMethod)
{
    LogAuthEvent("sign_in", email, authMethod);
}

void SignOut()
{
    AnalyticsManager::LogEvent("sign_out");
}

} // namespace Velmora::Common::Util::AnalyticUtils
