/*
 * Answers a request for a remote text from memory, then from the cache folder, and downloads it
 * when neither has it or the cache is bypassed. A text that is found is returned at once; if a
 * check is due, a download that is not awaited updates the shared entry for later requests.
 * Downloads and texts supplied by the caller both end in Store, which keeps the entry, the memory
 * budget and the file in step.
 */
#include "Common/Util/Cache/CloudStorageTextCache.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/Http.h"

namespace Velmora::Common::Util {

void TextCacheItem::SetValue(const QString& text)
{
    m_value = text;
    m_memorySize = text.toUtf8().size();
}

namespace CloudStorageTextCache {
namespace {

using namespace std::chrono_literals;
using DownloadCache::ConvertUrlToFileName;
using Entry = std::shared_ptr<TextCacheItem>;

AppStatic<DownloadCache::Memory<TextCacheItem>> memoryCache;
AppStatic<bool> bypassed;

Entry FindEntry(const QString& key)
{
    Entry entry = memoryCache->Find(key);
    // The bypass shuts out the files but not the memory, which LoadFromCache still reaches while
    // it is on.
    if (entry || !UseCache())
        return entry;

    const auto file = DownloadCache::ReadFile(DownloadCache::FilePath(key));
    // Missing, unreadable and empty files look alike here, and all count as not cached.
    if (!file.content.isEmpty()) {
        entry = memoryCache->Create(key, file.lastModified);
        entry->SetValue(QString::fromUtf8(file.content));
        // Must follow SetValue, since a new entry counts as 0 bytes until its text is set.
        memoryCache->CleanupMemoryCache(MemoryBudget);
    }
    return entry;
}

void Store(TextCacheItem& item, const QString& text, const QDateTime& lastModified, bool useFileCache)
{
    item.SetValue(text);
    item.LastModified = lastModified;
    // Also renews the access time, so the cleanup below ranks this entry as the newest and drops
    // older ones first.
    item.MarkChecked();
    memoryCache->CleanupMemoryCache(MemoryBudget);
    if (useFileCache)
        DownloadCache::UpdateFileCache(item.Id, text.toUtf8(), lastModified);
}

Task<std::optional<QString>> TryGetText(QString key, QUrl uri, Entry entry, HeaderHook prepareAdditionalHeaders)
{
    HttpRequest request = DownloadCache::MakeRequest(uri, entry.get());
    if (prepareAdditionalHeaders)
        prepareAdditionalHeaders(request);
    // Release notes and documents of a few pages.
    request.maxBodyBytes = 1 << 20;

    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) {
        Log::Warning(Format("Error loading text from cloud '{0}': {1}", Http::ForLog(uri), response.error));
        co_return std::nullopt;
    }
    // True only when there is an entry, so the branch can use it without a test.
    if (DownloadCache::IsUnchanged(response, entry.get())) {
        Log::Info("returning unchanged cached text item.");
        entry->MarkChecked();
        co_return entry->Value();
    }

    if (!entry)
        entry = memoryCache->Create(key);
    Store(*entry, response.Text(), DownloadCache::ReadLastModified(response), true);
    co_return entry->Value();
}

bool IsRefreshDue(const TextCacheItem& item, const QDateTime& externalLastModified)
{
    // The distance counts in both directions: with a cached date of 12:00, a caller's date of
    // 11:55 differs but 12:00:30 does not. Without a valid date the text always counts as
    // different, so only the time since the last check decides.
    const bool differs = !externalLastModified.isValid()
                         || std::chrono::milliseconds(std::abs(item.LastModified.msecsTo(externalLastModified))) > 1min;
    return differs && item.UncheckedFor(1min);
}

} // namespace

Task<std::optional<QString>> LoadFromCacheOrDownload(QUrl uri, QDateTime externalLastModified,
                                                     HeaderHook prepareAdditionalHeaders)
{
    const QString key = DownloadCache::KeyOf(uri);
    const Entry entry = UseCache() ? FindEntry(key) : nullptr;
    if (!entry)
        co_return co_await TryGetText(key, uri, nullptr, prepareAdditionalHeaders);

    if (IsRefreshDue(*entry, externalLastModified))
        TryGetText(key, uri, entry, prepareAdditionalHeaders);
    else
        entry->LastAccessed = Clock::UtcNow();
    co_return entry->Value();
}

bool UseCache()
{
    return !*bypassed;
}

void SetUseCache(bool useCache)
{
    *bypassed = !useCache;
}

void ClearCache()
{
    memoryCache->Clear();
}

bool ClearCache(const QUrl& uri)
{
    return memoryCache->Erase(DownloadCache::KeyOf(uri));
}

std::optional<QString> LoadFromCache(const QString& keyString)
{
    const Entry entry = FindEntry(ConvertUrlToFileName(keyString));
    return entry ? std::optional(entry->Value()) : std::nullopt;
}

void UpdateCache(const QString& keyString, const QString& text, bool useFileCache)
{
    const QString key = ConvertUrlToFileName(keyString);
    // Create does not replace an entry that is held, so without this the new text would never
    // reach memory.
    memoryCache->Remove(key);
    const Entry entry = memoryCache->Create(key);
    Store(*entry, text, Clock::UtcNow(), useFileCache);
}

void RemoveFromCache(const QString& keyString)
{
    memoryCache->Erase(ConvertUrlToFileName(keyString));
}

std::shared_ptr<TextCacheItem> GetCacheItem(const QString& uri)
{
    return memoryCache->Find(ConvertUrlToFileName(uri));
}

std::vector<std::shared_ptr<TextCacheItem>> CreateSortList()
{
    return memoryCache->NewestFirst();
}

QString ResolveRelativePaths(const QString& file, const std::optional<QString>& relativeTo)
{
    if (!relativeTo || !(file.startsWith("./") || file.startsWith("../")))
        return file;

    // A file name without a slash gives position -1, hence an empty folder.
    QString path = relativeTo->left(relativeTo->lastIndexOf('/') + 1) + file;
    // One pass can leave a match behind: "a/././b" first becomes "a/./b".
    while (path.contains("/./"))
        path.replace("/./", "/");

    const QString up = "/../";
    for (qsizetype at = path.indexOf(up); at >= 0; at = path.indexOf(up)) {
        const QString rest = path.mid(at + up.size());
        const qsizetype parent = path.left(at).lastIndexOf('/');
        if (parent < 0)
            return rest.isEmpty() ? path : rest;
        // Drops one folder per round: "docs/en/../img/a.png" has the match at 7 and the parent's
        // slash at 4, which gives "docs/img/a.png".
        path = path.left(parent + 1) + rest;
    }
    return path;
}

} // namespace CloudStorageTextCache
} // namespace Velmora::Common::Util
