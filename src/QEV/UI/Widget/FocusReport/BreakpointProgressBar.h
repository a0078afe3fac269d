#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/Breakpoint.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// A bar of points with an icon at each tier, which calls back when a tier is reached.
class BreakpointProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, iconContainer)
    TEMPLATE_PART(QQuickItem*, barLines)
    /// Both are given their place along the bar, from 0 to 1, as `share`. The icon is a `LayeredImage`.
    TEMPLATE_PART(QQmlComponent*, iconPrefab)
    TEMPLATE_PART(QQmlComponent*, linePrefab)
    VIEW_STATE(QString, label)
    VIEW_STATE(double, fill)

public:
    /// Points a second.
    static constexpr double BAR_FILL_SPEED = 12;

    using Component::Component;

    void Init(const QString& backgroundIcon, int maxPoints, std::vector<Model::Breakpoint> breakpoints);
    /// Fills the bar gradually, and then checks the breakpoints.
    void AddPoints(int points);
    void AddPointsWithoutEvents(int points);
    int GetCurrentTier() const;
    /// When a tier has newly been reached, runs the action of the last one that is reached.
    void CheckBreakpoints();

protected:
    void OnDisabled() override { ShowPoints(m_currentPoints); }

private:
    void ShowPoints(double points);
    /// True when one was not broken before.
    bool BreakReached();

    std::vector<Model::Breakpoint> m_breakpoints;
    int m_currentPoints = 0;
    int m_maxPoints = 1;
    double m_shownPoints = 0;
};

} // namespace Velmora::QEV::UI::Widget
