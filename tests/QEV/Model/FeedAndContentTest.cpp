/*
 * Feeds loosely typed records to the readers of feed cards, videos, assessments, results and
 * settings, and checks what survives. Entries of the wrong kind inside a list or map are mostly
 * dropped, while a few faults, such as a missing question list or a failed media read, abandon the
 * whole record with a DataError. Media references are resolved through a reader passed in by the
 * caller, for which ReadMedia plays the part here.
 */
#include "Common/Model/VideoContent.h"
#include "Platform/Data/Record.h"
#include "Platform/Environment/Environment.h"
#include "QEV/Model/AssessmentUtils.h"
#include "QEV/Model/Card/CardUtils.h"
#include "QEV/Model/Card/Cards.h"
#include "QEV/Model/Config.h"
#include "QEV/Model/SettingsDocuments.h"
#include "Support/Damage.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::Common::Model;
using namespace Velmora::QEV::Model;

namespace {

using FeedCards = Testing::TestBase;
using ContentRecords = Testing::TestBase;

// The string between the two tag maps has to be skipped, which makes "safe" the tag at index 1.
constexpr auto FeedbackMap = R"({"cardType": "feedback", "classSessionId": "s",
    "classSessionView": {"name": "Juniors", "timestamp": {"_seconds": 60, "_nanoseconds": 0}},
    "tags": [{"identifier": "fun"}, "stray", {"identifier": "safe"}]})";

// Offers three outcomes, picked by document id: "broken" fails, "empty" yields a value without a
// file, and another id such as "b" yields "b.png". Since this is a coroutine, the error surfaces
// when the task is awaited.
Task<Value> ReadMedia(DocumentReference reference)
{
    if (reference.Id() == "broken")
        throw DataError("unavailable");
    co_return reference.Id() == "empty" ? Value() : Value{{"file", QString(reference.Id() + ".png")}};
}

// Builds one full question, one stray string and one empty map. The string is dropped and the
// empty map still counts, so two questions come out. In the same way the 7 among the answers
// vanishes, and the answer scored 2.5 moves up to index 1.
Value AssessmentWithImages(const ValueList& images)
{
    const Value question{{"id", "q"},
                         {"pillar", "Brain"},
                         {"image", images},
                         {"answers", ParseJson(R"([{"uniqueKey": "a", "score": 2}, 7, {"score": 2.5}])")}};
    return {{"versionNumber", "12"}, {"questions", ValueList{question, "stray", ValueMap()}}};
}

} // namespace

TEST_F(FeedCards, EveryTypeIsReadAndAnUnknownOneIsLeftOut)
{
    // The position of a name is the number its card type must have, so the order matters. The
    // dashes fill positions 11 and 12, for which no card is created.
    const QStringList types
        = QString("rank_info class_info mail assessment rank_up timeline on_boarding latest_video managed_content "
                  "feedback challenge_info - - checkin attendance_streak store trophy jersey")
              .split(' ');
    for (int number = 0; number < types.size(); ++number) {
        const auto card = CardUtils::CreateModel({{"cardType", types[number]}});
        EXPECT_EQ(card ? int(card->CardType) : -1, types[number] == "-" ? -1 : number);
    }
    EXPECT_TRUE(Logged("String cannot be converted to card type: -"));
    // Type names are case-sensitive, and the type is looked up under "cardType" alone.
    EXPECT_FALSE(CardUtils::CreateModel({{"cardType", "Timeline"}}));
    EXPECT_FALSE(CardUtils::CreateModel({{"type", "timeline"}}));
    // A jersey card shares the checkin card's class although its type number is its own.
    EXPECT_TRUE(std::dynamic_pointer_cast<CheckinCard>(CardUtils::CreateModel({{"cardType", "jersey"}})));
}

TEST_F(FeedCards, AFeedbackCardCarriesItsClassAndTags)
{
    const auto card = std::dynamic_pointer_cast<FeedbackCard>(CardUtils::CreateModel(ParseJson(FeedbackMap)));

    EXPECT_EQ(card->ClassSessionView->timestamp.seconds, 60);
    ASSERT_EQ(card->Tags.size(), 2U);
    EXPECT_EQ(card->Tags[1].Identifier, "safe");
    Testing::ExpectSurvivesDamage(ParseJson(FeedbackMap), CardUtils::CreateModel);
}

