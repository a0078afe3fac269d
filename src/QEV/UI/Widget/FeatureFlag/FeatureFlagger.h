#pragma once

#include "Common/Event/Events.h"
#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

namespace Velmora::QEV::UI::Widget {

/// Shows or hides itself, with its children, by the remote focus switch once the managers have loaded.
/// One that is made later keeps the visibility of its template.
class FeatureFlagger : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, remoteConfigKey)

public:
    using Component::Component;

    Task<> CheckFeatureActivation();

protected:
    void OnStarted() override { ListenForManagers(); }

private:
    Task<> ListenForManagers();
    bool OnManagersLoadedEvent(const Common::Event::ManagersLoadedEvent& event);
};

} // namespace Velmora::QEV::UI::Widget
