#pragma once

#include "Platform/Data/Json.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Velmora::Testing {

/// Every copy of `sample` in which one value, at any depth, is of another kind or of an extreme size.
inline ValueList DamagedCopies(const Value& sample)
{
    ValueList copies{nullptr,
                     true,
                     INT64_MAX,
                     INT64_MIN,
                     -1,
                     1e300,
                     0.5,
                     "",
                     "x",
                     ValueList{nullptr, 1},
                     ValueMap{{"", ValueList()}}};
    for (const auto& [key, entry] : sample.AsMap()) {
        for (const Value& damaged : DamagedCopies(entry))
            copies.emplace_back(sample).Set(key, damaged);
    }
    for (qsizetype index = 0; index < sample.AsList().size(); ++index) {
        for (const Value& damaged : DamagedCopies(sample[index])) {
            ValueList list = sample.AsList();
            list[index] = damaged;
            copies.append(Value(list));
        }
    }
    return copies;
}

/// The reader may refuse a damaged copy with a DataError; anything worse fails the test or trips a sanitizer.
inline void ExpectSurvivesDamage(const Value& sample, const std::function<void(const Value&)>& read)
{
    read(sample);
    for (const Value& damaged : DamagedCopies(sample)) {
        try {
            read(damaged);
        } catch (const DataError& error) {
            EXPECT_STRNE(error.what(), "");
        }
    }
}

} // namespace Velmora::Testing
