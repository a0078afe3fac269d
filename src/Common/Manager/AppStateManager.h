#pragma once

#include "Common/App/AbstractAppState.h"
#include "Common/Manager/FocusKeeper.h"
#include "Common/Util/StackableList.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QDateTime>

#include <typeindex>
#include <unordered_map>

namespace Velmora::Common::Manager {

/// The screen state machine, with its back stack and the system's back key.
///
/// A switch has two phases: the request hides the current screen and blocks taps, and the next frame's step cleans
/// up the left state and enters the new one. The static operations do nothing while there is no manager.
class AppStateManager : public Behaviour, public Singleton<AppStateManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using State = std::shared_ptr<App::AbstractAppState>;
    using Option = App::AppStateTransitionOption;

    explicit AppStateManager(QObject* parent = nullptr);

    /// Ends when the switch is recorded, which is before the new state is entered.
    template <std::derived_from<App::AbstractAppState> T>
    static Task<> SwitchToState(Option transition = {}, App::StateArguments optionalData = {})
    {
        if (!Instance() || IsCurrentState<T>())
            return {};
        const State cached = Instance()->CachedState(typeid(T));
        return Instance()->SwitchTo(cached ? cached : std::make_shared<T>(), std::move(transition),
                                    std::move(optionalData));
    }

    /// False when nothing was switched.
    static Task<bool> SwitchToPreviousState(Option transition = {});
    static void ClearPreviousStates();

    static App::AbstractAppState* GetCurrentState();
    template <class T>
    static bool IsCurrentState()
    {
        return dynamic_cast<T*>(GetCurrentState()) != nullptr;
    }

    static UI::Screen::AbstractScreen* GetCurrentScreen();
    template <class T>
    static T* GetCurrentScreen()
    {
        return dynamic_cast<T*>(GetCurrentScreen());
    }

    /// From the start of a switch until its state has been entered.
    static bool Transitioning();

    /// Reports how long the last switch has taken.
    void StateTransitionCompleted();

    // For the states.
    void CacheState(const State& state);
    void UncacheState(const App::AbstractAppState& state);
    /// Destroys the screens of all cached states but the current and the coming one.
    void CleanUpCachedStates(App::AbstractAppState* exitingState);

    // For apps that end a session after a long pause; the state machine only holds these.
    void InitOnPauseTimeoutExceededAction(std::function<void()> action);
    QDateTime LastPauseTime() const { return m_lastPauseTime; }
    int MaxPauseTimeSecs = 120;

protected:
    void OnCreated() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    struct PendingSwitch {
        State newState;
        Option option;
        bool back = false;
    };

    State CachedState(std::type_index type) const;
    Task<> SwitchTo(State state, Option transition, App::StateArguments optionalData);
    Task<bool> TransitionStates(State current, State newState, Option transition, bool back = false);
    /// Into the screen that was entered: back where it was left when going back, else on its first control.
    void FocusEnteredScreen(const State& state, bool back);
    /// True when a dialog took the key.
    bool DispatchBackKey();
    Task<> FinishSwitch();

    std::unordered_map<std::type_index, State> m_cachedStates;
    /// Where the focus was on each kind of screen when it was left.
    std::unordered_map<std::type_index, FocusKeeper::Spot> m_focusOnLeave;
    State m_currentState;
    Util::StackableList<State> m_previousStates;
    std::optional<PendingSwitch> m_pending;
    State m_enteringState;
    int m_exitsUnderWay = 0;
    bool m_activatingState = false;
    bool m_backKeyReleased = false;
    double m_transitionStartedAt = 0;
    QDateTime m_lastPauseTime;
    std::function<void()> m_onPauseTimeoutExceeded;
};

} // namespace Velmora::Common::Manager
