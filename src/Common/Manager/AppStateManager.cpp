/*
 * Moves the app between states in two steps joined by m_pending. TransitionStates asks the current
 * state to exit and records the switch; a later Update hands it to FinishSwitch, which cleans up
 * the old state and enters the new one. The back key takes the same road: its signal sets a flag,
 * and Update offers the key to the open dialog or else to the current state. Frame updates are
 * turned on when there is such work and off again when none is left.
 */
#include "Common/Manager/AppStateManager.h"

#include "Common/Event/Events.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"
#include "Platform/Scene/Stage.h"

namespace Velmora::Common::Manager {
namespace {

// Gives the dynamic type, which is the key of both the state cache and the remembered focus.
std::type_index TypeOf(const App::AbstractAppState& state)
{
    return typeid(state);
}

} // namespace

AppStateManager::AppStateManager(QObject* parent)
    : Behaviour(parent)
    , m_lastPauseTime(Clock::UtcNow())
{
}

void AppStateManager::OnCreated()
{
    connect(Stage::Instance(), &Stage::backKeyReleased, this, [this] {
        m_backKeyReleased = true;
        SetUpdating(FramePhase::Update, true);
    });
}

Task<> AppStateManager::SwitchTo(State state, Option transition, App::StateArguments optionalData)
{
    state->optionalData = std::move(optionalData);
    // Removing before pushing keeps a state from standing on the stack twice. With A, B on the
    // stack and A current, leaving A gives B, A.
    m_previousStates.Remove(m_currentState);
    if (!transition.keepOffBackStack && (!m_currentState || m_currentState->JoinsBackStack()))
        m_previousStates.Push(m_currentState);
    co_await TransitionStates(m_currentState, std::move(state), std::move(transition));
}

Task<bool> AppStateManager::SwitchToPreviousState(Option transition)
{
    AppStateManager* manager = Instance();
    const State previous = manager ? manager->m_previousStates.Pop() : nullptr;
    // When OnExit refuses a switch, SwitchTo has already pushed the current state, so the popped
    // entry can be the current state itself. That counts as nothing to go back to.
    if (!previous || previous == manager->m_currentState)
        co_return false;
    co_return co_await manager->TransitionStates(manager->m_currentState, previous, std::move(transition), true);
}

Task<bool> AppStateManager::TransitionStates(State current, State newState, Option transition, bool back)
{
    EventManager::Publish(Event::AppStateTransitionEvent());
    // Noted before OnExit, while the screen still has its focus.
    if (current && DialogManager::Instance())
        m_focusOnLeave[TypeOf(*current)] = DialogManager::Instance()->Focus()->SpotIn(current->CachedScreen());
    if (current) {
        // A count, not a flag, since a second switch can be asked for while the first still awaits
        // its exit. The guard lowers it on every way out, a refusal or an exception included.
        ++m_exitsUnderWay;
        const auto exited = qScopeGuard(Guarded(this, [this] { --m_exitsUnderWay; }));
        if (!co_await current->OnExit(transition))
            co_return false;
    }
    // Taken after the exit, so the reported loading time leaves out the old screen's departure.
    m_transitionStartedAt = Clock::RealTime();
    if (auto* glass = GlassPaneManager::Instance())
        glass->BlockTaps();
    // Overwrites a switch that has not been entered yet, so the latest request wins.
    m_pending = PendingSwitch{std::move(newState), std::move(transition), back};
    SetUpdating(FramePhase::Update, true);
    co_return true;
}

void AppStateManager::Update()
{
    // The flag is cleared as it is read, so one release is handled once. If a dialog took the key,
    // frame updates stay on and a waiting switch is finished in the next frame.
    if (std::exchange(m_backKeyReleased, false) && DispatchBackKey())
        return;
    // While an OnEnter is still awaited, a newly recorded switch stays in m_pending, and that
    // keeps the frames coming until it can run.
    if (m_pending && !m_activatingState)
        FinishSwitch();
    SetUpdating(FramePhase::Update, m_pending.has_value());
}

bool AppStateManager::DispatchBackKey()
{
    if (auto* dialog = DialogManager::Instance() ? DialogManager::Instance()->CurrentDialog() : nullptr) {
        dialog->OnBackPressed();
        return true;
    }
    if (m_currentState)
        m_currentState->OnBackPressed();
    // False even though the state got the key: Update then goes on, and can finish a switch that
    // the state has just recorded.
    return false;
}

Task<> AppStateManager::FinishSwitch()
{
    // Taken out first: a switch that is recorded during the entry stays for a later frame.
    const PendingSwitch request = *std::exchange(m_pending, std::nullopt);
    m_activatingState = true;
    // Set before the old state's Cleanup, while m_currentState still names the old one, so that
    // CleanUpCachedStates spares the coming state too.
    m_enteringState = request.newState;
    try {
        if (const State left = m_currentState)
            left->Cleanup(request.option);
        m_currentState = request.newState;
        co_await Outlive(request.newState->OnEnter());
    } catch (const std::exception& error) {
        // Caught here so that the lines below still run: otherwise m_activatingState would stay
        // set and no further switch could finish.
        Log::Exception(error);
    }
    m_enteringState = nullptr;
    m_activatingState = false;
    // With another switch waiting, taps stay blocked until that one is finished.
    if (auto* glass = GlassPaneManager::Instance(); glass && !m_pending)
        glass->UnblockTaps();
    if (!m_pending && m_currentState == request.newState)
        FocusEnteredScreen(request.newState, request.back);
    if (request.option.onDone)
        request.option.onDone();
}

void AppStateManager::FocusEnteredScreen(const State& state, bool back)
{
    // Taken out whichever way the screen is entered, so a remembered spot serves one entry at
    // most.
    const auto left = m_focusOnLeave.extract(TypeOf(*state));
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && state->CachedScreen()) {
        // A tab of the bottom bar that switched keeps the focus, as a desktop's tabs do.
        dialogs->Focus()->Into(state->CachedScreen(), back && left ? left.mapped() : FocusKeeper::Spot(), !back);
    }
}

