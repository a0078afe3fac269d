/*
 * Lets a screen opt in to kid selection by calling the listen method and overriding the handler,
 * whose default just passes the event on.
 */
#include "QEV/UI/Screen/QevAbstractScreen.h"

#include "Common/Manager/EventManager.h"

namespace Velmora::QEV::UI::Screen {

using Common::Manager::EventManager;

void QevAbstractScreen::ListenForKidSelection()
{
    if (auto* bus = EventManager::Instance())
        bus->AddListener(this, &QevAbstractScreen::OnKidSelectedEvent);
}

bool QevAbstractScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_QevAbstractScreen.cpp"
