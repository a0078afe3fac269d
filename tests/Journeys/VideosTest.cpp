/*
 * Plays videos in the full-screen player and the inline widget against the local backend, and
 * checks what is shown, recorded and left behind. The journeys sign in, open a video by its title
 * and then poll until a condition holds, because loading, seeking and closing do not finish within
 * the call that starts them. Faults and replies are set on the backend before the tap that will
 * meet them. Two cases need a real window and skip themselves elsewhere.
 */
#include "Common/Vimeo/VimeoApi.h"
#include "Common/Vimeo/VimeoVideo.h"
#include "LocalBackend/Art/Art.h"
#include "Platform/Device/Display.h"
#include "Platform/Device/MuteSwitch.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Scene/Lifecycle.h"
#include "QEV/UI/Widget/Video/VideoWidget.h"
#include "Support/VideoTest.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace Velmora::Testing {

namespace {

using LocalBackend::FaultMode;
using namespace QEV::Util::VideoUtils;

constexpr auto StepOne = "Step 1 - Welcome to Velmora";

/// Keeps what the process writes to its standard error, where GStreamer says what it was handed wrongly, and passes
/// it on when it ends.
class ErrorOutput {
public:
    ErrorOutput()
    {
        // The file is opened before descriptor 2 is touched. If this throws, the destructor does
        // not run, so nothing may need restoring yet.
        if (!m_file.open())
            throw std::runtime_error("No file to keep the error output in");
        // Text still buffered from before belongs to the old destination; unflushed, it would land
        // in the file.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        // Replacing the descriptor itself also catches what C libraries write without going
        // through Qt.
        dup2(m_file.handle(), STDERR_FILENO);
    }
    // A copy would hold the same saved descriptor, and both objects would restore and close it.
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    // A test that returns early on a failed assertion still gets its error output back this way.
    ~ErrorOutput() { End(); }

    /// Ends the keeping and gives what was written.
    QString End()
    {
        // A negative value means that the output is already restored, so a second call, such as
        // the destructor's after an explicit one, only returns the kept text.
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(std::exchange(m_saved, -1));
            // The duplicated descriptor shares its offset with the file, which stands behind the
            // last write, so reading has to go back to the start.
            m_file.seek(0);
            m_text = QString::fromLocal8Bit(m_file.readAll());
            // This must follow the restoring above, or the text would go into the file again.
            std::fputs(m_text.toLocal8Bit().constData(), stderr);
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};

class VideosTest : public VideoTest {
protected:
    // Runs frames and skips ahead first, so that pending events can reach the backend, then keeps
    // the names that begin with video_ in the order the backend lists them. Callers can therefore
    // compare a whole sequence.
    QStringList VideoEvents()
    {
        Frame();
        Skip(70);
        Frame(3);
        QStringList names;
        for (const Value& event : Backend().Events()) {
            if (event["name"].AsString().startsWith("video_"))
                names << event["name"].AsString();
        }
        return names;
    }

