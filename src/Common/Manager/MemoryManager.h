#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

namespace Velmora::Common::Manager {

/// Frees, on request, the memory that destroyed screens have left behind.
class MemoryManager : public Behaviour, public Singleton<MemoryManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Clears once the frame's deletions are done.
    Task<> RequestMemoryClear();
};

} // namespace Velmora::Common::Manager
