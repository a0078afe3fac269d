#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::QEV::UI::Widget {

/// Tells of drags across it that go far enough along one axis.
class Swipe : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// A share of the screen's width, for either axis.
    TEMPLATE_SETTING(double, swipeThreshold)
    TEMPLATE_SETTING(bool, horizontal)
    TEMPLATE_SETTING(bool, vertical)
    /// Unlike `enabled`, it leaves the controls inside working.
    TEMPLATE_SETTING(bool, swipeEnabled, true)

public:
    using Component::Component;

    /// `onSwipe` gets true for a drag to the left or downwards.
    void Init(std::function<void(bool)> onSwipe) { m_onSwipe = std::move(onSwipe); }
    void SetSwipeEnabled(bool enabled) { setProperty("swipeEnabled", enabled); }

    Q_INVOKABLE void OnBeginDrag();
    /// `translation` is counted from where the pointer was pressed.
    Q_INVOKABLE void OnDrag(QPointF translation);
    Q_INVOKABLE void OnEndDrag();

private:
    double m_totalDelta = 0;
    std::function<void(bool)> m_onSwipe;
};

} // namespace Velmora::QEV::UI::Widget
