/*
 * Converts a cached record between its JSON value and UTF-16 bytes; only reading checks the
 * nesting depth.
 */
#include "Common/DataLayer/Caches/CachedJson.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/Json.h"
#include "Platform/Data/Utf16.h"

namespace Velmora::Common::DataLayer::CachedJson {
namespace {

// A plain value counts 0 and each list or map around it adds 1: [] is 1 and {"a": [1]} is 2.
int Depth(const Value& json)
{
    int deepest = 0;
    for (const Value& element : json.AsList())
        deepest = std::max(deepest, Depth(element));
    for (const auto& [key, entry] : json.AsMap())
        deepest = std::max(deepest, Depth(entry));
    return json.IsList() || json.IsMap() ? deepest + 1 : 0;
}

} // namespace

QByteArray Write(const Value& json)
{
    return ToUtf16Le(ToJsonText(json));
}

Value Read(const QByteArray& bytes)
{
    const Value json = ParseJson(FromUtf16Le(bytes));
    // Depth 15 still passes; 16 throws.
    if (Depth(json) > MaxDepth)
        throw DataError("The cached item is nested too deeply");
    return json;
}

} // namespace Velmora::Common::DataLayer::CachedJson
