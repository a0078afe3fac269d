#pragma once

#include "Platform/Scene/Singleton.h"
#include "QEV/UI/Widget/Navigation/BottomNavigationWidget.h"
#include "QEV/UI/Widget/Navigation/ScreenHeader.h"

namespace Velmora::QEV::UI::Widget {

/// The overlay that holds the header bar and the bottom navigation. Screens reach it through `NavLayerUtils` only.
class NavLayer : public Component, public Singleton<NavLayer> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, content)
    TEMPLATE_PART(Velmora::QEV::UI::ScreenHeader*, screenHeader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::BottomNavigationWidget*, bottomNav)

public:
    using Component::Component;

    /// Starts both bars and shows the layer. It runs each time the first screen is loaded.
    Task<> Init();
};

} // namespace Velmora::QEV::UI::Widget
