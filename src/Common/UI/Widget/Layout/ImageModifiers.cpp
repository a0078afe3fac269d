/*
 * Both behaviours apply their value once on creation and again on each change signal, since no
 * signal comes for what was already set.
 */
#include "Common/UI/Widget/Layout/ImageModifiers.h"

namespace Velmora::Common::UI::Widget {

void Layout::AutoAspectRatio::OnCreated()
{
    if (!m_graphic || !m_aspectRatioFitter)
        return;
    const auto fit = [this] { m_aspectRatioFitter->SetAspectRatio(m_graphic->ImageAspect()); };
    connect(m_graphic, &RoundedImage::pictureChanged, this, fit);
    fit();
}

QVector4D OnlyOneCornerModifier::CalculateRadius() const
{
    const auto radiusIf = [this](bool rounded) { return rounded ? m_radius : 0; };
    // A radius of 12 gives (0, 0, 12, 12) for Bottom and (0, 0, 0, 12) for BottomLeft.
    return {radiusIf(m_side == TopLeft), radiusIf(m_side == TopRight),
            radiusIf(m_side == BottomRight || m_side == Bottom), radiusIf(m_side == BottomLeft || m_side == Bottom)};
}

void OnlyOneCornerModifier::OnCreated()
{
    auto* image = qobject_cast<RoundedImage*>(Item());
    if (!image)
        return;
    const auto apply = [this, image] { image->SetCornerRadii(CalculateRadius()); };
    // The image is the context object, so the connection ends with it and the lambda never uses a
    // deleted image.
    connect(this, &OnlyOneCornerModifier::radiusChanged, image, apply);
    connect(this, &OnlyOneCornerModifier::sideChanged, image, apply);
    apply();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_ImageModifiers.cpp"
