/*
 * Fills a bar towards a maximum, marks each threshold with an icon and a line, and runs an action
 * when the animated fill ends past a new threshold. The actual total and the one on display are
 * kept apart, so GetCurrentTier counts the new points while the bar is still moving. The Broken
 * flag in each breakpoint keeps it from counting as new twice.
 */
#include "QEV/UI/Widget/FocusReport/BreakpointProgressBar.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "Platform/Scene/Tween.h"
#include "QEV/UI/Component/LayeredImage.h"

namespace Velmora::QEV::UI::Widget {

void BreakpointProgressBar::Init(const QString& backgroundIcon, int maxPoints,
                                 std::vector<Model::Breakpoint> breakpoints)
{
    m_breakpoints = std::move(breakpoints);
    // At least 1, because the places and the fill are divided by it.
    m_maxPoints = std::max(1, maxPoints);
    ShowPoints(0);
    Common::Util::TransformExtensions::DestroyAllChildren(m_iconContainer);
    Common::Util::TransformExtensions::DestroyAllChildren(m_barLines);
    for (const Model::Breakpoint& breakpoint : m_breakpoints) {
        // A threshold of 30 with a maximum of 120 is placed at 0.25; one above the maximum sits at
        // the end of the bar.
        const QVariantMap place{{"share", std::clamp(double(breakpoint.Threshold) / m_maxPoints, 0.0, 1.0)}};
        auto* icon = Instantiate<LayeredImage>(m_iconPrefab, m_iconContainer, place);
        icon->Top()->SetIcon(breakpoint.Icon);
        icon->Top()->SetColor(Qt::black);
        icon->Bottom()->SetIcon(backgroundIcon);
        icon->Bottom()->SetColor(breakpoint.TierColor);
        icon->ImgValue = breakpoint.Threshold;
        Instantiate(m_linePrefab, m_barLines, place);
    }
}

void BreakpointProgressBar::AddPoints(int points)
{
    m_currentPoints += points;
    Tweens::Kill(this);
    // The fill starts from the points on display, so additions in quick succession join up. Going
    // from 6 to 30 takes 24 / 12 = 2 seconds. While the bar is inactive each step shows the full
    // total, in keeping with OnDisabled.
    Tweens::Number(this, m_shownPoints, m_currentPoints, std::abs(m_currentPoints - m_shownPoints) / BAR_FILL_SPEED,
                   [this](double filler) { ShowPoints(IsActive() ? filler : m_currentPoints); })
        .SetEase(QEasingCurve::Linear)
        .OnComplete([this] { CheckBreakpoints(); });
}

void BreakpointProgressBar::AddPointsWithoutEvents(int points)
{
    if (m_currentPoints > m_maxPoints) {
        Log::Warning(Format("Points, {0} exceed max points", points));
        return;
    }
    Tweens::Kill(this);
    m_currentPoints += points;
    ShowPoints(m_currentPoints);
    // The result is dropped on purpose of the flags alone: tiers reached here are marked, so a
    // later AddPoints doesn't run their actions.
    BreakReached();
}

int BreakpointProgressBar::GetCurrentTier() const
{
    return int(
        std::ranges::count_if(m_breakpoints, [this](const auto& tier) { return tier.Threshold <= m_currentPoints; }));
}

void BreakpointProgressBar::CheckBreakpoints()
{
    if (!BreakReached())
        return;
    // BreakReached has returned true, so the search finds a tier. It goes by list order: with
    // thresholds 10, 20 and 30, a step from 5 to 25 runs only the action of 20.
    const auto last = std::find_if(m_breakpoints.rbegin(), m_breakpoints.rend(),
                                   [this](const auto& tier) { return tier.Threshold <= m_currentPoints; });
    // A copy, as the action may set the bar up anew.
    if (const auto action = last->OnBreak)
        action();
}

bool BreakpointProgressBar::BreakReached()
{
    bool anyNew = false;
    for (Model::Breakpoint& breakpoint : m_breakpoints) {
        // The loop doesn't stop at the first new tier, as each one that was passed has to be
        // marked.
        if (breakpoint.Threshold <= m_currentPoints && !std::exchange(breakpoint.Broken, true))
            anyNew = true;
    }
    return anyNew;
}

void BreakpointProgressBar::ShowPoints(double points)
{
    m_shownPoints = points;
    m_label = Format("Total Points: {0}", int(points));
    m_fill = std::clamp(points / m_maxPoints, 0.0, 1.0);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_BreakpointProgressBar.cpp"
