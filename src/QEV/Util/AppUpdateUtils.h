#pragma once

#include "Common/Manager/AppStateManager.h"
#include "Platform/Scene/Behaviour.h"

namespace Velmora::QEV::Util {

/// Loads the app's first screen, and serves the two buttons of the update notice.
class AppUpdateUtils : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// Login when nobody is signed in; otherwise the screen that a push message asked for, else home.
    static Task<> LoadAppFirstScreen(Common::App::AppStateTransitionOption transition = {},
                                     Common::App::StateArguments optionalData = {});

    Q_INVOKABLE void GoToDownload();
    Q_INVOKABLE void DismissUpdate();

signals:
    /// The notice is to close. However it closes, `VersionManager` then loads the first screen or quits.
    void answered();

protected:
    void OnCreated() override;

private:
    QString m_storeUrl;
};

} // namespace Velmora::QEV::Util
