#pragma once

#include "QEV/UI/Screen/Preload/PreloadDialog.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// The screen under the splash. Once the app is ready it checks the version and has the first screen loaded.
class PreloadScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    using QevAbstractScreen::QevAbstractScreen;

    /// True while this screen is going to choose the first screen, so that the backend must not.
    static bool AwaitingLogin();

    void Activate(Common::App::AbstractAppState* state) override;
    void Cleanup(Common::App::AbstractAppState* state) override;

private:
    Task<> ShowPreloadDialog();
    void AfterPreloadAnimation();

    QPointer<Dialog::PreloadDialog> m_preloadDialog;
};

} // namespace Velmora::QEV::UI::Screen
