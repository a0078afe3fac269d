#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Prefab.h"

namespace Velmora::Common::App {

/// The start-up object: once per run it creates the managers, initialises them in order and announces them.
class GameInit : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::Prefab, managerPrefabs)
    /// Managers declared inside the start-up object. They serve when there are no templates.
    TEMPLATE_LIST(QObject, placedManagers)
    Q_CLASSINFO("DefaultProperty", "placedManagers")

public:
    using Behaviour::Behaviour;

    /// True once every manager has been initialised.
    static bool InitComplete();

protected:
    void OnCreated() override;

private:
    Task<> Run();
    QList<QPointer<QObject>> CreateManagers();
    Task<> Initialize(QPointer<QObject> manager);
};

} // namespace Velmora::Common::App
