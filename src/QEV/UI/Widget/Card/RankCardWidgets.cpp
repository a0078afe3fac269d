/*
 * Shows the kid's rank, celebrates a new one and offers the assessment, all from the kid record in
 * the shared data. Both rank cards need the rank list to turn the stored rank text into a rank;
 * without it they leave Init early and have it run again when the list arrives.
 */
#include "QEV/UI/Widget/Card/RankCardWidgets.h"

#include "Common/Config/RankConfig.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {
namespace {

using Common::Config::RankConfig;
using Common::Model::RankPtr;

// A kid without progression is looked up as having no rank text, so callers must be ready for a
// null rank.
RankPtr RankOf(const Model::Kid& kid)
{
    return Common::Util::RankUtils::GetRankFromString(kid.Progression ? kid.Progression->Rank : std::nullopt);
}

QColor BadgeColorOf(const RankPtr& rank)
{
    const auto badge = RankConfig::Default().GetBadgeSpriteForRank(rank);
    // Transparent keeps the badge out of sight when the rank has none.
    return badge ? badge->tint : Qt::transparent;
}

} // namespace

void RankInfoCardWidget::Init(const CardPtr& card, const SharedData& sharedCardData)
{
    const auto kid = RequireKidRecord(sharedCardData);
    if (!kid)
        return;
    if (!Common::Util::RankUtils::HasRankList()) {
        m_levelLabel = Util::KidUtils::RankNotKnownYet;
        // The lambda holds its own copies of the card and the shared data, so they last until the
        // list arrives.
        return Manager::NetworkManager::RefreshWhenRanksArrive(
            this, [this, card, sharedCardData] { Init(card, sharedCardData); });
    }
    const RankPtr currentRank = RankOf(*kid);
    // The label stays as it was: empty, or the text for an unknown rank if the card had to wait.
    if (!currentRank)
        return;
    m_rankImage = BadgeColorOf(currentRank);
    m_levelLabel = Format("{0} level {1}", Labels::Isolate(currentRank->DisplayName),
                          kid->Progression ? kid->Progression->Level : Common::Util::RankUtils::DefaultLevel);
}

void RankInfoCardWidget::OnClickAction()
{
    NavigateTo<AppState::ProgressScreenState>("progress_screen");
}

void RankUpCardWidget::Init(const CardPtr& card, const SharedData& sharedCardData)
{
    // Set ahead of the early returns, because the frame copies it once, right after the first
    // Init.
    HeaderTitle = "You ranked up!";
    const auto kid = RequireKidRecord(sharedCardData);
    if (!kid)
        return;
    // Its template says that the rank is not known yet; it is logged once it is.
    if (!Common::Util::RankUtils::HasRankList()) {
        return Manager::NetworkManager::RefreshWhenRanksArrive(
            this, [this, card, sharedCardData] { Init(card, sharedCardData); });
    }

    const RankPtr rank = RankOf(*kid);
    m_rankImage = BadgeColorOf(rank);
    m_rankName = rank ? rank->DisplayName : QString();
    // White stands in for a rank without colours, which matches the initial view state.
    m_colorCenter = RankConfig::Default().GetRankColorForRank(rank).value_or(Qt::white);
    m_colorBackground = RankConfig::Default().GetSecondaryRankColorForRank(rank).value_or(Qt::white);
    // The early return above keeps a waiting card from being logged, so waiting does not count a
    // view twice.
    Util::QevAnalyticUtils::LogRankUpViewed(rank);
}

void RankUpCardWidget::OnClickAction()
{
    NavigateTo<AppState::ProgressScreenState>("progress_screen");
}

void AssessmentCardWidget::Init(const CardPtr&, const SharedData& sharedCardData)
{
    // Leaves both texts empty and, unlike the rank cards, writes no error.
    if (!sharedCardData || !sharedCardData->KidRecord)
        return;
    // One earlier result is enough to switch both the button and the description to the retake
    // wording.
    const bool isRetake = sharedCardData->KidRecord->LastAssessmentResult.has_value();
    m_buttonLabel = isRetake ? m_retakeAssessBtnMsg : m_takeAssessBtnMsg;
    m_descriptionText = isRetake ? m_retakeAssessDescription : m_firstAssessDescription;
}

void AssessmentCardWidget::OnClickAction()
{
    NavigateTo<AppState::AssessmentScreenState>("assessment_screen");
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_RankCardWidgets.cpp"
