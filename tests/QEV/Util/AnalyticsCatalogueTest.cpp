/*
 * Pins down the exact name, property order and value format of the analytics events. A Recorder is
 * added to AnalyticsManager as a further destination and turns each event into one line of text.
 * The tests then call the logging helpers and compare the collected lines with a literal. Record
 * is called after Launch or SignInAs, so the expected text starts with the first event a test
 * sends itself. A renamed, reordered or retyped property therefore fails here.
 */
#include "Common/Analytics/MixpanelAnalyticsDestination.h"
#include "Common/Manager/AnalyticsManager.h"
#include "Common/Util/AnalyticUtils.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "Support/AppTest.h"
#include "Support/ScopedSystemLocale.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Analytics;
using namespace Common::Util;
using namespace QEV::Util::QevAnalyticUtils;
using QEV::Manager::DataManager;

/// Writes each event as its name and its properties in JSON, with ' for ".
struct Recorder : MixpanelAnalyticsDestination {
    // Replaces the sending but still converts the properties with the inherited CreatePropsValue,
    // so the recorded text has the form the real destination produces.
    void Send(const AnalyticsEvent& event) override
    {
        lines += event.Name + ' ' + ToJsonText(CreatePropsValue(event.Properties)).replace('"', '\'');
    }

    QStringList lines;
};

class AnalyticsCatalogue : public AppTest {
protected:
    void Record()
    {
        // The version appears in the events, so it is fixed here to keep the expected text stable.
        QCoreApplication::setApplicationVersion("9.1");
        Common::Manager::AnalyticsManager::Instance()->AddDestination(recorder);
    }

