#pragma once

#include "Common/App/AbstractAppState.h"
#include "QEV/Model/ScreenName.h"

/// Turns screen names into texts and into switches of state, and holds what the back key does.
namespace Velmora::QEV::Util::StateUtils {

using BackAction = std::function<Task<>()>;

/// Nothing for `None` and `Shop`.
std::optional<QString> ScreenNameToString(Model::ScreenName screenName);
/// `None` for any text that names no screen.
Model::ScreenName StringToScreenName(const std::optional<QString>& screenName);

/// Reports the navigation as coming from `navComponent` and requests the switch. False when the name has no state.
bool TrySwitchStateFromScreenName(Model::ScreenName screenName, const QString& navComponent,
                                  Common::App::AppStateTransitionOption transition = {},
                                  Common::App::StateArguments optionalData = {});

/// The back action of the newest announcement; before the first, one step back.
BackAction AwaitableBackButtonTask();
void UpdateBackButtonAction(BackAction action);

} // namespace Velmora::QEV::Util::StateUtils
