/*
 * Resolves a single cache folder from the configured path type, sets up caches below it and adds
 * up their sizes. InitCache prepares a cache under a versioned subfolder and puts it in the
 * tracked list, which the counting, clearing and per-type methods then walk. Caches saved to disk
 * are handed a save action, by default the manager's own, which runs when the manager is
 * destroyed.
 */
#include "Common/Manager/CacheManager.h"

#include "Common/DataLayer/DataLayerFlags.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/System.h"

#include <QDir>

namespace Velmora::Common::Manager {

using namespace DataLayer;

namespace {

int Sum(const CacheManager::TrackedCaches& caches, int (ITrackedCache::*measure)() const)
{
    int sum = 0;
    for (const auto& cache : caches)
        sum += std::invoke(measure, cache);
    return sum;
}

} // namespace

CacheManager& CacheManager::Require()
{
    if (!Instance())
        throw std::logic_error("The cache manager has not been started.");
    return *Instance();
}

Task<> CacheManager::InitManager()
{
    if (m_pathType != CacheDataPathType::Persistant && m_pathType != CacheDataPathType::Runtime)
        co_return;
    // The path is resolved before the work moves to the worker, and the lambda copies what it
    // needs, so the worker touches no member.
    if (const QString folder = CachePath(); !folder.isEmpty())
        co_await RunOnWorker([folder, days = m_removeUnusedAfterDays] { Files::RemoveUnused(folder, days); });
}

void CacheManager::OnDestroyed()
{
    for (const auto& save : m_onSave)
        save();
    Util::AnalyticUtils::ReportCacheUsage(GetTotalCacheMemory(), m_totalAllocatedCacheSize);
}

QString CacheManager::CachePath()
{
    // Once resolved, the folder stays fixed: later changes to the path settings have no effect. An
    // unset root is not remembered, so the next call tries again.
    if (!m_cachePath.isEmpty())
        return m_cachePath;

    const QString root = RootPath();
    if (root.isEmpty()) {
        Log::Error("Cache path has not been set");
        return {};
    }
    // A temporary root is used as it is; for the others "/data" becomes "/data/cache".
    m_cachePath = m_pathType == CacheDataPathType::Temporary ? root : root + CacheSubDirectory;
    if (!QFileInfo(m_cachePath).isDir()) {
        Log::Error("Cache path no exist so creating");
        Files::MakeFolder(m_cachePath);
    }
    return m_cachePath;
}

QString CacheManager::RootPath() const
{
    switch (m_pathType) {
    case CacheDataPathType::Temporary:
        return Device::TemporaryCachePath();
    case CacheDataPathType::Persistant:
        return Device::PersistentDataPath();
    case CacheDataPathType::Alternate:
        return m_alternateDataPath;
    case CacheDataPathType::Runtime:
        return m_setupRuntimeDataPath ? m_setupRuntimeDataPath->GetPath() : QString();
    }
    return {};
}

void CacheManager::InitCache(const std::shared_ptr<CacheStore>& cache, bool saveToDisk, int sizeInBytes)
{
    InitCache(cache, saveToDisk, sizeInBytes, m_onSave);
}

void CacheManager::InitCache(const std::shared_ptr<CacheStore>& cache, bool saveToDisk, int sizeInBytes,
                             SaveAction& onSave)
{
    const DataLayerFlags& flags = DataLayerFlags::Instance();
    const QString owner = "CacheManager";
    QString root = CachePath();
    // Each app version gets its own folder, such as "/data/cache/1.4.0-dev" outside production. An
    // unset root stays empty rather than turning into a path that starts at "/".
    if (!root.isEmpty())
        root += '/' + Device::AppVersion() + (flags.IsProductionEnvironment ? "" : "-dev");

    if (saveToDisk && flags.IsCachingEnabled)
        cache->Init(root, owner, sizeInBytes, onSave);
    else
        cache->Init(root, owner, sizeInBytes);
    Register(cache);
}

void CacheManager::Register(const std::shared_ptr<ITrackedCache>& cache)
{
    // Compares pointers, so setting up the same cache again doesn't count its allocation twice.
    if (std::ranges::count(m_caches, cache) > 0)
        return;
    m_caches.push_back(cache);
    m_totalAllocatedCacheSize += cache->GetAllocatedCacheSize();
    // Going over the limit only warns. Two caches of 60 MiB pass the 100 MiB limit, yet both stay
    // tracked.
    if (m_totalAllocatedCacheSize > MaxTotalCacheSize)
        Log::Warning(Format("[CacheManager] Cache memory allocation exceeded max of {0}", MaxTotalCacheSize));
}

int CacheManager::ClearAllCaches()
{
    // The caches are emptied but stay tracked, and the allocated total is unchanged.
    std::ranges::for_each(m_caches, &ITrackedCache::Clear);
    return NumTrackedCaches();
}

int CacheManager::GetTotalCacheMemory() const
{
    return Sum(m_caches, &ITrackedCache::GetCurrentCacheSize);
}

QMap<QString, int> CacheManager::GetRegisteredTypes() const
{
    QMap<QString, int> counts;
    for (const auto& cache : m_caches)
        ++counts[cache->GetDataType()];
    return counts;
}

CacheManager::TrackedCaches CacheManager::GetCachesByType(const QString& type) const
{
    // Copies the list of shared pointers, not the caches, so erasing here leaves the manager's own
    // list whole.
    TrackedCaches caches = m_caches;
    std::erase_if(caches, [&](const auto& cache) { return cache->GetDataType() != type; });
    return caches;
}

int CacheManager::GetCurrentCacheSpaceByType(const QString& type) const
{
    return Sum(GetCachesByType(type), &ITrackedCache::GetCurrentCacheSize);
}

int CacheManager::GetMaxCacheSpaceByType(const QString& type) const
{
    return Sum(GetCachesByType(type), &ITrackedCache::GetMaxCacheSize);
}

int CacheManager::GetCurrentCacheEntriesByType(const QString& type) const
{
    return Sum(GetCachesByType(type), &ITrackedCache::GetCurrentCacheEntries);
}

} // namespace Velmora::Common::Manager

#include "moc_CacheManager.cpp"
