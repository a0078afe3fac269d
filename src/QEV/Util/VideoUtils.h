#pragma once

#include "Platform/Async/Task.h"

#include <QImage>
#include <QUrl>

/// Turns a video reference into something that the player can open, and finds thumbnails.
namespace Velmora::QEV::Util::VideoUtils {

inline constexpr int DefaultThumbnailResolution = 360;

struct VideoItem {
    enum class VideoUrlType { YouTube, Vimeo, Direct, Local, Cloud };

    QString VideoUrl;
    VideoUrlType UrlType = VideoUrlType::YouTube;
};

/// A link to play, or why there is none.
struct PlayableLink {
    QString link;
    /// No readable description of the video arrived, so the connection is at fault rather than the video.
    bool unreachable = false;
};

/// Nothing for a reference without an address; empty when no playable link was found. Never fails.
Task<std::optional<QString>> TryFindBestUrl(VideoItem videoItem);
/// The same lookup, which also tells a video without a playable file from a description that did not arrive.
Task<PlayableLink> FindPlayableLink(VideoItem videoItem);
/// The 720-pixel file or its nearest stand-in. Throws `std::runtime_error` for an unreadable address or reply.
Task<QString> ChooseBestVimeoUrl(VideoItem videoItem, bool cacheResponse = true);
/// Throws `std::runtime_error` when there is no stream.
Task<QString> ChooseBestYouTubeUrl(VideoItem videoItem);
/// A null picture when it cannot be had. Never fails.
Task<QImage> GetVimeoThumbnail(std::optional<QString> vimeoId);
/// The local copy of `link`, which is downloaded once for each `originKey`; empty when that fails.
Task<QUrl> FindCachedFile(QString link, QString originKey);

} // namespace Velmora::QEV::Util::VideoUtils
