#pragma once

#include "Platform/Async/Clock.h"
#include "Platform/Net/HttpMessage.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

/// What the image, text and file caches have in common: keys, entries, conditional requests and files.
/// Throughout, an invalid date stands for "never" or "unknown".
namespace Velmora::Common::Util::DownloadCache {

struct Item {
    /// True when the server has not been asked about this item for more than `span`.
    bool UncheckedFor(std::chrono::seconds span) const;
    /// True when `externalLastModified` lies more than `span` after `LastModified`.
    bool OutdatedBy(const QDateTime& externalLastModified, std::chrono::seconds span) const;
    void MarkChecked();

    QString Id;
    /// When the source last changed.
    QDateTime LastModified;
    QDateTime LastAccessed = Clock::UtcNow();
    QDateTime LastChecked;
};

/// The entries that a cache holds in memory, by key.
template <class T>
class Memory {
public:
    using Entry = std::shared_ptr<T>;

    Entry Find(const QString& key) const { return m_entries.value(key); }

    /// A new entry. It is held unless the key has one already.
    Entry Create(const QString& key, const QDateTime& lastModified = {})
    {
        auto entry = std::make_shared<T>();
        entry->Id = key;
        entry->LastModified = lastModified;
        if (!m_entries.contains(key))
            m_entries.insert(key, entry);
        return entry;
    }

    bool Remove(const QString& key) { return m_entries.remove(key); }
    /// Deletes the key's files as well. True when it had an entry.
    bool Erase(const QString& key);
    void Clear() { m_entries.clear(); }

    std::vector<Entry> NewestFirst() const
    {
        std::vector<Entry> entries(m_entries.begin(), m_entries.end());
        std::ranges::sort(entries, std::greater{}, &T::LastAccessed);
        return entries;
    }

    /// Drops the first entry that does not fit the budget any more, and every one used before it.
    void CleanupMemoryCache(qint64 budget)
    {
        qint64 total = 0;
        for (const Entry& entry : NewestFirst()) {
            total += entry->GetMemorySize();
            if (total > budget)
                Remove(entry->Id);
        }
    }

private:
    QHash<QString, Entry> m_entries;
};

/// The key of a text: its MD5 digest in upper-case hexadecimal.
QString ConvertUrlToFileName(const QString& keyText);
QString KeyOf(const QUrl& url);

/// A GET that is conditional when there is an item.
HttpRequest MakeRequest(const QUrl& url, const Item* item);
bool IsUnchanged(const HttpResponse& response, const Item* item);
/// The response's "last-modified", or now.
QDateTime ReadLastModified(const HttpResponse& response);

/// Both are empty while there is no cache folder; the operations below then leave the disk alone.
QString FilePath(const QString& key);
QString PartPath(const QString& key);

struct StoredFile {
    QByteArray content;
    QDateTime lastModified;
};

/// Empty for a file that is missing or unreadable. Any thread may call it.
StoredFile ReadFile(const QString& path);
/// Writes the key's partial file and moves it into place. A failure is logged, and leaves the old file and no
/// partial one.
void UpdateFileCache(const QString& key, const QByteArray& content, const QDateTime& lastModified);
/// Makes the key's partial file its file. A failure is logged, deletes the partial file and gives false.
bool MoveIntoPlace(const QString& key, const QDateTime& lastModified);
/// Deletes the key's partial file, if there is one, after a download that failed. A failure is logged.
void DiscardPart(const QString& key);
/// A failure is logged.
void DeleteFile(const QString& path);
/// Deletes the key's file and its partial file.
void DeleteFiles(const QString& key);

template <class T>
bool Memory<T>::Erase(const QString& key)
{
    DeleteFiles(key);
    return Remove(key);
}

} // namespace Velmora::Common::Util::DownloadCache
