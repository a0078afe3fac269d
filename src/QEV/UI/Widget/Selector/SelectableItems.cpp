/*
 * Holds the selected state shared by the items and leaves its look to OnSelect. A tap runs the
 * stored callback and then selects the item, while the owner can set the state directly through
 * SetSelected.
 */
#include "QEV/UI/Widget/Selector/SelectableItems.h"

namespace Velmora::QEV::UI::Widget {

void AbstractSelectableItem::Init(int index, std::function<void()> selectedCallback, const QString& labelText)
{
    m_itemIndex = index;
    m_selectedCallback = std::move(selectedCallback);
    m_label = labelText;
}

void AbstractSelectableItem::Select()
{
    if (selected())
        return;
    if (const auto callback = m_selectedCallback)
        callback();
    // Has no effect if the callback has already selected this item, and selects it where no
    // callback is set.
    SetSelected(true, false);
}

void AbstractSelectableItem::SetSelected(bool value, bool force)
{
    // Skipping an unchanged value keeps the animation from running again, and force overrides that
    // for the first drawing.
    if (value == selected() && !force)
        return;
    m_selected = value;
    OnSelect(value);
}

void ScalablePip::Init(int index, std::function<void()> selectedCallback, const QString& labelText)
{
    m_text = QString::number(index + 1);
    AbstractSelectableItem::Init(index, std::move(selectedCallback), labelText);
}

void ScalablePip::OnSelect(bool value)
{
    const auto scaleFont = [this](double from, double to) {
        // Half the time for each way: the default of 0.2 shrinks the text for 0.1 and grows it for
        // 0.1.
        return Tweens::Number(this, from, to, m_fontScaleTime / 2, [this](double scale) { m_fontScale = scale; })
            .SetEase(m_fontScaleEase);
    };
    m_borderWidth = value ? 0 : m_showingBorderWidth;
    m_curSequence.Kill();
    // Shrinking starts at the present scale, so an interrupted change does not jump. The text and
    // its colour are swapped at scale 0, where the swap cannot be seen.
    m_curSequence = Tweens::Sequence(this)
                        .Append(scaleFont(m_fontScale, 0))
                        .AppendCallback([this, value] {
                            m_text = value && !label().isEmpty() ? label() : QString::number(Index() + 1);
                            m_textIsWhite = value;
                        })
                        .Append(scaleFont(0, 1));
}

void SelectableBar::OnSelect(bool value)
{
    // Ends a fade still under way, so that two do not drive the bar's opacity at once.
    Tweens::Kill(m_bar);
    Tweens::Fade(m_bar, value ? 1 : m_offAlpha, m_fadeTime);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SelectableItems.cpp"
