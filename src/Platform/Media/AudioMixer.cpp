/*
 * Keeps two layers of decibels, the values set directly and a snapshot that glides over frames,
 * and Gain adds them up. Both layers announce their changes through the same signal.
 */
#include "Platform/Media/AudioMixer.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"

#include <cmath>

namespace Velmora {

void AudioMixer::SetFloat(const QString& parameter, float decibels)
{
    m_decibels.insert(parameter, decibels);
    emit changed();
}

Task<> AudioMixer::TransitionTo(QVariantMap snapshot, double seconds)
{
    // A newer call raises the number, which ends the older loop when it next wakes; the new glide
    // starts from wherever that one had got.
    const int transition = ++m_latestTransition;
    const QHash<QString, float> from = m_snapshot;
    // Parameters missing from the new snapshot glide back to 0, and new ones start from 0.
    const QStringList parameters = from.keys() + snapshot.keys();
    const double start = Clock::Time();
    while (transition == m_latestTransition) {
        // A duration of zero or less finishes in the first pass, without waiting for a frame.
        const auto progress = static_cast<float>(seconds > 0 ? std::min(1.0, (Clock::Time() - start) / seconds) : 1);
        for (const QString& parameter : parameters)
            m_snapshot.insert(parameter,
                              std::lerp(from.value(parameter), snapshot.value(parameter).toFloat(), progress));
        emit changed();
        if (progress >= 1)
            break;
        co_await NextFrame();
    }
}

float AudioMixer::Gain(const QStringList& parameters) const
{
    float decibels = 0;
    for (const QString& parameter : parameters)
        decibels += m_decibels.value(parameter) + m_snapshot.value(parameter);
    // Every 20 dB is a factor of ten: -6 and -14 add up to -20, a gain of 0.1. No parameters give
    // 1.
    return std::pow(10.f, decibels / 20);
}

} // namespace Velmora

#include "moc_AudioMixer.cpp"
