#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Model/ScreenName.h"

namespace Velmora::QEV::UI::Widget {

/// One destination of the bottom navigation. Selected, it shows its caption; otherwise only its dimmed icon.
class BottomNavButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::Model::ScreenNames::ScreenName, screenName)
    TEMPLATE_SETTING(double, tweenTime, 0.2)
    TEMPLATE_SETTING(QEasingCurve, tweenEase, QEasingCurve::InOutCubic)
    VIEW_STATE(bool, selected, false)
    VIEW_STATE(double, iconAlpha, OFF_STATE_ALPHA)
    VIEW_STATE(double, captionSize, 0)

public:
    static constexpr double OFF_STATE_ALPHA = 0.5;
    static constexpr double SelectedCaptionSize = 14;

    using Component::Component;

    void Init(std::function<void(Model::ScreenName)> selectedCallback)
    {
        m_selectedAction = std::move(selectedCallback);
    }
    /// The button's click; it does nothing when the button is selected already.
    Q_INVOKABLE void Select();
    void SetSelected(bool selected);
    void SetSelected(Model::ScreenName screenName);
    void SetInteractable(bool status) { setEnabled(status); }

private:
    void TweenButton(bool show);

    std::function<void(Model::ScreenName)> m_selectedAction;
    Tween m_curSequence;
};

} // namespace Velmora::QEV::UI::Widget
