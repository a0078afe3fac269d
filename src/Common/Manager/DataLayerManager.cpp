/*
 * Registers data sources and makes the caches that request handlers share. Data caches are kept
 * one per class and id caches one per endpoint, each set up through `CacheManager` when first
 * needed. The handler key built here lets `SendRequest` find a running request and join its fetch.
 */
#include "Common/Manager/DataLayerManager.h"

#include "Common/DataLayer/DataSources/CloudDataSource.h"
#include "Common/Manager/CacheManager.h"
#include "Platform/Core/Format.h"

namespace Velmora::Common::Manager {

using namespace DataLayer;

void DataLayerManager::AddDataSource(DataSourceType key, const std::shared_ptr<IDataSource>& source)
{
    m_dataSources[key] = source;
    const auto firebase = std::dynamic_pointer_cast<FirebaseDataSource>(source);
    // A Firebase source under another key adds no cloud source. Under this key it also replaces an
    // existing `Cloud` entry.
    if (firebase && key == DataSourceType::Firebase)
        m_dataSources[DataSourceType::Cloud] = std::make_shared<CloudDataSource>(firebase);
}

QString DataLayerManager::GetHandlerKey(const QString& endpoint, const ValueMap& requestData,
                                        const IDataSource& destination)
{
    // For endpoint `items` and an `id` whose text is `5`, the key is `itemsid:5,=>` followed by
    // the source type's name.
    QString parameters;
    for (const auto& [name, value] : requestData)
        parameters += Format("{0}:{1},", name, value.ToText());
    return Format("{0}{1}=>{2}", endpoint, parameters, EnumName(destination.GetDataSourceType()));
}

void DataLayerManager::DeleteFromIdCache(const QString& endpoint, const QString& id)
{
    GetIdCache(endpoint)->Delete(id);
}

bool DataLayerManager::CanMakeCaches()
{
    return CacheManager::Instance() != nullptr;
}

std::shared_ptr<CacheStore> DataLayerManager::Share(const std::shared_ptr<CacheStore>& candidate)
{
    // `typeid` needs the object, not the pointer, to give the candidate's own class, which is what
    // `GetGenericDataCache` looks up.
    const CacheStore& cache = *candidate;
    if (!m_caches.contains(typeid(cache)))
        CacheManager::Require().InitCache(candidate, true, DefaultCacheSize);
    return m_caches.try_emplace(typeid(cache), candidate).first->second;
}

std::shared_ptr<IdCache> DataLayerManager::GetIdCache(const QString& endpoint)
{
    if (!m_idCaches.contains(endpoint)) {
        const auto cache = std::make_shared<IdCache>();
        cache->KeepApartFor(endpoint);
        CacheManager::Require().InitCache(cache, true, DefaultCacheSize);
        m_idCaches.insert(endpoint, cache);
    }
    return m_idCaches.value(endpoint);
}

} // namespace Velmora::Common::Manager

#include "moc_DataLayerManager.cpp"
