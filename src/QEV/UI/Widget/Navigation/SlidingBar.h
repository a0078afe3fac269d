#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// What the header bar and the bottom navigation share: they slide into and out of view on request.
class SlidingBar : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(double, moveDuration, 0.5)
    TEMPLATE_SETTING(QEasingCurve, moveEase, QEasingCurve::InOutCubic)
    /// 0 is out of view, 1 in place.
    VIEW_STATE(double, reveal, 0)

public:
    enum class ShowState { Shown, Showing, Hiding, Hidden };

    using Component::Component;

    ShowState GetShowState() const { return m_showState; }

protected:
    /// Ignores a request for where the bar is or is going already.
    void DoSlide(bool show);

private:
    ShowState m_showState = ShowState::Hidden;
    Tween m_curMoveTween;
};

} // namespace Velmora::QEV::UI::Widget
