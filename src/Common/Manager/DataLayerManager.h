#pragma once

#include "Common/DataLayer/DataRouter.h"
#include "Common/DataLayer/Requests/Requests.h"
#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Scene/Singleton.h"

#include <QScopeGuard>

#include <typeindex>

namespace Velmora::Common::Manager {

/// The entry to the data layer: routes each request, gives it a handler with its caches, and lets identical requests
/// share one fetch. Cached requests need the cache manager.
class DataLayerManager : public MultiframeInitManager, public Singleton<DataLayerManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    template <class T>
    using CachePtr = std::shared_ptr<DataLayer::AbstractCache<T>>;

    Task<> InitManager() override { return {}; }

    /// A Firebase source under `Firebase` brings a cloud storage source with it.
    void AddDataSource(DataLayer::DataSourceType key, const std::shared_ptr<DataLayer::IDataSource>& source);

    /// Takes any of the kinds in Requests.h. A cached request may be followed by the data cache to use in place of the
    /// shared one of its item type.
    template <class R, class... Cache>
    Task<DataLayer::DataResult<typename R::Result>> SendRequest(std::shared_ptr<R> request, Cache... cache)
    {
        const QString key
            = GetHandlerKey(request->Endpoint(), request->GetRequestData(), *m_router.GetDestination(*request));
        const auto running = std::dynamic_pointer_cast<typename R::Handler>(m_requestHandlers.value(key));
        if (running && running->SharedFetch().IsRunning())
            co_return co_await running->SharedFetch();

        const auto handler = CreateHandler(request, cache...);
        m_requestHandlers[key] = handler;
        const auto forget = qScopeGuard([self = QPointer(this), key] {
            if (self)
                self->m_requestHandlers.remove(key);
        });
        co_return co_await handler->Send();
    }

    template <class R>
    auto CreateHandler(const std::shared_ptr<R>& request)
    {
        if constexpr (requires { typename R::Item; })
            return CreateHandler(request, nullptr);
        else
            return CreateBareHandler(request);
    }

    template <class R>
    auto CreateHandler(const std::shared_ptr<R>& request, const CachePtr<typename R::Item>& cache)
    {
        using Result = typename R::Result;
        using Item = typename R::Item;
        const auto handler = CreateBareHandler(request);
        if (auto* cached = dynamic_cast<DataLayer::CachedRequestHandler<Result, Item>*>(handler.get()))
            cached->SetDataCache(cache ? cache : GetCache(*request));
        if (auto* byId = dynamic_cast<DataLayer::IdCachedRequestHandler<Result, Item>*>(handler.get()))
            byId->SetIdCache(GetIdCache(request->Endpoint()));
        return handler;
    }

    /// The data cache that all requests with this one's class of cache share.
    template <class T, class TItem>
    CachePtr<TItem> GetCache(const DataLayer::CachedRequest<T, TItem>& request)
    {
        return std::static_pointer_cast<DataLayer::AbstractCache<TItem>>(Share(request.GetNewCache()));
    }

    /// Null while there is none.
    template <class T>
    std::shared_ptr<DataLayer::GenericCache<T>> GetGenericDataCache() const
    {
        const auto found = m_caches.find(typeid(DataLayer::GenericCache<T>));
        return found == m_caches.end() ? nullptr : std::static_pointer_cast<DataLayer::GenericCache<T>>(found->second);
    }

    /// Does nothing without a cache manager.
    template <class T>
    void EnsureCacheExists()
    {
        if (CanMakeCaches())
            Share(std::make_shared<DataLayer::GenericCache<T>>());
    }

    /// Makes the next request with the cache key `id` on that endpoint miss.
    void DeleteFromIdCache(const QString& endpoint, const QString& id);

    static QString GetHandlerKey(const QString& endpoint, const ValueMap& requestData,
                                 const DataLayer::IDataSource& destination);

private:
    template <class R>
    auto CreateBareHandler(const std::shared_ptr<R>& request)
    {
        const auto handler = request->GetNewHandler();
        handler->Init(request, m_router.GetDestination(*request));
        return handler;
    }

    static bool CanMakeCaches();
    /// The registered cache of the candidate's class, which is the candidate when there was none.
    std::shared_ptr<DataLayer::CacheStore> Share(const std::shared_ptr<DataLayer::CacheStore>& candidate);
    std::shared_ptr<DataLayer::IdCache> GetIdCache(const QString& endpoint);

    DataLayer::DataSourceTable m_dataSources;
    DataLayer::DataRouter m_router{m_dataSources};
    std::map<std::type_index, std::shared_ptr<DataLayer::CacheStore>> m_caches;
    QHash<QString, std::shared_ptr<DataLayer::IdCache>> m_idCaches;
    QHash<QString, std::shared_ptr<DataLayer::AbstractRequestHandler>> m_requestHandlers;
};

} // namespace Velmora::Common::Manager
