#pragma once

#include "Common/Event/Events.h"
#include "QEV/Event/Events.h"
#include "QEV/UI/Widget/Navigation/SlidingBar.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

namespace Velmora::QEV::UI {

/// The header bar: the announced title and back button, and the current kid's avatar, which opens the kid switcher.
class ScreenHeader : public Widget::SlidingBar {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, contentCanvas)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    TEMPLATE_SETTING(double, fadeDuration, 0.15)
    TEMPLATE_SETTING(QEasingCurve, fadeEase, QEasingCurve::InOutCubic)
    VIEW_STATE(QString, title)
    VIEW_STATE(QColor, textColor, Qt::black)
    VIEW_STATE(QColor, backgroundColor, Qt::transparent)
    VIEW_STATE(bool, backImageShown)
    VIEW_STATE(bool, closeImageShown)
    VIEW_STATE(bool, mainImageShown)
    VIEW_STATE(bool, titleShown, true)
    VIEW_STATE(bool, avatarShown, true)

public:
    using HeaderState = UI::HeaderState;

    using SlidingBar::SlidingBar;

    /// Starts listening; it may run again.
    Task<> Init();
    void SetHeaderState(HeaderState state);

    Q_INVOKABLE void Profile();
    /// Runs the announced back action.
    Q_INVOKABLE void OnButton();

private:
    void SetImage();
    void DoFade(bool fadeOut);

    bool OnNewScreenEvent(const Event::NewScreenEvent& evt);
    bool OnAppStateTransitionEvent(const Common::Event::AppStateTransitionEvent& evt);
    bool OnSelectedKidEvent(const Event::KidSelectedEvent& evt);
    bool OnNavLayerToggle(const Event::ToggleNavLayerEvent& evt);

    Tween m_curFadeTween;
    std::function<void()> m_onButton;
};

} // namespace Velmora::QEV::UI
