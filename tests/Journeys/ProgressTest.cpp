/*
 * Walks a signed-in account through the rank, trophy, assessment and roadmap screens and checks
 * what they show, log and send to the local backend. Each test signs in, edits the shared kid
 * objects or adds backend faults, then taps by visible text. The kids belong to the DataManager
 * singleton, so an edit made through Kid() reaches the data the screens read, and Select() turns
 * the screen to a kid. A wait on new text comes before the checks that read the rest of that
 * screen, so the order of the lines matters.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Telemetry/Outbox.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Screen/Assessment/AssessmentScreen.h"
#include "QEV/UI/Screen/Rank/ProgressScreen.h"
#include "QEV/UI/Screen/Roadmap/RoadmapScreen.h"
#include "QEV/UI/Widget/Assessment/ResultChart.h"
#include "Support/AppTest.h"
#include "Support/ScopedSystemLocale.h"

namespace Velmora::Testing {
namespace {

using namespace QEV::AppState;
using namespace QEV::UI;
using namespace QEV::UI::Widget;
using Common::Manager::AppStateManager;
using LocalBackend::FaultMode;
using QEV::Manager::DataManager;
using testing::ElementsAre;

constexpr char Submit[] = "apiMemberSubmitAssessment";

class ProgressTest : public AppTest {
protected:
    // The list is copied but its elements are shared pointers, so the result is the account's own
    // kid and writes through it are seen everywhere. The id must belong to a kid of the account,
    // because the search result is dereferenced without a check for the end.
    static std::shared_ptr<QEV::Model::Kid> Kid(const QString& id)
    {
        const auto kids = *DataManager::Instance()->AccountKids();
        return *std::ranges::find(kids, id, &QEV::Model::Kid::Id);
    }

    static void Select(const QString& id) { DataManager::Instance()->SetCurrentKid(Kid(id)); }

    /// One value of every visible item of a class.
    template <class T, class Getter>
    auto Each(Getter get)
    {
        // The getter's result becomes the element type, so pass a member function that returns by
        // value. A pointer to a data member would give a reference, which a list cannot hold.
        QList<std::invoke_result_t<Getter, T*>> values;
        for (T* item : FindAllOf<T>())
            values << std::invoke(get, item);
        return values;
    }

    // Returns void because ASSERT_TRUE needs it. A failed wait leaves this helper only, and the
    // test goes on to its next line.
    void Answer(const QString& choice, int times = 1)
    {
        for (int answered = 0; answered < times; ++answered) {
            // The same choices recur on question after question, so seeing the text does not prove
            // that the next question is ready. The screen's own flag does, and the screen is
            // looked up again on each poll.
            ASSERT_TRUE(RunUntil([&] { return FindOf<Screen::AssessmentScreen>()->IsNavigationAllowed; }));
            Tap(choice);
        }
    }
};

TEST_F(ProgressTest, TheRankScreenFollowsTheKid)
{
    SignInAs();
    Tap("Progress");
    ASSERT_TRUE(Sees("Navy, 13 classes to go"));
    EXPECT_TRUE(Shows("Purple, 37 classes to go") && Shows("Blue, reached") && Shows("5 classes"));
    EXPECT_TRUE(Shows("Each shield counts the classes still to go."));
    // The numbers fit levels of eight classes: 0.375 is 3 of 8, which leaves the 5 shown above,
    // and the empty third bar adds 8 more to make the 13 to Navy.
    EXPECT_THAT(Each<LevelBarItem>(&LevelBarItem::fillAmount), ElementsAre(1, 0.375, 0));

    // The edits come before Select(), so that the switch to Leo shows them. His 10 classes are
    // past what the level needs: the count stops at 0 and the fill at 1.
    Kid("leo")->Progression = {"white", 4, 10};
    Kid("leo")->Trophies.clear();
    Select("leo");
    ASSERT_TRUE(Sees("Orange, 22 classes to go"));
    EXPECT_TRUE(Shows("Yellow, 0 classes to go") && Shows("Ready for level up") && Shows("Ready for rank up"));
    EXPECT_THAT(Each<LevelBarItem>(&LevelBarItem::fillAmount), ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(Shows("Trophies"));

    Kid("sofia")->Progression = {"platinum", 3, 2};
    Select("sofia");
    ASSERT_TRUE(Sees("Platinum, reached"));
    // Nothing comes after the last level of the last rank.
    EXPECT_TRUE(Shows("Top rank reached") && Shows("Top level reached"));
    EXPECT_FALSE(Shows("Next Rank") || Shows("Next Level") || Shows("Ready for")) << VisibleTexts().join(" | ");
    EXPECT_TRUE(Shows("Every rank is reached. No classes to go."));
    EXPECT_FALSE(Shows("Each shield counts"));
    EXPECT_EQ(FindAllOf<TrophyWidget>().size(), 3);
    // Sofia is already the current kid, so going to Mia and back makes the screen read the changed
    // progression. Two classes done and six to go again make eight.
    Kid("sofia")->Progression = {"platinum", 2, 2};
    Select("mia");
    Select("sofia");
    ASSERT_TRUE(Sees("Next Level: 3"));
    EXPECT_TRUE(Shows("6 classes") && Shows("Top rank reached"));

    // Without a rank list no progression can be placed, and the screen must say so instead of
    // keeping Mia's Blue.
    Common::Util::RankUtils::SetRankList(std::nullopt);
    Select("mia");
    EXPECT_TRUE(Sees("Rank not known yet"));
    EXPECT_FALSE(Shows("Blue"));
    DataManager::Instance()->SetCurrentKid(nullptr);
    EXPECT_TRUE(Sees("once a kid is linked"));
}

TEST_F(ProgressTest, ATrophyOpensAndItsMedalSurvivesATap)
{
    SignInAs();
    // A reference into the shared kid, which the account keeps alive after the temporary pointer
    // is gone.
    auto& trophies = Kid("mia")->Trophies;
    std::erase_if(trophies, [](const auto& trophy) { return !trophy.Unlocked; });
    // Needs at least four unlocked trophies, as resize would otherwise append empty ones. The four
    // left here and the five placeholders counted later make nine places in the case.
    trophies.resize(4);
    Tap("Progress");
    ASSERT_TRUE(Sees("Blue Rank"));
    Tap("On Fire");
    ASSERT_TRUE(Sees("Came to 10 classes in a row."));
    Advance(1);
    Tap(FindAllOf<TrophyWidget>().last()->property("medal").value<QQuickItem*>());
    Advance(1);
    // One event comes from opening the popup and one from tapping the medal inside it.
    EXPECT_EQ(LogLines().filter("Reporting event trophy_viewed").size(), 2);
    EXPECT_EQ(FindAllOf<TrophyWidget>().last()->property("medal").value<QQuickItem*>()->scale(), 1);

    Tap("View Trophy Case");
    ASSERT_TRUE(Sees("4 trophies earned"));
    EXPECT_EQ(FindAllOf<TrophyPlaceholder>().size(), 5);
    Advance(1.5);
    Tap("On a Roll");
    ASSERT_TRUE(Sees("Came to 5 classes in a row."));
    // This popup was opened from the trophy case, so it must not offer the way there.
    EXPECT_FALSE(Shows("View Trophy Case"));
}

TEST_F(ProgressTest, ATappedTrophySaysWhenItWasUnlockedAsTheDeviceWritesATime)
{
    SignInAs();
    auto& trophies = Kid("mia")->Trophies;
    std::erase_if(trophies, [](const auto& trophy) { return !trophy.Unlocked; });
    trophies.resize(2);
    trophies[0].UnlockedAt = QDateTime({2027, 3, 4}, {15, 5, 9}, Qt::UTC);
    // A trophy can be unlocked without a known time, and is then reported with an empty string.
    trophies[1].UnlockedAt = std::nullopt;
    Tap("Progress");
    ASSERT_TRUE(Sees("Blue Rank"));
    Advance(1);
    ASSERT_EQ(FindAllOf<TrophyWidget>().size(), 2);

    for (const char* locale : {"en_US", "de_DE"}) {
        // Lives for one pass of the loop, so each locale covers both trophies and is gone before
        // the next begins.
        const ScopedSystemLocale device(locale);
        for (TrophyWidget* trophy : FindAllOf<TrophyWidget>()) {
            Tap(trophy->property("medal").value<QQuickItem*>());
            Advance(1);
            // Closes the popup so that the next tap reaches the other trophy on the screen.
            Back();
            Advance(1);
        }
    }
    // Events leave the outbox in delayed batches, and two delays give the last one time to arrive.
    Advance(Outbox::DelaySeconds * 2);
    QStringList unlockedAt;
    for (const Value& event : Backend().Events("mixpanel")) {
        if (event["name"] == "trophy_viewed")
            unlockedAt << event["params"]["unlocked_at"].AsString();
    }
    EXPECT_THAT(unlockedAt, ElementsAre("3/4/27 3:05:09 PM UTC", "", "04.03.27 15:05:09 UTC", ""));
}

TEST_F(ProgressTest, AnAssessmentGetsThroughFailuresAndSecondThoughts)
{
    SignInAs();
    // Two refusals are set, yet the error is dismissed once and the second Begin gets through.
    Backend().AddFault({"apiMemberFetchAssessment", FaultMode::Refuse, 2});
    AppStateManager::SwitchToState<AssessmentScreenState>();
    Tap("Begin Assessment");
    ASSERT_TRUE(Sees("Something went wrong preparing your assessment."));
    Tap("OK");
    Tap("Begin Assessment");
    EXPECT_EQ(FindOf<Screen::AssessmentScreen>()->GetAgeInMonths(), 72);
    Answer("Not yet");
    ASSERT_TRUE(Sees("stand on one foot"));
    // Going back replaces the first answer. The first question, seven more and the final one make
    // the nine answers stored at the end, with no extra entry for the change of mind.
    Back();
    ASSERT_TRUE(Sees("stay with a game"));
    Answer("Almost always");
    Answer("Sometimes", 7);

    // Added just before the ninth answer, because that answer is what submits the assessment.
    Backend().AddFault({Submit, FaultMode::Refuse, 1});
    Answer("Almost always");
    ASSERT_TRUE(Sees("Encountered an unexpected error when submitting your assessment."));
    Tap("OK");
    Answer("Not yet");
    ASSERT_TRUE(Sees("Attention 93"));
    Advance(1);
    EXPECT_EQ(Backend().State().Find("assessmentResults", "kid", "mia")["answers"].AsList().size(), 9);
    // The results screen is filled without a separate fetch of the results.
    EXPECT_TRUE(Backend().Requests("apiMemberFetchAssessmentResults").isEmpty());
    EXPECT_THAT(Each<ProgressBar>(&ProgressBar::sliderValue), ElementsAre(93, 46, 46));
    EXPECT_EQ(Each<ProgressBar>(&ProgressBar::superpowerShown).count(true), 1);
    const auto scales = Each<ResultChartSlice>(&QQuickItem::scale);
    // A slice starts at a scale of 0.4 and grows by 0.006 a point: 38 gives 0.628, and 57 gives
    // 0.742.
    EXPECT_NEAR(scales.first(), 0.4 + 0.006 * 38, 1e-6);
    EXPECT_NEAR(scales.last(), 0.4 + 0.006 * 57, 1e-6);
    Tap("Character");
    EXPECT_TRUE(Sees("Courage 27"));
    Tap("About Courage");
    EXPECT_TRUE(Sees("Having a go while feeling unsure."));
}

TEST_F(ProgressTest, AResultGoesToTheKidWhoWasAssessed)
{
    SignInAs();
    AppStateManager::SwitchToState<AssessmentScreenState>();
    Tap("Begin Assessment");
    Backend().AddFault({Submit, FaultMode::Delay, 1, 2});
    Answer("Often", 9);
    // The switch to Leo has to fall between the request and its delayed reply. Switching earlier
    // would not test whose result it is.
    ASSERT_TRUE(RunUntil([&] { return !Backend().Requests(Submit).isEmpty(); }));
    Select("leo");
    EXPECT_TRUE(RunUntil([&] { return Kid("mia")->LastAssessmentResult.has_value(); }));
    EXPECT_FALSE(Kid("leo")->LastAssessmentResult);
    EXPECT_TRUE(AppStateManager::IsCurrentState<HomeScreenState>());
}

TEST_F(ProgressTest, AViewerIsSentToTheQuestionnaireRefusedAndCanGoBack)
{
    SignInAs("viewer@example.com");
    // Asks for the results, but the viewer ends up on the assessment screen with beginning
    // refused.
    AppStateManager::SwitchToState<AssessmentResultsScreenState>();
    ASSERT_TRUE(Sees("Insufficent Permission"));
    EXPECT_FALSE(FindOf<Screen::AssessmentScreen>()->canBegin());
    Tap("Back");
    Advance(1.5);
    EXPECT_TRUE(AppStateManager::IsCurrentState<HomeScreenState>());
}

TEST_F(ProgressTest, TheRoadmapFillsToThisMonthForTheNewestKid)
{
    SignInAs();
    DataManager::Instance()->CurrentProgram = {"Explorers", "explorers"};
    // No count is given, so the fault lasts until ClearFaults(), which has to come before Try
    // Again.
    Backend().AddFault({"roadMapEntries", FaultMode::Http500});
    AppStateManager::SwitchToState<RoadmapScreenState>();
    Tap("OK");
    Backend().ClearFaults();
    Tap("Try Again");
    ASSERT_TRUE(Sees("Balance and Landing"));
    EXPECT_TRUE(Shows("2027"));

    Select("leo");
    ASSERT_TRUE(Sees("October"));
    EXPECT_FALSE(Shows("Balance and Landing"));
    // Leo joined in December.
    EXPECT_EQ(FindAllOf<RoadmapMonthlyTag>().size(), 11);
    // Takes the third to fifth tags, where the status changes from month to month.
    EXPECT_THAT(Each<RoadmapMonthlyTag>(&RoadmapMonthlyTag::status).mid(2, 3), ElementsAre(1, 0, 2));
    EXPECT_EQ(FindOf<Screen::RoadmapScreen>()->fillRate(), -680);

    Tap("March: Brave Beginnings");
    ASSERT_TRUE(Sees("This month we try new things"));
    Back();
    Advance(0.5);
    // Back leaves the month's text open; it goes away with Close.
    EXPECT_TRUE(Shows("This month we try new things"));
    Tap("Close");
    EXPECT_TRUE(SeesNo("This month we try new things"));
}

} // namespace
} // namespace Velmora::Testing
