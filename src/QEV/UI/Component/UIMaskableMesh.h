#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::QEV::UI::Widget {

/// Makes the models below it draw inside the flat interface, where they are clipped like any other item.
class UIMaskableMesh : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto MASKABLE_MESH_SHADER_NAME = "Unlit/Color";

    using Component::Component;

    /// Acts once. It changes the materials themselves, also for whoever shares them.
    Q_INVOKABLE void Initialize();

protected:
    void OnEnabled() override { Initialize(); }

private:
    bool m_initialized = false;
};

} // namespace Velmora::QEV::UI::Widget
