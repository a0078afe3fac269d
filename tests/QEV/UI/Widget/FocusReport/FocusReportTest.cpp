/*
 * Exercises the widgets of the monthly focus report: the homework comparison, the celebration
 * dialog with its sample data, the points bar with tiers, and the shareable badge. Init supplies
 * the data, and the tests then read the resulting child widgets or advance time until an animation
 * has reached the state in question.
 */
#include "Platform/Core/Format.h"
#include "QEV/UI/Dialog/Focus/FocusCelebrationDialog.h"
#include "QEV/UI/Widget/FocusReport/BreakpointProgressBar.h"
#include "QEV/UI/Widget/FocusReport/ClassReportWidget.h"
#include "QEV/UI/Widget/FocusReport/FocusCompletionCard.h"
#include "QEV/UI/Widget/FocusReport/HomeworkReportWidget.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {

using namespace QEV::UI::Widget;
using FocusReportWidgetTest = SceneTest;

TEST_F(FocusReportWidgetTest, TheMonthIsComparedWithTheOneBefore)
{
    // Numbers the weeks from 1 and gives each the same third figure, so the cases differ in their
    // counts alone.
    const auto month = [](const QList<int>& reps) {
        HomeworkReports reports;
        for (const int count : reps)
            reports.push_back({int(reports.size()) + 1, count, 7});
        return reports;
    };
    // The first card compares totals, the second weekly averages. For 3 and 3 after a single 5,
    // the total rises from 5 to 6, or 20%, while the average falls from 5 to 3, or 40%. An average
    // of 3.5 is shown as 3. No previous weeks count as +100%, but previous weeks of zero give 0%
    // without an increase.
    const std::tuple<QList<int>, QList<int>, const char*> cases[] = {
        {{0, 0}, {3, 5}, "0 -100% 0 -100%"},
        {{3, 3}, {5}, "6 +20% 3 -40%"},
        {{4, 3}, {}, "7 +100% 3 +100%"},
        {{2, 2}, {0, 0}, "4 -0% 2 -0%"},
    };
    auto* report = Show<HomeworkReportWidget>("HomeworkReportWidgetView { width: 360 }");
    for (const auto& [current, previous, expected] : cases) {
        report->Init("May", 10, month(current), month(previous), QEV::Util::ColorUtil::MentalSet);
        QStringList shown;
        for (const auto* card : FindAllOf<ValuePercentChangeCard>())
            shown << card->value() << QString((card->isIncrease() ? "+" : "-") + card->percentage());
        EXPECT_EQ(shown.join(' '), expected);
    }
}

TEST_F(FocusReportWidgetTest, TheSampleShowsItsRankingOnBothCardsAndTintsEveryAnswer)
{
    auto* celebration = Show<QEV::UI::Dialog::FocusCelebrationDialog>("FocusCelebrationDialogView {}");
    celebration->Init();
    // The sample's weeks at home carry no completions, and the ranking is the report's own figure all the same.
    EXPECT_TRUE(celebration->findChild<HomeworkPracticeBarCard*>()->noAnswers());
    EXPECT_EQ(celebration->findChild<HomeworkReportWidget*>()->homeworkRankingCardText(),
              "Well done! You ranked in the top 10% of all participating members!");
    EXPECT_EQ(celebration->findChild<FocusCompletionCard*>()->rankingText(), "Top 10%");

    // The first activity has no answer in any week, the second one in every week.
    QColor tint = QEV::Util::ColorUtil::PhysicalSet.Secondary;
    // Answers use the secondary colour at partial opacity, so the alpha has to match as well for
    // the comparison to hold.
    tint.setAlpha(111);
    QStringList rows;
    for (const auto* answer : celebration->findChildren<SurveyReportAnswerWidget*>())
        rows << Format("{0} {1}", answer->answerText(), answer->color() == tint ? "tinted" : answer->color().name());
    EXPECT_EQ(rows.join(", "), "Not Completed tinted, Not Completed tinted, Not Completed tinted, "
                               "Not Completed tinted, Not so well tinted, Okay tinted, Good tinted, Great tinted");
}

// Tiers stand at 10, 20 and 30 on a bar of 40. Going to 25 passes two of them, and the higher one
// alone reports.
TEST_F(FocusReportWidgetTest, OnlyTheHighestNewTierCallsBackAndOnlyOnce)
{
    QList<int> called;
    const auto tier = [&](int threshold) {
        return QEV::Model::Breakpoint{threshold, "star", [&called, threshold] { called << threshold; }, {}, Qt::yellow};
    };
    auto* bar = Show<BreakpointProgressBar>("BreakpointProgressBarView { width: 360 }");
    bar->Init("shield", 40, {tier(10), tier(20), tier(30)});
    bar->AddPoints(25);
    Advance(1);
    // The fill is still on its way, at about 12 of the 25 points, and callbacks wait for it.
    EXPECT_NEAR(bar->fill(), 12.0 / 40, 0.02);
    EXPECT_TRUE(called.isEmpty());
    Advance(1.3);
    EXPECT_EQ(bar->label(), "Total Points: 25");

    // Goes from 25 to 31 and so passes the tier at 30 silently. The next point makes 32 and
    // reaches no new tier, so 30 must not be reported late, although the current tier has moved to
    // 3.
    bar->AddPointsWithoutEvents(6);
    bar->AddPoints(1);
    Advance(0.3);
    EXPECT_EQ(called, QList<int>{20});
    EXPECT_EQ(bar->GetCurrentTier(), 3);
}

TEST_F(FocusReportWidgetTest, TheBadgeIsSharedAsAPicture)
{
    auto* card = Show<FocusCompletionCard>("FocusCompletionCardView { width: 300 }");
    card->Init("Independence", 10, QEV::Util::ColorUtil::MentalSet);
    EXPECT_EQ(card->rankingText(), "Top 10%");
    card->TweenIn();
    // Lets the entrance animation run before the card is captured.
    Advance(1);
    const QImage picture = Await(card->property("capture").value<TextureCapture*>()->CaptureTexture());
    // Samples near the left edge at half height, where the card's primary colour must show.
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2), QEV::Util::ColorUtil::MentalSet.Primary);
    Tap("Share badge");
    // Sharing finishes some time after the tap, so the test runs frames until a file has arrived.
    EXPECT_TRUE(RunUntil([&] { return !host.sharedFiles.empty(); }));
}

} // namespace Velmora::Testing