    // Shared with the manager, which receives it as a destination, while the test keeps its own
    // handle to read the lines.
    const std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(AnalyticsCatalogue, SharedEventsKeepTheirWireForm)
{
    Launch();
    Frame();
    Record();
    AnalyticUtils::AppInstalled("7");
    // A missing build is written as null, whereas a blank referrer becomes 'none'.
    AnalyticUtils::AppOpened(std::nullopt, " ");
    AnalyticUtils::AppUpdated(std::nullopt, std::nullopt, "9.1", "7");
    AnalyticUtils::AppBackgrounded();
    AnalyticUtils::AppForegrounded();
    // Load and response times are written as floating-point numbers, so 1234 becomes 1234.0. The
    // cache sizes below stay whole numbers.
    AnalyticUtils::ReportLoadingTime("state", 1234);
    AnalyticUtils::ReportEnteredScreen("home");
    AnalyticUtils::ReportCacheUsage(1, 2);
    AnalyticUtils::CloudFunctionCallTime("feed", 1.5f);
    AnalyticUtils::GatewayResponseTime("q", 2);
    AnalyticUtils::SignUp("a@b.c", "apple");
    AnalyticUtils::SignIn("a@b.c");
    AnalyticUtils::SignOut();

    EXPECT_EQ(recorder->lines.join('\n'), R"(install {'version':'9.1','build':'7'}
launch {'version':'9.1','build':null,'referring_application':'none'}
version_update {'previous_version':null,'previous_build':null,'version':'9.1','build':'7'}
backgrounded {}
foregrounded {}
load_time {'content_type':'state','value':1234.0}
screen_view {'title':'home'}
cache_usage {'total_bytes_used':1,'total_bytes_allocated':2}
cloud_function_call_time {'endpoint':'feed','time_ms':1.5}
gateway_response_time {'query':'q','time_ms':2.0}
sign_up {'email':'a@b.c','auth_method':'apple'}
sign_in {'email':'a@b.c'}
sign_out {})");
}

TEST_F(AnalyticsCatalogue, ParentEventsKeepTheirWireForm)
{
    Launch();
    Frame();
    Record();
    // No pillar is set, so that property is expected as null instead of being left out.
    const QEV::Model::FocusActivity activity{.Title = "T", .Subtitle = "S", .RepsCompleted = 3, .WeekIndex = 2};
    const QEV::Model::RoadMapEntry entry{.Title = "T", .FocusDate = QDateTime({2028, 1, 5}, {14, 0})};
    const QEV::Model::ZenProgram program{"Name", "pattern"};
    // The activity events take their monthly_focus from this session state, not from the activity
    // passed in.
    DataManager::Instance()->CurrentFocusInfo.FocusTitle = "F";
    RankUtils::SetRankList({{std::make_shared<Common::Model::Rank>("white")}});

    LogNavEvent(std::nullopt, "n");
    LogDialogEvent("d", "n");
    LogErrorEvent("e", "n");
    LogStoreEvent("u", "n");
    LogUpdateNotificationResponse("1.0", "2.0", "0.9", true);
    LogParentCheckin("i", "c", false);
    LogClassFeedback(4, "i", "m", "a, b", false);
    LogNewStreakViewed(1, 2);
    // Sends nothing without a rank: only the next call, with the starting rank, has a line in the
    // expected text.
    LogRankUpViewed(nullptr);
    LogRankUpViewed(RankUtils::GetStartingRank());
    LogImageDownloaded("c", "n");
    // Each of these events is expected once although the loop runs twice, so one setting of the
    // flag has to silence them all. The call with a null activity adds no line either.
    for (const bool previewing : {false, true}) {
        DataManager::Instance()->FocusPreviewToolOn = previewing;
        LogFocusActivityDetailViewed(nullptr);
        LogFocusActivityDetailViewed(&activity);
        LogFocusActivityCompleted(&activity, "a");
        LogActivityFeedback(&activity, "r");
        LogRoadmapDetailViewed(&entry);
    }
    // The roadmap's date is the same everywhere, the preview's as the device writes a short date.
    for (const char* locale : {"en_US", "de_DE"}) {
        const ScopedSystemLocale device(locale);
        // The event's program_name carries "pattern", the second value of the program, and not
        // "Name". The same date reads 1/5/28 in the first pass and 05.01.28 in the second.
        LogFocusPreviewFetch(entry.FocusDate, &program);
    }

    // The part that all three activity events share. Subtitle is sent as description and
    // RepsCompleted as count.
    const QString activityProperties
        = "'week_index':2,'type':'Class','monthly_focus':'F','pillar':null,'title':'T','description':'S','count':3";
    // Shortens the repeated parts to keep the literal readable. The replacement needs an exact
    // match, so a wrong version or activity property stays in the text and still fails the
    // comparison.
    EXPECT_EQ(recorder->lines.join('\n').replace("{'app_version':'9.1',", "{…").replace(activityProperties, "activity"),
              R"(screen_nav {…'to_screen':null,'nav_component':'n'}
dialog_opened {…'dialog_name':'d','nav_component':'n'}
error_message {…'error':'e','nav_component':'n'}
shop_nav {…'shop_url':'u','nav_component':'n','promo_title':null}
update_notification {…'user_version':'1.0','available_version':'2.0','min_version':'0.9','did_accept':true}
parent_check_in {…'class_id':'i','class_name':'c','success':false}
class_rated {…'rating':4,'class_id':'i','description':'m','tags':'a, b','is_edit':false}
new_streak_viewed {…'previous_streak':1,'new_streak':2}
rank_up_viewed {…'previous_rank':null,'new_rank':'White'}
download_image {…'content_type':'c','nav_component':'n'}
activity_detail_viewed {…activity}
activity_completed {…activity,'survey_answer':'a'}
activity_feedback {…activity,'rating':'r'}
roadmap_detail_viewed {…'focus_title':'T','focus_date':'01/05/2028 14:00:00','focus_date_diff':-2}
focus_preview_fetched {…'program_name':'pattern','fetched_date':'1/5/28'}
focus_preview_fetched {…'program_name':'pattern','fetched_date':'05.01.28'})");
}

TEST_F(AnalyticsCatalogue, WithAKidEveryEventSaysWhoLooksAtWhom)
{
    SignInAs("parent@example.com");
    Record();
    const auto kid = std::make_shared<QEV::Model::Kid>();
    kid->Id = "kid";
    // Three days past the sixth birthday, so the age in whole years is 6.
    kid->BirthDate = StartTime().addYears(-6).addDays(-3);
    kid->Center = {"centre", "Riverside", Common::Model::VendorExtension::Glofox};
    kid->Progression = {"blue", 2, 0};
    // Replaces the kid that signing in selected, so the kid's properties in the event come from
    // the values above.
    DataManager::Instance()->SetCurrentKid(kid);
    LogImageShared("c", "n");

    // Compares just the last line, so events recorded before the shared image do not matter. The
    // doubled braces give literal ones in Format, and {0} takes the account's id. The level is
    // sent as text but the age as a number.
    EXPECT_EQ(
        recorder->lines.last(),
        Format("share_image "
               "{{'app_version':'9.1','user_id':'{0}','kid_id':'kid','kid_rank':'Blue','kid_level':'2','kid_age':6,"
               "'center_id':'centre','vendor':'Glofox','membership_length':0,'current_screen':'home_screen',"
               "'content_type':'c','nav_component':'n'}}",
               DataManager::Instance()->CurrentUserAccount()->Id));
}

} // namespace
} // namespace Velmora::Testing
