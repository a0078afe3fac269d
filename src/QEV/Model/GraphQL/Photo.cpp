/*
 * Picks one of a photo's addresses and loads the picture through the texture cache, keeping it in
 * the photo for later calls.
 */
#include "QEV/Model/GraphQL/Photo.h"

#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(PhotoUrls, FIELD(PhotoType), FIELD(Uri))
FIELD_TABLE(KidTags, FIELD(Id), FIELD(Tags))
FIELD_TABLE(Photo, FIELD(FileGuid), FIELD(KidTags), FIELD(DefaultUrlKey), FIELD(Urls), FIELD(Liked))

std::optional<QString> Photo::Url() const
{
    if (Urls.empty()) {
        Log::Warning("If the photo has no URLs, this is a problem");
        return std::nullopt;
    }
    // A key that matches no PhotoType gives nullopt and does not fall back to the first copy.
    const auto chosen = DefaultUrlKey ? std::ranges::find(Urls, *DefaultUrlKey, &PhotoUrls::PhotoType) : Urls.begin();
    return chosen == Urls.end() ? std::nullopt : std::optional(chosen->Uri);
}

Task<QImage> Photo::LoadOrDownloadTexture()
{
    // Url is asked only while no picture is held. If the image is still null afterwards, the next
    // call tries again.
    if (const std::optional<QString> url = LocalTexture.isNull() ? Url() : std::nullopt)
        LocalTexture = co_await Common::Util::TextureCache::LoadFromCacheOrDownload(*url);
    co_return LocalTexture;
}

} // namespace Velmora::QEV::Model
