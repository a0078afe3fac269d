/*
 * Fills the trophy case with the current kid's trophies and then animates them in. Activation sets
 * up the feeds before the first refresh, which waits for the trophy manifest. A change of kid
 * refreshes without that wait.
 */
#include "QEV/UI/Screen/Trophy/TrophyCaseScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/AwaitUtils.h"
#include "QEV/AppState/States.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/TrophyUtils.h"

namespace Velmora::QEV::UI::Screen {

constexpr int ManifestTimeoutMs = 10000;

void TrophyCaseScreen::Activate(Common::App::AbstractAppState*)
{
    // The loader and the tab selector are optional in the template, hence the null checks here and
    // below.
    if (m_loader)
        m_loader->ForceLoading(false);
    Util::NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::TrophyCase, {},
                                             HeaderState::TitleWithBack);
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    ListenForKidSelection();
    m_feedContainer->InitFeeds();
    RefreshScreen(true);
}

Task<> TrophyCaseScreen::RefreshScreen(bool getTextures)
{
    SetLoading(true);
    // The wait ends after ten seconds at the latest, and the case is then filled even if the
    // manifest has not loaded.
    if (getTextures)
        co_await Common::Util::AwaitUtils::WaitUntilOrTimeout(Util::TrophyUtils::ManifestLoaded, ManifestTimeoutMs);
    m_trophyContainer->Init(Widget::CurrentKidsTrophies());
    SetLoading(false);
    if (m_tabSelector)
        m_tabSelector->SelectTab(0);
    m_trophyContainer->TweenItems();
}

void TrophyCaseScreen::SetLoading(bool loading)
{
    if (m_loader)
        m_loader->SetLoading(loading);
}

void TrophyCaseScreen::GoHome()
{
    Common::Manager::AppStateManager::SwitchToState<AppState::HomeScreenState>();
}

bool TrophyCaseScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    RefreshScreen(false);
    return Common::Manager::EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_TrophyCaseScreen.cpp"
