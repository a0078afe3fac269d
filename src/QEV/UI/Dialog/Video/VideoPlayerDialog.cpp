/*
 * Plays one video in a dialog, with a thumbnail and a loader in front until the first frame is
 * ready. Init resolves the address, opens the player, turns the screen for landscape and then
 * starts playback, giving up if the dialog is hiding or has been given another video meanwhile.
 * From then on player events drive the loader, the error text and the closing at the end. A fixed
 * update moves the scrubber and fades the controls, and switches itself off once they are gone
 * until ShowControls starts it again.
 */
#include "QEV/UI/Dialog/Video/VideoPlayerDialog.h"

#include "Common/Util/AwaitUtils.h"
#include "Platform/Async/FrameLoop.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Display.h"
#include "Platform/Device/MuteSwitch.h"
#include "Platform/Net/Http.h"
#include "QEV/Manager/VideoManager.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/VideoUtils.h"

#include <cmath>

namespace Velmora::QEV::UI::Dialog {

using namespace Util;

namespace {

constexpr double FadeControlsAfterTime = 3;
constexpr double FadeControlsTime = 0.5;
constexpr double SkipSeconds = 5;
constexpr double LandscapeRatio = 16.0 / 9;
constexpr double PortraitRatio = 9.0 / 16;

// Kept outside the dialog, so a warning dismissed in one player does not come back in the next.
AppStatic<bool> silencedAlertDismissed;

} // namespace

// The arguments are taken by value because the coroutine suspends several times and still needs
// them afterwards.
Task<> VideoPlayerDialog::Init(Orientation orientation, Video videoContent, QImage thumbnailImageTexture)
{
    SetOrientation(orientation);
    m_controlsAlpha = 0;
    auto& muteSwitch = Device::MuteSwitch::Instance();
    // The unique connection keeps a repeated Init on the same dialog from having the slot called
    // twice for one change.
    connect(&muteSwitch, &Device::MuteSwitch::mutedChanged, this, &VideoPlayerDialog::ToggleSilentWarning,
            Qt::UniqueConnection);
    m_ctnMutedWarning = !*silencedAlertDismissed && muteSwitch.IsMuted();
    m_loader->ForceState(false);
    m_loader->SetLoading(true);
    m_videoContent = videoContent;
    m_txtTitle = videoContent->Title;
    m_txtError = QString();
    if (thumbnailImageTexture.isNull())
        thumbnailImageTexture = co_await VideoUtils::GetVimeoThumbnail(videoContent->VimeoId);
    m_imgThumbnail = thumbnailImageTexture;

    const QUrl location = co_await LoadVideo();
    co_await EndOfFrame();
    // During the awaits another Init may have replaced m_videoContent, or the dialog may have
    // begun to hide. This run then stops before it touches the player.
    if (m_videoContent != videoContent || ShowState == DialogShowState::Hiding)
        co_return;
    if (location.isEmpty()) {
        ShowError(m_videoMissing ? "This video is not available." : ErrorText(VideoPlayer::ErrorCode::LoadFailed));
        co_return;
    }

    connect(m_mediaPlayer, &VideoPlayer::playerEvent, this, &VideoPlayerDialog::OnPlayerEvent, Qt::UniqueConnection);
    connect(m_mediaPlayer, &VideoPlayer::durationChanged, this, &VideoPlayerDialog::SetupScrubber,
            Qt::UniqueConnection);
    m_mediaPlayer->Open(location, false);
    // Called directly as well as from durationChanged, so the scrubber is ready even if that
    // signal came early or has yet to come.
    SetupScrubber();
    co_await FixOrientation(orientation);
    // A player error can arrive while the orientation is being settled; its text then keeps
    // playback from starting.
    if (IsShowingOrShown() && m_txtError->isEmpty())
        OnPlay();
}

Task<QUrl> VideoPlayerDialog::LoadVideo()
{
    const VideoUtils::VideoItem item{m_videoContent->VimeoUrl, VideoUtils::VideoItem::VideoUrlType::Vimeo};
    const auto [link, unreachable] = co_await VideoUtils::FindPlayableLink(item);
    // An empty link counts as a missing video only if the lookup was not unreachable. Init picks
    // its message by this, so a connection problem is not reported as a video that does not exist.
    m_videoMissing = link.isEmpty() && !unreachable;
    if (m_allowDownload)
        co_return co_await VideoUtils::FindCachedFile(link, item.VideoUrl);
    // An empty address is how this method reports failure; Init shows an error for it.
    co_return Http::IsAllowed(link) ? QUrl(link) : QUrl();
}

void VideoPlayerDialog::SetOrientation(Orientation orientation)
{
    // The title, the picture and the loader stand upright while the video loads; only the video turns.
    m_aspectRatio = orientation == Orientation::Landscape ? LandscapeRatio : PortraitRatio;
    m_rotated = false;
}

Task<> VideoPlayerDialog::FixOrientation(Orientation orientation)
{
    if (orientation != Orientation::Landscape)
        co_return;
    // The screen is turned only after the dialog has finished showing. If it is hidden first or
    // the wait times out, the video itself is turned, provided the dialog is taller than wide.
    if (co_await WaitUntilShown()) {
        Device::Display::Instance().SetOrientation(Device::Orientation::LandscapeLeft);
        m_rotated = false;
    } else {
        // The screen did not turn, so the video lies sideways across it.
        m_rotated = height() > width();
    }
}

Task<bool> VideoPlayerDialog::WaitUntilShown()
{
    co_await Common::Util::AwaitUtils::WaitUntilOrTimeout([this] { return ShowState != DialogShowState::Showing; });
    // The wait also ends on a timeout or when the dialog hides, so the state is checked again
    // rather than taken as shown.
    co_return ShowState == DialogShowState::Shown;
}

void VideoPlayerDialog::SetupScrubber()
{
    m_scrubberMaximum = m_mediaPlayer->Duration();
    m_scrubberReady = true;
}

void VideoPlayerDialog::FixedUpdate()
{
    // DoDestroy clears this flag, which stops the player's time from being read after that.
    if (m_scrubberReady)
        m_scrubberValue = m_mediaPlayer->CurrentTime();
    UpdateControlsFade();
    // With the controls gone there is no scrubber to move either.
    SetUpdating(FramePhase::Fixed, m_fadeTarget > 0 || m_controlsAlpha > 0);
}

void VideoPlayerDialog::UpdateControlsFade()
{
    m_interactionTimer -= FrameLoop::FixedDeltaTime;
    if (m_interactionTimer < 0)
        m_fadeTarget = 0;
    constexpr double step = FrameLoop::FixedDeltaTime / FadeControlsTime;
    // Clamping the target to one step around the current value moves towards it without
    // overshooting. With a step of 0.04, an alpha of 0.03 and a target of 0, the range is -0.01 to
    // 0.07 and the result is exactly 0, which FixedUpdate needs in order to stop.
    m_controlsAlpha = std::clamp(m_fadeTarget, m_controlsAlpha - step, m_controlsAlpha + step);
}

// Restarts the full wait on each call: the controls stay for 3 seconds and then take half a second
// to fade.
void VideoPlayerDialog::ShowControls()
{
    m_fadeTarget = 1;
    m_interactionTimer = FadeControlsAfterTime;
    SetUpdating(FramePhase::Fixed, true);
}

void VideoPlayerDialog::OnPlay()
{
    LogEvent("video_started");
    m_mediaPlayer->Play();
    m_playing = true;
    ShowControls();
}

void VideoPlayerDialog::OnPause()
{
    LogEvent("video_paused");
    m_mediaPlayer->Pause();
    m_playing = false;
    ShowControls();
}

void VideoPlayerDialog::OnRewind()
{
    // Stops at the start: from 3 seconds in, the target is 0 and not -2. OnSliderChanged also
    // brings the controls back.
    OnSliderChanged(std::max(0.0, m_mediaPlayer->CurrentTime() - SkipSeconds));
}

void VideoPlayerDialog::OnFastForward()
{
    // A jump that would reach or pass the end is dropped, not shortened: at 58 of 60 seconds the
    // position stays where it is.
    if (const double time = m_mediaPlayer->CurrentTime() + SkipSeconds; time < m_mediaPlayer->Duration())
        m_mediaPlayer->SeekFast(time);
    ShowControls();
}

void VideoPlayerDialog::OnSliderChanged(double sliderVal)
{
    m_mediaPlayer->SeekFast(sliderVal);
    ShowControls();
}

void VideoPlayerDialog::OnSilencedWarningDismissed()
{
    *silencedAlertDismissed = true;
    m_ctnMutedWarning = false;
}

QString VideoPlayerDialog::ErrorText(VideoPlayer::ErrorCode code)
{
    using enum VideoPlayer::ErrorCode;
    if (code == LoadFailed)
        return "The video could not be loaded. Check your connection and try again.";
    if (code == DecodeFailed)
        return "This device cannot play this video.";
    return "Something went wrong while it played. Please try again later.";
}

QString VideoPlayerDialog::ClockText(double seconds)
{
    // Fractions are cut off and minutes are not split into hours: 125.7 gives "2:05" and 3725
    // gives "62:05".
    return QString("%1:%2").arg(int(seconds) / 60).arg(int(seconds) % 60, 2, 10, QChar('0'));
}

void VideoPlayerDialog::OnPlayerEvent(VideoPlayer::EventType eventType, VideoPlayer::ErrorCode errorCode)
{
    using enum VideoPlayer::EventType;
    // Reaching the end is what marks the video as watched here; closing it earlier does not.
    if (eventType == FinishedPlaying) {
        LogEvent("video_completed");
        Manager::VideoManager::Instance()->AddWatchedVideo(m_videoContent->Id);
        CloseDialog();
        return;
    }
    if (eventType == Error)
        return ShowError(ErrorText(errorCode));
    // The thumbnail stays until there is a frame to take its place.
    if (eventType == FirstFrameReady)
        m_imgThumbnail = QImage();
    // Events other than these two switch the loader off, so it needs no separate event for the end
    // of a stall.
    m_loader->SetLoading(eventType == Stalled || eventType == StartedBuffering);
}

void VideoPlayerDialog::ShowError(const QString& text)
{
    // The text is also the sign by which Init knows not to start playback.
    m_txtError = text;
    // The screen will not turn any more, so the message stands upright.
    m_rotated = false;
    m_imgThumbnail = QImage();
    m_loader->SetLoading(false);
}

void VideoPlayerDialog::DoHide()
{
    Device::Display::Instance().SetOrientation(Device::Orientation::Portrait);
    // Another dialog may only be passing in front: the video must not run on unseen.
    m_mediaPlayer->Pause();
    m_playing = false;
}

void VideoPlayerDialog::DoDestroy()
{
    // Logged first, while the player can still give the time and length that LogEvent reads.
    LogEvent("video_player_closed");
    m_scrubberReady = false;
    m_mediaPlayer->disconnect(this);
    // The mute switch is a shared instance that does not belong to this dialog, so its link to it
    // is cut here.
    Device::MuteSwitch::Instance().disconnect(this);
    Device::Display::Instance().SetOrientation(Device::Orientation::Portrait);
}

void VideoPlayerDialog::LogEvent(const QString& eventName)
{
    const auto current = float(m_mediaPlayer->CurrentTime());
    const auto duration = float(m_mediaPlayer->Duration());
    Common::Analytics::NamedProperties properties;
    // The dialog can be closed before Init has set a video; the event then carries just the times.
    if (m_videoContent)
        properties = {{"video_id", m_videoContent->Id},
                      {"video_title", m_videoContent->Title},
                      {"video_url", m_videoContent->VideoUrl}};
    properties.emplace_back("video_length", duration);
    properties.emplace_back("played_time", current);
    // Rounded to a whole number, so 20 of 60 seconds gives 33. A length of 0, as before the video
    // is loaded, gives 0 instead of a division by zero.
    properties.emplace_back("percent_complete", duration > 0 ? std::nearbyint(current / duration * 100) : 0.0F);
    QevAnalyticUtils::LogEvent(eventName, properties);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_VideoPlayerDialog.cpp"
