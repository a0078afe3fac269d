/*
 * Empties the shared set before raising the flags, so cancelled loads later erase nothing.
 */
#include "Common/Util/CancellationGroup.h"

namespace Velmora::Common::Util {

void CancellationGroup::CancelTasks()
{
    for (const auto& cancelled : std::exchange(*m_cancellationTokenSources, {}))
        *cancelled = true;
}

} // namespace Velmora::Common::Util
