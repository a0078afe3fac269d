/*
 * Declares a button whose label and colours come from the template until Init or SetState changes
 * them, and whose click runs one replaceable action.
 */
#pragma once

#include "Platform/Scene/Component.h"
#include "QEV/Util/ColorUtil.h"
#include "QEV/Util/ObjectState.h"

namespace Velmora::QEV::UI::Widget {

/// A text button that code sets up.
class StandardButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, text)
    TEMPLATE_SETTING(QColor, textColor)
    TEMPLATE_SETTING(QColor, backgroundColor)
    TEMPLATE_SETTING(double, offAlpha, 0.5)
    VIEW_STATE(bool, interactable, true)

public:
    using Component::Component;

    /// Without a colour the template's stays.
    void Init(const QString& text, std::function<void()> clickAction, std::optional<Util::VelmoraColor> textColor = {});
    // Active and Inactive show and hide; the other two set `interactable` and the background's
    // opacity.
    void SetState(Util::ObjectState state);
    Q_INVOKABLE void Button_Clicked();

    QString Text() const { return m_text; }
    QColor Background() const { return m_backgroundColor; }
    double OffAlpha() const { return m_offAlpha; }

    // May be empty, and then a click does nothing. Init replaces it.
    std::function<void()> OnClick;
};

} // namespace Velmora::QEV::UI::Widget
