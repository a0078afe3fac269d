/*
 * Hands the feed's progress and trophy cards over to widgets of the progress screen. The meters
 * are bound at once and again when the rank list arrives, each time with the kid selected at that
 * moment.
 */
#include "QEV/UI/Widget/Card/ProgressCardWidgets.h"

#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::UI::Widget {

void ProgressCardWidget::Init(const CardPtr&, const SharedData& sharedCardData)
{
    if (!RequireKidRecord(sharedCardData))
        return;
    m_progressMeterCard->Init(Manager::DataManager::SelectedKid());
    Manager::NetworkManager::RefreshWhenRanksArrive(
        this, [this] { m_progressMeterCard->Init(Manager::DataManager::SelectedKid()); });
}

void ProgressCardWidget::OnClickAction()
{
    NavigateTo<AppState::ProgressScreenState>("progress_screen");
}

void TrophyCardWidget::Init(const CardPtr&, const SharedData& sharedCardData)
{
    // Called for its log entry; the trophy row is filled even without a kid record.
    RequireKidRecord(sharedCardData);
    m_widget->Init();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ProgressCardWidgets.cpp"
