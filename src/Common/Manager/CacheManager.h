#pragma once

#include "Common/DataLayer/Caches/CacheStore.h"
#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Scene/Singleton.h"

#include <QMap>

namespace Velmora::Common::Manager {

/// Supplies the cache's root folder for an app that only knows it at run time.
class AbstractRuntimeDataPath : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    virtual QString GetPath() const = 0;
};

/// Owns the one cache folder, clears it of unused files at start-up, and keeps track of the data layer's caches.
class CacheManager : public MultiframeInitManager, public Singleton<CacheManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class CacheDataPathType { Temporary, Persistant, Alternate, Runtime };
    Q_ENUM(CacheDataPathType)

    using TrackedCaches = std::vector<std::shared_ptr<DataLayer::ITrackedCache>>;

    static constexpr int MaxTotalCacheSize = 104'857'600;
    static constexpr auto CacheSubDirectory = "/cache";

    /// Throws `std::logic_error` while there is no cache manager.
    static CacheManager& Require();

    Task<> InitManager() override;

    /// The cache folder, without a trailing separator and created when missing. Empty when its root is not set.
    QString CachePath();
    QString RootPath() const;

    /// Initialises the cache and tracks it. It is saved when the manager ends, or else by whoever runs `onSave`.
    void InitCache(const std::shared_ptr<DataLayer::CacheStore>& cache, bool saveToDisk, int sizeInBytes);
    void InitCache(const std::shared_ptr<DataLayer::CacheStore>& cache, bool saveToDisk, int sizeInBytes,
                   DataLayer::SaveAction& onSave);
    /// Returns how many it cleared.
    int ClearAllCaches();

    int NumTrackedCaches() const { return static_cast<int>(m_caches.size()); }
    int GetNumRegisteredCaches() const { return NumTrackedCaches(); }
    int GetTotalCacheMemory() const;
    int GetTotalAllocatedMemory() const { return m_totalAllocatedCacheSize; }
    /// How many caches there are of each data type.
    QMap<QString, int> GetRegisteredTypes() const;
    TrackedCaches GetCachesByType(const QString& type) const;
    int GetCurrentCacheSpaceByType(const QString& type) const;
    int GetMaxCacheSpaceByType(const QString& type) const;
    int GetCurrentCacheEntriesByType(const QString& type) const;

protected:
    void OnDestroyed() override;

private:
    TEMPLATE_SETTING(Velmora::Common::Manager::CacheManager::CacheDataPathType, pathType, CacheDataPathType::Persistant)
    TEMPLATE_SETTING(QString, alternateDataPath)
    TEMPLATE_SETTING(Velmora::Common::Manager::AbstractRuntimeDataPath*, setupRuntimeDataPath)
    TEMPLATE_SETTING(int, removeUnusedAfterDays, 30)

    void Register(const std::shared_ptr<DataLayer::ITrackedCache>& cache);

    TrackedCaches m_caches;
    QString m_cachePath;
    int m_totalAllocatedCacheSize = 0;
    DataLayer::SaveAction m_onSave;
};

} // namespace Velmora::Common::Manager
