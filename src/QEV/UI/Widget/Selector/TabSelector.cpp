/*
 * Spreads the tabs evenly over the bar and slides a highlight to the selected one. A tap or
 * SelectTab goes through the button, which emits its event and then calls back into TabSelected.
 * SelectTabWithoutNotify calls TabSelected directly, so no event is emitted.
 */
#include "QEV/UI/Widget/Selector/TabSelector.h"

#include "Platform/Async/Waits.h"
#include "Platform/Scene/Layout/Items.h"

namespace Velmora::QEV::UI::Widget {

void TabButton::OnSelected()
{
    emit selectedEvent();
    if (m_tabSelectorCallback)
        m_tabSelectorCallback();
}

QList<TabButton*> TabSelector::Tabs() const
{
    return ChildItemsOf<TabButton>(m_tabs);
}

void TabSelector::OnCreated()
{
    const QList<TabButton*> tabs = Tabs();
    // The callbacks must be in place before the first tab is selected below, or the highlight and
    // the toggles would not follow.
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->Init([this, i] { TabSelected(i); });
    connect(this, &QQuickItem::widthChanged, this, &TabSelector::PlaceTabs);
    PlaceTabs();
    SelectTab(0);
}

void TabSelector::SelectTab(int index)
{
    if (TabButton* tab = Tabs().value(index))
        tab->OnSelected();
}

void TabSelector::SelectTabWithoutNotify(int index)
{
    if (Tabs().value(index))
        TabSelected(index);
}

Task<> TabSelector::TabSelected(int index)
{
    if (!m_selectedTab)
        co_return;
    m_curTween.Kill();
    co_await EndOfFrame();
    // Another tab may have been selected earlier in the same frame.
    m_curTween.Kill();
    // The position is counted in tabs, so going from 0 to 2 passes over tab 1 whatever the width.
    m_curTween = Tweens::Number(this, m_highlightPosition, index, m_tweenTime, [this](double position) {
                     m_highlightPosition = position;
                     PlaceTabs();
                 }).SetEase(m_tweenEase);
    const QList<TabButton*> tabs = Tabs();
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->SetToggled(i == index);
}

void TabSelector::PlaceTabs()
{
    const QList<TabButton*> tabs = Tabs();
    // The lower bound of 1 avoids a division by zero when there are no tabs.
    const double tabWidth = width() / double(std::max<qsizetype>(1, tabs.size()));
    for (int i = 0; i < tabs.size(); ++i) {
        tabs[i]->setWidth(tabWidth);
        tabs[i]->setX(i * tabWidth);
    }
    if (m_selectedTab) {
        m_selectedTab->setWidth(tabWidth);
        // Halfway between the first two tabs, at position 0.5 and a tab width of 100, the
        // highlight stands at 50.
        m_selectedTab->setX(m_highlightPosition * tabWidth);
    }
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TabSelector.cpp"
