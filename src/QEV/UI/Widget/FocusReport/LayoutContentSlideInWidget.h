#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Properties.h"
#include "Platform/Scene/Tween.h"

#include <QQuickItem>

namespace Velmora::QEV::UI::Widget {

/// Slides the content of columns up into place, through their `topPadding`.
class LayoutContentSlideInWidget : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(QQuickItem, layouts)
    TEMPLATE_SETTING(double, layoutStartingPadding)
    TEMPLATE_SETTING(double, layoutSequenceDuration, 0.5)
    TEMPLATE_SETTING(double, layoutSequenceDelay)

public:
    using Behaviour::Behaviour;

    void SlideLayoutsUp();

private:
    Tween m_layoutSeq;
};

} // namespace Velmora::QEV::UI::Widget
