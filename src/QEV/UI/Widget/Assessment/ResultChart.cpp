/*
 * Maps scores to display values on an exponential curve and animates them, as chart slices that
 * scale and as a bar that fills. Both paths run the score through DisplayValueOf first, so slices
 * and bars hold display values, not raw scores. A new target kills the running tween and starts
 * from the value now shown, so a change midway does not jump.
 */
#include "QEV/UI/Widget/Assessment/ResultChart.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/UI/Dialog/Focus/FocusDescriptionDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"

#include <cmath>

namespace Velmora::QEV::UI::Widget {

namespace {

constexpr double FillTime = 1;
constexpr double MINScale = 0.4;
constexpr double MAXScale = 1;
constexpr double MAXVal = 100;

} // namespace

int DisplayValueOf(double score)
{
    // A score of 50 gives 20 * 2.236 = 44.7 and so 44, as the cast drops the fraction. The cap
    // comes before the cast because converting a double beyond the range of int is undefined.
    return int(std::fmin(20 * std::pow(1.016225, score), std::numeric_limits<int>::max()));
}

void ResultChartSlice::SetValue(int value)
{
    m_growth.Kill();
    m_growth = Tweens::Number(this, m_currentValue, value, FillTime, [this](double reached) {
                   ShowValue(reached);
               }).SetEase(QEasingCurve::Linear);
}

void ResultChartSlice::ResetCurrentValue()
{
    m_growth.Kill();
    ShowValue(0);
}

void ResultChartSlice::ShowValue(double value)
{
    m_currentValue = value;
    // Rounding first makes the slice grow in whole steps: 50 gives 0.4 + 0.6 * 50 / 100 = 0.7, and
    // 0 still leaves it at 0.4.
    setScale(MINScale + (MAXScale - MINScale) * std::nearbyint(value) / MAXVal);
}

void ResultChart::ResetValues()
{
    for (ResultChartSlice* slice : ChildItemsOf<ResultChartSlice>(m_slices))
        slice->ResetCurrentValue();
}

void ResultChart::SetValue(int sliceIndex, int value)
{
    if (auto* slice = ChildItemsOf<ResultChartSlice>(m_slices).value(sliceIndex))
        slice->SetValue(DisplayValueOf(value));
}

void ProgressBar::Init(const Common::Model::Focus& focus, double score, const QColor& barColor, bool superpower)
{
    m_isSuper = superpower;
    m_label = focus.Label;
    m_description = focus.Description;
    m_displayValue = DisplayValueOf(score);
    m_barColor = barColor;
    UpdateSlider();
}

void ProgressBar::UpdateSlider()
{
    const auto show = [this](double value) {
        m_sliderValue = qRound(std::clamp<double>(value, minDisplayValue, m_maxValue));
        m_valueText = Format("{0} <b>{1}</b>", Labels::Isolate(Labels::Escape(m_label)), *m_sliderValue);
    };
    m_tween.Kill();
    // The time grows with the value, so 44 takes 0.44 of m_fullBarTweenTime.
    m_tween = Tweens::Number(this, m_sliderValue, m_displayValue, m_fullBarTweenTime * m_displayValue / MAXVal, show)
                  .SetEase(m_ease);
    // Set at once, not when the bar arrives. A score of 57 gives 50 and qualifies, while 56 gives
    // 49 and does not.
    m_superpowerShown = m_isSuper && m_displayValue >= minimumSuperpowerThreshold;
}

void ProgressBar::InfoButton()
{
    Log::Info("Display info for: " + *m_label);
    Util::QevAnalyticUtils::LogDialogEvent("focus_description_dialog", "progress_bar_info_btn");
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::FocusDescriptionDialog>())
        dialog->Init(m_label, m_description);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ResultChart.cpp"
