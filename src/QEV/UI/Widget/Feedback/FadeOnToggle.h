#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// Switches an item on or off behind a fade.
class FadeOnToggle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// By default the item in which the behaviour is declared.
    TEMPLATE_SETTING(QQuickItem*, canvasGroup)
    TEMPLATE_SETTING(bool, startsOn, true)

public:
    using Behaviour::Behaviour;

    // Each does nothing for an item that is in that state already, or on its way there.
    void FadeIn(double fadeTime);
    void FadeOut(double fadeTime);

protected:
    void OnCreated() override;
    void OnDestroyed() override { m_fade.Kill(); }

private:
    QQuickItem* CanvasGroup() const { return m_canvasGroup ? m_canvasGroup : Item(); }

    bool m_isOn = false;
    Tween m_fade;
};

} // namespace Velmora::QEV::UI::Widget
