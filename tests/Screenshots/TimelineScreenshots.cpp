/*
 * Takes pictures of the timeline, with its photos, rank-ups and streak changes, and of the videos.
 * Loading, failed and empty states come from faults and replaced answers in the local backend,
 * each set before the kid switch or tap that sends the request. Rows exist only near the visible
 * part of the list, so a test that needs a certain row scrolls in steps until it turns up.
 */
#include "Platform/Core/Format.h"
#include "Platform/Device/MuteSwitch.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Widget/Timeline/TimelineItemContent.h"
#include "QEV/Util/Timeline/TimelineEventCache.h"
#include "Support/VideoTest.h"

namespace Velmora::Testing {

namespace {

using LocalBackend::Fault;
using LocalBackend::FaultMode;

class TimelineScreenshots : public VideoTest {
protected:
    /// Scrolls the timeline until the first row of type `Row` that `matches` stands above `top` in the window. The list
    /// makes its rows only as they come near, so the row is looked for again after each step. Gives it, or null.
    template <class Row>
    Row* ScrollUntilNearTop(const std::function<bool(Row*)>& matches, qreal top)
    {
        ScrollView* list = FindAllOf<ScrollView>().last();
        const auto find = [&]() -> Row* {
            const QList<Row*> rows = FindAllOf<Row>();
            const auto row = std::ranges::find_if(rows, matches);
            return row == rows.end() ? nullptr : *row;
        };
        // Takes at most 80 steps of 100, or 8000 in all, so a row that is missing ends the loop
        // too. The null check must come before the position is read. With a top of 200, a row at
        // 250 calls for one more step, which brings it to about 150 and stops the loop. When the
        // steps run out, the result may be null or a row that is still too low.
        for (int step = 0; step < 80 && !(find() && find()->mapToScene({}).y() < top); ++step) {
            list->ScrollBy({0, 100});
            Advance(0.1);
        }
        return find();
    }
};

TEST_F(TimelineScreenshots, Timeline)
{
    SignInAs();
    // Stays on for every photo until the faults are cleared, so the picture taken 0.3 seconds
    // after scrolling still finds them loading.
    Backend().AddFault({"pictures", FaultMode::Delay, Fault::Always, 2});
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award"));
    FindAllOf<ScrollView>().last()->SetContentY(620);
    Screenshot("timeline-photos-loading", 0.3);
    Backend().ClearFaults();
    Tap("View all photos");
    Screenshot("timeline-viewer", 0.6);
    Tap("Close");
    Advance(0.5);
    ScrollView* list = FindAllOf<ScrollView>().last();
    int page = 0;
    // The page number is raised before use, so these five offsets give timeline-1 to timeline-5.
    for (const int y : {0, 620, 1230, 2100, 3950}) {
        list->SetContentY(y);
        Screenshot(Format("timeline-{0}", ++page), 0.3);
    }

    auto* session = QEV::Manager::DataManager::Instance();
    Backend().AddFault({"pictures", FaultMode::Http500});
    session->SetCurrentKid(session->AccountKids()->at(1));
    Screenshot("timeline-photo-failed", 1);
    // From here on the backend answers with an empty list of events, so the next kid's timeline
    // loads well but has nothing in it.
    Backend().Operations().Function("apiMemberFetchKidTimeline",
                                    [](const auto&) { return Value{{"events", ValueList()}}; });
    session->SetCurrentKid(session->AccountKids()->at(2));
    Screenshot("timeline-empty", 1);

    // A first load that fails, with nothing kept from before.
    QEV::Util::TimelineEventCache::ClearCache(session->AccountKids()->at(0)->Id);
    Backend().AddFault({"apiMemberFetchKidTimeline", FaultMode::Http500});
    session->SetCurrentKid(session->AccountKids()->at(0));
    Screenshot("timeline-failed", 1);
}

TEST_F(TimelineScreenshots, ARankUpWithoutTheRankList)
{
    Backend().AddFault({"ranks", FaultMode::Http500});
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award"));
    ScrollUntilNearTop<QEV::UI::Widget::TimelineItemContent>(
        [](auto* row) { return row->txtFooterText().startsWith("You ranked up"); }, 200);
    Screenshot("timeline-rank-unknown", 0.3);
    Backend().ClearFaults();
    // With the faults gone, time moves on and the same row is expected to name the rank, without
    // the timeline being opened again.
    Skip(300);
    ASSERT_TRUE(Sees("You ranked up to Blue"));
    Screenshot("timeline-rank-known", 0.3);
}

TEST_F(TimelineScreenshots, AStreakChangeShowsItsDateAlone)
{
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award"));
    // The row wanted here is known by its empty top text, as only the date is shown.
    ASSERT_TRUE(ScrollUntilNearTop<QEV::UI::Widget::TimelineGraphic>(
        [](auto* graphic) { return graphic->txtTopText().isEmpty(); }, 300));
    Screenshot("timeline-date-only", 0.3);
}

TEST_F(TimelineScreenshots, Videos)
{
    SignInAs();
    OpenGettingStarted();
    Screenshot("video-getting-started", 2);
    OpenLibrary();
    Screenshot("video-library");
    Tap("Jump and Throw");
    Screenshot("video-category");

    // Held for 2 seconds and shot after 1, in the middle of the wait. The limit of one leaves the
    // next video to its own fault.
    Backend().AddFault({"videos", FaultMode::Delay, 1, 2});
    Tap("Aim and Throw");
    Screenshot("video-player-loading", 1);
    Back();
    Backend().AddFault({"videos", FaultMode::Http500, 1});
    Tap("Hurdle Hops");
    Screenshot("video-player-failed", 1);
    Back();
    Device::MuteSwitch::Instance().SetMuted(true);
    Play("Jump and Stick");
    // Paused first, so that the picture does not depend on how far the video has run.
    TapControl("Pause");
    Screenshot("video-player", 0.3);
}

} // namespace

} // namespace Velmora::Testing
