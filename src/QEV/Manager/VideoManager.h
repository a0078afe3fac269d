#pragma once

#include "Common/Model/VideoContent.h"
#include "Common/Vimeo/VimeoApi.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

namespace Velmora::QEV::Manager {

/// The store of coaching videos: their list, and which of them were watched to the end on this device.
class VideoManager : public Behaviour, public Singleton<VideoManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Video = std::shared_ptr<Common::Model::VideoContent>;
    using VideoList = std::vector<Video>;

    using Behaviour::Behaviour;

    /// A fresh list in display order; nothing when it cannot be had.
    Task<std::optional<VideoList>> FetchVideoList();
    /// Null when every video is watched. Throws `std::runtime_error` when there is no list.
    Task<Video> GetFirstUnwatchedVideo();
    bool IsVideoWatched(const QString& id) const { return m_watchedVideos.contains(id); }
    void AddWatchedVideo(const QString& videoId);

    /// Empty until a lookup of the first unwatched video has filled it.
    VideoList VideoContent;
    Common::Vimeo::VimeoApi VimeoAPI{true};

signals:
    void OnVideoPlayed(const QString& videoId);

protected:
    void OnCreated() override;

private:
    void GetWatchedVideos();

    QStringList m_watchedVideos;
};

} // namespace Velmora::QEV::Manager
