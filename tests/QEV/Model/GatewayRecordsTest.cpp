/*
 * Reads gateway replies into account, kid and monthly focus records, and checks the JSON that
 * requests send back. The replies mix key spellings, nulls, time offsets and unknown names on
 * purpose, and the derived getters of Kid and the survey questions are tested on top of them. Date
 * arithmetic runs in a time zone far from UTC. The same two replies are then damaged or cut short,
 * to show that reading ends in a record or an orderly refusal.
 */
#include "Platform/Async/Clock.h"
#include "Platform/Data/Record.h"
#include "Platform/Net/GraphQLClient.h"
#include "QEV/Model/GraphQL/Account.h"
#include "QEV/Model/GraphQL/Attendance.h"
#include "QEV/Model/GraphQL/ClassSession.h"
#include "QEV/Model/GraphQL/MonthlyFocus.h"
#include "QEV/Util/KidUtils.h"
#include "Support/Damage.h"
#include "Support/SampleRanks.h"
#include "Support/ScopedTimeZone.h"
#include "Support/ScriptedServer.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::QEV::Model;

namespace {

using GatewayRecords = Testing::TestBase;

// The trophy dates are chosen to defeat sorting by text: 05:00 on 2 January at +12:00 is 17:00 UTC
// on 1 January, three hours before "new" and "tie". The two attendances differ in status, one
// still reserved and one missed.
constexpr auto AccountReply = R"({"account": {"id": "a", "access": true,
    "center": {"id": "c", "displayName": "North", "vendorExtension": "DAXKO_EXTENSION"},
    "settings": [{"internalId": "mail", "defaultValue": {"booleanValue": false}}, {"defaultValue": {"stringValue": "x"}}],
    "kids": [{"FIRSTNAME": "Mia", "lastName": null, "birthDate": "2020-01-01T00:00:00Z", "startDate": null,
        "progression": {"rank": "YELLOW", "level": 2, "progress": 3}, "permissions": ["VIEW", "view", "RateClass"],
        "lastClassPhoto": {"defaultUrlKey": "l", "urls": [{"photoType": "s", "uri": "1"}, {"photoType": "l", "uri": "2"}]},
        "trophies": [{"id": "undated", "unlocked": true}, {"id": "locked", "unlocked": false},
            {"id": "old", "unlocked": true, "unlockedAt": "2026-01-02T05:00:00+12:00"},
            {"id": "new", "unlocked": true, "unlockedAt": "2026-01-01T20:00:00Z"},
            {"id": "tie", "unlocked": true, "unlockedAt": "2026-01-01T20:00:00Z"}],
        "attendances": [{"id": "next", "status": "RESERVED"},
            {"id": "missed", "status": "no_show", "parentFeedback": {"overallScore": 4, "tags": ["fun"]}}]}]}})";

// Three questions cover a multiple choice shown as a rating, a numerical component, and a
// component whose type name starts with a small letter.
constexpr auto FocusReply = R"({"account": {"kid": {"monthlyFoci": [{"pillar": {"type": "PHYSICAL"},
    "weeklyContent": [{"weekIndex": 0, "homeActivities": [{"repsCompleted": 1, "survey": {"questions": [
        {"style": {"displayAsRating": true},
         "component": {"__typename": "MultipleChoiceComponent", "choices": [{"id": "1", "text": "Easy"}]}},
        {"component": {"__typename": "NumericalComponent", "minimum": 2}},
        {"component": {"__typename": "multipleChoiceComponent"}}]}}]}]}]}}})";

} // namespace

TEST_F(GatewayRecords, AnAccountIsReadWithItsKids)
{
    Testing::UseSampleRanks();
    const auto account = FromJsonText<AccountResponse>(AccountReply).Account;
    const Kid& kid = *account->Kids.at(0);

    EXPECT_EQ(account->Center->VendorExtension, Common::Model::VendorExtension::ZenPlanner);
    EXPECT_TRUE(account->Settings.at(0).DefaultValue.IsBoolType());
    EXPECT_FALSE(account->Settings.at(1).DefaultValue.IsBoolType());
    // The key FIRSTNAME is matched without regard to case. A null last name leaves the separating
    // space in place.
    EXPECT_EQ(kid.FullName(), "Mia ");
    EXPECT_EQ(kid.JerseySizeDisplayText(), "Unknown");
    // "VIEW" and "view" count as one permission, so three entries give two.
    EXPECT_EQ(kid.Permissions.size(), 2U);
    EXPECT_EQ(kid.GetRankAndLevel().rank->Name, "yellow");
    // The photo's default key "l" selects the second address, not the first in the list.
    EXPECT_EQ(kid.LastClassPhoto->Url(), "2");
    // The reserved class has not taken place and is left out; the missed one belongs to the
    // history.
    EXPECT_THAT(kid.GetAttendanceHistory(), testing::ElementsAre(kid.Attendances.at(1)));

    QStringList trophies;
    // Holding the result in the loop's own initialiser keeps it alive while its trophies are
    // visited.
    for (const auto unlocked = kid.GetUnlockedTrophies(); const Trophy& trophy : *unlocked)
        trophies.append(trophy.Id);
    // Newest first, with equal times in reply order and the undated trophy at the end. The locked
    // one does not appear.
    EXPECT_EQ(trophies.join(' '), "new tie old undated");
    // A kid without trophy data yields no list at all, so callers must check before dereferencing.
    EXPECT_FALSE(Kid().GetUnlockedTrophies());
}

