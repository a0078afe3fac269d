/*
 * Starts the header and then the bottom bar once the event bus exists, and reveals the content
 * last.
 */
#include "QEV/UI/Widget/Navigation/NavLayer.h"

#include "Common/Manager/EventManager.h"
#include "Platform/Async/Waits.h"

namespace Velmora::QEV::UI::Widget {

Task<> NavLayer::Init()
{
    // Both bars use the bus without checking it for null.
    co_await WaitUntil([] { return Common::Manager::EventManager::Instance() != nullptr; });
    co_await m_screenHeader->Init();
    m_bottomNav->Init();
    m_content->setVisible(true);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_NavLayer.cpp"
