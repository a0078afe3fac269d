#pragma once

#include "Common/Util/Cache/DownloadCache.h"
#include "Platform/Async/Task.h"

#include <functional>
#include <optional>

namespace Velmora::Common::Util {

struct TextCacheItem : DownloadCache::Item {
    const QString& Value() const { return m_value; }
    void SetValue(const QString& text);
    /// The size of the text in UTF-8.
    qint64 GetMemorySize() const { return m_memorySize; }

private:
    QString m_value;
    qint64 m_memorySize = 0;
};

/// Small remote texts by address, kept in memory and in the cache folder, and refreshed in the background.
namespace CloudStorageTextCache {

inline constexpr qint64 MemoryBudget = 67'108'864;

/// May add to or replace the request's headers.
using HeaderHook = std::function<void(HttpRequest&)>;

/// The text, or nothing when it cannot be had. `externalLastModified` is when the caller knows it to have changed.
Task<std::optional<QString>> LoadFromCacheOrDownload(QUrl uri, QDateTime externalLastModified = {},
                                                     HeaderHook prepareAdditionalHeaders = {});

/// While false, every request downloads.
bool UseCache();
void SetUseCache(bool useCache);

/// Empties the memory; the files stay.
void ClearCache();
/// Deletes the text's files. True when it was in memory.
bool ClearCache(const QUrl& uri);

// Texts under a key of the caller's choice, without any download.
std::optional<QString> LoadFromCache(const QString& keyString);
void UpdateCache(const QString& keyString, const QString& text, bool useFileCache);
void RemoveFromCache(const QString& keyString);
std::shared_ptr<TextCacheItem> GetCacheItem(const QString& uri);

/// The entries in memory, the most recently used first.
std::vector<std::shared_ptr<TextCacheItem>> CreateSortList();

/// Resolves a path that starts with "./" or "../" against the folder of the file `relativeTo`.
QString ResolveRelativePaths(const QString& file, const std::optional<QString>& relativeTo);

} // namespace CloudStorageTextCache
} // namespace Velmora::Common::Util
