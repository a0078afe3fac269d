#pragma once

#include <QRandomGenerator>

#include <iterator>
#include <span>

/// Draws from one shared random source. Not for secrets.
namespace Velmora::Common::Util::RandomUtil {

QRandomGenerator& Random();

/// In [0, 1).
double NextDouble();
/// In [0, maxValue) and [minValue, maxValue); an empty range gives its start.
int Next(int maxValue);
int Next(int minValue, int maxValue);
float Next(float minValue, float maxValue);
float Range(float min, float max);
/// Like `Range`, but leaning towards `min`.
float RangeNormalized(float min, float max);

namespace Detail {
int UniformIndex(std::size_t count);
std::size_t WeightedIndex(std::size_t count, std::span<const float> weights, bool isList);
} // namespace Detail

/// Any element; a default-made one when there is none.
template <std::ranges::random_access_range Collection>
auto RandomValue(const Collection& collection) -> std::ranges::range_value_t<Collection>
{
    if (std::empty(collection))
        return {};
    return collection[Detail::UniformIndex(std::size(collection))];
}

/// An element with a chance in proportion to its weight; the first when no weight is positive.
/// Throws `std::invalid_argument` when there is a choice to make and the weights are not one for each element.
template <std::ranges::random_access_range Collection>
auto RandomValue(const Collection& collection, std::span<const float> weights) -> std::ranges::range_value_t<Collection>
{
    if (std::empty(collection))
        return {};
    constexpr bool isList = requires(Collection list) { list.clear(); };
    return collection[Detail::WeightedIndex(std::size(collection), weights, isList)];
}

/// False when there was nothing to remove.
template <class List>
bool RemoveRandom(List& list)
{
    if (list.empty())
        return false;
    list.erase(list.begin() + Detail::UniformIndex(list.size()));
    return true;
}

} // namespace Velmora::Common::Util::RandomUtil
