#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace Velmora::Testing {

/// How much more each unit of input costs at `large` units than at `small`: about 1 for work that grows in step with
/// its input, `large / small` for work that grows with its square. The quickest of a few runs counts, so that a busy
/// machine or the sanitizers slow both sizes alike.
inline double CostPerUnitGrowth(const std::function<void(int units)>& work, int small, int large)
{
    const auto quickest = [&](int units) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            work(units);
            best = std::min(best, timer.nsecsElapsed());
        }
        return double(std::max<qint64>(best, 1)) / units;
    };
    return quickest(large) / quickest(small);
}

} // namespace Velmora::Testing
