#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// The layer above everything: a glass that swallows taps while it is up, and the places for toasts and tooltips.
class GlassPane : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, glass)
    TEMPLATE_PART(QQuickItem*, glassRect)
    TEMPLATE_PART(QQuickItem*, highlightRoot)
    TEMPLATE_PART(QQuickItem*, toastRoot)

public:
    using Component::Component;

    void SetGlassActive(bool active);
    bool IsGlassActive() const { return m_glass && m_glass->isVisible(); }

    QQuickItem* GlassRect() const { return m_glassRect; }
    QQuickItem* HighlightRoot() const { return m_highlightRoot; }
    QQuickItem* ToastRoot() const { return m_toastRoot; }
};

} // namespace Velmora::Common::UI::Widget
