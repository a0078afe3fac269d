#pragma once

#include "Common/DataLayer/Requests/Request.h"

#include <map>

namespace Velmora::Common::DataLayer {

using DataSourceTable = std::map<DataSourceType, std::shared_ptr<IDataSource>>;

/// Picks a request's data source from a table that may still grow.
class DataRouter {
public:
    explicit DataRouter(const DataSourceTable& dataSources)
        : m_dataSources(dataSources)
    {
    }

    /// Throws `std::out_of_range` when there is no source of the request's kind.
    template <class T>
    std::shared_ptr<IDataSource> GetDestination(const Request<T>& request) const
    {
        const auto found = m_dataSources.find(request.DefaultDataSource());
        if (found == m_dataSources.end() || !found->second)
            throw std::out_of_range("There is no data source for "
                                    + EnumName(request.DefaultDataSource()).toStdString());
        return found->second;
    }

private:
    const DataSourceTable& m_dataSources;
};

} // namespace Velmora::Common::DataLayer
