/*
 * Tabs hold their own on state, and the selector reacts to their change signals: when one goes on,
 * it switches the others off. Init pairs actions with tabs by position.
 */
#include "Common/UI/Widget/Basic/ToggleTabs.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"

namespace Velmora::Common::UI::Widget {

void TabButton::Init(std::function<void(bool)> onToggle)
{
    m_onToggle = std::move(onToggle);
    ColorLabel();
}

void TabButton::SetToggled(bool toggled)
{
    if (std::exchange(m_isOn, toggled) == toggled)
        return;
    // The selector answers this signal at once, so the other tabs' off actions run before this
    // tab's on action.
    emit isOnChanged();
    if (m_onToggle)
        m_onToggle(toggled);
    ColorLabel();
}

void TabSelector::Init(const std::vector<std::function<void(bool)>>& selectedActions)
{
    const QList<TabButton*> tabs = ChildItemsOf<TabButton>(m_tabs);
    if (tabs.size() != std::ssize(selectedActions))
        return Log::Error("Invalid number of actions");
    for (qsizetype i = 0; i < tabs.size(); ++i)
        tabs[i]->Init(selectedActions[i]);
}

void TabSelector::OnCreated()
{
    for (TabButton* tab : ChildItemsOf<TabButton>(m_tabs)) {
        connect(tab, &TabButton::isOnChanged, this, [this, tab] {
            // Tabs that are switched off emit the signal too, and without this check they would
            // switch off the tab just chosen.
            if (tab->IsOn())
                TurnOthersOff(tab);
        });
    }
}

void TabSelector::TurnOthersOff(const TabButton* chosen)
{
    for (TabButton* tab : ChildItemsOf<TabButton>(m_tabs)) {
        if (tab != chosen)
            tab->SetToggled(false);
    }
}

} // namespace Velmora::Common::UI::Widget

#include "moc_ToggleTabs.cpp"
