#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::Vimeo {

/// Picture heights in pixels.
enum class StreamingResolution {
    x2160p_4K = 2160,
    x1440p_QHD = 1440,
    x1080p_FHD = 1080,
    x720p_HD = 720,
    x540p = 540,
    x360p = 360,
    Adaptive = 0
};

/// The description of one video, from which a file or a picture is chosen by its height.
struct VimeoVideo {
    /// Throws `DataError` for a size or duration that is no integer.
    explicit VimeoVideo(const Value& video);

    /// Empty when the video has no files. Throws `DataError` for `Adaptive`, which names no file.
    QString GetVideoFileUrlByResolution(StreamingResolution resolution) const;
    QString GetVideoThumbnailFileUrlByResolution(int resolution) const;
    /// The highest entry that is no higher than `resolution`, else the smallest; null for an empty list.
    static Value GetNodeByResolution(const ValueList& nodes, int resolution);
    /// Whether `a` is higher than `b`.
    static bool SortByQuality(const Value& a, const Value& b);

    QString name;
    QString uri;
    QString tusUploadLink;
    int id = 0;
    QString description;
    int duration = 0;
    int width = 0;
    int height = 0;
    bool is3D = false;
    QString stereoFormat = "mono";
    QString projection;
    Value files;
    QString dashUrl;
    QString hlsUrl;
    /// Highest first, like the thumbnails.
    ValueList progressiveFiles;
    ValueList thumbnails;

private:
    void ReadFiles(const Value& video);
};

} // namespace Velmora::Common::Vimeo
