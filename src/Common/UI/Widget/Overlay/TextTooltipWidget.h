#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// A text bubble, as large as its text needs. Whoever makes it places and destroys it.
class TextTooltipWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, backgroundRect)
    TEMPLATE_SETTING(double, paddingHor, 50)
    TEMPLATE_SETTING(double, paddingVert, 12)
    TEMPLATE_SETTING(double, maxWidth, 800)
    VIEW_STATE(QString, contentsLabel)

public:
    using Component::Component;

    Q_INVOKABLE void InitRaw(const QString& text);
    QQuickItem* BackgroundRect() const { return m_backgroundRect; }
};

} // namespace Velmora::Common::UI::Widget
