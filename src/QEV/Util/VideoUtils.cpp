/*
 * Resolves YouTube and Vimeo references to a stream address, passes direct and local ones through,
 * and fetches thumbnails and local copies. `FindPlayableLink` chooses the way by `UrlType` and
 * turns exceptions from the lookups into results, while `ChooseBestVimeoUrl` and
 * `ChooseBestYouTubeUrl` let them through. Vimeo replies pass through `ReadDescription`, both for
 * videos and for thumbnails, so an unreadable one is dropped from the cache in either case.
 */
#include "QEV/Util/VideoUtils.h"

#include "Common/Manager/CacheManager.h"
#include "Common/Util/Cache/CloudStorageTextCache.h"
#include "Common/Util/Cache/FileDownloadCache.h"
#include "Common/Util/Cache/TextureCache.h"
#include "Common/Vimeo/VimeoVideo.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Net/Http.h"
#include "QEV/Manager/VideoManager.h"
#include "QEV/Util/StringUtils.h"

namespace Velmora::QEV::Util::VideoUtils {

using namespace Common::Util;
using namespace Common::Vimeo;
using StringUtils::ExtractKeyValue;

namespace {

constexpr auto UpgradePage = "https://vimeo.com/upgrade";

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString Unescape(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// A path ending in `/123` gives `123`. One that ends in a slash gives an empty text, which the
// callers treat as a missing id.
QString LastSegment(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || url.isRelative())
        Fail("The video's address is not absolute: " + address);
    return url.fileName();
}

// These are hints for the log; the lookup goes on and may still find a file.
void LogMissingPermissions(const Value& reply)
{
    if (reply["user"]["account"].ToText() == "basic")
        Log::Error(Format("[VimeoPlayer] You do not have permission to stream videos. You must be a Vimeo Pro or "
                          "Business customer. {0}",
                          UpgradePage));
    if (reply["play"]["progressive"].IsNull() && !reply["files"].IsList())
        Log::Error(Format("[VimeoPlayer] You do not have permission to access to this video. You must be a Vimeo Pro "
                          "or Business customer and use videos from your own account. {0}",
                          UpgradePage));
}

/// A description that arrived cut or garbled, like one that did not arrive at all.
struct UnreadableDescription : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A description that cannot be read is not kept, so that the next lookup asks the service again instead of failing
/// from the cache.
Value ReadDescription(const QString& text, const QString& vimeoId)
{
    std::optional<Value> reply = TryParseJson(text);
    if (!reply) {
        VimeoApi::ClearVideoFileUrlCache(vimeoId);
        throw UnreadableDescription(("The description of vimeo video " + vimeoId + " could not be read").toStdString());
    }
    return *std::move(reply);
}

/// The first stream in 720p, else the last.
QString ChooseStream(const ValueList& streams)
{
    QString link;
    for (const Value& stream : streams) {
        // Overwritten on each pass, which makes the last stream the fallback. The qualities
        // medium, hd720, small give the second stream; medium, small give the small one. No
        // streams give an empty link.
        link = Unescape(stream["url"].ToText());
        if (stream["quality"].ToText().toLower() == "hd720")
            break;
    }
    return link;
}

QString ReadYouTubeLink(const QString& info, const QString& infoUrl)
{
    ValueList streams;
    // The message changes with the source that was tried, so the log tells whether stream data was
    // absent or held no usable link.
    QString failure = "Failed to load YouTube info.  No adaptive_fmts returned. {0}";
    if (const auto map = ExtractKeyValue(info, "url_encoded_fmt_stream_map", "?&")) {
        // Commas separate the streams, and each stream is a small query of its own with `quality`
        // and `url`.
        for (const QString& entry : map->split(','))
            streams << Value{{"quality", ExtractKeyValue(entry, "quality", "&")},
                             {"url", ExtractKeyValue(entry, "url", "&")}};
        failure = "Failed to find suitable YouTube video in adaptive_fmts. {0}";
    } else if (const auto response = ExtractKeyValue(info, "player_response", "?&")) {
        streams = ParseJson(*response)["streamingData"]["formats"].AsList();
        failure = "Failed to find suitable YouTube video in player_response.streamingData.formats. {0}";
    }
    QString link = ChooseStream(streams);
    if (link.isEmpty())
        Fail(Format(failure, infoUrl));
    return link;
}

// Separates three outcomes: an empty text means that the service was not reached, a reply with
// `error` means that there is no such video, and otherwise the link comes from the description. An
// unreadable description or address throws.
Task<PlayableLink> LookUpVimeo(VideoItem videoItem, bool cacheResponse)
{
    const QString id = LastSegment(videoItem.VideoUrl);
    if (id.isEmpty())
        Fail("Failed to parse vimeo videoId: " + videoItem.VideoUrl);

    VimeoApi api(cacheResponse);
    const QString text = co_await api.GetVideoFileUrlByVimeoId(id);
    if (text.isEmpty())
        co_return PlayableLink{.unreachable = true};
    const Value reply = ReadDescription(text, id);
    if (reply.Contains("error")) {
        Log::Error("Video could not be found");
        co_return PlayableLink();
    }
    LogMissingPermissions(reply);
    co_return PlayableLink{VimeoVideo(reply).GetVideoFileUrlByResolution(StreamingResolution::x720p_HD)};
}

} // namespace

Task<std::optional<QString>> TryFindBestUrl(VideoItem videoItem)
{
    if (videoItem.VideoUrl.isEmpty())
        co_return std::nullopt;
    co_return (co_await FindPlayableLink(std::move(videoItem))).link;
}

Task<PlayableLink> FindPlayableLink(VideoItem videoItem)
{
    using enum VideoItem::VideoUrlType;
    if (videoItem.VideoUrl.isEmpty())
        co_return PlayableLink();
    // These addresses can be played as they are, so no request is made.
    if (videoItem.UrlType == Direct || videoItem.UrlType == Local)
        co_return PlayableLink{videoItem.VideoUrl};
    try {
        if (videoItem.UrlType == YouTube)
            co_return PlayableLink{co_await ChooseBestYouTubeUrl(videoItem)};
        if (videoItem.UrlType == Vimeo)
            co_return co_await LookUpVimeo(videoItem, true);
    } catch (const UnreadableDescription& failure) {
        // This handler has to come before the one for `std::exception`, a base of
        // `UnreadableDescription`; the other way round, `unreachable` would never be set here.
        Log::Error(failure.what());
        co_return PlayableLink{.unreachable = true};
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    // Reached after other failures and for `Cloud`, which has no lookup here. The empty link
    // without `unreachable` puts the fault on the video.
    co_return PlayableLink();
}

Task<QString> ChooseBestVimeoUrl(VideoItem videoItem, bool cacheResponse)
{
    // The `unreachable` mark is lost here, so a missing reply and an unknown video both give an
    // empty text.
    co_return (co_await LookUpVimeo(std::move(videoItem), cacheResponse)).link;
}

Task<QString> ChooseBestYouTubeUrl(VideoItem videoItem)
{
    const QString query = Unescape(QUrl(videoItem.VideoUrl).query(QUrl::FullyEncoded));
    // A query `v=abc` gives `abc`, and so does a short address whose path ends in `/abc`. The
    // fallback is evaluated even when `v` is found, so a relative address throws in both cases.
    const QString id = ExtractKeyValue(query, "v", "?&").value_or(LastSegment(videoItem.VideoUrl));
    if (id.isEmpty())
        Fail("Failed to parse videoId: " + videoItem.VideoUrl);

    CloudStorageTextCache::ClearCache();
    const QUrl infoUrl = Environment::Url("youtubeUrl", "/get_video_info?video_id=" + Http::Encode(id)
                                                            + "&html5=1&c=TVHTML5&cver=6.20180913");
    const auto info = co_await CloudStorageTextCache::LoadFromCacheOrDownload(infoUrl);
    // A missing text is read as an empty one, which holds no streams and so ends in the exception
    // of `ReadYouTubeLink`.
    co_return ReadYouTubeLink(info.value_or(QString()), infoUrl.toString());
}

Task<QImage> GetVimeoThumbnail(std::optional<QString> vimeoId)
{
    if (!vimeoId || vimeoId->trimmed().isEmpty())
        co_return QImage();
    try {
        const QString text = co_await Manager::VideoManager::Instance()->VimeoAPI.GetVideoFileUrlByVimeoId(*vimeoId);
        if (text.trimmed().isEmpty())
            co_return QImage();
        const Value reply = ReadDescription(text, *vimeoId);
        // Thrown to reach the handler below, which logs it and leads to the null picture.
        if (reply.Contains("error"))
            Fail(Format("Failed to load vimeo video with ID {0}. Error: {1}", *vimeoId, ToJsonText(reply["error"])));
        const QString link = VimeoVideo(reply).GetVideoThumbnailFileUrlByResolution(DefaultThumbnailResolution);
        if (!link.isEmpty())
            co_return co_await TextureCache::LoadFromCacheOrDownload(link);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    co_return QImage();
}

Task<QUrl> FindCachedFile(QString link, QString originKey)
{
    if (!Http::IsAllowed(link))
        co_return QUrl();
    const auto name = co_await FileDownloadCache::FindInCacheOrDownload(link, originKey);
    // The download cache answers with a name relative to the cache folder, so the folder is put in
    // front to get a URL the player can open.
    co_return name ? QUrl::fromLocalFile(Common::Manager::CacheManager::Instance()->CachePath() + '/' + *name) : QUrl();
}

} // namespace Velmora::QEV::Util::VideoUtils
