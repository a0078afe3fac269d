#pragma once

#include "Platform/Core/SetupError.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Device {
class StartupNotification;
} // namespace Velmora::Device

namespace Velmora::App {

/// Says why the program cannot start, and what to do about it, in a window of its own: a user who started it from a
/// launcher never sees the line on standard error.
class StartFailure : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, closeButton)
    VIEW_STATE(QString, reason)
    VIEW_STATE(QString, placeName)
    VIEW_STATE(QString, path)
    VIEW_STATE(QString, advice)
    VIEW_STATE(QString, command)

public:
    using Component::Component;

    /// Shows the window for `error`, and returns once the user has closed it. The application object must exist.
    static void Show(const SetupError& error, Device::StartupNotification& startup);

    void Init(const SetupError& error);

    /// Closes the window, which ends the program. Escape does so too.
    Q_INVOKABLE void Close();
};

} // namespace Velmora::App
