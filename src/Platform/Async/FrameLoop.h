#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

namespace Velmora {

/// The steps of a frame, in the order in which they run.
enum class FramePhase { Fixed, Update, Waits, Late, EndOfFrame, Deletions };

/// Runs frames while something needs them and sleeps otherwise. It never asks for a repaint itself.
namespace FrameLoop {

inline constexpr double FixedDeltaTime = 0.02;

/// Calls `hook` in `phase` of every frame until it is unsubscribed or `owner` dies. One hook per owner and phase.
void Subscribe(FramePhase phase, QObject* owner, std::function<void()> hook);
void Unsubscribe(FramePhase phase, QObject* owner);

/// Calls `call` the next time `phase` begins.
void Post(FramePhase phase, std::function<void()> call);

/// Calls `call` in the waits of the first frame at or after `realTime` (see `Clock::RealTime`), sleeping until then.
void PostAt(double realTime, std::function<void()> call);

/// The number of the current frame or, between frames, of the last one.
qint64 FrameCount();
/// Seconds from the previous frame to this one on the scaled clock; one frame's worth after a sleep.
double DeltaTime();

void SetTargetFrameRate(int framesPerSecond);

/// Runs one frame. Under a manual clock nothing else does.
void Step();
/// True when no frame is needed before the next timed call.
bool IsIdle();

} // namespace FrameLoop
} // namespace Velmora
