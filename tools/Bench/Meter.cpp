/*
 * Reads system clocks and process memory and prints each figure on its own line, flushed at once
 * by `std::endl`. The time readings share one helper, which turns a clock's seconds and
 * nanoseconds into milliseconds.
 */
#include "Meter.h"

#include <QDateTime>
#include <QQuickWindow>

#include <ctime>
#include <fstream>
#include <iostream>

#include <unistd.h>

namespace Velmora::Bench {
namespace {

double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

void Report(const char* name, double value)
{
    std::cout << name << ' ' << value << std::endl;
}

double MillisecondsSinceLaunch()
{
    // The launch time comes in seconds from another process, so both ends need the wall clock.
    return Milliseconds(CLOCK_REALTIME) - qEnvironmentVariable("VELMORA_LAUNCHED_AT").toDouble() * 1e3;
}

double ResidentMegabytes()
{
    double size = 0;
    double residentPages = 0;
    // The second field counts resident pages: 25,600 pages of 4,096 bytes give 100.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessCpuMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuMilliseconds()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

void ReportFirstFrameOf(QQuickWindow* window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { Report("first_frame_ms", MillisecondsSinceLaunch()); },
        Qt::SingleShotConnection);
}

} // namespace Velmora::Bench
