/*
 * Gives the date, the real time and the scaled time, from the system's clocks or, after UseManual,
 * from a count that Advance moves. Real time is measured from the start kept in run, and scaled
 * time builds on real time.
 */
#include "Platform/Async/Clock.h"

#include "Platform/Core/AppStatic.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace Velmora::Clock {
namespace {

// Outlasts a run of the app, as the real date would.
struct Manual {
    QDateTime start;
    double seconds = 0;
};
std::optional<Manual> manual;

double MonotonicSeconds()
{
    using Seconds = std::chrono::duration<double>;
    return manual ? manual->seconds : Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Run {
    double start = MonotonicSeconds();
    double scale = 1;
    double realAtScaleChange = 0;
    double scaledAtScaleChange = 0;
};
AppStatic<Run> run;

} // namespace

QDateTime UtcNow()
{
    return manual ? manual->start.addMSecs(std::llround(manual->seconds * 1000)) : QDateTime::currentDateTimeUtc();
}

QDateTime Now()
{
    return UtcNow().toLocalTime();
}

double RealTime()
{
    const double start = run->start;
    return MonotonicSeconds() - start;
}

double Time()
{
    // If the scale became 0.5 when both clocks stood at 10, real time 14 gives 10 + 4 * 0.5 = 12.
    return run->scaledAtScaleChange + (RealTime() - run->realAtScaleChange) * run->scale;
}

double TimeScale()
{
    return run->scale;
}

void SetTimeScale(double scale)
{
    // The scaled mark comes first, because Time still needs the old real mark and the old scale.
    run->scaledAtScaleChange = Time();
    run->realAtScaleChange = RealTime();
    run->scale = std::max(scale, 0.0);
}

void UseManual(const QDateTime& now)
{
    // Set before the run is reset, so that the new run starts at manual second 0.
    manual = Manual{now.toUTC()};
    *run = {};
}

bool IsManual()
{
    return manual.has_value();
}

void Advance(double seconds)
{
    if (manual)
        manual->seconds += seconds;
}

} // namespace Velmora::Clock
