#pragma once

#include "Common/DataLayer/DataLayerError.h"
#include "Common/DataLayer/Interfaces/IDataCacheable.h"

namespace Velmora::Common::DataLayer {

/// What an operation of the data layer answers with: a payload in one of three shapes, or an error.
/// Copies share the payload.
template <class TData = void>
struct DataResult {
    DataResult(std::shared_ptr<TData> data, bool cacheHit)
        : Data(std::move(data))
        , CacheHit(cacheHit)
    {
    }
    explicit DataResult(ItemList<TData> data)
        : DataList(std::move(data))
    {
    }
    explicit DataResult(std::optional<ValueMap> dictionary)
        : DictionaryData(std::move(dictionary))
    {
    }
    explicit DataResult(DataLayerError error)
        : Success(false)
        , Error(std::move(error))
    {
    }

    /// Makes `Data` of the map, unless there is data already or no map.
    void ParseDictionaryDataToData(const std::function<std::shared_ptr<TData>(const Value&)>& parse)
    {
        if (DictionaryData && !Data)
            Data = parse(*DictionaryData);
    }

    bool Success = true;
    std::shared_ptr<TData> Data;
    std::optional<ItemList<TData>> DataList;
    std::optional<ValueMap> DictionaryData;
    std::optional<DataLayerError> Error;
    bool CacheHit = false;
};

/// The outcome of a step without a payload.
template <>
struct DataResult<void> {
    DataResult() = default;
    explicit DataResult(DataLayerError error)
        : Success(false)
        , Error(std::move(error))
    {
    }

    bool Success = true;
    std::optional<DataLayerError> Error;
};

} // namespace Velmora::Common::DataLayer
