/*
 * Declares a screen that reloads its video cards on each activation and reveals them once they are
 * all set up.
 */
#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Screen {

/// Lists the introductory videos as numbered steps.
class GettingStartedScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, screenContent)
    TEMPLATE_PART(QQmlComponent*, videoCardPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeIn)
    TEMPLATE_SETTING(QString, headerTitle)
    VIEW_STATE(bool, isEmpty)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;

private:
    Task<> Refresh();
    // Replaces the cards and sets isEmpty. Refresh awaits it before it shows the container again.
    Task<> LoadVideos();
};

} // namespace Velmora::QEV::UI::Screen
