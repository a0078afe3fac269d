#pragma once

#include "Common/Model/Assessment.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "Platform/Scene/Tween.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// What is shown for a score: 20 for 0, rising ever faster to 100 for 100.
int DisplayValueOf(double score);

/// A wedge of the chart, which grows to its value.
class ResultChartSlice : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetValue(int value);
    /// Shrinks the slice to the value 0 at once.
    void ResetCurrentValue();

private:
    void ShowValue(double value);

    double m_currentValue = 0;
    Tween m_growth;
};

/// The circle of slices, three for each pillar: character, physical, mental.
class ResultChart : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the slices.
    TEMPLATE_PART(QQuickItem*, slices)

public:
    using Component::Component;

    void ResetValues();
    /// An index outside the slices is ignored.
    void SetValue(int sliceIndex, int value);

protected:
    void OnCreated() override { ResetValues(); }
};

/// The score of one focus, as a bar that fills.
class ProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(int, maxValue, 100)
    /// The seconds that a value of 100 takes.
    TEMPLATE_SETTING(double, fullBarTweenTime)
    TEMPLATE_SETTING(QEasingCurve, ease, QEasingCurve::OutCubic)
    VIEW_STATE(QString, label)
    /// Tagged text.
    VIEW_STATE(QString, valueText, " <b>0</b>")
    VIEW_STATE(int, sliderValue, minDisplayValue)
    VIEW_STATE(QColor, barColor, Qt::gray)
    VIEW_STATE(bool, superpowerShown)

public:
    static constexpr int minDisplayValue = 8;
    static constexpr int minimumSuperpowerThreshold = 50;

    using Component::Component;

    void Init(const Common::Model::Focus& focus, double score, const QColor& barColor, bool superpower);
    void UpdateSlider();
    Q_INVOKABLE void InfoButton();

private:
    QString m_description;
    int m_displayValue = 0;
    bool m_isSuper = false;
    Tween m_tween;
};

} // namespace Velmora::QEV::UI::Widget
