#pragma once

#include <QAnimationDriver>
#include <QDateTime>
#include <QVariantAnimation>

namespace Velmora::Testing {

/// Puts the app's clock and Qt's animations, QML timers among them, under the test's control.
class ManualTime : private QAnimationDriver {
public:
    explicit ManualTime(const QDateTime& now);
    ~ManualTime() override;

    void Advance(double seconds);

private:
    qint64 elapsed() const override;

    double m_seconds = 0;
    // Qt restarts its animation clock whenever no animation runs, and would lose step with ours.
    QVariantAnimation m_endless;
};

} // namespace Velmora::Testing
