#pragma once

#include "Common/DataLayer/DataSources/DataResult.h"
#include "Platform/Async/Task.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::DataLayer {

enum class DataSourceType { Firebase, GraphQL, Hygraph, Cloud, Http };
EnumTable Describe(DataSourceType);

/// False for a type that only a request's `ParseData` can make.
template <class T>
constexpr bool HasJsonForm = requires(const Value& json, T& out) { ReadValue(json, out, Binding::Json); };
template <class T>
constexpr bool HasJsonForm<ItemList<T>> = HasJsonForm<T>;

/// A place that data comes from. It is held by a `std::shared_ptr`, and lives until its fetches have ended.
class IDataSource : public std::enable_shared_from_this<IDataSource> {
public:
    virtual ~IDataSource() = default;

    /// An expected failure is a failed result; anything else fails the task. `parameters` is a map, or null.
    template <class T>
    Task<DataResult<T>> GetData(QString path, Value parameters = {})
    {
        const DataResult<Value> reply = co_await Fetch(path, parameters);
        if (reply.Error)
            co_return DataResult<T>(*reply.Error);
        if (!reply.Data)
            co_return DataResult<T>(reply.DictionaryData);
        try {
            if constexpr (HasJsonForm<T>)
                co_return DataResult<T>(FromValue<std::shared_ptr<T>>(*reply.Data), false);
            else
                throw DataError("The requested type has no JSON form");
        } catch (const DataError& error) {
            co_return DataResult<T>(OnUnreadableReply(error));
        }
    }

    virtual DataSourceType GetDataSourceType() const = 0;

protected:
    /// The reply before it is typed: JSON in `Data`, or a map in `DictionaryData` for the request to parse.
    virtual Task<DataResult<Value>> Fetch(QString path, Value parameters) = 0;
    /// The result's error for JSON that is not of the requested type. The base version fails the task instead.
    virtual DataLayerError OnUnreadableReply(const DataError& error) const;

    static DataResult<Value> JsonReply(const Value& json);
};

} // namespace Velmora::Common::DataLayer
