#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"

namespace Velmora::Common::UI::Widget {

/// What an app does between an accepted sign-in code and its first screen.
class AbstractLoginTransition : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// Must also end when the user is signed out meanwhile.
    virtual Task<> LoginCompleteTransition();
};

} // namespace Velmora::Common::UI::Widget
