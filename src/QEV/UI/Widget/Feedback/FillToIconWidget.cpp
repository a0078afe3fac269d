/*
 * Fills a row of buttons from the first one up to a chosen index and reports each tap by its
 * index. Init has to run first, as it attaches the press handlers.
 */
#include "QEV/UI/Widget/Feedback/FillToIconWidget.h"

#include "Common/UI/Widget/Basic/TwoStateButton.h"
#include "Platform/Scene/Layout/Items.h"

namespace Velmora::QEV::UI::Widget {

using Common::UI::Widget::TwoStateButton;

void FillToIconWidget::Init(std::function<void(int)> onAnySelectedCallback, int autoFilledToIndex)
{
    m_onSelected = std::move(onAnySelectedCallback);
    for (int index = 0; TwoStateButton * button : ChildItemsOf<TwoStateButton>(m_buttonContainer))
        button->SetOnPressed([this, pressed = index++] { OnPressed(pressed); });
    SetFilledTo(autoFilledToIndex);
}

void FillToIconWidget::SetFilledTo(int fillToIndex)
{
    // An index of 2 gives a count of 3 and activates buttons 0 to 2, while -1 gives 0 and
    // activates none.
    m_filledCount = fillToIndex + 1;
    for (int index = 0; TwoStateButton * button : ChildItemsOf<TwoStateButton>(m_buttonContainer))
        button->SetDisplayActive(index++ <= fillToIndex);
}

void FillToIconWidget::OnPressed(int selectedIndex)
{
    SetFilledTo(selectedIndex);
    // The row is already filled here, so a callback that reads FilledCount() gets the new count.
    if (m_onSelected)
        m_onSelected(selectedIndex);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FillToIconWidget.cpp"
