/*
 * Hands the text unchanged to the view state that the template displays.
 */
#include "Common/UI/Widget/Overlay/TextTooltipWidget.h"

namespace Velmora::Common::UI::Widget {

void TextTooltipWidget::InitRaw(const QString& text)
{
    m_contentsLabel = text;
}

} // namespace Velmora::Common::UI::Widget

#include "moc_TextTooltipWidget.cpp"
