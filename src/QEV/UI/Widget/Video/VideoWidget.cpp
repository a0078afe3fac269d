/*
 * Takes a video from its address to playback in stages. TryFindBestUrl turns Data into m_bestUrl,
 * PlayBestUrl opens that in the media player, and OnVideoEvent starts playback once the first
 * frame is ready. A Vimeo video stops after the lookup until PlayBestUrl is called from outside.
 * m_loadState records the stage reached, and SetLoading resets the overlays between stages.
 */
#include "QEV/UI/Widget/Video/VideoWidget.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Display.h"
#include "Platform/Net/Http.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;
using UrlType = VideoItem::VideoUrlType;

void VideoWidget::OnCreated()
{
    connect(m_mediaPlayer, &VideoPlayer::playerEvent, this, &VideoWidget::OnVideoEvent);
}

void VideoWidget::Init(const QString& videoURL, VideoCardWidget* videoCardWidget)
{
    SetLoading(true);
    m_cachedCard = videoCardWidget;
    Data = {videoURL, UrlType::Vimeo};
    TryFindBestUrl();
}

Task<> VideoWidget::TryFindBestUrl()
{
    // Cleared before the lookup, so a PlayBestUrl call that comes while the lookup runs finds
    // nothing to open and cannot start the previous video.
    m_bestUrl.clear();
    if (Data.VideoUrl.isEmpty())
        co_return OnLoadFailed("VideoUrl was null.");
    if (Data.UrlType == UrlType::Cloud)
        co_return;
    try {
        if (Data.UrlType == UrlType::Vimeo)
            m_bestUrl = co_await VideoUtils::ChooseBestVimeoUrl(Data, false);
        else if (Data.UrlType == UrlType::YouTube)
            m_bestUrl = co_await VideoUtils::ChooseBestYouTubeUrl(Data);
        else
            m_bestUrl = Data.VideoUrl;
    } catch (const std::exception& failure) {
        co_return OnLoadFailed(failure.what());
    }
    m_loadState = VideoLoadState::Loaded;
    if (Data.UrlType != UrlType::Vimeo)
        PlayBestUrl();
}

Task<> VideoWidget::PlayBestUrl()
{
    if (!IsActive() || m_bestUrl.isEmpty())
        co_return;
    SetLoading(true);
    m_mediaPlayer->SetLooping(false);
    if (Data.UrlType == UrlType::Local) {
        m_mediaPlayer->OpenBundled(m_bestUrl, true);
    } else {
        QUrl location;
        // A cached copy is tried first; the network address serves only when there is none and
        // Http allows it.
        if (m_allowDownload)
            location = co_await VideoUtils::FindCachedFile(m_bestUrl, Data.VideoUrl);
        if (location.isEmpty() && Http::IsAllowed(m_bestUrl))
            location = m_bestUrl;
        m_mediaPlayer->Open(location, true);
    }
    // Set once the player has been told to open the video, which may be before the first frame is
    // ready.
    m_loadState = VideoLoadState::Played;
}

void VideoWidget::SetLoading(bool loading)
{
    if (m_loadingOverlay)
        m_loadingOverlay->SetLoading(loading);
    // Both overlays go off whatever `loading` is, so a caller must turn its own on after this
    // call, as OnLoadFailed does with m_errorOverlay.
    m_staticOverlay = false;
    m_errorOverlay = false;
}

void VideoWidget::OnVideoEvent(VideoPlayer::EventType eventType, VideoPlayer::ErrorCode errorCode)
{
    if (eventType == VideoPlayer::EventType::Error)
        OnLoadFailed(VideoPlayer::ErrorName(errorCode));
    if (eventType != VideoPlayer::EventType::FirstFrameReady)
        return;
    SetLoading(false);
    m_staticOverlay = true;
    Device::Display::Instance().SetKeepAwake(true);
    // A widget that is inactive by now does not start the opened video.
    if (IsActive())
        m_mediaPlayer->Play();
}

void VideoWidget::OnLoadFailed(const QString& msg)
{
    Log::Error(msg);
    m_loadState = VideoLoadState::Failed;
    SetLoading(false);
    m_errorOverlay = true;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_VideoWidget.cpp"
