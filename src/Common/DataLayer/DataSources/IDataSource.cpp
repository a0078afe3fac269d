#include "Common/DataLayer/DataSources/IDataSource.h"

namespace Velmora::Common::DataLayer {

ENUM_TABLE(DataSourceType, ENUM_ENTRY(Firebase), ENUM_ENTRY(GraphQL), ENUM_ENTRY(Hygraph), ENUM_ENTRY(Cloud),
           ENUM_ENTRY(Http))

DataLayerError IDataSource::OnUnreadableReply(const DataError& error) const
{
    throw error;
}

DataResult<Value> IDataSource::JsonReply(const Value& json)
{
    return {std::make_shared<Value>(json), false};
}

} // namespace Velmora::Common::DataLayer
