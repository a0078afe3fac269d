#pragma once

#include "Platform/Async/Task.h"

#include <QDateTime>
#include <QUrl>

#include <functional>
#include <optional>

/// Large files, downloaded straight into the cache folder. They go by an origin key rather than their address, so a
/// file behind a changing, signed link stays one item.
namespace Velmora::Common::Util::FileDownloadCache {

/// Takes the progress from 0 to 1, about ten times a second, and returns false to abort.
using ProgressCallback = std::function<bool(float)>;

/// The file's name inside the cache folder, or nothing when it cannot be had.
/// `validateFile` checks a download against the MD5 digest in its "x-goog-hash" header.
Task<std::optional<QString>> FindInCacheOrDownload(QUrl uri, QString originKey, QDateTime externalLastModified = {},
                                                   ProgressCallback downloadProgressCallback = {},
                                                   bool validateFile = false);

/// Forgets the entries; the files stay.
void ClearCache();
/// Deletes the item's files. True when it had an entry.
bool ClearCache(const QString& originKey);

} // namespace Velmora::Common::Util::FileDownloadCache
