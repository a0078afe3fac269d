/*
 * Delivers queued events to handlers kept in one priority-sorted list per event type. Queuing
 * turns the frame update on; the update drains the queue from the front and turns itself off once
 * nothing waits. Looking up a list for delivery also drops its dead listeners.
 */
#include "Common/Manager/EventManager.h"

namespace Velmora::Common::Manager {

bool EventManager::QueueEvent(std::shared_ptr<const Event::AbstractEvent> event)
{
    if (event)
        m_eventQueue.push_back(std::move(event));
    SetUpdating(FramePhase::Update, true);
    return true;
}

void EventManager::ClearAll()
{
    m_handlerTable.clear();
    m_eventQueue.clear();
}

void EventManager::Update()
{
    double spent = 0;
    while (!m_eventQueue.empty() && (!m_limitQueueProcessing || spent <= m_queueProcessTime)) {
        // Taken off the queue before delivery, so a handler may queue more events or clear the
        // queue meanwhile.
        const auto event = std::move(m_eventQueue.front());
        m_eventQueue.pop_front();
        HandleEvent(*event);
        spent += FrameLoop::DeltaTime();
    }
    SetUpdating(FramePhase::Update, !m_eventQueue.empty());
}

void EventManager::OnApplicationQuit()
{
    ClearAll();
}

QList<EventManager::HandlerPackage>& EventManager::LiveHandlers(std::type_index type)
{
    auto& packages = m_handlerTable[type];
    packages.removeIf([](const HandlerPackage& package) { return !IsAlive(package.listener); });
    return packages;
}

void EventManager::Insert(std::type_index type, HandlerPackage package)
{
    auto& packages = m_handlerTable[type];
    // Into priorities 999, 0, -999 a new 0 goes just before -999, behind its equal.
    const auto place = std::ranges::upper_bound(packages, package.priority, std::greater(), &HandlerPackage::priority);
    packages.insert(place, std::move(package));
}

void EventManager::HandleEvent(const Event::AbstractEvent& event)
{
    // A copy, since handlers may add or remove listeners while it is walked. Liveness is checked
    // again below because an earlier handler may destroy a later listener.
    const QList<HandlerPackage> snapshot = LiveHandlers(typeid(event));
    for (const HandlerPackage& package : snapshot) {
        if (IsAlive(package.listener) && package.ExecuteHandler(event) == TerminateProcessing)
            return;
    }
}

} // namespace Velmora::Common::Manager

#include "moc_EventManager.cpp"
