/*
 * Checks the helpers for timed waits, for cancelling loads that a newer one replaces, and for
 * changing items in a scene. WaitForTime supplies tasks of a known length, which the first two
 * tests race against a timeout or against each other.
 */
#include "Common/Util/AwaitUtils.h"
#include "Common/Util/CancellationGroup.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Clock.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Util;
using CoreHelpersTest = SceneTest;

Task<bool> WaitForTime(double time)
{
    // The limit is in milliseconds while the clock counts seconds: a time of 100 is given up after
    // 1 second, and the result is false.
    co_return co_await AwaitUtils::WaitUntilOrTimeout([time] { return Clock::RealTime() >= time; }, 1000);
}

TEST_F(CoreHelpersTest, TimedWaitTellsWhetherItEndedInTime)
{
    EXPECT_TRUE(Await(WaitForTime(0.5)));
    EXPECT_FALSE(Await(WaitForTime(100)));
    // 0.5 seconds for the wait that succeeded plus 1 for the one that timed out.
    EXPECT_NEAR(Clock::RealTime(), 1.5, 0.05);
}

TEST_F(CoreHelpersTest, NewerLoadMakesOnlyRunningOnesStale)
{
    CancellationGroup group;
    const Task<bool> quick = WaitForTime(0.1);
    const CancellationToken finished = group.AddTask(quick);
    const CancellationToken running = group.AddTask(WaitForTime(0.9));
    // This load has to end before the newest is added, as its token must stay uncancelled.
    Await(quick);
    const CancellationToken newest = group.AddTaskAndCancelOthers(WaitForTime(0.5));
    Advance(1);
    EXPECT_FALSE(finished.IsCancellationRequested());
    EXPECT_TRUE(running.IsCancellationRequested());
    EXPECT_FALSE(newest.IsCancellationRequested());
}

TEST_F(CoreHelpersTest, ClearingChildrenSparesTheExceptionsAndLetsBindingsRest)
{
    // Two of the children have bindings that read `parent`, which becomes null once they are taken
    // out of the list.
    QQuickItem* list = Show(R"(Column { width: 100
        Item { width: parent.width }
        Item { objectName: "keep" }
        Item { anchors.left: parent.left }
    })");
    const QPointer first = list->childItems().first();
    TransformExtensions::DestroyAllChildren(list, QStringList{"keep"});
    ASSERT_EQ(list->childItems().size(), 1);
    EXPECT_EQ(list->childItems().first()->objectName(), "keep");
    // The children leave the list at once, but the objects are gone only after a frame.
    Frame();
    EXPECT_FALSE(first);
}

TEST_F(CoreHelpersTest, SetsSingleCoordinatesInTheSceneOrTheParent)
{
    QQuickItem* item = Show("Item { x: 30; y: 40; Item { x: 1; y: 2; width: 10; height: 10 } }")->childItems().first();
    TransformExtensions::SetPositionX(item, 100);
    TransformExtensions::SetPositionY(item, 5, true);
    // Scene x 100 less the parent's 30 is 70; the 5 was already given in the parent's coordinates.
    EXPECT_EQ(item->position(), QPointF(70, 5));
    TransformExtensions::SetScaleX(item, 3);
    // Scaling works from the centre: the item spans 100 to 110 in the scene, so three times the
    // width around 105 is 90 to 120.
    EXPECT_EQ(item->mapRectToScene({0, 0, 10, 10}), QRectF(90, 45, 30, 10));
}

} // namespace
} // namespace Velmora::Testing
