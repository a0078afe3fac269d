#include "QEV/UI/Screen/Home/HomeScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "QEV/Util/CenterUtils.h"
#include "QEV/Util/NavLayerUtils.h"

using namespace Velmora::QEV::Util;

namespace Velmora::QEV::UI::Screen {

void HomeScreen::Activate(Common::App::AbstractAppState*)
{
    Common::Manager::AppStateManager::ClearPreviousStates();
    NavLayerUtils::QueueNewScreenEvent(CenterUtils::GetCenterNameForCurrentKid(), Model::ScreenName::Home, {},
                                       HeaderState::Title);
    NavLayerUtils::QueueToggleNavLayerEvent(true, true);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_HomeScreen.cpp"
