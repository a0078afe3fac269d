#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"

namespace Velmora::QEV::UI::Widget {

/// Moves a view that scrolls both ways along one axis at a time: the one along which the pointer moves more.
class ScrollDoubleAxisHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::ScrollView*, scroll)
    /// After a drag, back to the left end and to the bottom end.
    TEMPLATE_SETTING(bool, snapBackHorizontal)
    TEMPLATE_SETTING(bool, snapBackVertical)

public:
    static constexpr double SNAPBACK_TIME = 0.1;

    using Component::Component;

    /// `translation` is counted from where the pointer was pressed.
    Q_INVOKABLE void OnDrag(QPointF translation);
    Q_INVOKABLE void OnEndDrag();

private:
    QPointF m_translation;
};

} // namespace Velmora::QEV::UI::Widget
