/*
 * Announces a screen by filling one `NewScreenEvent` for the header and handing the same back
 * action to `StateUtils`, so that the button on screen and the back key do the same thing. The
 * shorter overload only adds the event's default colours and forwards.
 */
#include "QEV/Util/NavLayerUtils.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/EventManager.h"
#include "QEV/AppState/States.h"
#include "QEV/Event/Events.h"
#include "QEV/Util/StateUtils.h"

namespace Velmora::QEV::Util::NavLayerUtils {
namespace {

using Common::Manager::AppStateManager;
using Common::Manager::EventManager;

// Wraps a plain callback in the task form that `StateUtils` keeps. The callback has finished when
// the task completes.
Task<> RunAsTask(std::function<void()> action)
{
    action();
    co_return;
}

Task<> GoBackOrHome()
{
    if (!co_await AppStateManager::SwitchToPreviousState())
        AppStateManager::SwitchToState<AppState::HomeScreenState>();
}

} // namespace

void QueueNewScreenEvent(const QString& title, Model::ScreenName screenName, std::function<void()> buttonAction,
                         UI::HeaderState headerState)
{
    const Event::NewScreenEvent defaults;
    QueueNewScreenEvent(title, screenName, defaults.headerBackgroundColor, defaults.headerTextColor,
                        std::move(buttonAction), headerState);
}

void QueueNewScreenEvent(const QString& title, Model::ScreenName screenName, QColor backgroundColor, QColor textColor,
                         std::function<void()> buttonAction, UI::HeaderState headerState)
{
    Event::NewScreenEvent event;
    event.headerTitle = title;
    event.screenName = StateUtils::ScreenNameToString(screenName);
    event.headerBackgroundColor = backgroundColor;
    event.headerTextColor = textColor;
    event.headerState = headerState;
    // An empty action must not be assigned, as it would erase the default that the event already
    // carries.
    if (buttonAction)
        event.backButtonAction = std::move(buttonAction);
    // Has to come before the publish: it copies the action out of the event, which is moved away
    // on the next line.
    StateUtils::UpdateBackButtonAction(std::bind_front(&RunAsTask, event.backButtonAction));
    EventManager::Publish(std::move(event));
}

void QueueToggleNavLayerEvent(bool header, bool bottomNav)
{
    EventManager::Publish(Event::ToggleNavLayerEvent(header, bottomNav));
}

void DefaultButtonAction()
{
    GoBackOrHome();
}

} // namespace Velmora::QEV::Util::NavLayerUtils
