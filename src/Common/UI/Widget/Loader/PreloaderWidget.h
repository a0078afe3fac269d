#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// A splash, driven by its template's animation, that waits for start-up and then hands over.
class PreloaderWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Tells the template to play the motto.
    VIEW_STATE(bool, tMantra)

public:
    using Component::Component;

    /// The template calls these two when its entry and its motto have played.
    Q_INVOKABLE Velmora::Task<> TransitInComplete();
    Q_INVOKABLE Velmora::Task<> MantraComplete();
    Q_INVOKABLE void InvokeOnTransitOut();

    std::function<void()> OnTransitionOut;
};

} // namespace Velmora::Common::UI::Widget
