/*
 * Declares a text block with a header and a body, and a variant that adds a picture. The setters
 * that treat both texts alike build on the properties that can also be set one by one, so the last
 * call wins.
 */
#pragma once

#include "QEV/UI/Component/LayeredImage.h"
#include "QEV/Util/ColorUtil.h"

namespace Velmora::QEV::UI::Widget {

/// A header above a body of tagged text.
class StandardInfoWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, header)
    TEMPLATE_SETTING(QString, body)
    TEMPLATE_SETTING(QColor, headerColor)
    TEMPLATE_SETTING(QColor, bodyColor)
    TEMPLATE_SETTING(int, headerSize)
    TEMPLATE_SETTING(int, bodySize)
    TEMPLATE_SETTING(int, alignment, Qt::AlignLeft)

public:
    using Component::Component;

    // Sizes and alignment stay as they were.
    void Init(const QString& headerText, const QString& bodyText, Util::VelmoraColor color);
    /// Leaves the colours as they are.
    void SetTexts(const QString& headerText, const QString& bodyText);
    void SetSizes(int headerSize, int bodySize);

    // Overwrites both colours, also where the template gave them different ones.
    void SetSameColor(Util::VelmoraColor color);
    void SetSameAlign(Qt::Alignment alignment);
    void SetSameSize(int fontSize) { SetSizes(fontSize, fontSize); }

    QString Header() const { return m_header; }
    QString Body() const { return m_body; }
};

/// The same with a layered picture beside it.
class StandardImageInfoWidget : public StandardInfoWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LayeredImage*, imageObj)

public:
    using StandardInfoWidget::StandardInfoWidget;

    // For setting up the picture, which the inherited Init does not touch.
    LayeredImage* Image() const { return m_imageObj; }
};

} // namespace Velmora::QEV::UI::Widget
