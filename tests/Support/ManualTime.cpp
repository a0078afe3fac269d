/*
 * Moves the app's clock and Qt's animation clock by the same step.
 */
#include "Support/ManualTime.h"

#include "Platform/Async/Clock.h"

#include <QCoreApplication>

namespace Velmora::Testing {

ManualTime::ManualTime(const QDateTime& now)
{
    Clock::UseManual(now);
    install();
    m_endless.setStartValue(0);
    m_endless.setEndValue(1);
    m_endless.setLoopCount(-1);
    m_endless.start();
    QCoreApplication::sendPostedEvents();
}

ManualTime::~ManualTime()
{
    m_endless.stop();
    QCoreApplication::sendPostedEvents();
    uninstall();
}

void ManualTime::Advance(double seconds)
{
    m_seconds += seconds;
    Clock::Advance(seconds);
    advance();
}

qint64 ManualTime::elapsed() const
{
    // Rounds the sum, not each step: three steps of a sixtieth of a second make 50 ms, where
    // rounded steps would make 51.
    return std::llround(m_seconds * 1000);
}

} // namespace Velmora::Testing
