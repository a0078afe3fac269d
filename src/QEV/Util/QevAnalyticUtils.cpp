#include "QEV/Util/QevAnalyticUtils.h"

#include "Common/Manager/AnalyticsManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"

namespace Velmora::QEV::Util::QevAnalyticUtils {

void LogEvent(const QString& eventName, const NamedProperties& properties)
{
    Log::Info("Reporting event " + eventName);
    NamedProperties all = DefaultProperties();
    all.insert(all.end(), properties.begin(), properties.end());
    Common::Manager::AnalyticsManager::LogEvent(eventName, all);
}

NamedProperties DefaultProperties()
{
    return {{"app_version", Device::AppVersion()}};
}

OptionalText GetCurrentScreenName()
{
    return std::nullopt;
}

void LogNavEvent(const OptionalText& toScreen, const QString& navComponent)
{
    LogEvent("screen_nav", {{"to_screen", toScreen}, {"nav_component", navComponent}});
}

void LogDialogEvent(const QString& dialogName, const QString& navComponent)
{
    LogEvent("dialog_opened", {{"dialog_name", dialogName}, {"nav_component", navComponent}});
}

void LogErrorEvent(const QString& error, const QString& navComponent)
{
    LogEvent("error_message", {{"error", error}, {"nav_component", navComponent}});
}

void LogStoreEvent(const QString& storeUrl, const QString& navComponent, const OptionalText& promoTitle)
{
    LogEvent("shop_nav", {{"shop_url", storeUrl}, {"nav_component", navComponent}, {"promo_title", promoTitle}});
}

void LogUpdateNotificationResponse(const QString& userVersion, const QString& availableVersion,
                                   const QString& minVersion, bool didAccept)
{
    LogEvent("update_notification", {{"user_version", userVersion},
                                     {"available_version", availableVersion},
                                     {"min_version", minVersion},
                                     {"did_accept", didAccept}});
}

void LogParentCheckin(const OptionalText& classId, const OptionalText& className, bool success)
{
    LogEvent("parent_check_in", {{"class_id", classId}, {"class_name", className}, {"success", success}});
}

void LogClassFeedback(int score, const OptionalText& classSessionId, const OptionalText& message, const QString& tags,
                      bool isEdit)
{
    LogEvent("class_rated", {{"rating", score},
                             {"class_id", classSessionId},
                             {"description", message},
                             {"tags", tags},
                             {"is_edit", isEdit}});
}

void LogNewStreakViewed(int previousStreak, int newStreak)
{
    LogEvent("new_streak_viewed", {{"previous_streak", previousStreak}, {"new_streak", newStreak}});
}

void LogImageShared(const OptionalText& contentType, const QString& navComponent)
{
    LogEvent(
        "share_image",
        {{"content_type", contentType}, {"nav_component", navComponent}, {"current_screen", GetCurrentScreenName()}});
}

void LogImageDownloaded(const OptionalText& contentType, const QString& navComponent)
{
    LogEvent("download_image", {{"content_type", contentType}, {"nav_component", navComponent}});
}

} // namespace Velmora::QEV::Util::QevAnalyticUtils
