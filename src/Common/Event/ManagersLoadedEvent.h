#pragma once

#include "Common/Event/AbstractEvent.h"

namespace Velmora::Common::Event {

/// Start-up has initialised the last manager.
struct ManagersLoadedEvent : AbstractEvent {};

} // namespace Velmora::Common::Event
