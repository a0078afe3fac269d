#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Selector/TabSelector.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"
#include "QEV/UI/Widget/Trophy/TrophyLists.h"

namespace Velmora::QEV::UI::Screen {

/// Shows every trophy that the current kid has earned.
class TrophyCaseScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    /// Only a case with several pages needs one.
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::TabSelector*, tabSelector)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SwipableContentFeedContainer*, feedContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TrophyShowcaseContainerWidget*, trophyContainer)
    TEMPLATE_SETTING(QString, headerTitle)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    /// With `getTextures` it first gives the trophy manifest time to load.
    Task<> RefreshScreen(bool getTextures);
    void SetLoading(bool loading);
    Q_INVOKABLE void GoHome();

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;
};

} // namespace Velmora::QEV::UI::Screen
