#pragma once

#include "Common/DataLayer/Caches/GenericCache.h"
#include "Common/DataLayer/DataSources/IDataSource.h"

namespace Velmora::Common::DataLayer {

template <class T>
class RequestHandler;

/// What a caller wants from the data layer, and from where. Apps derive from the kinds in Requests.h.
template <class T>
class Request {
public:
    using Result = T;

    virtual ~Request() = default;

    /// The path that the data source gets.
    virtual QString Endpoint() const = 0;
    virtual DataSourceType DefaultDataSource() const = 0;
    virtual std::shared_ptr<RequestHandler<T>> GetNewHandler() const = 0;

    /// Needed for a source that answers with a map, as cloud functions do.
    virtual std::shared_ptr<T> ParseData(const Value& /*data*/) const
    {
        throw std::logic_error("ParseData is not implemented for this request.");
    }

    virtual ValueMap GetRequestData() const = 0;
    /// Routing does not ask this.
    virtual DataSourceType GetDataSource() const { return DefaultDataSource(); }

    const Request& GetBase() const { return *this; }
};

/// A request whose result is remembered. `TItem` is what its data cache holds: the result, or one element of it.
template <class T, class TItem = T>
class CachedRequest : public Request<T> {
public:
    using Item = TItem;

    virtual QString RequestCacheKey() const = 0;
    /// For the app's own use; the data layer does not ask this.
    virtual bool UseUniqueCache() const { return false; }
    /// Laid over the request data when a stale result is refreshed.
    virtual ValueMap GetBackgroundRequestOverrides() const { return {}; }
    /// Requests whose caches are of one class share the first of them.
    virtual std::shared_ptr<AbstractCache<Item>> GetNewCache() const { return std::make_shared<GenericCache<Item>>(); }
    /// Adjusts each freshly fetched result before it is cached and returned.
    virtual void ModifyResult(T& /*result*/) const {}
};

} // namespace Velmora::Common::DataLayer
