#pragma once

#include "Platform/Async/Task.h"

#include <QDateTime>
#include <QImage>
#include <QUrl>

/// Remote pictures by address, kept as PNG in memory and in the cache folder, and refreshed in the background.
namespace Velmora::Common::Util::TextureCache {

inline constexpr qint64 MemoryBudget = 52'428'800;

/// The picture, or a null one when it cannot be had.
///
/// `externalLastModified` is when the caller knows it to have changed, if at all. `maxSize` above 0 bounds both sides;
/// a picture is stored at the size it was first downloaded for.
Task<QImage> LoadFromCacheOrDownload(QUrl uri, QDateTime externalLastModified = {}, int maxSize = -1);

/// Empties the memory; the files stay.
void ClearCache();
/// Deletes the picture's files. True when it was in memory.
bool ClearCache(const QUrl& uri);

} // namespace Velmora::Common::Util::TextureCache
