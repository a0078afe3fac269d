/*
 * Builds a chip for each configured filter and keeps its on or off state in the preferences. A
 * toggle flips the chip's own state and emits OnFilterToggle, on which the bar stores 1 or 0 under
 * the filter's name, the key that Init reads back.
 */
#include "QEV/UI/Widget/Timeline/TimelineFilter.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

void FilterButton::Init(const FilterSetting& filterSetting)
{
    m_filterName = filterSetting.FilterName();
    m_txtButtonLabel = filterSetting.ButtonText();
    // A filter without a stored choice starts enabled; a stored value other than 1 reads as off.
    m_isFilterEnabled = Preferences::GetInt(m_filterName, 1) == 1;
}

void FilterButton::ToggleFilter()
{
    m_isFilterEnabled = !m_isFilterEnabled;
    emit OnFilterToggle(m_filterName, m_isFilterEnabled);
}

void TimelineFilter::OnStarted()
{
    for (const FilterSetting* setting : m_timelineConfig->FilterSettings()) {
        auto* chip = Instantiate<FilterButton>(m_filterButtonPrefab, m_filterContainer);
        chip->Init(*setting);
        connect(chip, &FilterButton::OnFilterToggle, this, &TimelineFilter::FilterToggled);
    }
}

void TimelineFilter::FilterToggled(const QString& filterName, bool status)
{
    Preferences::SetInt(filterName, status ? 1 : 0);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TimelineFilter.cpp"
