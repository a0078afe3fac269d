#pragma once

#include "Platform/Async/Task.h"

#include <QEasingCurve>
#include <QVariant>

class QQuickItem;

namespace Velmora {

class TweenTimeline;

/// A handle to a running animation or sequence. It plays from the next frame on, so it can be set up right after it
/// is made; it goes on when the handle is dropped, and dies with its target. On an empty or ended handle every call
/// does nothing. Callbacks never run once the target is gone. Times are in seconds; the default ease is in-out cubic.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenTimeline* timeline);

    Tween SetEase(const QEasingCurve& ease) const;
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween SetId(const QString& id) const;
    /// Starts from `value`, which is applied at once, instead of from what the property holds when the delay is over.
    Tween From(const QVariant& value) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences. A tween that is added becomes part of the sequence, and its own handle ends.
    Tween Append(const Tween& tween) const;
    /// Plays `tween` from where the last appended part begins.
    Tween Join(const Tween& tween) const;
    Tween Insert(double at, const Tween& tween) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    /// Stops where it is; `OnComplete` does not run.
    void Kill() const;
    /// Jumps to the end and runs the callbacks.
    void Complete() const;

    /// Neither completed nor killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Ends when the tween has completed or was killed.
    Task<> Finished() const;

private:
    TweenTimeline* Timeline() const;

    QPointer<QObject> m_timeline;
};

namespace Tweens {

/// Animates a number, point, size or colour property, also one that a template declares.
Tween Property(QObject* target, const char* name, const QVariant& to, double seconds);
/// Hands `apply` the numbers between `from` and `to`: the way to animate a `VIEW_STATE`.
Tween Number(QObject* target, double from, double to, double seconds, std::function<void(double)> apply);

Tween Fade(QQuickItem* item, double opacity, double seconds);
Tween Scale(QQuickItem* item, double scale, double seconds);
Tween MoveX(QQuickItem* item, double x, double seconds);
Tween MoveY(QQuickItem* item, double y, double seconds);
Tween Move(QQuickItem* item, QPointF position, double seconds);

/// An empty sequence that lives as long as `target`.
Tween Sequence(QObject* target);

void Kill(const QObject* target);
void KillId(const QString& id);
bool IsTweening(const QObject* target);

} // namespace Tweens
} // namespace Velmora
