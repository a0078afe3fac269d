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
using TimelineScreenshots = VideoTest;

TEST_F(TimelineScreenshots, Timeline)
{
    SignInAs();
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
    for (const int y : {0, 620, 1230, 2100, 3950}) {
        list->SetContentY(y);
        Screenshot(Format("timeline-{0}", ++page), 0.3);
    }

    auto* session = QEV::Manager::DataManager::Instance();
    Backend().AddFault({"pictures", FaultMode::Http500});
    session->SetCurrentKid(session->AccountKids()->at(1));
    Screenshot("timeline-photo-failed", 1);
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
    ScrollView* list = FindAllOf<ScrollView>().last();
    // Until the rank-up's row stands near the top of the window.
    const auto rankUpRow = [&]() -> QQuickItem* {
        for (auto* row : FindAllOf<QEV::UI::Widget::TimelineItemContent>()) {
            if (row->txtFooterText().startsWith("You ranked up"))
                return row;
        }
        return nullptr;
    };
    for (int step = 0; step < 80 && !(rankUpRow() && rankUpRow()->mapToScene({}).y() < 200); ++step) {
        list->ScrollBy({0, 100});
        Advance(0.1);
    }
    Screenshot("timeline-rank-unknown", 0.3);
    Backend().ClearFaults();
    Skip(300);
    ASSERT_TRUE(Sees("You ranked up to Blue"));
    Screenshot("timeline-rank-known", 0.3);
}

TEST_F(TimelineScreenshots, AStreakChangeShowsItsDateAlone)
{
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award"));
    ScrollView* list = FindAllOf<ScrollView>().last();
    const auto dateOnlyCard = [&]() -> QQuickItem* {
        for (auto* graphic : FindAllOf<QEV::UI::Widget::TimelineGraphic>()) {
            if (graphic->txtTopText().isEmpty())
                return graphic;
        }
        return nullptr;
    };
    for (int step = 0; step < 80 && !(dateOnlyCard() && dateOnlyCard()->mapToScene({}).y() < 300); ++step) {
        list->ScrollBy({0, 100});
        Advance(0.1);
    }
    ASSERT_TRUE(dateOnlyCard());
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
    TapControl("Pause");
    Screenshot("video-player", 0.3);
}

} // namespace

} // namespace Velmora::Testing
