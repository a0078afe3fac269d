#pragma once

#include "Common/DataLayer/Requests/Request.h"

namespace Velmora::Common::DataLayer {

/// A handler of any result type. It is held by a `std::shared_ptr`, and lives until its fetches have ended.
class AbstractRequestHandler : public std::enable_shared_from_this<AbstractRequestHandler> {
public:
    virtual ~AbstractRequestHandler() = default;
};

/// Carries out one request against its data source.
template <class T>
class RequestHandler : public AbstractRequestHandler {
public:
    /// Only the first call counts, and only it gives true.
    bool Init(std::shared_ptr<const Request<T>> request, std::shared_ptr<IDataSource> dataSource)
    {
        if (m_request)
            return false;
        m_request = std::move(request);
        m_dataSource = std::move(dataSource);
        return true;
    }

    virtual Task<DataResult<T>> Send() { return m_task = Fetch(m_request->GetRequestData()); }

    /// While this runs, identical requests wait for it instead of fetching.
    const Task<DataResult<T>>& SharedFetch() const { return m_task; }

protected:
    virtual Task<DataResult<T>> Fetch(ValueMap requestData)
    {
        DataResult<T> result = co_await m_dataSource->GetData<T>(m_request->Endpoint(), requestData);
        result.ParseDictionaryDataToData([this](const Value& map) { return m_request->ParseData(map); });
        co_return result;
    }

    std::shared_ptr<const Request<T>> m_request;
    std::shared_ptr<IDataSource> m_dataSource;

private:
    Task<DataResult<T>> m_task;
};

} // namespace Velmora::Common::DataLayer
