/*
 * Turns the JSON description of a video into plain fields and picks files or pictures from it by
 * height. The constructor copies the simple fields, lets ReadFiles collect the streams from
 * whichever layout is there, and then sorts both lists highest first. GetNodeByResolution depends
 * on that order, since it takes the first entry that fits.
 */
#include "Common/Vimeo/VimeoVideo.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

#include <QRegularExpression>

namespace Velmora::Common::Vimeo {

namespace {

int NumberOf(const Value& node, const char* key)
{
    return FromValue<std::optional<int>>(node[key]).value_or(0);
}

} // namespace

VimeoVideo::VimeoVideo(const Value& video)
    : name(video["name"].ToText())
    , uri(video["uri"].ToText())
    , description(video["description"].ToText())
    , duration(NumberOf(video, "duration"))
    , width(NumberOf(video, "width"))
    , height(NumberOf(video, "height"))
    , thumbnails(video["pictures"]["sizes"].AsList())
{
    if (const Value spatial = video["spatial"]; !spatial.IsNull()) {
        is3D = true;
        projection = spatial["projection"].ToText();
        stereoFormat = spatial["stereo_format"].ToText();
    }
    // A uri ending in "/123" gives the id 123 and turns the name "Clip" into "Clip (123)"; without
    // such an ending the id stays 0.
    if (const auto match = QRegularExpression("/([0-9]+)$").match(uri); match.hasMatch()) {
        id = match.captured(1).toInt();
        name += Format(" ({0})", id);
    }
    ReadFiles(video);
    // A missing height counts as 0, so such entries go last; equal heights keep their order.
    std::ranges::stable_sort(progressiveFiles, SortByQuality);
    std::ranges::stable_sort(thumbnails, SortByQuality);
}

void VimeoVideo::ReadFiles(const Value& video)
{
    if (!video["play"].IsNull()) {
        files = video["play"];
        progressiveFiles = files["progressive"].AsList();
        dashUrl = files["dash"]["link"].ToText();
        hlsUrl = files["hls"]["link"].ToText();
        return;
    }
    files = video["files"];
    for (const Value& file : files.AsList()) {
        // In this flat list an entry with a height is a single file; the others are told apart by
        // their quality.
        if (!file["height"].IsNull())
            progressiveFiles << file;
        else if (file["quality"].ToText() == "hls")
            hlsUrl = file["link"].ToText();
        else if (file["quality"].ToText() == "dash")
            dashUrl = file["link"].ToText();
    }
}

QString VimeoVideo::GetVideoFileUrlByResolution(StreamingResolution resolution) const
{
    // Adaptive is 0, which would otherwise end up at the smallest file.
    if (resolution == StreamingResolution::Adaptive)
        throw DataError("An adaptive stream is no single file");
    return GetNodeByResolution(progressiveFiles, int(resolution))["link"].ToText();
}

QString VimeoVideo::GetVideoThumbnailFileUrlByResolution(int resolution) const
{
    return GetNodeByResolution(thumbnails, resolution)["link"].ToText();
}

Value VimeoVideo::GetNodeByResolution(const ValueList& nodes, int resolution)
{
    if (nodes.isEmpty())
        return {};
    // With heights 1080, 720 and 360, a request for 800 gives 720, while 240 fits nothing and
    // gives the last, 360.
    const auto fitting
        = std::ranges::find_if(nodes, [&](const Value& node) { return NumberOf(node, "height") <= resolution; });
    Value chosen = fitting == nodes.end() ? nodes.last() : *fitting;
    if (const int found = NumberOf(chosen, "height"); found != resolution)
        Log::Info(Format("[Vimeo] This video does not have a {0} resolution. Defaulting to {1}p.", resolution, found));
    return chosen;
}

bool VimeoVideo::SortByQuality(const Value& a, const Value& b)
{
    return NumberOf(a, "height") > NumberOf(b, "height");
}

} // namespace Velmora::Common::Vimeo
