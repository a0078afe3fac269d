/*
 * Lays out a poster of rank shields and shows which ranks are achieved and how many classes remain
 * to the others. `ProgressPoster::Init` publishes the rank names, waits for the layout to settle,
 * then finds the shields in the container and matches them to ranks by name. It walks the ranks in
 * order with a running class count, which each shield ahead of the kid shows as its countdown.
 */
#include "QEV/UI/Widget/Rank/ProgressPoster.h"

#include "Common/Config/RankConfig.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/KidUtils.h"

namespace Velmora::QEV::UI::Widget {

using namespace Common::Util::RankUtils;
using Common::Model::RankPtr;

void PosterShield::Init(const RankPtr& currentRank, int classCount)
{
    // The shield names its rank as text; one that matches no rank is logged and not set up
    // further.
    m_rank = GetRankFromString(m_rankString);
    if (!m_rank)
        return Log::Error("Failed to process rank for defined UI: " + m_rankString);

    const int order = GetRankOrder(m_rank);
    const int currentOrder = GetRankOrder(currentRank);
    m_rankName = m_rank->DisplayName;
    UpdateShieldSprite();
    UpdateNextRankText(order, currentOrder);
    // Ranks already reached, the current one included, get no countdown.
    if (currentOrder < order)
        UpdateClassCountdown(classCount);
    SetAchieved(currentOrder >= order);
}

void PosterShield::UpdateShieldSprite()
{
    // Without a badge the shield keeps the colour it has.
    if (const auto badge = Common::Config::RankConfig::Default().GetBadgeSpriteForRank(m_rank))
        m_shieldColor = badge->tint;
}

void PosterShield::SetAchieved(bool achieved)
{
    m_achieved = achieved;
    m_shieldAlpha = achieved ? 1 : m_unachievedShieldAlpha;
}

Task<> ProgressPoster::Init(RankPtr currentRank)
{
    // Kept before the wait, so that overlapping set-ups all end on the newest rank.
    m_currentRank = currentRank;
    const auto ranks = GetAllRanks();
    QStringList names;
    for (const RankPtr& rank : ranks)
        names << rank->Name;
    m_rankNames = names;
    m_topRankReached = IsMaxRank(currentRank);
    // Repeats until a whole frame passes with the container's size unchanged; the shields are
    // looked up after that.
    for (bool changed = true; changed;)
        changed = co_await DoesContainerChangeBetweenFrames();

    const auto rankReferences = FindRankReferences();
    if (rankReferences.isEmpty()) {
        Log::Error("rankReferences is null");
        co_return;
    }

    const auto kid = Manager::DataManager::SelectedKid();
    const auto rankUp = kid ? Util::KidUtils::GetClassesUntilRankUp(*kid) : std::nullopt;
    const int untilRankUp = rankUp ? rankUp->classes : 0;
    // Read from the member and not the parameter, since another `Init` may have stored a newer
    // rank during the wait.
    const int currentOrder = GetRankOrder(m_currentRank);
    // Adds up from rank to rank, so the ranks must come in ascending order.
    int classCount = 0;
    for (const RankPtr& rank : ranks) {
        const auto references = rankReferences.find(rank->Name);
        if (references == rankReferences.end())
            continue;
        const int ranksAhead = GetRankOrder(rank) - currentOrder;
        if (ranksAhead == 1) {
            // An overdue kid has a negative number here, which counts as zero classes left.
            classCount += std::max(untilRankUp, 0);
        } else if (ranksAhead > 1) {
            // What an overdue kid has attended past the rank-up counts towards the rank after it.
            const int credit = ranksAhead == 2 ? std::min(untilRankUp, 0) : 0;
            // Reaching this rank takes all the classes of the rank before it. With 5 classes to
            // the next rank and 20 in that rank, the one after shows 25; if the kid is 3 overdue,
            // it shows 0 + 20 - 3 = 17.
            classCount += std::max(GetTotalClassesInRank(GetPreviousRank(rank)) + credit, 0);
        }
        UpdateShields(*references, classCount);
        // The lines of the current rank and of those below it count as achieved.
        UpdateLines(*references, ranksAhead <= 0);
    }
}

Task<bool> ProgressPoster::DoesContainerChangeBetweenFrames()
{
    const QSizeF before = m_posterContainer->size();
    // Forces the layout before the frame is awaited, so that the comparison sees its effect.
    RebuildLayout(this);
    co_await NextFrame();
    co_return m_posterContainer->size() != before;
}

QHash<QString, ProgressPoster::RankReferences> ProgressPoster::FindRankReferences() const
{
    QHash<QString, RankReferences> references;
    // Keyed by the shield's rank text, so of two shields with the same text the later one replaces
    // the earlier.
    for (PosterShield* shield : ChildItemsOf<PosterShield>(m_posterContainer))
        references.insert(shield->RankString(), {shield, ChildItemsOf<PosterLine>(shield)});
    return references;
}

void ProgressPoster::UpdateShields(const RankReferences& references, int classCount) const
{
    references.shield->Init(m_currentRank, classCount);
}

void ProgressPoster::UpdateLines(const RankReferences& references, bool achieved)
{
    for (PosterLine* line : references.lines)
        line->Refresh(achieved);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ProgressPoster.cpp"
