/*
 * Keeps the ids of watched videos in memory and, as one text joined by semicolons, in the
 * preferences, and finds the first video of the fetched list that is not among them. OnCreated
 * loads the ids; each addition writes the whole list back.
 */
#include "QEV/Manager/VideoManager.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::Manager {

namespace {

constexpr auto WatchedVideosKey = "WatchedVideos";

} // namespace

void VideoManager::OnCreated()
{
    Log::Info("[VideoManager] Initializing Video Manager");
    GetWatchedVideos();
}

void VideoManager::GetWatchedVideos()
{
    const QString stored = Preferences::GetString(WatchedVideosKey);
    // Splitting an empty text would give a list with one empty id, so blank text becomes an empty
    // list instead.
    m_watchedVideos = stored.trimmed().isEmpty() ? QStringList() : stored.split(';');
}

void VideoManager::AddWatchedVideo(const QString& videoId)
{
    m_watchedVideos << videoId;
    // Adding "a" to "a;b" leaves "a;b", yet the signal below is still sent.
    m_watchedVideos.removeDuplicates();
    Preferences::SetString(WatchedVideosKey, m_watchedVideos.join(';'));
    Preferences::Save();
    emit OnVideoPlayed(videoId);
}

auto VideoManager::FetchVideoList() -> Task<std::optional<VideoList>>
{
    try {
        auto videos = co_await NetworkManager::Instance()->FetchQevVideoContent();
        // Videos with an equal DisplayOrder keep the order in which they arrived.
        if (videos)
            std::ranges::stable_sort(*videos, {}, &Common::Model::VideoContent::DisplayOrder);
        co_return videos;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

auto VideoManager::GetFirstUnwatchedVideo() -> Task<Video>
{
    // A filled list is reused by later calls, while the watched ids are tested afresh each time.
    if (VideoContent.empty()) {
        const auto fetched = co_await FetchVideoList();
        if (!fetched)
            throw std::runtime_error("The video list could not be loaded");
        VideoContent = *fetched;
    }
    const auto found
        = std::ranges::find_if(VideoContent, [this](const Video& video) { return !IsVideoWatched(video->Id); });
    co_return found == VideoContent.end() ? nullptr : *found;
}

} // namespace Velmora::QEV::Manager

#include "moc_VideoManager.cpp"
