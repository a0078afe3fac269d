/*
 * Builds or adopts a row of items and keeps the current index and the items' selected flags in
 * step. Taps and swipes meet in ItemSelected, which first tells the injected action or the signal
 * and then marks the item. SelectItemWithoutNotify does the marking alone.
 */
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

QList<AbstractSelectableItem*> SelectableItemSelector::Items() const
{
    return ChildItemsOf<AbstractSelectableItem>(m_container);
}

void SelectableItemSelector::CreateItems(int numOfItems, const QStringList& labels, int selectedIndex,
                                         bool clearPrevious, SelectedAction injectableSelectedAction)
{
    if (clearPrevious)
        Common::Util::TransformExtensions::DestroyAllChildren(m_container);
    // Counted before the new items are made, so that it is the index of the first of them.
    const qsizetype firstItem = Items().size();
    for (int i = 0; i < numOfItems; ++i)
        Instantiate<AbstractSelectableItem>(m_itemPrefab, m_container);
    SetUp(firstItem, labels, selectedIndex, std::move(injectableSelectedAction));
}

void SelectableItemSelector::InitItems(const QStringList& labels, int selectedIndex,
                                       SelectedAction injectableSelectedAction)
{
    if (!Items().isEmpty())
        SetUp(0, labels, selectedIndex, std::move(injectableSelectedAction));
}

// The selected index counts over all items, but the labels cover only those from firstItem on.
void SelectableItemSelector::SetUp(qsizetype firstItem, const QStringList& labels, int selectedIndex,
                                   SelectedAction action)
{
    m_swipe->Init([this](bool direction) { OnSwipe(direction); });
    m_injectedItemSelectionCallback = std::move(action);
    m_curIndex = selectedIndex;
    const QList<AbstractSelectableItem*> items = Items();
    for (int i = 0; i < items.size(); ++i) {
        // With three items kept and two added, items 3 and 4 take labels 0 and 1. A missing label
        // comes out empty.
        if (i >= firstItem)
            items[i]->Init(i, [this, i] { ItemSelected(i); }, labels.value(i - firstItem));
        // New items are forced, because an unselected one already has that flag and would
        // otherwise never run OnSelect to take on its look.
        items[i]->SetSelected(i == selectedIndex, i >= firstItem);
    }
}

void SelectableItemSelector::ItemSelected(int index)
{
    // Swiping past either end lands here and changes nothing.
    if (!Items().value(index))
        return;
    // The copy keeps the function alive if it sets the selector up again while it runs. It still
    // finds the former current index.
    if (const auto callback = m_injectedItemSelectionCallback)
        callback(index);
    else
        emit pipSelected(index);
    SelectItemWithoutNotify(index);
}

void SelectableItemSelector::SelectItemWithoutNotify(int index)
{
    const QList<AbstractSelectableItem*> items = Items();
    if (!items.value(index))
        return;
    m_curIndex = index;
    for (int i = 0; i < items.size(); ++i)
        items[i]->SetSelected(i == index, false);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SelectableItemSelector.cpp"
