/*
 * Loads JSON files from cloud storage: a path becomes a URL, the text comes from the text cache or
 * a download, and the parsed value is returned.
 */
#include "Common/DataLayer/DataSources/CloudDataSource.h"

#include "Common/Util/Cache/CloudStorageTextCache.h"
#include "Common/Util/CommonAppConstants.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Preferences.h"

namespace Velmora::Common::DataLayer {

QUrl CloudDataSource::GetFileUriFromLocalPath(const QString& path)
{
    // `fromLocalFile` expects a plain path, so "a%20b.json" must become "a b.json". Other escapes
    // stay as they are.
    QString file = Preferences::GetString(Util::CommonAppConstants::PrefsKey_CoachLocalDataPath) + '/' + path;
    return QUrl::fromLocalFile(file.replace("%20", " "));
}

Task<DataResult<Value>> CloudDataSource::Fetch(QString path, Value)
{
    std::optional<QString> text;
    if (const auto url = co_await GetUri(path))
        text = co_await Util::CloudStorageTextCache::LoadFromCacheOrDownload(*url);
    if (!text)
        throw std::runtime_error("The file could not be loaded: " + path.toStdString());

    QStringView json = *text;
    // Byte order marks are not valid JSON. The view trims them without copying, so `text` must
    // outlive it.
    while (json.startsWith(QChar::ByteOrderMark))
        json = json.sliced(1);
    while (json.endsWith(QChar::ByteOrderMark))
        json.chop(1);
    co_return JsonReply(ParseJson(json));
}

} // namespace Velmora::Common::DataLayer
