/*
 * Tests the scrolling widgets with simulated drags, flings and wheel turns. A list of 5000 rows is
 * shown through five row items that are reused as the view moves, with a spacer standing in for
 * the rows above them. The gesture tests run once with the mouse and once with touch, covering
 * pull to refresh, paging, nested scrolling and the two-axis view. Gestures need time afterwards
 * for snapping and settling, so most checks follow an Advance.
 */
#include "QEV/UI/Widget/Scrolling/AutoCompletingScrollRect.h"
#include "QEV/UI/Widget/Scrolling/InfiniteScroll.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"
#include "Support/SceneTest.h"

#include <numeric>

namespace Velmora::Testing {

using namespace QEV::UI::Widget;

class RecyclingListTest : public SceneTest {
protected:
    static constexpr int Count = 5000;

    void SetUp() override
    {
        // Row heights cycle through 290, 330 and 370, so positions cannot be found by multiplying
        // an index.
        m_view = Show<ScrollView>(R"(VScrollView {
            id: view; anchors.fill: parent
            property Component row: Item { property int number; height: 290 + number % 3 * 40 }
            InfiniteScroll { scrollRect: view }
        })");
        std::vector<int> numbers(Count);
        std::iota(numbers.begin(), numbers.end(), 0);
        // The returned recycler is kept in m_list for the length of the test. The 5 is the number
        // of row items in use.
        m_list = m_view->findChild<InfiniteScroll*>()->Init<int, QQuickItem>(
            {numbers, m_view->property("row").value<QQmlComponent*>(), m_view->Content(),
             [](int number, QQuickItem* row) { row->setProperty("number", number); }, 5});
        Frame(2);
    }

    // Holds after any settled frame: five rows, in the right place, with consecutive numbers, and
    // no gap in the viewport.
    void ExpectRightRows()
    {
        // The first child is the spacer, so the rows start at index 1.
        const QList<QQuickItem*> rows = m_view->Content()->childItems().mid(1);
        ASSERT_EQ(rows.size(), 5);
        // Adds up the rows above, each with a gap of 12 after the first 12. With row 2 in front
        // this gives 12 + 302 + 342 = 656.
        double y = 12;
        for (int number = 0; number < m_list->FirstIndex(); ++number)
            y += 290 + number % 3 * 40 + 12;
        EXPECT_EQ(rows.first()->y(), y);
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->property("number"), m_list->FirstIndex() + i);
        // The rows must reach past both edges of the viewport, except where the list itself begins
        // or ends.
        EXPECT_TRUE(m_list->FirstIndex() == 0 || rows.first()->y() <= m_view->ContentY());
        EXPECT_TRUE(m_list->LastIndex() == Count - 1
                    || rows.last()->y() + rows.last()->height() >= m_view->ContentY() + m_view->ViewportHeight());
    }

    ScrollView* m_view = nullptr;
    std::unique_ptr<RowRecycler> m_list;
};

TEST_F(RecyclingListTest, FollowsDragsFlingsAndTheWheelBothWaysAndComesToRest)
{
    // One plain drag, then two flings. The rows are verified on each of 240 frames, since a wrong
    // reuse may show for a single frame.
    for (const bool fling : {false, true, true}) {
        const int before = m_list->FirstIndex();
        Drag({200, 800}, {200, 50}, Pointer::Touch, fling);
        for (int frame = 0; frame < 240; ++frame) {
            Frame();
            ExpectRightRows();
        }
        EXPECT_GE(m_list->FirstIndex(), before + (fling ? 5 : 1));
    }
    // The distance to the end is an estimate, which improves on the way.
    for (const double notches : {-300.0, 1.0, 40.0, -1e5, -1e5, -1e5, -1e5}) {
        // Negative notches move towards the end and positive ones back.
        Wheel({200, 400}, notches);
        ExpectRightRows();
    }
    Advance(1);
    EXPECT_EQ(m_list->LastIndex(), Count - 1);
    Drag({200, 50}, {200, 800}, Pointer::Mouse, true);
    Advance(5);
    ExpectRightRows();
    EXPECT_LT(m_list->LastIndex(), Count - 3);
    // Once at rest, the list must not keep the frame loop busy.
    EXPECT_TRUE(FrameLoop::IsIdle());

    Wheel({200, 400}, 100000);
    Advance(1);
    EXPECT_EQ(m_list->FirstIndex(), 0);
    ExpectRightRows();
}

