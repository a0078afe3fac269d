/*
 * Activation queues the header with its back button and toggles the navigation layer; nothing is
 * loaded and nothing needs undoing afterwards.
 */
#include "QEV/UI/Screen/InboxScreen.h"

#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

void InboxScreen::Activate(Common::App::AbstractAppState*)
{
    Util::NavLayerUtils::QueueNewScreenEvent("Inbox", Model::ScreenName::Inbox, {}, HeaderState::TitleWithBack);
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, false);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_InboxScreen.cpp"
