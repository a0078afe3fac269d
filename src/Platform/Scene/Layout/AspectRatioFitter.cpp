/*
 * Derives the implicit height from width and ratio whenever either changes: a width of 320 at
 * ratio 2 gives 160.
 */
#include "Platform/Scene/Layout/AspectRatioFitter.h"

namespace Velmora {

AspectRatioFitter::AspectRatioFitter(QQuickItem* parent)
    : QQuickItem(parent)
{
    const auto fit = [this] { setImplicitHeight(width() / m_aspectRatio); };
    connect(this, &QQuickItem::widthChanged, this, fit);
    connect(this, &AspectRatioFitter::aspectRatioChanged, this, fit);
}

void AspectRatioFitter::SetAspectRatio(qreal ratio)
{
    // The fit divides by the ratio, so zero must not get in.
    if (ratio > 0 && std::exchange(m_aspectRatio, ratio) != ratio)
        emit aspectRatioChanged();
}

} // namespace Velmora

#include "moc_AspectRatioFitter.cpp"
