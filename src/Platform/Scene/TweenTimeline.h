#pragma once

#include "Platform/Scene/Tween.h"

#include <QAbstractAnimation>

#include <deque>

namespace Velmora {

/// What a `Tween` handle refers to: tracks on one time axis, played by Qt's animation timer.
class TweenTimeline : public QAbstractAnimation {
public:
    /// One animated value or, with no length, one callback.
    struct Track {
        QPointer<QObject> target;
        double start = 0;
        double length = 0;
        std::function<QVariant()> read;
        std::function<void(const QVariant&)> write;
        QVariant from;
        QVariant to;
        QEasingCurve ease{QEasingCurve::InOutCubic};
        std::function<void()> callback;
        bool done = false;
    };

    explicit TweenTimeline(QObject* target);

    static QList<TweenTimeline*> Active();

    const QObject* Target() const { return m_target; }
    bool HasEnded() const { return m_ended; }

    void Add(Track track);
    /// Takes over the other's tracks and callbacks, and ends it.
    void Absorb(double at, TweenTimeline& other);
    void Complete();
    void Kill();

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int milliseconds) override;

private:
    friend class Tween;
    friend void Tweens::KillId(const QString& id);

    void PlayForwardTo(double time);
    void PlayBackwardTo(double time);
    void PlayLoopTo(double time);

    QPointer<QObject> m_target;
    QString m_id;
    std::deque<Track> m_tracks;
    std::vector<std::function<void()>> m_onComplete;
    double m_delay = 0;
    double m_length = 0;
    double m_lastAppendedAt = 0;
    int m_loops = 1;
    int m_loop = 0;
    Tween::Loop m_loopKind = Tween::Loop::Restart;
    bool m_ended = false;
    TaskSource<> m_finished;
};

} // namespace Velmora