TEST_F(RecyclingListTest, ThePreviousRowComesOnceTheViewIsWithinTheFirstRowAndTheSpacer)
{
    m_view->SetContentY(4000);
    Advance(1);
    const int first = m_list->FirstIndex();
    ASSERT_GT(first, 0);
    const QQuickItem* spacer = m_view->Content()->childItems().first();
    // The height of the first live row plus that of the spacer above it.
    const double reach = m_view->Content()->childItems().at(1)->height() + spacer->height();

    // Scrolling up to just short of that reach moves nothing, not even a spacing's worth beyond it.
    for (const double y : {reach + 40, reach + 6}) {
        m_view->SetContentY(y);
        Frame(2);
        EXPECT_EQ(m_list->FirstIndex(), first) << y;
    }
    // Exactly at the boundary one row comes back, and no more than one.
    m_view->SetContentY(reach);
    Frame(2);
    EXPECT_EQ(m_list->FirstIndex(), first - 1);
    ExpectRightRows();
}

TEST_F(RecyclingListTest, PagingFetchesUntilTheTokenIsBlank)
{
    // Empties the list that SetUp made, so that the paged one can take over the same view and
    // content.
    m_list->Clear();
    for (QQuickItem* child : m_view->Content()->childItems())
        Destroy(child);
    QStringList tokens;
    InfiniteScroll::DynamicInitInfo<int, QQuickItem> info{
        {std::vector<int>(6), m_view->property("row").value<QQmlComponent*>(), m_view->Content(), {}, 5}};
    info.pageToken = "first";
    info.fetchDataCallback = [&](const QString& token) {
        tokens << token;
        const TaskSource<std::pair<std::vector<int>, QString>> page;
        // The page is already complete when the task is handed over, so no waiting is involved.
        page.SetResult(std::pair(std::vector<int>(4), QString(token == "first" ? "second" : "")));
        return page.GetTask();
    };
    m_list = m_view->findChild<InfiniteScroll*>()->InitDynamic(info);
    Frame(2);
    // Far more turns than fourteen rows need, which shows that the blank token really ends the
    // fetching.
    for (int turn = 0; turn < 30; ++turn)
        Wheel({200, 400}, -3);
    EXPECT_EQ(tokens, QStringList({"first", "second"}));
    // Six initial rows and two pages of four make 14, so the last index is 13.
    EXPECT_EQ(m_list->LastIndex(), 13);
}

class GestureTest : public SceneTest, public testing::WithParamInterface<SceneTest::Pointer> {
protected:
    // Drags by an offset with the pointer under test, then allows a second for snapping to finish.
    void Slide(QPointF from, QPointF by)
    {
        Drag(from, from + by, GetParam());
        Advance(1);
    }
};

INSTANTIATE_TEST_SUITE_P(, GestureTest, testing::Values(SceneTest::Pointer::Mouse, SceneTest::Pointer::Touch));

TEST_P(GestureTest, PullToRefreshFiresOncePastItsDistance)
{
    auto* view = Show<ScrollView>(R"(VScrollView {
        id: view; anchors.fill: parent; property int pulls
        VCard { tapName: "Card"; height: 300 }
        PullToRefreshView { scrollRect: view; onPull: view.pulls++ }
    })");
    Slide({200, 100}, {0, 80});
    EXPECT_EQ(view->property("pulls"), 0);

    // Keeps the pointer down, because the prompt is visible before the release and the pull fires
    // after it.
    Press({200, 100}, GetParam());
    MoveTo({200, 400});
    EXPECT_TRUE(Shows("Release to refresh"));
    Release();
    Advance(1);
    EXPECT_EQ(view->property("pulls"), 1);
    EXPECT_EQ(view->ContentY(), 0);
    EXPECT_FALSE(Shows("Release to refresh"));
}

