/*
 * Drives an object's hooks from creation to destruction. Creation runs its hook first and then
 * applies the wanted active state; each later change of that state adjusts the frame
 * subscriptions, posts the one-time start if it is still due, and calls the enable or disable
 * hook. Destruction marks the root dead, finishes all that lies below it and hands it to the
 * stage.
 */
#include "Platform/Scene/Lifecycle.h"

#include "Platform/Scene/Stage.h"

#include <QQuickItem>
#include <QSet>

namespace Velmora {
namespace {

using Found = QList<QPair<QPointer<QObject>, Lifecycle*>>;

// Walks both the object tree and the visual tree; `seen` keeps an item that is in both from being
// visited twice.
void Collect(QObject* object, QSet<QObject*>& seen, Found& found)
{
    if (seen.contains(object))
        return;
    seen.insert(object);
    if (auto* lifecycle = dynamic_cast<Lifecycle*>(object))
        found.append({object, lifecycle});
    for (QObject* child : object->children())
        Collect(child, seen, found);
    // A delegate is a child in the picture only.
    if (const auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            Collect(child, seen, found);
    }
}

} // namespace

Lifecycle::Lifecycle(QObject* object)
    : m_object(object)
{
}

void Lifecycle::ForEachBelow(QObject* root, const std::function<void(Lifecycle&)>& visit)
{
    QSet<QObject*> seen;
    Found found;
    Collect(root, seen, found);
    // The list is complete before the first visit, because a visit may change the trees or delete
    // objects; a deleted one is skipped through its null pointer.
    for (const auto& [object, lifecycle] : found) {
        if (object)
            visit(*lifecycle);
    }
}

void Lifecycle::SetUpdating(FramePhase phase, bool on)
{
    const auto bit = static_cast<size_t>(phase);
    if (m_updating[bit] == on)
        return;
    m_updating[bit] = on;
    UpdateSubscription(phase);
}

void Lifecycle::UpdateSubscription(FramePhase phase)
{
    if (!m_active || !m_updating[static_cast<size_t>(phase)])
        return FrameLoop::Unsubscribe(phase, m_object);
    const auto hook = phase == FramePhase::Fixed  ? &Lifecycle::FixedUpdate
                      : phase == FramePhase::Late ? &Lifecycle::LateUpdate
                                                  : &Lifecycle::Update;
    FrameLoop::Subscribe(phase, m_object, [this, hook] {
        // Makes sure `OnStarted` comes before the first frame hook. It may also deactivate the
        // object, hence the check that follows.
        Start();
        if (m_active)
            (this->*hook)();
    });
}

void Lifecycle::CompleteCreation(bool active)
{
    // The hook may hide the object, in which case that newer state must hold.
    m_wanted = active;
    OnCreated();
    // Until this is set, `SetActiveState` only records the wish, so `OnEnabled` cannot run inside
    // `OnCreated`.
    m_created = true;
    SetActiveState(m_wanted);
}

void Lifecycle::SetActiveState(bool active)
{
    m_wanted = active;
    if (!m_created || m_finished || m_active == active)
        return;
    m_active = active;
    for (const FramePhase phase : {FramePhase::Fixed, FramePhase::Update, FramePhase::Late}) {
        if (m_updating[static_cast<size_t>(phase)])
            UpdateSubscription(phase);
    }
    if (active && !m_started) {
        // Hiding and showing again before that frame may post twice; `Start` ignores the repeat.
        FrameLoop::Post(FramePhase::Update, [this, object = QPointer(m_object)] {
            if (IsAlive(object))
                Start();
        });
    }
    // Comes last, so that a hook which changes the state again finds the fields and subscriptions
    // settled.
    active ? OnEnabled() : OnDisabled();
}

void Lifecycle::Start()
{
    if (m_active && !std::exchange(m_started, true))
        OnStarted();
}

void Lifecycle::Finish()
{
    // Deactivates while that is still possible, so `OnDisabled` precedes `OnDestroyed`; once
    // finished, the object cannot become active again.
    SetActiveState(false);
    if (!std::exchange(m_finished, true) && m_created)
        OnDestroyed();
}

void Destroy(QObject* object)
{
    if (!IsAlive(object))
        return;
    // Marked before the hooks run, so a hook that calls `Destroy` on the same object returns at
    // once.
    MarkDead(object);
    Lifecycle::ForEachBelow(object, [](Lifecycle& lifecycle) { lifecycle.Finish(); });
    Stage::Discard(object);
}

} // namespace Velmora
