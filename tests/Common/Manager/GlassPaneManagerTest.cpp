/*
 * Checks the layer above the app's pages: the glass that catches taps, the toasts that queue up on
 * it and the tooltips it keeps on screen. The tests call the manager directly and then look at
 * what the stage shows.
 */
#include "Common/Manager/GlassPaneManager.h"
#include "Support/ShellTest.h"

namespace Velmora::Testing {
namespace {

using Common::Manager::GlassPaneManager;
using GlassPaneManagerTest = ShellTest;
constexpr auto Normal = GlassPaneManager::ToastLength::Normal;

TEST_F(GlassPaneManagerTest, GlassSwallowsTapsUntilOneUnblock)
{
    QQuickItem* button = Show(R"(VButton { z: -1; text: "0"; onClicked: text = Number(text) + 1 })");
    GlassPaneManager::Instance()->BlockTaps();
    // Blocking is a switch and not a count: one unblock undoes both calls, so of the two taps only
    // the second arrives.
    GlassPaneManager::Instance()->BlockTaps();
    Tap(button);
    GlassPaneManager::Instance()->UnblockTaps();
    Tap(button);
    EXPECT_EQ(button->property("text").toString(), "1");
}

TEST_F(GlassPaneManagerTest, ToastsComeOneAtATimeUnlessPausedOrCleared)
{
    GlassPaneManager& glass = *GlassPaneManager::Instance();
    for (const char* text : {"First", "Second", "Third"})
        glass.QueueToast(text, Normal);
    ASSERT_TRUE(Sees("First"));
    // The pause holds back the next toast, while the one on screen still goes away.
    glass.SetToastPaused(true);
    Advance(5);
    EXPECT_FALSE(Shows("First") || Shows("Second"));
    glass.SetToastPaused(false);
    ASSERT_TRUE(Sees("Second", 0.5));
    glass.ClearToastQueue();
    EXPECT_FALSE(glass.IsToastPlaying() || Shows("Second"));
}

TEST_F(GlassPaneManagerTest, TooltipIsMovedOntoTheGlass)
{
    // One place far to the left and one far below: either way the whole bubble must end up inside
    // the stage.
    for (const QPointF place : {QPointF(-1000, 0), QPointF(380, 2000)}) {
        const QQuickItem* bubble = GlassPaneManager::Instance()->ShowRawTextTooltip("Hint", place)->BackgroundRect();
        EXPECT_TRUE(Stage().Root()->boundingRect().contains(bubble->mapRectToScene(bubble->boundingRect())));
    }
}

} // namespace
} // namespace Velmora::Testing
