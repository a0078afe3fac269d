/*
 * Fills a popup with one trophy's colours, texts and medal. The medal is made at scale zero and
 * stays unseen until TweenTrophyIn grows it, which Init does itself only when the popup is already
 * open.
 */
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/AppState/States.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Manager::AppStateManager;
using Widget::TrophyWidget;

void TrophyDetailDialog::Init(const Model::Trophy& trophy, bool justEarned)
{
    Common::Util::TransformExtensions::DestroyAllChildren(m_trophyContainer);
    // Both early returns below then leave TweenTrophyIn with no medal to act on.
    m_trophyWidget = nullptr;
    if (!m_trophyWidgetPrefab)
        return Log::Warning("No prefab found for trophy");
    m_trophyCaseButtonShown = !AppStateManager::IsCurrentState<AppState::TrophyCaseScreenState>();
    const auto definition = trophy.FullDefinition();
    if (!definition || !definition->Appearance)
        return;

    const QString background = definition->Appearance->BackgroundColor;
    // Compares exact text, so "#dcac00" gets black controls, while the same colour in capitals
    // gets white ones.
    const bool isLight = background == BackgroundColorHex::Silver || background == BackgroundColorHex::Gold;
    SetButtonColors(isLight ? Qt::black : Qt::white);
    m_detailBackground = QColor::isValidColorName(background) ? QColor(background) : m_defaultBackground;
    m_title = justEarned ? "WELL DONE!" : "";
    m_subTitle = justEarned ? "YOU EARNED" : "";

    using enum TrophyWidget::TrophyWidgetLayout;
    m_trophyWidget = Instantiate<TrophyWidget>(m_trophyWidgetPrefab, m_trophyContainer);
    // Takes m_controlColor, so SetButtonColors has to run before this. A trophy just earned is
    // laid out without its date.
    m_trophyWidget->Init(trophy, justEarned ? NoDate : FullDetail, TrophyWidget::TrophyContainer::RenderOnly, true,
                         false, m_controlColor);
    m_trophyWidget->SetMedalScale(0);
    // A popup that is open already has no opening left to bring the medal in.
    if (ShowState == DialogShowState::Shown)
        TweenTrophyIn();
}

void TrophyDetailDialog::TweenTrophyIn()
{
    if (m_trophyWidget)
        m_trophyWidget->TweenIn(float(m_trophyScaleDuration), 0);
}

void TrophyDetailDialog::OpenTrophyCase()
{
    CloseDialog();
    AppStateManager::SwitchToState<AppState::TrophyCaseScreenState>();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_TrophyDetailDialog.cpp"
