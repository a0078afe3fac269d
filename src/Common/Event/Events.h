#pragma once

#include "Common/Event/AbstractEvent.h"

/// The events of the shared library.
namespace Velmora::Common::Event {

struct AppPausedEvent : AbstractEvent {
    explicit AppPausedEvent(bool paused)
        : Paused(paused)
    {
    }

    const bool Paused;
};

/// A switch of screens has begun.
struct AppStateTransitionEvent : AbstractEvent {};

struct ConnectionChangedEvent : AbstractEvent {
    explicit ConnectionChangedEvent(bool hasConnection)
        : HasConnection(hasConnection)
    {
    }

    bool HasConnection;
};

/// An error dialog of the sign-in wizard was dismissed.
struct LoginDialogClosedEvent : AbstractEvent {};

/// Start-up has initialised the last manager.
struct ManagersLoadedEvent : AbstractEvent {};

struct PinVerificationEvent : AbstractEvent {
    explicit PinVerificationEvent(bool isValid)
        : PinValid(isValid)
    {
    }

    bool PinValid;
};

} // namespace Velmora::Common::Event
