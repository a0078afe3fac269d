#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::Event {
struct LoginDialogClosedEvent;
} // namespace Velmora::Common::Event

namespace Velmora::Common::UI::Widget {

/// One panel of a `WizardController`.
class AbstractWizardStep : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// What transitions move and fade; the step itself unless set. It must not be anchored sideways.
    TEMPLATE_SETTING(QQuickItem*, content, this)
    /// Takes the keyboard when the step shows.
    TEMPLATE_SETTING(QQuickItem*, primarySelectable)

public:
    using Component::Component;

    QQuickItem* Content() const { return m_content; }

    virtual void Show();
    virtual void Hide();

protected:
    /// Runs once, before the first showing.
    virtual void Init() { m_loaded = true; }
    void FocusPrimarySelectable();

private:
    bool SelectPrimarySelectable(const Event::LoginDialogClosedEvent& event);

    bool m_loaded = false;
};

} // namespace Velmora::Common::UI::Widget
