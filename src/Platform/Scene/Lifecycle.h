#pragma once

#include "Platform/Async/FrameLoop.h"
#include "Platform/Core/Liveness.h"

#include <bitset>

namespace Velmora {

/// The hooks that components and behaviours share. The base versions do nothing, so an override need not call them.
class Lifecycle {
public:
    /// Calls `visit` for every component and behaviour at or below `root`, parents first.
    static void ForEachBelow(QObject* root, const std::function<void(Lifecycle&)>& visit);

    /// Between `OnEnabled` and `OnDisabled`.
    bool IsActive() const { return m_active; }

protected:
    explicit Lifecycle(QObject* object);
    ~Lifecycle() = default;

    /// The template's properties are set; its children have been created.
    virtual void OnCreated() {}
    /// In the first frame after `OnCreated` in which the object is active.
    virtual void OnStarted() {}
    /// The object has become effectively visible; also right after `OnCreated`.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// `Destroy` has reached the object, which is still whole. Its tasks will not resume.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Per-frame hooks. Each runs only while `SetUpdating` has it on and the object is active.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    /// For `Fixed`, `Update` or `Late`. Turn a hook off when it has nothing to do, so that the app can sleep.
    void SetUpdating(FramePhase phase, bool on);

    void CompleteCreation(bool active);
    void SetActiveState(bool active);

private:
    friend class Stage;
    friend void Destroy(QObject* object);

    void Start();
    void Finish();
    void UpdateSubscription(FramePhase phase);

    QObject* m_object;
    std::bitset<8> m_updating;
    bool m_created = false;
    bool m_started = false;
    bool m_wanted = false;
    bool m_active = false;
    bool m_finished = false;
};

/// Ends an object and everything below it: marked dead, hooks run, hidden and unparented now, deleted at the end of
/// the frame. Safe from the object's own handlers, with null, and twice.
void Destroy(QObject* object);

} // namespace Velmora
