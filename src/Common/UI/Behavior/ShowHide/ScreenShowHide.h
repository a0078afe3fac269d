#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Tween.h"

#include <QQuickItem>

namespace Velmora::Common::UI::Screen {
class AbstractScreen;
} // namespace Velmora::Common::UI::Screen

namespace Velmora::Common::UI::Behavior {

/// Animates the screen in whose template it is declared, and reports the end of each animation to it.
class AbstractScreenShowHide : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void ReportEnd(bool shown) const;
};

/// Fades a screen in and out.
class ScreenFadeShowHide : public AbstractScreenShowHide {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, canvasGroup)
    TEMPLATE_SETTING(double, fadeTime, 0.25)
    TEMPLATE_SETTING(QEasingCurve, fadeEase, QEasingCurve::InOutCubic)

public:
    using AbstractScreenShowHide::AbstractScreenShowHide;

    void Show() override { Fade(true); }
    void Hide() override { Fade(false); }

protected:
    void OnDisabled() override { m_curTween.Kill(); }

private:
    void Fade(bool show);

    Tween m_curTween;
};

} // namespace Velmora::Common::UI::Behavior
