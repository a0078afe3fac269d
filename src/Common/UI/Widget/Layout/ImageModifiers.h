#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Drawing/RoundedImage.h"
#include "Platform/Scene/Layout/AspectRatioFitter.h"

#include <QVector4D>

namespace Velmora::Common::UI::Widget {

namespace Layout {

/// Keeps a fitter at the proportions of an image's picture.
class AutoAspectRatio : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::RoundedImage*, graphic)
    TEMPLATE_SETTING(Velmora::AspectRatioFitter*, aspectRatioFitter)

public:
    using Behaviour::Behaviour;

protected:
    void OnCreated() override;
};

} // namespace Layout

/// Rounds one corner, or the bottom edge, of the `RoundedImage` in which it is declared.
class OnlyOneCornerModifier : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum RoundedImageEdge { TopLeft, TopRight, BottomLeft, BottomRight, Bottom };
    Q_ENUM(RoundedImageEdge)

private:
    TEMPLATE_SETTING(float, radius)
    TEMPLATE_SETTING(RoundedImageEdge, side, TopLeft)

public:
    using Behaviour::Behaviour;

    /// Top left, top right, bottom right, bottom left.
    QVector4D CalculateRadius() const;

protected:
    void OnCreated() override;
};

} // namespace Velmora::Common::UI::Widget
