#pragma once

#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "Platform/Media/VideoPlayer.h"
#include "QEV/UI/Widget/Video/VideoCardWidget.h"
#include "QEV/Util/VideoUtils.h"

namespace Velmora::QEV::UI::Widget {

using Util::VideoUtils::VideoItem;

/// Plays a video in place, inside a layout.
class VideoWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::VideoPlayer*, mediaPlayer)
    TEMPLATE_SETTING(Velmora::Common::UI::Widget::LoadSpinner*, loadingOverlay)
    TEMPLATE_SETTING(bool, allowDownload, true)
    /// On once the first frame is ready.
    VIEW_STATE(bool, staticOverlay)
    VIEW_STATE(bool, errorOverlay)

public:
    enum class VideoLoadState { Loading, Loaded, Played, Failed };

    using Component::Component;

    /// Looks a Vimeo video up. It waits for `PlayBestUrl`.
    void Init(const QString& videoURL, VideoCardWidget* videoCardWidget);
    /// Looks `Data` up and, unless it is a Vimeo video, plays it.
    Task<> TryFindBestUrl();
    Task<> PlayBestUrl();
    VideoLoadState LoadState() const { return m_loadState; }

    VideoItem Data;

protected:
    void OnCreated() override;

private:
    void SetLoading(bool loading);
    void OnVideoEvent(VideoPlayer::EventType eventType, VideoPlayer::ErrorCode errorCode);
    void OnLoadFailed(const QString& msg);

    QString m_bestUrl;
    VideoLoadState m_loadState = VideoLoadState::Loading;
    QPointer<VideoCardWidget> m_cachedCard;
};

} // namespace Velmora::QEV::UI::Widget
