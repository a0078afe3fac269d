/*
 * Keeps the highlighted button in step with the current screen, whether the change began with a
 * tap or with an announcement on the event bus. Taps come back through the callback given to the
 * buttons in `Init`; events also slide the bar and enable the buttons that need a kid.
 */
#include "QEV/UI/Widget/Navigation/BottomNavigationWidget.h"

#include "Common/Manager/EventManager.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/StateUtils.h"

namespace Velmora::QEV::UI::Widget {

using Common::Manager::EventManager;
using Model::ScreenName;

void BottomNavigationWidget::Init()
{
    EventManager* bus = EventManager::Instance();
    bus->AddListener(this, &BottomNavigationWidget::OnNavLayerToggle);
    bus->AddListener(this, &BottomNavigationWidget::OnNewScreenEvent);
    bus->AddListener(this, &BottomNavigationWidget::OnKidSelected);
    for (BottomNavButton* button : std::as_const(m_buttons))
        button->Init([this](ScreenName screenName) { ScreenSelected(screenName); });
    // A kid may have been selected before the listener was there, so the state is read once here.
    UpdateButtonInteractability();
}

void BottomNavigationWidget::UpdateButtonInteractability()
{
    for (BottomNavButton* button : std::as_const(m_activeKidOnlyButtons))
        button->SetInteractable(Manager::DataManager::SelectedKid() != nullptr);
}

void BottomNavigationWidget::ToggleButtons(ScreenName screenName)
{
    for (BottomNavButton* button : std::as_const(m_buttons))
        button->SetSelected(screenName);
}

void BottomNavigationWidget::ScreenSelected(ScreenName screenName)
{
    // The tapped button has selected itself already; this clears the others without waiting for a
    // screen event.
    ToggleButtons(screenName);
    Util::StateUtils::TrySwitchStateFromScreenName(screenName, "bottom_nav");
}

bool BottomNavigationWidget::OnNewScreenEvent(const Event::NewScreenEvent& evt)
{
    // A name that maps to `None` leaves no button highlighted.
    ToggleButtons(Util::StateUtils::StringToScreenName(evt.screenName));
    return EventManager::ContinueProcessing;
}

bool BottomNavigationWidget::OnNavLayerToggle(const Event::ToggleNavLayerEvent& evt)
{
    // The header takes its own flag from the same event, so the two bars can move independently.
    DoSlide(evt.bottomNavToggle);
    return EventManager::ContinueProcessing;
}

bool BottomNavigationWidget::OnKidSelected(const Event::KidSelectedEvent&)
{
    UpdateButtonInteractability();
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_BottomNavigationWidget.cpp"
