/*
 * Runs the start-up sequence once: it creates the managers, waits for each multi-frame one to
 * initialise before turning to the next, and then queues the event that announces them. OnCreated
 * starts Run, and Run drives CreateManagers and Initialize. A manager that throws while it is
 * created or initialised is logged and passed over, so the rest still start.
 */
#include "Common/App/GameInit.h"

#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::Common::App {
namespace {

using Manager::EventManager;

AppStatic<bool> ran;
AppStatic<bool> initComplete;

} // namespace

bool GameInit::InitComplete()
{
    return *initComplete;
}

void GameInit::OnCreated()
{
    // The flag is set before Run begins, so a second object created while the first is still
    // waiting starts nothing.
    if (!std::exchange(*ran, true))
        Run();
}

Task<> GameInit::Run()
{
    Log::Info("[GameInit] Initializing Game");
    co_await EndOfFrame();
    Device::SetBusyIndicator(true);

    for (const auto& manager : CreateManagers())
        co_await Initialize(manager);

    // The bus is itself one of the managers, so it can be looked up only after the loop.
    if (!EventManager::Instance())
        throw std::runtime_error("[GameInit] The event bus is not among the managers");
    EventManager::Instance()->QueueEvent(Event::ManagersLoadedEvent());
    Device::SetBusyIndicator(false);
    *initComplete = true;
}

QList<QPointer<QObject>> GameInit::CreateManagers()
{
    if (m_managerPrefabs.isEmpty())
        return {m_placedManagers.begin(), m_placedManagers.end()};

    QList<QPointer<QObject>> managers;
    for (const Prefab* prefab : std::as_const(m_managerPrefabs)) {
        Log::Info(Format("[GameInit] Initializing {0}", prefab->Name()));
        try {
            managers.append(Instantiate<QObject>(prefab->Content(), this));
            // Initialize logs this name on failure: a template named "Audio" shows up there as
            // "__Audio__".
            managers.last()->setObjectName("__" + prefab->Name() + "__");
        } catch (const std::exception& error) {
            Log::Error(Format("[GameInit] Failed to initialize {0}.  Reason: {1}", prefab->Name(), error.what()));
        }
    }
    return managers;
}

Task<> GameInit::Initialize(QPointer<QObject> manager)
{
    // Managers of other types need no waiting and drop out here, as do those destroyed while
    // earlier ones were initialising.
    auto* multiframe = qobject_cast<Manager::MultiframeInitManager*>(manager);
    if (!IsAlive(multiframe))
        co_return;
    // Name and step are copied before the wait, because the manager may be gone by the time the
    // handler logs them.
    const QString name = multiframe->objectName();
    // An exception carries no stack trace, so the step stands in for one.
    const QString step = Format("{0}::InitManager", multiframe->metaObject()->className());
    try {
        co_await Outlive(multiframe->InitManager());
    } catch (const std::exception& error) {
        Log::Error(
            Format("[GameInit] Failed to initialize {0}.  Reason: {1} StackTrace: {2}", name, error.what(), step));
    }
}

} // namespace Velmora::Common::App

#include "moc_GameInit.cpp"
