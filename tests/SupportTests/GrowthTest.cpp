#include "Support/Growth.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <vector>

namespace Velmora::Testing {
namespace {

// The bounds on growth, below 3 each, are worth something only if their measure puts the fault that they are for above
// them: a search for each key makes each key sixteen times dearer at sixteen times the keys.
TEST(Growth, SeesASearchForEachKey)
{
    const double growth = CostPerUnitGrowth(
        [](int keys) {
            std::vector<int> seen;
            for (int key = 0; key < keys; ++key) {
                if (std::ranges::find(seen, key) == seen.end())
                    seen.push_back(key);
            }
        },
        100, 1'600);
    EXPECT_GT(growth, 3) << growth;
}

// Time that the thread spends off the core, as while other processes have it, is no cost of the work.
TEST(Growth, CountsNoTimeOffTheCore)
{
    const double growth = CostPerUnitGrowth(
        [](int units) { QThread::usleep(static_cast<unsigned long>(units) * units / 100); }, 100, 800);
    EXPECT_LT(growth, 3) << growth;
}

} // namespace
} // namespace Velmora::Testing
