#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Prefab.h"

#include <QQmlListProperty>

namespace Velmora::Common::App {

/// The start-up object: once per run it creates the managers, initialises them in order and announces them.
class GameInit : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Velmora::Prefab> managerPrefabs READ ManagerPrefabs CONSTANT)
    /// Managers declared inside the start-up object. They serve when there are no templates.
    Q_PROPERTY(QQmlListProperty<QObject> placedManagers READ PlacedManagers CONSTANT)
    Q_CLASSINFO("DefaultProperty", "placedManagers")

public:
    using Behaviour::Behaviour;

    /// True once every manager has been initialised.
    static bool InitComplete();

protected:
    void OnCreated() override;

private:
    QQmlListProperty<Prefab> ManagerPrefabs() { return {this, &m_managerPrefabs}; }
    QQmlListProperty<QObject> PlacedManagers() { return {this, &m_placedManagers}; }

    Task<> Run();
    QList<QPointer<QObject>> CreateManagers();
    Task<> Initialize(QPointer<QObject> manager);

    QList<Prefab*> m_managerPrefabs;
    QList<QObject*> m_placedManagers;
};

} // namespace Velmora::Common::App
