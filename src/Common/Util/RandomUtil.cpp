/*
 * Takes its numbers from one securely seeded generator that lives in an AppStatic. The float
 * functions scale NextDouble, while whole numbers and uniform picks use a bounded draw.
 */
#include "Common/Util/RandomUtil.h"

#include "Platform/Core/AppStatic.h"

#include <stdexcept>

namespace Velmora::Common::Util::RandomUtil {
namespace {

struct Source {
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
};
AppStatic<Source> source;

} // namespace

QRandomGenerator& Random()
{
    return source->generator;
}

double NextDouble()
{
    return Random().generateDouble();
}

int Next(int maxValue)
{
    return Next(0, maxValue);
}

int Next(int minValue, int maxValue)
{
    // Widened to 64 bits because the width of a range such as INT_MIN to INT_MAX does not fit an
    // int.
    return maxValue > minValue ? int(Random().bounded(qint64(minValue), qint64(maxValue))) : minValue;
}

float Next(float minValue, float maxValue)
{
    return float(minValue + NextDouble() * (double(maxValue) - minValue));
}

float Range(float min, float max)
{
    return min + (max - min) * float(NextDouble());
}

float RangeNormalized(float min, float max)
{
    // The product of two draws averages a quarter, so 0 to 10 gives 2.5 on average where Range
    // gives 5.
    return min + (max - min) * float(NextDouble() * NextDouble());
}

int Detail::UniformIndex(std::size_t count)
{
    return count == 1 ? 0 : Next(int(count));
}

std::size_t Detail::WeightedIndex(std::size_t count, std::span<const float> weights, bool isList)
{
    if (count == 1)
        return 0;
    if (count != weights.size())
        throw std::invalid_argument(isList ? "Mismatched count and length." : "Mismatched lengths.");
    std::size_t chosen = 0;
    float sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (weights[i] <= 0)
            continue;
        sum += weights[i];
        // Each positive weight takes over with the chance weight / sum so far, which makes the
        // final chances proportional in one pass. For weights 1 and 3, the first is chosen at once
        // and the second replaces it three times in four.
        if (weights[i] >= sum * float(NextDouble()))
            chosen = i;
    }
    return chosen;
}

} // namespace Velmora::Common::Util::RandomUtil
