#include "QEV/UI/Widget/FocusReport/LayoutContentSlideInWidget.h"

namespace Velmora::QEV::UI::Widget {

void LayoutContentSlideInWidget::SlideLayoutsUp()
{
    if (m_layouts.isEmpty())
        return;
    // A slide that was merely stopped would leave its padding to be taken for the target.
    m_layoutSeq.Complete();
    m_layoutSeq = Tweens::Sequence(this).SetDelay(m_layoutSequenceDelay);
    for (QQuickItem* layout : std::as_const(m_layouts)) {
        const QVariant target = layout->property("topPadding");
        m_layoutSeq.Insert(
            0, Tweens::Property(layout, "topPadding", target, m_layoutSequenceDuration).From(m_layoutStartingPadding));
    }
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_LayoutContentSlideInWidget.cpp"
