#pragma once

#include <QDateTime>

/// The one source of time, so that tests can step it.
namespace Velmora::Clock {

QDateTime UtcNow();
/// The same moment in the device's zone.
QDateTime Now();

/// Seconds since the app started, unaffected by the time scale and by changes of the date.
double RealTime();
/// Seconds since the app started, on the scaled clock.
double Time();

double TimeScale();
void SetTimeScale(double scale);

/// Stops the clock at `now`, for the rest of the process: from here on only `Advance` moves it.
void UseManual(const QDateTime& now);
bool IsManual();
void Advance(double seconds);

} // namespace Velmora::Clock
