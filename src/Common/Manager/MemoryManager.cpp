#include "Common/Manager/MemoryManager.h"

#include "Platform/Async/Waits.h"
#include "Platform/Device/System.h"

#include <QQmlEngine>

namespace Velmora::Common::Manager {

Task<> MemoryManager::RequestMemoryClear()
{
    co_await EndOfFrame();
    // What was destroyed in this frame, such as the screen that was left, is deleted only after its end.
    co_await AfterDeletions();
    // Compiled templates stay: they are small, and the next visit to a screen would stutter without them.
    if (QQmlEngine* engine = qmlEngine(this))
        engine->collectGarbage();
    Device::ReleaseFreeMemory();
}

} // namespace Velmora::Common::Manager

#include "moc_MemoryManager.cpp"