TEST_F(ContentRecords, AVideoHasAnIdOnlyBehindTheMarker)
{
    Environment::Set({{"vimeo", {{"marker", "video.example/"}}}});
    const auto idOf = [](const Value& url) { return VideoContent("v", {{"vimeoUrl", url}}).VimeoId; };

    // Everything behind the marker is kept, including the further path and the query.
    EXPECT_EQ(idOf("https://video.example/42/abc?x=1"), "42/abc?x=1");
    // Without the marker, or with a number in place of text, there is no id.
    for (const Value& url : ValueList{"https://elsewhere.example/42", "x", "", 42})
        EXPECT_FALSE(idOf(url)) << url;
}

TEST_F(ContentRecords, AnAssessmentResolvesItsPicturesInOrder)
{
    // Of four entries two survive: the plain string is no reference, and the "empty" document
    // names no file. The others keep their order, b before a.
    const ValueList images{DocumentReference{"files/b"}, "plain.png", DocumentReference{"files/empty"},
                           DocumentReference{"files/a"}};
    const Assessment assessment = Await(AssessmentUtils::CreateModel(AssessmentWithImages(images), ReadMedia));

    EXPECT_FALSE(assessment.Title);
    EXPECT_EQ(assessment.VersionNumber, 12);
    ASSERT_EQ(assessment.Questions.size(), 2U);
    const Question& question = assessment.Questions[0];
    EXPECT_EQ(question.ImageUrls.join(' '), "flamelink/media/b.png flamelink/media/a.png");
    // An unrecognised pillar name reads as None, whereas a question without a pillar falls back to
    // Mental.
    EXPECT_EQ(question.Pillar, Pillar::None);
    EXPECT_EQ(assessment.Questions[1].Pillar, Pillar::Mental);
    EXPECT_EQ(question.Answers.at(0).Score, 2);
    // 2.5 is not a whole number, so the answer stays but its score is absent.
    EXPECT_EQ(question.Answers.at(1).Score, std::nullopt);
    // The answer carries no question id itself; it gets that of the question around it.
    EXPECT_EQ(question.Answers.at(1).QuestionId, "q");

    EXPECT_THROW(Await(AssessmentUtils::CreateModel({{"questions", nullptr}}, ReadMedia)), DataError);
    // One failed picture fails the whole assessment rather than leaving a gap.
    EXPECT_THROW(Await(AssessmentUtils::CreateModel(AssessmentWithImages({DocumentReference{"broken"}}), ReadMedia)),
                 DataError);
}

TEST_F(ContentRecords, AssessmentResultsKeepOnlyScoresOfTheRightKind)
{
    const Value fields
        = ParseJson(R"({"timestamp": 5, "viewed": "yes", "answers": ["a", {"qId": "q", "answerKey": "k"}],
        "scoreMap": {"physical": 57.5}, "focuses": {"physical": {"balance": 40, "speed": 61.5, "x": "y"}, "note": "x"}})");
    const AssessmentResults results("r", fields);

    EXPECT_FALSE(results.Viewed);
    EXPECT_FALSE(results.Scores);
    // The fractional 57.5 is dropped from the score map, which itself remains present but empty.
    // The focuses below do accept fractions such as 61.5.
    EXPECT_TRUE(results.ScoreMap->IsEmpty());
    EXPECT_EQ(results.Answers.at(0).AnswerKey, "k");
    EXPECT_EQ(ToJson(ToValue(results.Focuses)), R"({"physical":{"balance":40.0,"speed":61.5}})");
    // A fractional timestamp is refused outright, unlike a bad score.
    EXPECT_THROW(AssessmentResults("r", {{"timestamp", 1.5}}), DataError);
    Testing::ExpectSurvivesDamage(fields, [](const Value& damaged) { AssessmentResults("r", damaged); });
}

TEST_F(ContentRecords, SettingsReadBackFromTheirDefaults)
{
    const ValueMap defaults = QEV::Model::Config::CreateDefault();

    EXPECT_EQ(ToJson(defaults["QevJerseyConfig"]),
              R"({"ClassesUntilRankupJerseyAlert":3,"DaysSinceConfirmedThreshold":30})");
    EXPECT_EQ(ToJson(defaults["QEVHelpUrls"]), R"({"supportTicketUrl":null,"feedbackUrl":null})");
    EXPECT_EQ(FromValue<ClassFeedbackConfig>(defaults["QevClassFeedbackConfig"]).LowSubmittedTitle, "We're on it!");
    // Keys match regardless of case. A field left out of the text becomes 0 here, not the 30 that
    // CreateDefault supplies.
    EXPECT_EQ(FromJsonText<QevJerseyConfig>(R"({"classesuntilrankupjerseyalert": 2})").DaysSinceConfirmedThreshold, 0);
    // StoreInfo behaves differently: the title missing from the text keeps its preset wording.
    EXPECT_EQ(FromYamlText<StoreInfo>("Label: New").Title, "Shop Velmora");
}
