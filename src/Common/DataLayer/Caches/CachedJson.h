#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::DataLayer::CachedJson {

// The byte form of a cached record: its JSON as UTF-16.

inline constexpr int MaxDepth = 15;

QByteArray Write(const Value& json);
/// Throws DataError, also for JSON deeper than `MaxDepth`.
Value Read(const QByteArray& bytes);

} // namespace Velmora::Common::DataLayer::CachedJson
