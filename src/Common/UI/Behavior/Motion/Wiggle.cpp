/*
 * Moves an item in eased legs between random points around its starting position. Each frame adds
 * the elapsed real time to the progress of the leg, and a finished leg starts the next from where
 * the item stands.
 */
#include "Common/UI/Behavior/Motion/Wiggle.h"

#include "Common/Util/RandomUtil.h"
#include "Platform/Async/Clock.h"

#include <QQuickItem>

namespace Velmora::Common::UI::Behavior {

void Wiggle::OnStarted()
{
    if (!Item())
        return;
    m_startPos = Item()->position();
    PickDestination();
    SetUpdating(FramePhase::Update, true);
}

void Wiggle::OnEnabled()
{
    // Restarts the time measurement, so that time spent disabled does not make the item jump.
    m_lastTime = Clock::RealTime();
}

void Wiggle::PickDestination()
{
    const auto draw = [] { return Util::RandomUtil::Range(-1, 1); };
    m_fromPos = Item()->position();
    // Offsets are taken from the starting point and not from the current position, so the legs
    // can't add up to a drift away from it.
    m_toPos = m_startPos + QPointF(draw() * m_distance.x(), draw() * m_distance.y());
    m_progress = 0;
}

void Wiggle::Update()
{
    const double now = Clock::RealTime();
    // At a speed of 0.1 a leg takes 10 seconds.
    m_progress += (now - std::exchange(m_lastTime, now)) * m_speed;
    if (m_progress > 1)
        PickDestination();
    // The clamp keeps curves that overshoot from carrying the item beyond the ends of the leg.
    Item()->setPosition(m_fromPos + (m_toPos - m_fromPos) * std::clamp(m_curve.valueForProgress(m_progress), 0.0, 1.0));
}

} // namespace Velmora::Common::UI::Behavior

#include "moc_Wiggle.cpp"
