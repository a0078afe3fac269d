/*
 * Supplies the default initialisation step, a coroutine that finishes once the frame has ended.
 */
#include "Common/Manager/MultiframeInitManager.h"

#include "Platform/Async/Waits.h"

namespace Velmora::Common::Manager {

Task<> MultiframeInitManager::InitManager()
{
    co_await EndOfFrame();
}

} // namespace Velmora::Common::Manager

#include "moc_MultiframeInitManager.cpp"