TEST_P(GestureTest, PagerTurnsAtItsThresholdAndKeepsPipsAndTabsInStep)
{
    // The pager is the hub: pips and tabs ask it to turn, and it reports the new index to both.
    // The report uses the setters without notification, as a notifying one would send the request
    // back to the pager.
    Show(R"(Item {
        anchors.fill: parent
        SelectableItemSelectorView { id: pips; width: 390; onPipSelected: index => pager.GoToFeedByIndex(index) }
        TabSelectorView {
            id: tabs; y: 50; width: 390
            TabButtonView { text: "A"; onSelectedEvent: pager.GoToFeedByIndex(0) } TabButtonView { text: "B" }
            TabButtonView { text: "C" }
        }
        SwipableContentFeedContainerView {
            id: pager; y: 100; width: 390; height: 700
            contentFeedPrefab: SwipableContentFeedView { VCard { tapName: "Card"; height: 2000 } }
            onSwipeStartedIndex: index => { pips.SelectItemWithoutNotify(index); tabs.SelectTabWithoutNotify(index) }
        }
    })");
    auto* pager = FindOf<SwipableContentFeedContainer>();
    auto* pips = FindOf<SelectableItemSelector>();
    const auto pages = pager->CreateFeeds(3, true);
    pips->CreateItems(3, {}, 0, true);
    Frame();

    // Three slides that must not turn the page: one of 58 is just too short, one goes back from
    // the first page, and one is mainly vertical and scrolls the page's content instead.
    Slide({300, 400}, {-58, 0});
    Slide({100, 400}, {200, 0});
    Slide({300, 600}, {-20, -300});
    EXPECT_EQ(pager->curIndex(), 0);
    EXPECT_GT(pages[0]->Scroll()->ContentY(), 200);

    // One unit further than before is enough on a page 390 wide.
    Slide({300, 400}, {-59, 0});
    EXPECT_EQ(pages[1]->mapToScene({}).x(), 0);
    EXPECT_EQ(pips->curIndex(), 1);
    EXPECT_TRUE(Find("B")->parentItem()->property("toggled").toBool());

    Slide({300, 24}, {-150, 0});
    // Valid indices are 0 to 2, so the request for 3 must leave the pager on its last page.
    pager->GoToFeedByIndex(3);
    EXPECT_EQ(pager->curIndex(), 2);
    Tap("A");
    Advance(1);
    EXPECT_EQ(pips->curIndex(), 0);
    // Pips are named from one, which makes "Page 2" index 1.
    Tap("Page 2");
    EXPECT_EQ(pager->curIndex(), 1);
}

TEST_P(GestureTest, NestedPagesHandDragsOverAndTopOut)
{
    // A header of 300 sits above a pager as tall as the view. While routing to the parent is on,
    // drags move the outer view; once it starts completing its travel, routing is switched off and
    // drags scroll the inner page.
    auto* outer = Show<AutoCompletingScrollRect>(R"(AutoCompletingScrollRectView {
        id: outer; anchors.fill: parent
        onBeginTween: pager.SetRouteToParent(false); onReachedTop: pager.SetRouteToParent(true)
        Item { height: 300 }
        SwipableContentFeedContainerView {
            id: pager; height: outer.height; parentScroll: outer; onScrollTopout: outer.ForceToTop()
            SwipableContentFeedView { Item { height: 2000 } }
        }
    })");
    auto* pager = FindOf<SwipableContentFeedContainer>();
    const ScrollView* page = pager->AllFeeds()[0]->Scroll();
    pager->InitFeeds();
    pager->SetRouteToParent(true);
    const auto positions = [&] { return std::pair(qRound(outer->ContentY()), qRound(page->ContentY())); };

    // 100 of the 300 is too little and springs back, whereas 220 is carried on to the full 300.
    Slide({200, 700}, {0, -100});
    EXPECT_EQ(positions(), std::pair(0, 0));
    Slide({200, 700}, {0, -220});
    EXPECT_EQ(positions(), std::pair(300, 0));
    Slide({200, 700}, {0, -200});
    EXPECT_GT(page->ContentY(), 100);
    // Pulling the page beyond its top sends the outer view back to its top too, which routes drags
    // to it again.
    Slide({200, 100}, {0, 400});
    EXPECT_EQ(positions(), std::pair(0, 0));

    // The first notch completes the outer view's travel, and the second one scrolls the page by
    // 80.
    Wheel({200, 700}, -1);
    Advance(1);
    Wheel({200, 700}, -1);
    EXPECT_EQ(positions(), std::pair(300, 80));
}

TEST_P(GestureTest, DoubleAxisViewMovesAlongTheStrongerAxisOnly)
{
    Show("ScrollDoubleAxisHelperView { anchors.fill: parent; Item { width: 2000; height: 2000 } }");
    // 60 sideways against 300 upwards: the weaker part is discarded, not scaled down.
    Slide({300, 600}, {-60, -300});
    EXPECT_GT(FindOf<ScrollView>()->ContentY(), 250);
    EXPECT_EQ(FindOf<ScrollView>()->HorizontalNormalizedPosition(), 0);
}

} // namespace Velmora::Testing
