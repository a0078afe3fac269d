/*
 * Plays tracks of values and callbacks along one time axis. Qt's timer calls updateCurrentTime,
 * which takes off the delay, works out the loop and passes the time within it to a forward or
 * backward pass over the tracks. Each track's `done` flag keeps it from being applied again in the
 * same loop. Every ending goes through Kill, which completes the Finished task and schedules
 * deletion.
 */
#include "Platform/Scene/TweenTimeline.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Liveness.h"

#include <QColor>
#include <QSizeF>

namespace Velmora {
namespace {

// The parent of all timelines, whose child list serves as the registry. Active() casts each child
// unchecked, so nothing else may be parented here.
AppStatic<QObject> timelines;

// The type of `to` picks the arithmetic. An overshooting curve can give a t above 1, so 0 to 10 at
// 1.1 yields 11; colour channels are clamped because they must stay within 0 and 1.
QVariant Mix(const QVariant& from, const QVariant& to, double t)
{
    switch (to.typeId()) {
    case QMetaType::QPointF:
        return from.toPointF() * (1 - t) + to.toPointF() * t;
    case QMetaType::QSizeF:
        return from.toSizeF() * (1 - t) + to.toSizeF() * t;
    case QMetaType::QColor: {
        const auto channel = [&](float (QColor::*get)() const) {
            const double mixed = std::lerp((from.value<QColor>().*get)(), (to.value<QColor>().*get)(), t);
            return static_cast<float>(std::clamp(mixed, 0.0, 1.0));
        };
        return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                                channel(&QColor::alphaF));
    }
    default:
        return std::lerp(from.toDouble(), to.toDouble(), t);
    }
}

// Testing the end first gives a track without length 1 at its start and avoids a division by zero.
// With start 1 and length 2, time 2 gives 0.5.
double Progress(const TweenTimeline::Track& track, double time)
{
    return time >= track.start + track.length ? 1 : time <= track.start ? 0 : (time - track.start) / track.length;
}

void Apply(TweenTimeline::Track& track, double progress)
{
    // Read once and kept, so later loops start from the same value.
    if (!track.from.isValid())
        track.from = track.read();
    // The end value is written exactly, whatever the curve yields there.
    track.write(progress == 1 ? track.to : Mix(track.from, track.to, track.ease.valueForProgress(progress)));
}

} // namespace

TweenTimeline::TweenTimeline(QObject* target)
    : QAbstractAnimation(&*timelines)
    , m_target(target)
{
    connect(target, &QObject::destroyed, this, &TweenTimeline::Kill);
    start();
}

QList<TweenTimeline*> TweenTimeline::Active()
{
    QList<TweenTimeline*> active;
    for (QObject* child : timelines->children()) {
        if (auto* timeline = static_cast<TweenTimeline*>(child); !timeline->m_ended)
            active.append(timeline);
    }
    return active;
}

void TweenTimeline::Add(Track track)
{
    m_length = std::max(m_length, track.start + track.length);
    m_tracks.push_back(std::move(track));
}

void TweenTimeline::Absorb(double at, TweenTimeline& other)
{
    // Inserted at 3 with a delay of 0.5, a track that starts at 1 moves to 4.5. The other's loop
    // settings and id are not carried over.
    at += other.m_delay;
    for (Track& track : other.m_tracks) {
        track.start += at;
        Add(std::move(track));
    }
    for (auto& callback : other.m_onComplete)
        Add({.target = other.m_target, .start = at + other.m_length, .callback = std::move(callback)});
    // The other may end with an interval that no track covers.
    m_length = std::max(m_length, at + other.m_length);
    other.Kill();
}

void TweenTimeline::Complete()
{
    // Plays out the current loop only, so a backward one ends at the start values. A callback in
    // it may already have ended the timeline.
    PlayLoopTo(m_length);
    if (m_ended)
        return;
    // Ending first means that the callbacks find the handle inactive and cannot complete it a
    // second time.
    Kill();
    for (const auto& callback : m_onComplete) {
        if (IsAlive(m_target))
            callback();
    }
}

void TweenTimeline::Kill()
{
    if (std::exchange(m_ended, true))
        return;
    stop();
    m_finished.SetResult();
    // Kill may be called from one of this timeline's own callbacks, so the object must outlive the
    // call.
    deleteLater();
}

void TweenTimeline::updateCurrentTime(int milliseconds)
{
    // Time zero arrives from within start(), before the timeline is set up.
    if (milliseconds == 0 || m_ended)
        return;
    if (!IsAlive(m_target))
        return Kill();
    const double time = milliseconds / 1000.0 - m_delay;
    if (time < 0)
        return;

    // A long frame can span several loops, and each is played to its end so that its callbacks
    // run. With length 2 and three loops, time 4.5 finishes two and leaves 0.5 in the third. A
    // zero length completes at once, as this loop would otherwise not end when repeating forever.
    while (!m_ended && time >= (m_loop + 1) * m_length) {
        if (m_loop + 1 == m_loops || m_length <= 0)
            return Complete();
        PlayLoopTo(m_length);
        ++m_loop;
        for (Track& track : m_tracks)
            track.done = false;
    }
    PlayLoopTo(time - m_loop * m_length);
}

void TweenTimeline::PlayLoopTo(double time)
{
    const bool backward = m_loopKind == Tween::Loop::Yoyo && m_loop % 2 == 1;
    backward ? PlayBackwardTo(m_length - time) : PlayForwardTo(time);
}

void TweenTimeline::PlayForwardTo(double time)
{
    // By index: a callback may add tracks.
    for (size_t i = 0; i < m_tracks.size() && !m_ended; ++i) {
        Track& track = m_tracks[i];
        if (track.done || time < track.start || !IsAlive(m_target) || !IsAlive(track.target))
            continue;
        const double progress = Progress(track, time);
        // Set before the callback runs, so that a callback which completes the timeline is not run
        // again by that.
        track.done = progress == 1;
        track.callback ? track.callback() : Apply(track, progress);
    }
}

void TweenTimeline::PlayBackwardTo(double time)
{
    // Reverse order undoes the later of two tracks on one property first. Callbacks do not run on
    // the way back.
    for (auto track = m_tracks.rbegin(); track != m_tracks.rend() && !m_ended; ++track) {
        if (track->done || track->callback || time > track->start + track->length || !IsAlive(track->target))
            continue;
        track->done = time <= track->start;
        Apply(*track, Progress(*track, time));
    }
}

} // namespace Velmora
