#pragma once

#include "Common/Manager/AppStateManager.h"
#include "Platform/Media/VideoPlayer.h"
#include "QEV/AppState/States.h"
#include "QEV/UI/Dialog/Video/VideoPlayerDialog.h"
#include "Support/AppTest.h"

#include <QTest>

namespace Velmora::Testing {

/// A test of the app that plays videos, which run on the real clock.
class VideoTest : public AppTest {
protected:
    using PlayerDialog = QEV::UI::Dialog::VideoPlayerDialog;

    static void OpenGettingStarted()
    {
        Common::Manager::AppStateManager::SwitchToState<QEV::AppState::GettingStartedScreenState>();
    }

    static void OpenLibrary()
    {
        Common::Manager::AppStateManager::SwitchToState<QEV::AppState::VideoLibraryScreenState>();
    }

    /// Runs frames at no more than their real pace until `condition` holds.
    [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition)
    {
        return RunUntil(
            [&] {
                QTest::qWait(16);
                return condition();
            },
            30);
    }

    /// Taps a video's card and waits until it is under way.
    VideoPlayer* Play(const QString& card)
    {
        Tap(card);
        if (!WatchUntil([&] {
                return FindOf<VideoPlayer>() && FindOf<VideoPlayer>()->CurrentTime() > 0.2
                       && FindOf<PlayerDialog>()->imgThumbnail().isNull();
            }))
            throw std::runtime_error("The video did not start");
        return FindOf<VideoPlayer>();
    }

    /// Taps one of the player's controls, which may have faded.
    void TapControl(const QString& name)
    {
        FindOf<PlayerDialog>()->OnPointerDown();
        Advance(0.6);
        Tap(name);
    }
};

} // namespace Velmora::Testing
