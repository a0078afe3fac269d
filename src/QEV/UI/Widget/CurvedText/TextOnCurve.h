#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

#include <QFont>
#include <QMatrix4x4>

namespace Velmora::QEV::UI::Widget {

/// Base of labels whose characters follow a curve. It lays them out again only when the text or a setting changes.
class TextOnCurve : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(QString, text)
    TEMPLATE_SETTING(QFont, font)
    /// For each visible character its `text`, and the `matrix` that takes the middle of its baseline into place.
    VIEW_STATE(QVariantList, glyphs)

public:
    using Component::Component;

protected:
    struct TextInfo {
        int characterCount = 0;
        int lineCount = 1;
        double lineHeight = 0;
    };

    /// `zeroToOnePos` runs from the left edge of the text to its right edge.
    virtual QMatrix4x4 ComputeTransformationMatrix(double zeroToOnePos, const TextInfo& textInfo, int line) const = 0;

    void OnCreated() override;
    void PlaceGlyphs();
};

/// A label on an arc around the item's centre. Each further line lies on a smaller circle.
class TextOnCircle : public TextOnCurve {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, radius, 10)
    TEMPLATE_SETTING(double, arcDegrees, 90)
    /// Where the arc is centred, clockwise from three o'clock.
    TEMPLATE_SETTING(double, angularOffset, -90)
    TEMPLATE_SETTING(int, maxDegreesPerLetter, 360)

public:
    using TextOnCurve::TextOnCurve;

protected:
    QMatrix4x4 ComputeTransformationMatrix(double zeroToOnePos, const TextInfo& textInfo, int line) const override;
    void OnCreated() override;
};

} // namespace Velmora::QEV::UI::Widget
