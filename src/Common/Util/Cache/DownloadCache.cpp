/*
 * Supplies the steps that the caches build on: age checks, keys, conditional requests and file
 * handling. New content goes to a partial file first and takes the key's real name only when it is
 * complete. The file's modification time carries the source's date, so an entry rebuilt from disk
 * can still make a conditional request.
 */
#include "Common/Util/Cache/DownloadCache.h"

#include "Common/Manager/CacheManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Device/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace Velmora::Common::Util::DownloadCache {
namespace {

bool Exceeds(qint64 milliseconds, std::chrono::seconds span)
{
    return std::chrono::milliseconds(milliseconds) > span;
}

} // namespace

bool Item::UncheckedFor(std::chrono::seconds span) const
{
    // An item that was never checked, such as one just read from disk, is always due.
    return !LastChecked.isValid() || Exceeds(LastChecked.msecsTo(Clock::UtcNow()), span);
}

bool Item::OutdatedBy(const QDateTime& externalLastModified, std::chrono::seconds span) const
{
    // The difference is signed: with a span of 5 minutes, a date 6 minutes newer counts, while
    // exactly 5 minutes or any older date does not.
    return externalLastModified.isValid() && Exceeds(LastModified.msecsTo(externalLastModified), span);
}

void Item::MarkChecked()
{
    LastAccessed = LastChecked = Clock::UtcNow();
}

QString ConvertUrlToFileName(const QString& keyText)
{
    // The digest gives 32 characters from 0-9 and A-F, so any address, however long, makes a
    // usable file name.
    return QString::fromLatin1(QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString KeyOf(const QUrl& url)
{
    return ConvertUrlToFileName(url.toString(QUrl::FullyEncoded));
}

HttpRequest MakeRequest(const QUrl& url, const Item* item)
{
    auto request = HttpRequest::Get(url);
    // Lets the server answer 304 without a body when nothing has changed since the stored date.
    if (item)
        request.headers.Set("If-Modified-Since", ToHttpText(item->LastModified).toLatin1());
    return request;
}

bool IsUnchanged(const HttpResponse& response, const Item* item)
{
    // A 304 counts only with an item, so callers may use their entry once this is true.
    return item && response.status == 304;
}

QDateTime ReadLastModified(const HttpResponse& response)
{
    return ParseHttpTime(QString::fromLatin1(response.headers.Get("last-modified"))).value_or(Clock::UtcNow());
}

QString FilePath(const QString& key)
{
    auto* manager = Manager::CacheManager::Instance();
    const QString folder = manager ? manager->CachePath() : QString();
    return folder.isEmpty() ? QString() : folder + '/' + key;
}

QString PartPath(const QString& key)
{
    return FilePath(key + ".part");
}

StoredFile ReadFile(const QString& path)
{
    const QFileInfo file(path);
    try {
        if (file.exists())
            return {Files::Read(path), file.lastModified()};
    } catch (const Files::Error& error) {
        Log::Exception(error);
    }
    return {};
}

void UpdateFileCache(const QString& key, const QByteArray& content, const QDateTime& lastModified)
{
    const QString part = PartPath(key);
    if (part.isEmpty())
        return;
    try {
        Files::Write(part, content);
    } catch (const Files::Error& error) {
        Log::Exception(error);
        // One that an earlier run left goes too.
        DiscardPart(key);
        // The key's old file has not been touched at this point, so it stays usable.
        return;
    }
    MoveIntoPlace(key, lastModified);
}

bool MoveIntoPlace(const QString& key, const QDateTime& lastModified)
{
    try {
        // The date is set before the move, so the file never stands under its final name with the
        // time of the download.
        Files::SetModificationTime(PartPath(key), lastModified);
        Files::Replace(PartPath(key), FilePath(key));
        return true;
    } catch (const Files::Error& error) {
        Log::Exception(error);
        DiscardPart(key);
        return false;
    }
}

void DiscardPart(const QString& key)
{
    if (QFileInfo(PartPath(key)).isFile())
        DeleteFile(PartPath(key));
}

void DeleteFile(const QString& path)
{
    try {
        Files::Remove(path);
    } catch (const Files::Error& error) {
        Log::Exception(error);
    }
}

void DeleteFiles(const QString& key)
{
    DeleteFile(PartPath(key));
    DeleteFile(FilePath(key));
}

} // namespace Velmora::Common::Util::DownloadCache
