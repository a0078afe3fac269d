#pragma once

#include "Common/DataLayer/RequestHandlers/CachedRequestHandlers.h"

namespace Velmora::Common::DataLayer {

// The four kinds of request that apps derive from. `Handler` is also the kind of handler whose fetch they may join.

/// Fetched on every send.
template <class T>
class UncachedRequest : public Request<T> {
public:
    using Handler = RequestHandler<T>;

    std::shared_ptr<RequestHandler<T>> GetNewHandler() const override { return std::make_shared<Handler>(); }
};

/// One cached item.
template <class T>
class CachedSingleRequest : public CachedRequest<T> {
public:
    using Handler = CachedSingleRequestHandler<T>;

    std::shared_ptr<RequestHandler<T>> GetNewHandler() const override { return std::make_shared<Handler>(); }
};

/// A list whose items are cached one by one.
template <class T>
class CachedListRequest : public CachedRequest<ItemList<T>, T> {
public:
    using Handler = CachedListRequestHandler<T>;

    std::shared_ptr<RequestHandler<ItemList<T>>> GetNewHandler() const override { return std::make_shared<Handler>(); }
};

/// One cached item that is made from a response of another type. Its cache key must equal the item's id.
template <class TResponse, class TData>
class CachedSeparateRequest : public CachedRequest<TData> {
public:
    using Handler = CachedSeparateRequestHandler<TResponse, TData>;

    std::shared_ptr<RequestHandler<TData>> GetNewHandler() const final { return std::make_shared<Handler>(); }

    /// `response` is null when the source gave no data, or only a map.
    virtual std::shared_ptr<TData> Transform(const std::shared_ptr<TResponse>& response) const = 0;
};

} // namespace Velmora::Common::DataLayer
