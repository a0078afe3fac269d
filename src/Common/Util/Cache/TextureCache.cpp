/*
 * Serves pictures from memory, then from the cache folder, and last from the network. Memory holds
 * encoded bytes, which are decoded anew for each request. A cached picture that decodes is
 * returned at once, while a refresh that is due runs unawaited and changes the entry for later
 * requests. A download is decoded, scaled and encoded again before the entry and its file take it.
 */
#include "Common/Util/Cache/TextureCache.h"

#include "Common/Util/Cache/DownloadCache.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Media/Textures.h"
#include "Platform/Net/Http.h"

namespace Velmora::Common::Util::TextureCache {
namespace {

using namespace std::chrono_literals;

constexpr int MinFileSize = 64;
constexpr int MinWidth = 5;

struct TextureCacheItem : DownloadCache::Item {
    // Counts the encoded bytes, so the budget does not cover the decoded pictures that callers
    // hold.
    qint64 GetMemorySize() const { return bytes.size(); }

    QByteArray bytes;
};

using Entry = std::shared_ptr<TextureCacheItem>;

AppStatic<DownloadCache::Memory<TextureCacheItem>> memoryCache;

Task<Entry> FindEntry(QString key)
{
    if (Entry entry = memoryCache->Find(key))
        co_return entry;

    // Reading happens on a worker, which keeps the disk from holding up the calling thread; the
    // path is worked out before the switch.
    const auto file
        = co_await RunOnWorker([path = DownloadCache::FilePath(key)] { return DownloadCache::ReadFile(path); });
    // Another request for the key may have been quicker.
    Entry entry = memoryCache->Find(key);
    // Files of 64 bytes or less are passed over, and so lead to a download.
    if (!entry && file.content.size() > MinFileSize) {
        entry = memoryCache->Create(key, file.lastModified);
        entry->bytes = file.content;
        memoryCache->CleanupMemoryCache(MemoryBudget);
    }
    co_return entry;
}

Task<QImage> DecodeDownload(QUrl uri, QByteArray body, int maxSize)
{
    const QImage texture = co_await Textures::Decode(body);
    if (texture.isNull())
        Log::Warning(Format("Error loading texture '{0}': texture was null", Http::ForLog(uri)));
    else if (texture.width() < MinWidth)
        Log::Warning(
            Format("Error loading texture '{1}': texture too small - {0}", texture.width(), Http::ForLog(uri)));
    else
        co_return co_await Textures::Downscale(texture, maxSize);
    co_return QImage();
}

/// The newly downloaded picture; null when the download failed or the entry is still current.
Task<QImage> TryGetTexture(QString key, QUrl uri, Entry entry, int maxSize)
{
    HttpRequest request = DownloadCache::MakeRequest(uri, entry.get());
    // A photo from a phone's camera, with room to spare.
    request.maxBodyBytes = 24 << 20;
    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) {
        Log::Warning(Format("Error loading texture: {0} {1}", response.error, Http::ForLog(uri)));
        co_return QImage();
    }
    if (DownloadCache::IsUnchanged(response, entry.get())) {
        entry->MarkChecked();
        co_return QImage();
    }

    const QImage texture = co_await DecodeDownload(uri, response.body, maxSize);
    // The entry has not been changed yet, so a refresh that brings an unusable picture leaves the
    // old one in place.
    if (texture.isNull())
        co_return texture;
    const QByteArray png = co_await Textures::EncodePng(texture);

    if (!entry)
        entry = memoryCache->Create(key);
    entry->bytes = png;
    entry->LastModified = DownloadCache::ReadLastModified(response);
    entry->MarkChecked();
    // Comes after the new bytes and access time are set, so the cleanup counts the right size and
    // drops older entries first.
    memoryCache->CleanupMemoryCache(MemoryBudget);
    DownloadCache::UpdateFileCache(key, png, entry->LastModified);
    co_return texture;
}

bool IsRefreshDue(const TextureCacheItem& item, const QDateTime& externalLastModified)
{
    // Without a caller's date a picture is checked again once 15 minutes have passed. With one, it
    // must also be more than 5 minutes newer than the stored date.
    return (!externalLastModified.isValid() || item.OutdatedBy(externalLastModified, 5min)) && item.UncheckedFor(15min);
}

} // namespace

Task<QImage> LoadFromCacheOrDownload(QUrl uri, QDateTime externalLastModified, int maxSize)
{
    const QString key = DownloadCache::KeyOf(uri);
    if (const Entry entry = co_await FindEntry(key)) {
        const QImage texture = co_await Textures::Decode(entry->bytes, maxSize);
        if (!texture.isNull()) {
            if (IsRefreshDue(*entry, externalLastModified))
                TryGetTexture(key, uri, entry, maxSize);
            else
                entry->LastAccessed = Clock::UtcNow();
            co_return texture;
        }
        // Damaged bytes would survive every conditional request.
        ClearCache(uri);
    }
    // Passing no entry makes the request unconditional, so the server sends the whole picture.
    co_return co_await TryGetTexture(key, uri, nullptr, maxSize);
}

void ClearCache()
{
    memoryCache->Clear();
}

bool ClearCache(const QUrl& uri)
{
    return memoryCache->Erase(DownloadCache::KeyOf(uri));
}

} // namespace Velmora::Common::Util::TextureCache
