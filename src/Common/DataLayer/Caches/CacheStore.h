#pragma once

#include "Common/DataLayer/Interfaces/ITrackedCache.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Common::DataLayer {

/// The saves of the disk-backed caches of one owner, in the order in which they were initialised.
using SaveAction = std::vector<std::function<void()>>;

/// The part of `AbstractCache` that is the same for every item type: the byte budget, the eviction of the least
/// recently used entries, and the file. A cache is always held by a `std::shared_ptr`.
class CacheStore : public ITrackedCache, public std::enable_shared_from_this<CacheStore> {
public:
    static constexpr auto CacheVersion = "v1";

    /// Before `Init`: gives the file a folder of its own, as caches of one item type all have the same file name.
    void KeepApartFor(const QString& purpose);
    /// Memory only. Of all calls of either form, only the first counts.
    void Init(const QString& cacheRoot, const QString& cacheOwner, int maxSizeInBytes);
    /// Also adds the cache's save to `saveDelegate`, and loads its file.
    void Init(const QString& cacheRoot, const QString& cacheOwner, int maxSizeInBytes, SaveAction& saveDelegate);

    const QString& CacheFilename() const { return m_cacheFilename; }
    /// The entry's last use, which asking does not change.
    std::optional<QDateTime> GetTimestamp(const QString& key) const;

    /// Summed over the entries, where the budget checks keep a running total.
    int GetCurrentCacheSize() const final;
    int GetMaxCacheSize() const final { return m_allocatedBytes; }
    int GetCurrentCacheEntries() const final { return static_cast<int>(m_entries.size()); }
    int GetAllocatedCacheSize() const final { return m_allocatedBytes; }
    QString GetDataType() const final { return m_dataType; }
    void Clear() final;

protected:
    struct CacheEntry {
        std::shared_ptr<void> Object;
        QByteArray ByteData;
        QDateTime Timestamp;
        std::optional<QDateTime> LastFetched;
    };

    /// `className` names the cache in the log, `dataType` its items in the file's name.
    CacheStore(QString className, QString dataType);

    void Store(const QString& key, std::shared_ptr<void> object, const QByteArray& bytes, bool externalFetch);
    /// Marks the entry used. Null for an absent key.
    const CacheEntry* Use(const QString& key);
    void Erase(const QString& key);

private:
    virtual std::shared_ptr<void> Rebuild(const QByteArray& bytes) const = 0;

    void Insert(const QString& key, CacheEntry entry);
    void MakeRoom(qsizetype bytes);
    QStringList KeysOldestFirst() const;
    void SaveCacheToDisk() const;
    void LoadCacheFromDisk();
    void LoadEntry(const QString& key, const QString& json);

    QString m_className;
    QString m_dataType;
    std::map<QString, CacheEntry> m_entries;
    int m_allocatedBytes = 0;
    int m_currentCacheSize = 0;
    QString m_subFolder;
    QString m_cacheFilename;
    bool m_isInitialized = false;
};

} // namespace Velmora::Common::DataLayer
