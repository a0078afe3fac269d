#pragma once

#include "Common/Event/AbstractEvent.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QPointer>

#include <any>
#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Velmora::Common::Manager {

/// The app-wide event bus: publishing only enqueues, and each frame delivers the queue in order.
///
/// A handler is a method `bool On(const SomeEvent&)` of a QObject. It is forgotten when its object dies.
class EventManager : public Behaviour, public Singleton<EventManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(bool, limitQueueProcessing, false)
    TEMPLATE_SETTING(double, queueProcessTime, 0)

public:
    /// What a handler returns.
    static constexpr bool ContinueProcessing = false;
    static constexpr bool TerminateProcessing = true;

    /// Higher priorities are served first, equal ones in the order of registration. Any number will do.
    enum Priority : int { Last = -9999, Low = -999, Default = 0, High = 999, First = 9999 };

    template <class T, class Listener>
    using EventHandlerDelegate = bool (Listener::*)(const T&);

    using Behaviour::Behaviour;

    template <std::derived_from<Event::AbstractEvent> T>
    bool QueueEvent(T event)
    {
        return QueueEvent(std::make_shared<const T>(std::move(event)));
    }
    bool QueueEvent(std::shared_ptr<const Event::AbstractEvent> event);

    /// Queues the event on the live bus, if there is one.
    template <class T>
    static void Publish(T event)
    {
        if (Instance())
            Instance()->QueueEvent(std::move(event));
    }

    /// Registers for events of exactly the handler's type. False when this handler is registered already.
    template <class T, class Listener>
    bool AddListener(std::type_identity_t<Listener>* listener, EventHandlerDelegate<T, Listener> handler,
                     int priority = Default)
    {
        if (FindHandlerInList(listener, handler) >= 0)
            return false;
        const auto execute = [listener, handler](const Event::AbstractEvent& event) {
            return (listener->*handler)(static_cast<const T&>(event));
        };
        Insert(typeid(T), {priority, listener, handler, execute});
        return true;
    }

    template <class T, class Listener>
    bool RemoveListener(std::type_identity_t<Listener>* listener, EventHandlerDelegate<T, Listener> handler)
    {
        const qsizetype index = FindHandlerInList(listener, handler);
        if (index >= 0)
            m_handlerTable[typeid(T)].removeAt(index);
        return index >= 0;
    }

    template <class T>
    bool ExistListener()
    {
        return !LiveHandlers(typeid(T)).isEmpty();
    }

    void ClearAll();

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    struct HandlerPackage {
        int priority;
        QPointer<QObject> listener;
        std::any handler;
        std::function<bool(const Event::AbstractEvent&)> ExecuteHandler;
    };

    template <class T, class Listener>
    qsizetype FindHandlerInList(const Listener* listener, EventHandlerDelegate<T, Listener> handler)
    {
        const auto& packages = LiveHandlers(typeid(T));
        for (qsizetype i = 0; i < packages.size(); ++i) {
            const auto* known = std::any_cast<decltype(handler)>(&packages[i].handler);
            if (known && *known == handler && packages[i].listener == listener)
                return i;
        }
        return -1;
    }

    QList<HandlerPackage>& LiveHandlers(std::type_index type);
    void Insert(std::type_index type, HandlerPackage package);
    void HandleEvent(const Event::AbstractEvent& event);

    std::unordered_map<std::type_index, QList<HandlerPackage>> m_handlerTable;
    std::deque<std::shared_ptr<const Event::AbstractEvent>> m_eventQueue;
};

} // namespace Velmora::Common::Manager
