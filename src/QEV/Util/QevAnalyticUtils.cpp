/*
 * Turns what happens in the app into named events with a list of properties. Every function here
 * that reports something ends in `LogEvent`, which puts the default properties in front of the
 * event's own and passes both to the analytics manager. A missing value is mostly sent as an empty
 * optional, so the property keeps its place in the event. Activity events take an extra step
 * through `LogActivityEvent`, which adds the activity's details or drops the event.
 */
#include "QEV/Util/QevAnalyticUtils.h"

#include "Common/Manager/AnalyticsManager.h"
#include "Common/Manager/AppStateManager.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Device/System.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Model/GraphQL/FocusActivity.h"

namespace Velmora::QEV::Util::QevAnalyticUtils {
namespace {

using Manager::DataManager;

/// The member of something that may be missing.
template <class Holder, class Owner>
OptionalText TextOf(const Holder& holder, QString Owner::* member)
{
    // Works for whatever can be tested and dereferenced, so raw pointers, shared pointers and
    // optionals all fit.
    return holder ? OptionalText((*holder).*member) : std::nullopt;
}

// Appends without merging: a name that is in both lists ends up in the result twice, the second
// list's entry later.
NamedProperties Join(NamedProperties first, const NamedProperties& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Reads the account from the `DataManager` instance without a check, so it may only be called
// while one exists. `DefaultProperties` calls it only with a kid that came from there.
NamedProperties KidProperties(const Model::Kid& kid)
{
    const auto [rank, level] = kid.GetRankAndLevel();
    // A missing rank or level is sent as the text "null", unlike the account and centre ids, which
    // are sent as empty optionals. A kid without a centre reports the vendor of a
    // default-constructed `PublicCenterInfo`.
    return {
        {"user_id", TextOf(DataManager::Instance()->CurrentUserAccount(), &Model::Account::Id)},
        {"kid_id", kid.Id},
        {"kid_rank", rank ? rank->DisplayName : "null"},
        {"kid_level", level ? QString::number(level->Value) : "null"},
        {"kid_age", kid.AgeInYears()},
        {"center_id", TextOf(kid.Center, &Model::PublicCenterInfo::Id)},
        {"vendor", EnumName(kid.Center.value_or(Model::PublicCenterInfo()).VendorExtension)},
        {"membership_length", kid.MembershipLengthInDays()},
        {"current_screen", GetCurrentScreenName()},
    };
}

bool IsPreviewing()
{
    // No session counts as not previewing, so events are still sent then.
    return DataManager::Instance() && DataManager::Instance()->FocusPreviewToolOn;
}

void LogActivityEvent(const QString& eventName, const Model::FocusActivity* activity, const NamedProperties& extra = {})
{
    // Checked first because everything below reads from the activity. Events caused by the preview
    // tool stay out of the statistics.
    if (!activity || IsPreviewing())
        return;
    const auto* session = DataManager::Instance();
    const NamedProperties properties{
        {"week_index", activity->WeekIndex},
        {"type", EnumName(activity->Type)},
        {"monthly_focus", session ? session->CurrentFocusInfo.FocusTitle : OptionalText()},
        {"pillar", TextOf(activity->Pillar, &Model::FocusPillar::DisplayName)},
        {"title", activity->Title},
        {"description", activity->Subtitle},
        {"count", activity->RepsCompleted},
    };
    // With the defaults added by `LogEvent`, the final order is defaults, activity details, then
    // `extra`.
    LogEvent(eventName, Join(properties, extra));
}

} // namespace

void LogEvent(const QString& eventName, const NamedProperties& properties)
{
    Log::Info("Reporting event " + eventName);
    Common::Manager::AnalyticsManager::LogEvent(eventName, Join(DefaultProperties(), properties));
}

NamedProperties DefaultProperties()
{
    // Without a selected kid the app version is the only default; the account id and the current
    // screen are missing too, because they are added along with the kid.
    const auto kid = DataManager::SelectedKid();
    return Join({{"app_version", Device::AppVersion()}}, kid ? KidProperties(*kid) : NamedProperties());
}

OptionalText GetCurrentScreenName()
{
    const auto* state = Common::Manager::AppStateManager::GetCurrentState();
    return state ? OptionalText(state->GetStateName()) : std::nullopt;
}

void LogNavEvent(const OptionalText& toScreen, const QString& navComponent)
{
    // `toScreen` may be empty, as it is when `TrySwitchStateFromScreenName` gets a name without a
    // route. The event is sent all the same.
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
    // Two parameters are reported under other names: `classSessionId` as "class_id" and `message`
    // as "description".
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

void LogRankUpViewed(const std::shared_ptr<Common::Model::Rank>& newRank)
{
    // A missing rank is logged as an error and no event is sent.
    if (!newRank)
        return Log::Error("Cannot report rank up when rank is null or empty!");
    // When there is no previous rank, the event still goes out, with "previous_rank" left empty.
    const auto previous = Common::Util::RankUtils::GetPreviousRank(newRank);
    LogEvent("rank_up_viewed", {{"previous_rank", TextOf(previous, &Common::Model::Rank::DisplayName)},
                                {"new_rank", newRank->DisplayName}});
}

void LogImageShared(const OptionalText& contentType, const QString& navComponent)
{
    // The screen is given here explicitly, since the defaults hold it only while a kid is
    // selected.
    LogEvent(
        "share_image",
        {{"content_type", contentType}, {"nav_component", navComponent}, {"current_screen", GetCurrentScreenName()}});
}

void LogImageDownloaded(const OptionalText& contentType, const QString& navComponent)
{
    LogEvent("download_image", {{"content_type", contentType}, {"nav_component", navComponent}});
}

void LogFocusActivityCompleted(const Model::FocusActivity* activity, const QString& surveyAnswer)
{
    LogActivityEvent("activity_completed", activity, {{"survey_answer", surveyAnswer}});
}

void LogFocusActivityDetailViewed(const Model::FocusActivity* activity)
{
    LogActivityEvent("activity_detail_viewed", activity);
}

void LogActivityFeedback(const Model::FocusActivity* activity, const QString& reviewAnswer)
{
    // "rating" is text here, while `LogClassFeedback` sends a number under the same property name.
    LogActivityEvent("activity_feedback", activity, {{"rating", reviewAnswer}});
}

void LogRoadmapDetailViewed(const Model::RoadMapEntry* roadMapEntry)
{
    // The same two conditions as in `LogActivityEvent`, repeated because a roadmap entry has its
    // own properties and does not pass through there.
    if (!roadMapEntry || IsPreviewing())
        return;
    const QDateTime& date = roadMapEntry->FocusDate;
    LogEvent("roadmap_detail_viewed", {{"focus_title", roadMapEntry->Title},
                                       {"focus_date", FormatTime(date, TimePattern::General)},
                                       {"focus_date_diff", date.date().month() - Clock::Now().date().month()}});
}

void LogFocusPreviewFetch(const QDateTime& dateTime, const Model::ZenProgram* program)
{
    // Sent even while the preview tool is on, unlike the four events above. A null programme gives
    // an empty name.
    LogEvent("focus_preview_fetched", {{"program_name", TextOf(program, &Model::ZenProgram::NamePattern)},
                                       {"fetched_date", Device::ShortDateText(dateTime)}});
}

} // namespace Velmora::QEV::Util::QevAnalyticUtils
