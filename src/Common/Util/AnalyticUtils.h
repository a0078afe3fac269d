/*
 * Declares free functions, so a caller needs no object to report an event.
 */
#pragma once

#include <QString>

#include <optional>

/// The analytics events that all of Velmora's apps send: life cycle, timing and sign-in.
namespace Velmora::Common::Util::AnalyticUtils {

void AppInstalled(const std::optional<QString>& buildNumber);
// A blank referring application is reported as "none".
void AppOpened(const std::optional<QString>& buildNumber, const QString& referringApplication = {});
void AppBackgrounded();
void AppForegrounded();
// Mind the order, old before new: swapped arguments can still compile.
void AppUpdated(const std::optional<QString>& previousVersion, const std::optional<QString>& previousBuild,
                const QString& version, const std::optional<QString>& build);

void ReportLoadingTime(const QString& type, qint64 timeSpentInMilliSecond);
void ReportEnteredScreen(const QString& screenName);
void ReportCacheUsage(int used, int allocated);
void CloudFunctionCallTime(const QString& functionName, float timeMs);
void GatewayResponseTime(const QString& query, float timeMs);

// Hands the user's id to the session, not to an event.
void InitSession(const QString& userId);
// Leaving out the method drops that property from the event.
void SignUp(const QString& email, const std::optional<QString>& authMethod = {});
void SignIn(const QString& email, const std::optional<QString>& authMethod = {});
void SignOut();

} // namespace Velmora::Common::Util::AnalyticUtils
