/*
 * Shows and hides one panel, and looks after its keyboard focus. While shown, the step listens for
 * the login dialog's closing and then takes the focus back, and hiding ends that.
 */
#include "Common/UI/Widget/Wizard/AbstractWizardStep.h"

#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"

using Velmora::Common::Manager::EventManager;

namespace Velmora::Common::UI::Widget {

void AbstractWizardStep::Show()
{
    // An override of `Init` has to call the base, which sets the flag; otherwise it would run at
    // every showing.
    if (!m_loaded)
        Init();
    setVisible(true);
    // The wizard disables a step that it leaves, and `Hide` does not undo that.
    setEnabled(true);
    FocusPrimarySelectable();
    if (auto* events = EventManager::Instance())
        events->AddListener(this, &AbstractWizardStep::SelectPrimarySelectable);
}

void AbstractWizardStep::Hide()
{
    setVisible(false);
    if (auto* events = EventManager::Instance())
        events->RemoveListener(this, &AbstractWizardStep::SelectPrimarySelectable);
}

void AbstractWizardStep::FocusPrimarySelectable()
{
    if (m_primarySelectable)
        m_primarySelectable->forceActiveFocus();
}

bool AbstractWizardStep::SelectPrimarySelectable(const Event::LoginDialogClosedEvent&)
{
    FocusPrimarySelectable();
    // Lets the event go on to other listeners.
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::Common::UI::Widget

#include "moc_AbstractWizardStep.cpp"
