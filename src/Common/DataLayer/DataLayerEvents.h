#pragma once

#include "Common/Event/AbstractEvent.h"

#include <optional>

namespace Velmora::Common::DataLayer {

/// The user data manager works in another centre now.
struct CurrentCenterChangedEvent : Event::AbstractEvent {
    explicit CurrentCenterChangedEvent(std::optional<QString> currentCenter)
        : CurrentCenter(std::move(currentCenter))
    {
    }

    std::optional<QString> CurrentCenter;
};

/// Someone signed in or out through the user data manager.
struct LoginStatusChangedEvent : Event::AbstractEvent {
    explicit LoginStatusChangedEvent(bool loggedIn)
        : LoggedIn(loggedIn)
    {
    }

    bool LoggedIn;
};

} // namespace Velmora::Common::DataLayer
