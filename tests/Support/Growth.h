#pragma once

#include <QtGlobal>

#include <time.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace Velmora::Testing {

/// The processor time that the calling thread has used so far, in nanoseconds. Unlike the wall clock, it stands still
/// while other threads and processes have the core, so that a busy machine does not make work look dearer.
inline qint64 ThreadCpuNanoseconds()
{
    timespec used = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

/// How much more each unit of input costs at `large` units than at `small`: about 1 for work that grows in step with
/// its input, `large / small` for work that grows with its square. `work` must run on the calling thread, whose
/// processor time is what is measured: work left to a worker or to the event loop would go unseen. The quickest of a
/// few runs counts, so that neither a first run's warming up nor caches that other processes emptied count.
inline double CostPerUnitGrowth(const std::function<void(int units)>& work, int small, int large)
{
    const auto quickest = [&](int units) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run) {
            const qint64 start = ThreadCpuNanoseconds();
            work(units);
            best = std::min(best, ThreadCpuNanoseconds() - start);
        }
        return double(std::max<qint64>(best, 1)) / units;
    };
    return quickest(large) / quickest(small);
}

} // namespace Velmora::Testing
