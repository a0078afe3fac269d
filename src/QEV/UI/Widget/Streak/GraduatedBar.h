#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

#include <QColor>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// A bar of equal segments that counts up lap after lap, with a label for the total and sparks at the fill's edge.
/// It reckons in segments, not in shares of the bar, so that whole numbers stay exact.
class GraduatedBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, tickMarkContainer)
    /// Is given its `position` along the bar, from 0 to 1.
    TEMPLATE_SETTING(QQmlComponent*, tickMarkPrefab)
    TEMPLATE_PART(QQuickItem*, label)
    TEMPLATE_PART(QQuickItem*, fillBar)
    TEMPLATE_SETTING(bool, usePfx, false)
    TEMPLATE_SETTING(double, particlesPerSegment, 1)
    TEMPLATE_SETTING(double, pfxLingerTime, 0)
    /// For this share of its life a spark is white, before it takes the fill's colour.
    TEMPLATE_SETTING(double, gradientStartColorTime, 0.5)
    TEMPLATE_SETTING(bool, lerpColor, false)
    /// The fill's colour at each number of full segments.
    TEMPLATE_SETTING(QVariantList, colors)
    TEMPLATE_SETTING(double, tweenTimePerSegment, 0.75)
    TEMPLATE_SETTING(double, tweenTimeFullBarMultiplier, 0.7)
    TEMPLATE_SETTING(double, resetBarFadeTime, 0.25)
    TEMPLATE_SETTING(int, numberOfSegments, 5)
    TEMPLATE_SETTING(bool, showProgressLabel, false)
    VIEW_STATE(double, filledSegments)
    VIEW_STATE(QString, labelText)
    /// Transparent while the template's own colour holds.
    VIEW_STATE(QColor, fillColor, Qt::transparent)
    /// Sparks exist while `pfxShown`, and new ones leave at `pfxRate` a second.
    VIEW_STATE(bool, pfxShown)
    VIEW_STATE(double, pfxRate)

public:
    using Component::Component;

    void Init(double startProgress, std::function<void()> sequenceComplete = {});
    /// Dropped while the bar is still animating.
    void AddProgress(double progress);
    Tween FadeLabel(double time);

protected:
    void OnCreated() override;

private:
    double TweenTimeFullBar() const { return m_tweenTimePerSegment * m_numberOfSegments; }
    /// Returns what the bar shows after the step. `shown` is what it shows before, which a lap can set apart from
    /// `start`.
    double AppendFillStep(double shown, double start, double target, bool isFullBarPass);
    void AppendReset();
    void SetFill(double segments);
    void UpdateFillColor();
    void CreateTickMarks();
    void PlayParticles();

    std::function<void()> m_onSequenceComplete;
    double m_totalProgress = 0;
    Tween m_curSequence;
    Tween m_linger;
};

} // namespace Velmora::QEV::UI::Widget