    // Gives false if the player is still there when the wait ends, so callers assert on it before
    // they tap anything underneath.
    bool PlayerCloses()
    {
        return WatchUntil([&] { return !FindOf<PlayerDialog>(); });
    }
    static bool IsLandscape()
    {
        return Device::Display::Instance().GetOrientation() == Device::Orientation::LandscapeLeft;
    }
};

TEST(VimeoVideoTest, ChoosesTheHighestFileThatFitsElseTheSmallest)
{
    // With 720 asked for, {360, 1080, 720} gives 720 and {1080, 360, 540} gives 540, the largest
    // that is not above it. In {1080, 2160} nothing fits, so the smaller one is taken. The heights
    // are unsorted so that picking by position would fail.
    const std::pair<std::vector<int>, QString> cases[]
        = {{{360, 1080, 720}, "720"}, {{1080, 360, 540}, "540"}, {{1080, 2160}, "1080"}, {{}, ""}};
    for (const auto& [heights, expected] : cases) {
        // The stream entry has no height. It must end up in hlsUrl and never among the files to
        // choose from, which is why the case without heights expects an empty link.
        ValueList files{Value{{"quality", "hls"}, {"link", "stream"}}};
        for (const int height : heights)
            files << Value{{"height", height}, {"link", QString::number(height)}};
        const Common::Vimeo::VimeoVideo video(Value{{"name", "Hops"}, {"uri", "/videos/12"}, {"files", files}});
        EXPECT_EQ(video.GetVideoFileUrlByResolution(Common::Vimeo::StreamingResolution::x720p_HD), expected);
        EXPECT_EQ(video.hlsUrl, "stream");
        EXPECT_EQ(video.name, "Hops (12)");
    }
    // The slash and the question mark in the id are escaped, so an id can neither leave the
    // /videos/ path nor begin the query.
    EXPECT_TRUE(Common::Vimeo::VimeoApi::GetVideoFileRequestPath("../me?x").startsWith("/videos/..%2Fme%3Fx?"));
}

TEST_F(VideosTest, AVideoPlaysToItsEndIsMarkedAndPlaysAgainOffline)
{
    SignInAs();
    Device::MuteSwitch::Instance().SetMuted(true);
    VideoPlayer* player = Play("Watch the getting-started videos");
    EXPECT_TRUE(IsLandscape());
    player->Pause();
    Tap("Your phone is muted. Tap to dismiss.");
    player->Play();
    TapControl("Pause");
    EXPECT_FALSE(player->IsPlaying());
    Advance(3.6);
    EXPECT_EQ(FindOf<PlayerDialog>()->controlsAlpha(), 0);

    // The seek may land up to half a second off. Even from 5.5 the forward step reaches 10.5,
    // which is still above the 10 awaited below.
    FindOf<PlayerDialog>()->OnSliderChanged(6);
    ASSERT_TRUE(WatchUntil([&] { return std::abs(player->CurrentTime() - 6) < 0.5; }));
    TapControl("Forward 5 seconds");
    ASSERT_TRUE(WatchUntil([&] { return player->CurrentTime() > 10; }));
    // Nothing presses Back here: the clip runs out and the player has to close by itself.
    TapControl("Play");
    ASSERT_TRUE(PlayerCloses());
    EXPECT_FALSE(IsLandscape());
    EXPECT_TRUE(Sees("Watched"));
    EXPECT_EQ(Preferences::GetString("WatchedVideos"), "video-9001");
    // Playback was paused twice, but one video_paused is expected: the direct calls on the player
    // leave no event, while the tapped controls do.
    EXPECT_EQ(VideoEvents(), QStringList({"video_started", "video_paused", "video_started", "video_completed",
                                          "video_player_closed"}));

    // With the backend gone, the replay has to manage with what is already on the device.
    Backend().Stop();
    Play(StepOne);
    // The switch is still muted, so this shows that the notice does not return once it was
    // dismissed.
    EXPECT_FALSE(Shows("Your phone is muted"));
    Back();
    EXPECT_TRUE(PlayerCloses());
}

TEST_F(VideosTest, AFailedLoadIsShownAndClosingIsSafeAtAnyMoment)
{
    SignInAs();
    OpenLibrary();
    Tap("Jump and Throw");
    // The fault counts for one request, so the loop further down loads the same video normally.
    Backend().AddFault({"videos", FaultMode::Http500, 1});
    Tap("Hurdle Hops");
    ASSERT_TRUE(Sees("The video could not be loaded. Check your connection and try again."));
    Tap("Close");
    ASSERT_TRUE(PlayerCloses());
    // The video never started, so closing is the only event.
    EXPECT_EQ(VideoEvents(), QStringList{"video_player_closed"});

    // The counts spread the closing over different moments of opening. After the shortest ones the
    // player may not be found yet, hence the check for null.
    for (const int frames : {1, 3, 12, 16, 40}) {
        Tap("Hurdle Hops");
        Frame(frames);
        // Whatever the moment, nothing lies sideways in a window that stands upright.
        if (const auto* player = FindOf<PlayerDialog>())
            EXPECT_TRUE(IsLandscape() || !player->property("rotated").toBool()) << frames;
        Back();
        ASSERT_TRUE(PlayerCloses()) << frames;
        EXPECT_FALSE(IsLandscape()) << frames;
    }
    // A single Back is enough to leave the category, so each Back in the loop closed the player
    // and did not also move the page beneath it.
    Back();
    EXPECT_TRUE(Sees("What would you like to work on?"));
}

TEST_F(VideosTest, AVideoThatCannotPlaySaysWhetherItOrTheConnectionIsAtFault)
{
    // The first reply is valid but lists no files, the second is an error sent with a success
    // status, and the third is a 503. Only the last is blamed on the connection.
    const struct {
        const char* title;
        const char* vimeoId;
        LocalBackend::Response reply;
        const char* message;
    } cases[] = {
        {"Jump and Stick", "9004", LocalBackend::Response::Json({{"uri", "/videos/9004"}, {"name", "Jump and Stick"}}),
         "This video is not available."},
        {"Hurdle Hops", "9005", LocalBackend::Response::Json({{"error", "The video is private."}}),
         "This video is not available."},
        {"Aim and Throw", "9006", LocalBackend::Response::Json({{"error", "Try again later."}}, 503),
         "The video could not be loaded. Check your connection and try again."},
    };
    Backend().Operations().Serve("GET", "/vimeo/videos/([^/]+)", "vimeo", [&](auto&, const auto& request) {
        for (const auto& known : cases) {
            if (request.captures.first() == known.vimeoId)
                return known.reply;
        }
        throw std::logic_error("An unexpected video");
    });
    SignInAs();
    OpenLibrary();
    Tap("Jump and Throw");
    for (const auto& known : cases) {
        Tap(known.title);
        EXPECT_TRUE(Sees(known.message)) << known.title;
        const QString other = known.message == cases[0].message ? cases[2].message : cases[0].message;
        EXPECT_FALSE(Shows(other)) << known.title;
        Tap("Close");
        ASSERT_TRUE(PlayerCloses());
    }
}

TEST_F(VideosTest, AVideoClosedAsItStartsLeavesTheAppResponsive)
{
    SignInAs();
    OpenLibrary();
    Tap("Jump and Throw");
    VideoPlayer* player = Play("Hurdle Hops");
    const QUrl clip(Backend().Origin() + "/videos/" + LocalBackend::Art::SceneNames().first() + ".mp4");
    for (int trial = 0; trial < 3; ++trial) {
        player->Open(clip, true);
        // The app is busy while the clip starts, so the decoder waits for this thread when it is closed.
        QThread::msleep(500);
        QElapsedTimer closing;
        closing.start();
        // Opening again has to close the clip that is still starting, and that part is what the
        // timer measures. If it waited for work that only this thread can do, it would block.
        player->Open(clip, true);
        EXPECT_LT(closing.elapsed(), 500) << trial;
        QTest::qWait(100);
    }
}

TEST_F(VideosTest, ClosingAtAnyMomentLeavesThePipelineStopped)
{
    using Widget = QEV::UI::Widget::VideoWidget;
    if (qEnvironmentVariable("VELMORA_TEST_PLATFORM") != "xcb")
        GTEST_SKIP() << "Only a real window swaps the renderer that would be left running";
    // Begins before the first player exists, so that messages from every opening below are kept.
    ErrorOutput errors;
    // A failed ASSERT leaves only this lambda, not the test, so the remaining delays are still
    // tried. With 0 the wait ends at its first look.
    const auto closeAfter = [&](int milliseconds) {
        QElapsedTimer open;
        open.start();
        EXPECT_TRUE(WatchUntil([&] { return open.elapsed() >= milliseconds; }));
        Back();
        ASSERT_TRUE(PlayerCloses()) << milliseconds;
    };
    SignInAs();
    OpenLibrary();
    Tap("Jump and Throw");
    // The first time, while the file is still on its way.
    Backend().AddFault({"videos", FaultMode::Delay, 1, 1.5});
    Tap("Hurdle Hops");
    closeAfter(300);
    // Then from the downloaded file, from the first moments of its start to its first pictures.
    for (const int milliseconds : {0, 30, 60, 120, 250, 500, 900}) {
        Tap("Hurdle Hops");
        closeAfter(milliseconds);
    }
    Play("Hurdle Hops");
    closeAfter(500);

    // The inline widget goes a different way: it is destroyed while in use instead of being closed
    // with Back.
    auto* widget = Show<Widget>("VideoWidgetView { width: 320; height: 180 }");
    widget->Init("https://vimeo.com/9002", nullptr);
    ASSERT_TRUE(RunUntil([&] { return widget->LoadState() == Widget::VideoLoadState::Loaded; }));
    widget->PlayBestUrl();
    ASSERT_TRUE(WatchUntil([&] { return widget->staticOverlay(); }));
    Destroy(widget);
    Frame(3);

    // Quitting while a video plays.
    Play("Hurdle Hops");
    Restart();
    // Read only after the restart, so that messages written while the app shuts down count as
    // well.
    const QString written = errors.End();
    EXPECT_FALSE(written.contains("GStreamer-CRITICAL")) << written.toStdString();
}

TEST_F(VideosTest, TheInlineWidgetPlaysVimeoOnRequestAndRefusesFileLinks)
{
    using Widget = QEV::UI::Widget::VideoWidget;
    SignInAs();
    auto* widget = Show<Widget>("VideoWidgetView { width: 320 }");
    widget->Init("https://vimeo.com/9002", nullptr);
    ASSERT_TRUE(RunUntil([&] { return widget->LoadState() == Widget::VideoLoadState::Loaded; }));
    // Loading the widget asks the video service for nothing; the lookup waits for PlayBestUrl.
    EXPECT_TRUE(Backend().Requests("videos").isEmpty());
    widget->PlayBestUrl();
    EXPECT_TRUE(WatchUntil([&] { return widget->staticOverlay(); }));

    // Declaring the link as Direct does not get a file address accepted: the lookup must end in
    // the error overlay.
    widget->Data = {"file:///etc/hostname", VideoItem::VideoUrlType::Direct};
    widget->TryFindBestUrl();
    EXPECT_TRUE(RunUntil([&] { return widget->errorOverlay(); }));
}

TEST_F(VideosTest, TheYouTubeLookupPrefers720p)
{
    Launch();
    Backend().Operations().Serve("GET", "/get_video_info", "youtube", [](auto&, const auto& request) {
        const bool known = request.url.query().startsWith("video_id=abc&");
        // The wanted entry stands in the middle and spells its quality in capitals, so neither its
        // position nor an exact lower-case match would find it. The whole list is percent-encoded
        // once more below, as it is a single value inside a query string.
        const QByteArray streams = "quality=small&url=low,quality=HD720&url=high,quality=medium&url=middle";
        return LocalBackend::Response::File(
            request, "text/plain",
            known ? QByteArray("url_encoded_fmt_stream_map=" + streams.toPercentEncoding()) : QByteArray("status=fail"),
            StartTime());
    });
    // Changes one entry in the current settings, so the others keep their values.
    Value settings = Environment::Settings();
    settings.Set("youtubeUrl", Backend().Origin());
    Environment::Set(settings);
    EXPECT_EQ(Await(TryFindBestUrl({"https://example.com/watch?v=abc"})), "high");
    EXPECT_EQ(Await(TryFindBestUrl({"https://example.com/other"})), "");
    EXPECT_TRUE(Logged("No adaptive_fmts returned"));
}

TEST_F(VideosTest, ThePictureMoves)
{
    if (qEnvironmentVariable("VELMORA_TEST_PLATFORM") != "xcb")
        GTEST_SKIP() << "Video is only drawn in a real window";
    SignInAs();
    OpenGettingStarted();
    VideoPlayer* player = Play(StepOne);
    player->Pause();
    // The controls must be gone before the first picture is taken, or their fading alone would
    // make the two pictures differ.
    Advance(4);
    ASSERT_EQ(FindOf<PlayerDialog>()->controlsAlpha(), 0);
    const QImage first = Grab();
    const double time = player->CurrentTime();
    player->Play();
    // Waiting on playing time, not on frames, makes sure that the clip itself has moved on by half
    // a second.
    ASSERT_TRUE(WatchUntil([&] { return player->CurrentTime() > time + 0.5; }));
    player->Pause();
    EXPECT_TRUE(Grab() != first);
    FindOf<PlayerDialog>()->ShowControls();
    Screenshot("video-playing", 0.6);
}

} // namespace

} // namespace Velmora::Testing
