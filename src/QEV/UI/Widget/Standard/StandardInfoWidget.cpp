/*
 * Writes texts, sizes, colours and alignment into the template's properties by name; Init combines
 * the texts with one shared colour.
 */
#include "QEV/UI/Widget/Standard/StandardInfoWidget.h"

namespace Velmora::QEV::UI::Widget {

void StandardInfoWidget::Init(const QString& headerText, const QString& bodyText, Util::VelmoraColor color)
{
    SetTexts(headerText, bodyText);
    SetSameColor(color);
}

void StandardInfoWidget::SetTexts(const QString& headerText, const QString& bodyText)
{
    setProperty("header", headerText);
    setProperty("body", bodyText);
}

void StandardInfoWidget::SetSizes(int headerSize, int bodySize)
{
    setProperty("headerSize", headerSize);
    setProperty("bodySize", bodySize);
}

void StandardInfoWidget::SetSameColor(Util::VelmoraColor color)
{
    setProperty("headerColor", Util::ColorUtil::SetColor(color));
    // Reuses the header colour stored by the line above, so the order matters.
    setProperty("bodyColor", m_headerColor);
}

void StandardInfoWidget::SetSameAlign(Qt::Alignment alignment)
{
    // Drops the vertical part: `Qt::AlignCenter` is stored as `Qt::AlignHCenter`.
    setProperty("alignment", (alignment & Qt::AlignHorizontal_Mask).toInt());
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_StandardInfoWidget.cpp"
