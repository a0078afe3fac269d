#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"

namespace Velmora::Common::Manager {

/// Base of the managers whose initialisation may span several frames. Start-up awaits them one after another.
class MultiframeInitManager : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    /// The base step waits for the end of the frame.
    virtual Task<> InitManager();
};

} // namespace Velmora::Common::Manager
