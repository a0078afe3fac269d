#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Drawing/RoundedImage.h"
#include "Platform/Scene/Layout/AspectRatioFitter.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::Common::UI::Widget {

/// A picture that is swapped behind a fade, while its frame eases to the new proportions.
class SmoothDynamicImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::RoundedImage*, rawImage)
    TEMPLATE_SETTING(Velmora::AspectRatioFitter*, aspectRatioFitter)
    TEMPLATE_SETTING(double, fadeDuration, 0.25)
    TEMPLATE_SETTING(double, fitDuration, 0.25)
    TEMPLATE_SETTING(QEasingCurve, fadeEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(QEasingCurve, fitEase, QEasingCurve::InOutCubic)

public:
    using Component::Component;

    /// A null picture is ignored. A swap in progress is dropped.
    void SetTexture(const QImage& texture, bool fadeExisting = true);
    QImage Texture() const { return m_rawImage ? m_rawImage->Image() : QImage(); }

private:
    Tween m_swap;
};

} // namespace Velmora::Common::UI::Widget
