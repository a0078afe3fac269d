/*
 * Fills a page by creating items from the dialog's templates under one content item, in the order
 * of the calls. `Init` comes first, because it destroys whatever was added before.
 */
#include "QEV/UI/Dialog/Announcement/FullScreenDialog.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Widget;

void FullScreenDialog::Init(const QString& header)
{
    m_title = header;
    Common::Util::TransformExtensions::DestroyAllChildren(m_contentTransform);
}

QQuickItem* FullScreenDialog::AddTextBox(const QString& text, bool addMarkupProcessor)
{
    // The values are passed by property name, so renaming `markup` or `processMarkup` in the
    // template means changing them here too.
    return Instantiate(m_textTemplate, m_contentTransform, {{"markup", text}, {"processMarkup", addMarkupProcessor}});
}

void FullScreenDialog::AddInfoWidget(const QString& header, const QString& body)
{
    Instantiate<StandardInfoWidget>(m_infoWidgetTemplate, m_contentTransform)->SetTexts(header, body);
}

StandardImageInfoWidget* FullScreenDialog::AddImageInfoWidget(const QString& header, const QString& body,
                                                              const QImage& topImage, const QImage& bottomImage,
                                                              const QColor& topColor, const QColor& bottomColor)
{
    auto* widget = Instantiate<StandardImageInfoWidget>(m_imageInfoWidgetTemplate, m_contentTransform);
    widget->SetTexts(header, body);
    // The template must supply the layers, as `Top` and `Bottom` are null without any. With a
    // single layer both return the same one, and the bottom picture and colour, set last, would
    // win.
    widget->Image()->Top()->SetTexture(topImage);
    widget->Image()->Top()->SetColor(topColor);
    widget->Image()->Bottom()->SetTexture(bottomImage);
    widget->Image()->Bottom()->SetColor(bottomColor);
    return widget;
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_FullScreenDialog.cpp"
