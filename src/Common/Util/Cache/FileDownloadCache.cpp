/*
 * Downloads large files to disk and hands out their names, keeping only dates and check times in
 * memory. FindInCacheOrDownload looks for the file first; if there is none, it waits for a running
 * download of the key or starts one. TryGetFile loads into the partial file, checks the digest on
 * request and moves the file into place before it updates the entry. A file that is present is
 * returned at once, even when a refresh starts behind it.
 */
#include "Common/Util/Cache/FileDownloadCache.h"

#include "Common/Util/Cache/DownloadCache.h"
#include "Platform/Async/Waits.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/Http.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace Velmora::Common::Util::FileDownloadCache {
namespace {

using namespace std::chrono_literals;

constexpr qint64 MinFileSize = 2048;
constexpr double ProgressInterval = 0.1;

struct FileCacheItem : DownloadCache::Item {
    const QString& Location() const { return Id; }
};

using Entry = std::shared_ptr<FileCacheItem>;
using Download = Task<std::optional<QString>>;

AppStatic<DownloadCache::Memory<FileCacheItem>> memoryCache;
/// The latest download of each key. There is one partial file for a key, so no two may run at once.
AppStatic<QHash<QString, Download>> downloads;

Entry FindEntry(const QString& key)
{
    const QFileInfo file(DownloadCache::FilePath(key));
    // The disk decides: an entry whose file is gone is dropped, so that the file is downloaded
    // again.
    if (!file.isFile()) {
        // The system may empty a cache folder at any time.
        memoryCache->Remove(key);
        return nullptr;
    }
    const Entry entry = memoryCache->Find(key);
    // After a restart only files above 2048 bytes are taken over from disk. A smaller one is
    // accepted only while its entry is in memory.
    return !entry && file.size() > MinFileSize ? memoryCache->Create(key, file.lastModified()) : entry;
}

Task<HttpResponse> Transfer(HttpRequest request, ProgressCallback onProgress)
{
    HttpTransfer transfer = Http::Start(request);
    // Polls only for a caller that wants progress. An aborted transfer also ends through Response,
    // so the caller of this function has one place to look for failure.
    while (onProgress && !transfer.IsDone()) {
        co_await WaitSeconds(ProgressInterval);
        if (!onProgress(transfer.Progress()))
            transfer.Abort();
    }
    co_return co_await transfer.Response();
}

QByteArray Base64Md5(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Reads the file in pieces through the device, so a large video is never in memory as a whole.
    // A file that cannot be read gives an empty digest.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toBase64() : QByteArray();
}

Task<bool> PassesDigestCheck(QString path, QByteArray header)
{
    const QByteArray marker = "md5=";
    const qsizetype at = header.lastIndexOf(marker);
    if (at < 0) {
        Log::Error("MD5 hash not found in header!");
        co_return true;
    }
    // Takes all that follows the last marker: "crc32c=AAAA,md5=BBBB" has it at 12, and the text
    // from 16 on is "BBBB".
    const QByteArray expected = header.mid(at + marker.size());
    // Hashing a large file takes time, so it runs on a worker.
    const QByteArray computed = co_await RunOnWorker([path] { return Base64Md5(path); });
    if (computed != expected)
        Log::Warning(
            Format("Hash codes don't match! \n Hash from header = {0}\n Hash from file: {1}", expected, computed));
    co_return computed == expected;
}

Download TryGetFile(QString key, QUrl uri, Entry entry, ProgressCallback onProgress, bool validateFile)
{
    HttpRequest request = DownloadCache::MakeRequest(uri, entry.get());
    request.downloadPath = DownloadCache::PartPath(key);
    // A video on a slow line takes minutes; one that stops coming fails much sooner.
    request.timeoutSeconds = 30 * 60;
    request.stallSeconds = 30;
    if (request.downloadPath.isEmpty()) {
        Log::Warning("Error saving file: there is no cache folder");
        co_return std::nullopt;
    }
    // What a killed run left behind must not be mistaken for this download.
    DownloadCache::DeleteFile(request.downloadPath);

    const HttpResponse response = co_await Transfer(request, onProgress);
    if (!response.Succeeded()) {
        const bool saving = response.result == HttpResponse::Result::FileError;
        Log::Warning(Format(saving ? "Error saving file: {0}" : "Error loading file: {0}", response.error));
        co_return std::nullopt;
    }
    if (!DownloadCache::IsUnchanged(response, entry.get())) {
        // The check comes before the move, so a download that fails it cannot replace a good file.
        if (validateFile && !co_await PassesDigestCheck(request.downloadPath, response.headers.Get("x-goog-hash"))) {
            DownloadCache::DiscardPart(key);
            co_return std::nullopt;
        }
        const QDateTime lastModified = DownloadCache::ReadLastModified(response);
        if (!DownloadCache::MoveIntoPlace(key, lastModified))
            co_return std::nullopt;
        if (!entry)
            entry = memoryCache->Create(key);
        entry->LastModified = lastModified;
    }
    // The entry is never null here: an unchanged response requires one, and the other branch
    // creates it.
    entry->MarkChecked();
    co_return entry->Location();
}

} // namespace

Task<std::optional<QString>> FindInCacheOrDownload(QUrl uri, QString originKey, QDateTime externalLastModified,
                                                   ProgressCallback downloadProgressCallback, bool validateFile)
{
    const QString key = DownloadCache::ConvertUrlToFileName(originKey);
    // Looks again after each wait. If the download failed, the first waiter to go on starts its
    // own, and the others then wait for that one.
    while (!FindEntry(key) && downloads->value(key).IsRunning())
        co_await downloads->value(key);

    const Entry entry = FindEntry(key);
    if (!entry) {
        downloads->insert(key, TryGetFile(key, uri, nullptr, downloadProgressCallback, validateFile));
        co_return co_await downloads->value(key);
    }

    // A refresh needs both: a caller's date more than 5 minutes newer and no check for over 15
    // minutes. Without a caller's date a cached file is never refreshed.
    if (!entry->OutdatedBy(externalLastModified, 5min) || !entry->UncheckedFor(15min))
        entry->LastAccessed = Clock::UtcNow();
    else if (downloads->value(key).IsDone())
        downloads->insert(key, TryGetFile(key, uri, entry, {}, validateFile));
    co_return entry->Location();
}

void ClearCache()
{
    memoryCache->Clear();
}

bool ClearCache(const QString& originKey)
{
    return memoryCache->Erase(DownloadCache::ConvertUrlToFileName(originKey));
}

} // namespace Velmora::Common::Util::FileDownloadCache
