/*
 * Creates animations and steers them through handles. The functions in Tweens make a timeline for
 * a target, which starts itself; the handle's methods then change that timeline directly and
 * return the handle again, so that calls can be chained. A handle holds a weak pointer and checks
 * it through Timeline() on each call. SetEase and From reach just the tracks present when they are
 * called, so parts added to a sequence later keep their own settings.
 */
#include "Platform/Scene/Tween.h"

#include "Platform/Core/Liveness.h"
#include "Platform/Scene/TweenTimeline.h"

#include <QQuickItem>

namespace Velmora {

Tween::Tween(TweenTimeline* timeline)
    : m_timeline(timeline)
{
}

// An ended timeline counts as gone even before deleteLater() frees it. The pointer is a plain
// QObject one, but the constructor takes nothing but a TweenTimeline, which makes the static cast
// valid.
TweenTimeline* Tween::Timeline() const
{
    auto* timeline = static_cast<TweenTimeline*>(m_timeline.data());
    return timeline && !timeline->HasEnded() ? timeline : nullptr;
}

Tween Tween::SetEase(const QEasingCurve& ease) const
{
    if (auto* timeline = Timeline()) {
        for (auto& track : timeline->m_tracks)
            track.ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(double seconds) const
{
    if (auto* timeline = Timeline())
        timeline->m_delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const
{
    if (auto* timeline = Timeline()) {
        // Zero becomes a single pass. Forever (-1) stays as it is: the timeline ends when m_loop +
        // 1 equals this number, which then never happens.
        timeline->m_loops = count == 0 ? 1 : count;
        timeline->m_loopKind = kind;
    }
    return *this;
}

Tween Tween::SetId(const QString& id) const
{
    if (auto* timeline = Timeline())
        timeline->m_id = id;
    return *this;
}

Tween Tween::From(const QVariant& value) const
{
    if (auto* timeline = Timeline()) {
        for (auto& track : timeline->m_tracks) {
            // A valid `from` also keeps the track from reading the property later. Callback tracks
            // have no write function to call.
            if (!track.callback)
                track.write(track.from = value);
        }
    }
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    // At the front with start 0, it runs ahead of the value tracks once the delay is over. As an
    // ordinary track it runs again in each forward loop, unlike OnComplete.
    if (auto* timeline = Timeline())
        timeline->m_tracks.push_front({.target = timeline->m_target, .callback = std::move(callback)});
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (auto* timeline = Timeline(); timeline && callback)
        timeline->m_onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::Append(const Tween& tween) const
{
    // The old end becomes the new part's start: parts of 1 and 2 seconds land at 0 and 1, and a
    // Join after them also starts at 1.
    if (auto* timeline = Timeline())
        timeline->m_lastAppendedAt = timeline->m_length;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const
{
    return Insert(Timeline() ? Timeline()->m_lastAppendedAt : 0, tween);
}

Tween Tween::Insert(double at, const Tween& tween) const
{
    if (Timeline() && tween.Timeline())
        Timeline()->Absorb(at, *tween.Timeline());
    return *this;
}

Tween Tween::AppendInterval(double seconds) const
{
    // The interval counts as an appended part: with a length of 2, adding 0.5 makes it 2.5, and a
    // following Join starts at 2.
    if (auto* timeline = Timeline())
        timeline->m_lastAppendedAt = std::exchange(timeline->m_length, timeline->m_length + seconds);
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // m_lastAppendedAt stays, so a Join after the callback still starts with the last appended
    // part.
    if (auto* timeline = Timeline(); timeline && callback)
        timeline->Add({.target = timeline->m_target, .start = timeline->m_length, .callback = std::move(callback)});
    return *this;
}

void Tween::Pause() const
{
    if (IsPlaying())
        Timeline()->pause();
}

void Tween::Play() const
{
    if (IsActive() && !IsPlaying())
        Timeline()->resume();
}

void Tween::Kill() const
{
    if (auto* timeline = Timeline())
        timeline->Kill();
}

void Tween::Complete() const
{
    if (auto* timeline = Timeline())
        timeline->Complete();
}

bool Tween::IsActive() const
{
    return Timeline() != nullptr;
}

bool Tween::IsPlaying() const
{
    return IsActive() && Timeline()->state() == QAbstractAnimation::Running;
}

Task<> Tween::Finished() const
{
    return IsActive() ? Timeline()->m_finished.GetTask() : Task<>();
}

namespace Tweens {
namespace {

Tween Start(QObject* target, double seconds, TweenTimeline::Track track)
{
    if (!IsAlive(target))
        return {};
    track.target = target;
    track.length = std::max(seconds, 0.0);
    // The handle does not own the timeline, which deletes itself once it is killed.
    auto* timeline = new TweenTimeline(target);
    timeline->Add(std::move(track));
    return Tween(timeline);
}

} // namespace

Tween Property(QObject* target, const char* name, const QVariant& to, double seconds)
{
    // The lambdas outlive this call, so they need their own copy of the name.
    const QByteArray key(name);
    // Without `from`, the value is read when the track first plays, so a part of a sequence goes
    // on from what earlier parts left.
    return Start(target, seconds,
                 {.read = [=] { return target->property(key); },
                  .write = [=](const QVariant& value) { target->setProperty(key, value); },
                  .to = to});
}

Tween Number(QObject* target, double from, double to, double seconds, std::function<void(double)> apply)
{
    // `from` is given, so the track never needs a read function.
    return Start(target, seconds,
                 {.write = [apply = std::move(apply)](const QVariant& value) { apply(value.toDouble()); },
                  .from = from,
                  .to = to});
}

Tween Fade(QQuickItem* item, double opacity, double seconds)
{
    return Property(item, "opacity", opacity, seconds);
}

Tween Scale(QQuickItem* item, double scale, double seconds)
{
    return Property(item, "scale", scale, seconds);
}

Tween MoveX(QQuickItem* item, double x, double seconds)
{
    return Property(item, "x", x, seconds);
}

Tween MoveY(QQuickItem* item, double y, double seconds)
{
    return Property(item, "y", y, seconds);
}

Tween Move(QQuickItem* item, QPointF position, double seconds)
{
    return Start(item, seconds,
                 {.read = [item] { return QVariant(item->position()); },
                  .write = [item](const QVariant& value) { item->setPosition(value.toPointF()); },
                  .to = position});
}

Tween Sequence(QObject* target)
{
    return IsAlive(target) ? Tween(new TweenTimeline(target)) : Tween();
}

void Kill(const QObject* target)
{
    // Active() returns a separate list, so killing does not disturb the loop. The timeline's own
    // target is compared, not those of tracks it took over from other tweens.
    for (TweenTimeline* timeline : TweenTimeline::Active()) {
        if (timeline->Target() == target)
            timeline->Kill();
    }
}

void KillId(const QString& id)
{
    for (TweenTimeline* timeline : TweenTimeline::Active()) {
        // Timelines without an id have an empty one, so an empty id must match nothing.
        if (!id.isEmpty() && timeline->m_id == id)
            timeline->Kill();
    }
}

bool IsTweening(const QObject* target)
{
    // Paused timelines and those still in their delay count too.
    return std::ranges::any_of(TweenTimeline::Active(),
                               [target](const TweenTimeline* timeline) { return timeline->Target() == target; });
}

} // namespace Tweens
} // namespace Velmora