void AppStateManager::ClearPreviousStates()
{
    if (Instance())
        Instance()->m_previousStates.Clear();
}

App::AbstractAppState* AppStateManager::GetCurrentState()
{
    return Instance() ? Instance()->m_currentState.get() : nullptr;
}

UI::Screen::AbstractScreen* AppStateManager::GetCurrentScreen()
{
    return GetCurrentState() ? GetCurrentState()->Screen() : nullptr;
}

bool AppStateManager::Transitioning()
{
    const AppStateManager* manager = Instance();
    // Covers exit, waiting and entry in turn. Nothing is awaited between these stages, so no frame
    // sees a gap.
    return manager && (manager->m_exitsUnderWay > 0 || manager->m_pending || manager->m_activatingState);
}

void AppStateManager::StateTransitionCompleted()
{
    if (!m_currentState)
        return;
    // Seconds to whole milliseconds: 1.25 becomes 1250.
    const qint64 milliseconds = std::llround((Clock::RealTime() - m_transitionStartedAt) * 1000);
    Util::AnalyticUtils::ReportLoadingTime("state_" + FullTypeName(TypeOf(*m_currentState)), milliseconds);
}

AppStateManager::State AppStateManager::CachedState(std::type_index type) const
{
    const auto found = m_cachedStates.find(type);
    return found == m_cachedStates.end() ? nullptr : found->second;
}

void AppStateManager::CacheState(const State& state)
{
    m_cachedStates[TypeOf(*state)] = state;
}

void AppStateManager::UncacheState(const App::AbstractAppState& state)
{
    m_cachedStates.erase(TypeOf(state));
}

void AppStateManager::CleanUpCachedStates(App::AbstractAppState* exitingState)
{
    // A copy, because the loop erases from the map; it also keeps each state alive while its
    // screen is cleaned up.
    const auto cached = m_cachedStates;
    for (const auto& [type, state] : cached) {
        const auto isOfType = [type](const State& other) { return other && TypeOf(*other) == type; };
        if (isOfType(m_currentState) || isOfType(m_enteringState))
            continue;
        m_cachedStates.erase(type);
        if (auto* screen = state->CachedScreen()) {
            screen->Cleanup(exitingState);
            Destroy(screen);
        }
    }
}

void AppStateManager::InitOnPauseTimeoutExceededAction(std::function<void()> action)
{
    m_onPauseTimeoutExceeded = std::move(action);
}

void AppStateManager::OnApplicationPause(bool paused)
{
    if (paused) {
        m_lastPauseTime = Clock::UtcNow();
        Util::AnalyticUtils::AppBackgrounded();
    } else if (auto* screen = m_currentState ? m_currentState->CachedScreen() : nullptr) {
        screen->OnShow();
    }
}

} // namespace Velmora::Common::Manager

#include "moc_AppStateManager.cpp"