TEST_F(GatewayRecords, AgeAndMembershipHoldFarFromUtc)
{
    // Has to be in force before the dates below are computed and compared.
    const ScopedTimeZone zone(ScopedTimeZone::NewZealand);
    Kid kid;
    // 365 days are not yet a year for this calculation, and 366 are.
    kid.BirthDate = Clock::UtcNow().addDays(-365);
    EXPECT_EQ(kid.AgeInYears(), 0);
    kid.BirthDate = Clock::UtcNow().addDays(-366);
    EXPECT_EQ(kid.AgeInYears(), 1);

    // 23 hours are less than a full day and count as none.
    kid.StartDate = Clock::UtcNow().addSecs(-23 * 3600);
    EXPECT_EQ(kid.MembershipLengthInDays(), 0);
    // The clocks have gone forward since then, so an hour is missing from the 200 days.
    kid.StartDate = Clock::Now().addDays(-200).toUTC();
    EXPECT_EQ(kid.MembershipLengthInDays(), 200);
}

TEST_F(GatewayRecords, AQuestionsTypeFollowsItsComponentAndStyle)
{
    const auto focus = FromJsonText<MonthlyFocusResponse>(FocusReply).MonthlyFociForKid()->at(0);
    const auto& questions = focus->WeeklyContent.at(0).HomeActivities.at(0)->Survey->Questions;

    EXPECT_EQ(focus->Pillar->Type, Common::Model::Pillar::Physical);
    EXPECT_EQ(questions.at(0).QuestionType(), QuestionType::Rate);
    EXPECT_EQ(questions.at(0).AnswerComponent()->Choices.at(0).Text, "Easy");
    EXPECT_EQ(questions.at(1).AnswerComponent()->Minimum, 2);
    // The type name is matched exactly, so the lower-case spelling leaves the question without a
    // type.
    EXPECT_EQ(questions.at(2).QuestionType(), QuestionType::None);
    // A null kid gives no list, which is distinct from an empty one.
    EXPECT_FALSE(FromJsonText<MonthlyFocusResponse>(R"({"account": {"kid": null}})").MonthlyFociForKid());
}

TEST_F(GatewayRecords, VariablesReachTheGatewayUnderTheirWireNamesWithoutWhatIsAbsent)
{
    Testing::ScriptedServer gateway;
    // The smallest reply that lets Send finish; what matters here is the body the server received.
    gateway.reply = {R"({"data": {}})"};
    const SurveyAnswerInput choice{.surveyId = "r", .questionId = "q", .answerId = "1", .answerText = "Easy"};
    // Pairs the variables with their exact text, key order included. Unset optional fields
    // disappear, as the date does in the second preview request, while empty strings and the
    // answer number 0 are still sent.
    const std::pair<Value, QByteArray> cases[] = {
        {ToValue(AccountSettingRequest{{"mail", false}}),
         R"({"input":{"internalSettingId":"mail","booleanValue":false}})"},
        {ToValue(ParentCheckInRequest{"k", "s", "c"}), R"({"kidId":"k","classSessionId":"s","centerId":"c"})"},
        {ToValue(FocusPreviewRequest{"p", StartTime()}), R"({"programNamePattern":"p","date":"2027-03-16T15:00:00Z"})"},
        {ToValue(FocusPreviewRequest{"p"}), R"({"programNamePattern":"p"})"},
        {ToValue(ActivitySurveySubmission{.kidId = "k", .surveyAnswers = {{.surveyId = "s", .answerNumber = 0}}}),
         R"({"kidId":"k","focusActivityId":"","monthlyFocusId":"","contentScheduleEntryId":"",)"
         R"("surveyAnswers":[{"surveyId":"s","questionId":"","answerNumber":0}]})"},
        {ToValue(ActivityRatingSurveySubmission{.surveyId = "r", .kidId = "k", .answer = choice}),
         R"({"surveyId":"r","kidId":"k","focusActivityId":"","contentScheduleEntryId":"",)"
         R"("answer":{"surveyId":"r","questionId":"q","answerId":"1","answerText":"Easy"}})"},
        {ToValue(ClassFeedbackRequest{{.KidId = "k", .OverallScore = 4}}),
         R"({"feedbackInput":{"parentEmail":"","kidId":"k","kidName":"","classSessionId":"","overallScore":4,)"
         R"("feedbackTags":[]}})"},
        {Value(), ""},
    };
    for (const auto& [variables, expected] : cases) {
        Await(GraphQLClient(gateway.Url()).Send("m", variables));
        // With an empty value the "variables" key itself must be missing, not sent as null or as
        // an empty object.
        const QByteArray sent = expected.isEmpty() ? "" : R"(,"variables":)" + expected;
        EXPECT_EQ(gateway.requests.last().body, R"({"query":"m")" + sent + "}");
    }
}

TEST_F(GatewayRecords, DamagedRepliesAreReadOrRefusedCleanly)
{
    Testing::UseSampleRanks();
    Testing::ExpectSurvivesDamage(ParseJson(AccountReply), [](const Value& reply) {
        const auto account = FromValue<AccountResponse>(reply).Account;
        // A reply damaged beyond its account falls back to an empty list, so the loop simply does
        // not run.
        for (const auto& kid : account ? account->Kids : Account().Kids) {
            kid->GetAttendanceHistory();
            kid->GetUnlockedTrophies();
            // Damaged level or progress numbers must not push the normalised progress above a full
            // bar.
            EXPECT_LE(QEV::Util::KidUtils::GetRankProgressNormalized(*kid), 1);
        }
    });
    Testing::ExpectSurvivesDamage(ParseJson(FocusReply),
                                  [](const Value& reply) { FromValue<MonthlyFocusResponse>(reply); });

    // The condition shortens the text before each pass, so the intact reply is not tried and the
    // loop stops at the empty string. Each remaining prefix is incomplete JSON.
    for (QString text = AccountReply; text.chop(1), !text.isEmpty();)
        EXPECT_FALSE(TryFromJsonText<AccountResponse>(text));
}
