#pragma once

#include "Common/App/AbstractAppState.h"
#include "Common/UI/Behavior/ShowHide/ScreenShowHide.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Screen {

/// Base of every screen: the root of a screen template, which its state makes fill the stage.
class AbstractScreen : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(QQuickItem*, backgroundImageRef)
    TEMPLATE_SETTING(Velmora::AudioClip, music)
    TEMPLATE_SETTING(Velmora::Common::UI::Behavior::AbstractScreenShowHide*, showHide)

public:
    enum class ScreenShowState { Hidden, Hiding, Showing, Shown };

    using Component::Component;

    /// Builds the content, once per screen instance.
    virtual void Activate(App::AbstractAppState* state);
    /// When true, `ActivateAsync` is awaited in place of `Activate`, with taps blocked meanwhile.
    virtual bool HasAsyncActivation() const { return false; }
    virtual Task<> ActivateAsync(App::AbstractAppState* state);
    /// Starts the show animation without waiting for it. Also runs when the app returns from the background.
    virtual Task<> OnShow();
    /// Ends when the screen is hidden.
    virtual Task<> OnHide();
    /// Runs just before the screen is destroyed.
    virtual void Cleanup(App::AbstractAppState* state) = 0;
    /// Does what the system's back key does.
    Q_INVOKABLE virtual void Button_Back();

    void OnFinishedShowing() { m_showState = ScreenShowState::Shown; }
    void OnFinishedHiding() { m_showState = ScreenShowState::Hidden; }

    ScreenShowState ShowState() const { return m_showState; }
    AudioClip Music() const { return m_music; }

    bool IsActivated = false;

private:
    bool IsShowingOrShown() const { return m_showState >= ScreenShowState::Showing; }

    ScreenShowState m_showState = ScreenShowState::Hidden;
};

} // namespace Velmora::Common::UI::Screen
