/*
 * Opens the menu and routes its entries. Activation queues the header and sets which entries can
 * be used or seen, from the selected kid and the developer access. A chosen entry then goes
 * through one switch method, which sends the shop to a web address, may replace the results by the
 * assessment, and passes the rest on to the state utilities.
 */
#include "QEV/UI/Screen/NavigationScreen.h"

#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/StateUtils.h"
#include "QEV/Util/StoreUtils.h"

namespace Velmora::QEV::UI::Screen {
namespace {

using namespace Util;
using Manager::DataManager;
using Model::ScreenName;

// Names this menu as the origin, both in the store event and in the state switch.
constexpr char NavComponent[] = "navigation_screen";

// A result whose id is blank counts as none, and so does having no kid selected.
bool CurrentKidHasAssessmentResult()
{
    const auto kid = DataManager::SelectedKid();
    return kid && kid->LastAssessmentResult && !kid->LastAssessmentResult->Id.trimmed().isEmpty();
}

} // namespace

void NavigationScreen::Activate(Common::App::AbstractAppState*)
{
    NavLayerUtils::QueueNewScreenEvent(m_headerTitle, ScreenName::Navigation, {}, HeaderState::Title);
    NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    StoreUtils::GetStoreInfo(true);

    // The rules do not wait for the shop: no entry may be open to the wrong person meanwhile.
    for (Widget::NavigationButton* entry : std::as_const(m_activeKidOnlyScreens))
        entry->ToggleInteractable(DataManager::SelectedKid() != nullptr);
    // These entries disappear altogether, while those that need a kid stay visible and merely stop
    // responding.
    for (Widget::NavigationButton* entry : std::as_const(m_developerOnlyScreens))
        entry->setVisible(AccountUtils::HasDevAccess());
}

void NavigationScreen::SwitchState(ScreenName screenName)
{
    // The shop is no screen of the app: the current state stays as it is.
    if (screenName == ScreenName::Shop) {
        QevAnalyticUtils::LogStoreEvent("store_nav", NavComponent);
        return StoreUtils::OpenStoreUrl("navigation", "evergreen");
    }
    // Without a result there is nothing to show, so the entry leads to the assessment instead.
    if (screenName == ScreenName::AssessmentResults && !CurrentKidHasAssessmentResult())
        screenName = ScreenName::Assessment;
    StateUtils::TrySwitchStateFromScreenName(screenName, NavComponent);
}

void NavigationScreen::Button_OpenReleaseNotes()
{
    Manager::NetworkManager::Instance()->TryOpenQevReleaseNotes(true);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_NavigationScreen.cpp"
