/*
 * Walks the focus screens by their labels, against a scripted backend whose stored state and
 * received requests are checked afterwards. A test opens the focus or signs in, taps through an
 * activity's form, and compares the screen with the variables that were sent. Faults and remote
 * settings are put in place before the action whose request they should meet. The last focus
 * chosen for a kid lives in the shared DataManager, which the first test also writes directly.
 */
#include "Common/Manager/AppStateManager.h"
#include "QEV/AppState/States.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"
#include "Support/FocusFixture.h"

namespace Velmora::Testing {

using Common::Manager::AppStateManager;
using LocalBackend::FaultMode;
using QEV::Manager::DataManager;
using FocusTest = FocusFixture;

TEST_F(FocusTest, PagesPipsAndProgrammesFollowEachOther)
{
    OpenFocus();
    for (const char* label : {"Week 1: Complete", "Week 2: In Progress", "Week 3: Upcoming", "Flamingo Freeze", "2x"})
        EXPECT_TRUE(Shows(label)) << label;
    auto* pips = FindOf<QEV::UI::Widget::SelectableItemSelector>();
    auto* pager = FindOf<QEV::UI::Widget::SwipableContentFeedContainer>();

    // Pager and pips must drive each other. The swipe moves the pips to index 2, week 3 counted
    // from zero; the tap on week 4 then moves the pager to index 3.
    Drag({300, 500}, {40, 500});
    EXPECT_TRUE(Sees("There is no In-Class this week!"));
    EXPECT_EQ(pips->curIndex(), 2);
    Tap("Week 4: Upcoming");
    EXPECT_TRUE(Sees("Available: Week 4"));
    EXPECT_EQ(pager->curIndex(), 3);

    Tap("Explorers");
    Tap("Champions");
    Tap("Done");
    EXPECT_TRUE(Sees("Wall Ball Twenty"));
    EXPECT_EQ(DataManager::Instance()->KidToLastSelectedFocusIdMap["mia"], 1);
    SelectKid(2);
    EXPECT_TRUE(Sees("No Focus Content Available"));

    // The value is planted while another kid is selected, so going back to the first kid has to
    // read it and still end on a focus.
    DataManager::Instance()->KidToLastSelectedFocusIdMap["mia"] = 5;
    SelectKid(0);
    EXPECT_TRUE(Sees("Balance and Landing"));
}

TEST_F(FocusTest, ASlowReplyForThePreviousKidIsDropped)
{
    OpenFocus();
    Backend().AddFault({"account", FaultMode::Delay, 1, 3});
    SelectKid(1);
    Advance(1);
    SelectKid(2);
    ASSERT_TRUE(Sees("No Focus Content Available"));
    // The held-back reply comes in during this wait. If it were applied, the previous kid's focus
    // would replace the notice.
    Advance(3.5);
    EXPECT_TRUE(Shows("No Focus Content Available"));
}

TEST_F(FocusTest, APracticeIsLoggedAtTheSecondTryRatedAndKept)
{
    OpenFocus();
    Tap("Flamingo Freeze");
    OpenSurvey();
    EXPECT_TRUE(Shows("Week 2: At-home Practice"));
    EXPECT_FALSE(Control("Submit"));
    Tap("None at all");
    Tap("A little help");
    Backend().AddFault({"submitHomeworkActivityCompletion", FaultMode::Refuse, 4});
    Tap("Submit");
    Tap("Edit answers");
    // A refused submission must not count: the 2x becomes 3x only after the second Submit is
    // accepted.
    EXPECT_FALSE(Shows("3x"));
    Tap("Submit");
    Tap("Loved it");
    Tap("Done");
    ASSERT_TRUE(SeesNo("Way to go!"));
    EXPECT_TRUE(Shows("3x") && Shows("Completed"));
    const Value completion = SentVariables("submitHomeworkActivityCompletion");
    // The key lists are compared in order as well as content. The survey's id belongs inside the
    // answer and not beside the list.
    const QStringList choiceMembers{"surveyId", "questionId", "answerId", "answerText"};
    EXPECT_EQ(completion["surveyAnswers"][0]["answerText"], Value("A little help"));
    EXPECT_EQ(completion["surveyAnswers"][0].AsMap().Keys(), choiceMembers);
    EXPECT_FALSE(completion.Contains("surveyId"));
    EXPECT_EQ(SentVariables("submitActivityRatingAnswer")["answer"].AsMap().Keys(), choiceMembers);
    EXPECT_EQ(Backend().State().All("activityRatings").size(), 1);

    // Starting the app again shows that the completion does not live only in the open screen.
    Restart();
    WaitForHome();
    Tap("Focus");
    Tap("Flamingo Freeze");
    EXPECT_TRUE(Sees("Completed"));
    EXPECT_TRUE(Shows("3x"));
}

TEST_F(FocusTest, SubmitFollowsTheWholeFormAndSendsItsLastAnswer)
{
    OpenFocus();
    Tap("Week 3: Upcoming");
    Tap("Quiet Landings");
    OpenSurvey();
    Tap("A parent");
    Tap("A sibling or friend");
    Frame(2);
    EXPECT_FALSE(Control("Submit"));
    Tap("Enter a number");
    Type("75");
    Tap("A parent");
    Tap("Submit");
    ASSERT_TRUE(Sees("Way to go!"));
    const Value answers = SentVariables("submitHomeworkActivityCompletion")["surveyAnswers"];
    // Two questions were answered, but only the last answer is sent. The typed 75 arrives as 60,
    // and a number answer has answerNumber in place of the two choice keys.
    EXPECT_EQ(answers.Size(), 1);
    EXPECT_EQ(answers[0]["answerNumber"], Value(60));
    EXPECT_EQ(answers[0].AsMap().Keys(), (QStringList{"surveyId", "questionId", "answerNumber"}));

    Backend().AddFault({"submitActivityRatingAnswer", FaultMode::Http500});
    Tap("Good");
    Tap("Done");
    Tap("OK");
    Advance(1);
    // A failed rating leaves the dialog open with the choice still made, so the parent can retry
    // or close it.
    EXPECT_TRUE(Shows("That didn't go through") && IsChecked("Good"));
    Tap("Close");
    ASSERT_TRUE(SeesNo("Way to go!"));
    Tap("Back");
    Tap("Box Jump and Stick");
    OpenSurvey("Log Performance");
    Tap("Great");
    Tap("Submit");
    EXPECT_TRUE(SeesNo("How did they do?"));
    EXPECT_EQ(Backend().Requests("submitInClassActivityCompletion").size(), 1);
}

TEST_F(FocusTest, ADeveloperPreviewsAnotherProgrammeWithoutLoggingAnything)
{
    SignInAs("developer@example.com");
    AppStateManager::SwitchToState<QEV::AppState::DevOptionsScreenState>();
    Tap("Use the focus preview");
    Tap("Day");
    Type("6");
    EXPECT_TRUE(Sees("That date is not valid."));
    Tap("Reset to today");
    Tap("Program");
    Tap("Sprouts");
    Tap("Done");
    Tap("Fetch focus");
    ASSERT_TRUE(RunUntil([] { return DataManager::Instance()->CurrentFocus != nullptr; }));
    Tap("Focus");
    EXPECT_TRUE(Sees("Brave Beginnings"));
    Tap("Cheer Squad");
    OpenSurvey("Log Performance");
    Tap("Great");
    Tap("Submit");
    // Gives a request sent by mistake the time to arrive; without the wait an empty list would
    // prove little.
    Advance(1);
    EXPECT_TRUE(Backend().Requests("submitInClassActivityCompletion").isEmpty());
}

TEST_F(FocusTest, AnAccountWithoutKidsGetsNeitherAFocusNorTheDeveloperOptions)
{
    SignInAs("nokids@example.com");
    AppStateManager::SwitchToState<QEV::AppState::FocusScreenState>();
    EXPECT_TRUE(Sees("No Focus Content Available"));
    // The state is entered directly, so the screen itself has to turn the account away.
    AppStateManager::SwitchToState<QEV::AppState::DevOptionsScreenState>();
    EXPECT_TRUE(Sees("For developers only"));
    EXPECT_FALSE(Shows("Use the focus preview"));
}

TEST_F(FocusTest, TheRemoteSwitchTakesTheFocusTabAway)
{
    Backend().SetRemoteConfig("QevFocusEnabled", false);
    SignInAs();
    // Waiting for home first makes the missing tab mean switched off, not yet to be built.
    ASSERT_TRUE(Sees("Timeline"));
    EXPECT_TRUE(Logged("Feature flag val: False"));
    EXPECT_FALSE(Control("Focus"));
}

} // namespace Velmora::Testing
