/*
 * Tests a progress bar of five segments whose label carries the running total. Init sets the
 * starting total and AddProgress animates towards the new one, wrapping round whenever five
 * segments are full. One test tries the pairs of totals up to 25, the other watches a single long
 * run frame by frame.
 */
#include "QEV/UI/Widget/Streak/GraduatedBar.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {
namespace {

using GraduatedBarTest = SceneTest;
using QEV::UI::Widget::GraduatedBar;

TEST_F(GraduatedBarTest, EndsOnTheRightSegmentAndLabelForEveryIncrease)
{
    auto* bar = Show<GraduatedBar>("GraduatedBarView { width: 300 }");
    for (int from = 0; from <= 25; ++from) {
        for (int to = from + 1; to <= 25; ++to) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            bool isDone = false;
            bar->Init(from, [&] { isDone = true; });
            ASSERT_EQ(bar->labelText().toInt(), from);
            bar->AddProgress(to - from);
            // Arrives while the first increase is running and must be ignored: the end is still
            // "to", not one more.
            bar->AddProgress(1);
            // The limit on steps turns a bar that does not finish into a failure instead of a
            // hang.
            for (int step = 0; step < 20 && !isDone; ++step)
                Skip(3);
            ASSERT_TRUE(isDone);
            // 13 leaves three segments filled, and 10 leaves none.
            ASSERT_EQ(bar->filledSegments(), to % 5);
            ASSERT_EQ(bar->labelText().toInt(), to);
        }
    }
}

TEST_F(GraduatedBarTest, TheLabelNeverRunsBackOverALapAndTheSparksEnd)
{
    auto* bar = Show<GraduatedBar>("GraduatedBarView { width: 300; usePfx: true }");
    bar->Init(4);
    // From 4 to 11 the bar wraps twice, at 5 and at 10.
    bar->AddProgress(7);
    int shown = 4;
    EXPECT_TRUE(RunUntil([&] {
        EXPECT_GE(bar->labelText().toInt(), shown);
        shown = bar->labelText().toInt();
        return shown == 11;
    }));
    EXPECT_TRUE(bar->pfxShown());
    EXPECT_TRUE(RunUntil([&] { return !bar->pfxShown(); }));
}

} // namespace

} // namespace Velmora::Testing
