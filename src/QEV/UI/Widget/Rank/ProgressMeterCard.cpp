/*
 * Fills the level and rank meters from a kid's remaining classes. The rank list has to be loaded
 * first; without it, or without a kid, `Init` sets a label and stops before any calculation. A
 * missing result from the class counts means that there is nothing further to reach.
 */
#include "QEV/UI/Widget/Rank/ProgressMeterCard.h"

#include "Common/Config/RankConfig.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Util/KidUtils.h"

namespace Velmora::QEV::UI::Widget {

namespace {

QString ClassesText(int classes, const QString& whenReady)
{
    // Zero and negative counts both mean ready; otherwise 1 gives "1 class" and 3 gives "3
    // classes".
    return classes <= 0 ? whenReady : Format(classes == 1 ? "{0} class" : "{0} classes", classes);
}

} // namespace

void ProgressMeterCard::Init(const std::shared_ptr<Model::Kid>& kid)
{
    using namespace Util::KidUtils;
    m_ranksKnown = Common::Util::RankUtils::HasRankList();
    if (!kid || !m_ranksKnown) {
        m_txtNumClassesLevelUpLabel = kid ? RankNotKnownYet : "";
        return;
    }

    // With the list there, only the last rank has none after it.
    const auto rankUp = GetClassesUntilRankUp(*kid);
    const bool topRank = !rankUp;
    const auto levelUp = GetClassesUntilLevelUpAllowOverdue(*kid);
    // No level left is not the top by itself: a further rank may still follow.
    if (!levelUp && topRank) {
        m_txtNumClassesLevelUpLabel = "Top level reached";
        m_txtNumClassesLevelUpValue = QString();
    } else {
        // With the levels of this rank used up but a rank still ahead, the next level is 1, the
        // first of that rank.
        m_txtNumClassesLevelUpLabel = Format("Next Level: {0}", levelUp ? levelUp->nextLevel : 1);
        // The -1 is no real count; it makes `ClassesText` choose the ready text.
        m_txtNumClassesLevelUpValue = ClassesText(levelUp ? levelUp->classes : -1, "Ready for level up");
    }
    m_levelupProgress = GetLevelProgressNormalized(*kid);

    const auto nextRank = rankUp ? rankUp->nextRank : nullptr;
    m_txtNumClassesRankUpLabel = nextRank ? "Next Rank: " + Labels::Isolate(nextRank->DisplayName) : "Top rank reached";
    m_txtNumClassesRankUpValue = rankUp ? ClassesText(rankUp->classes, "Ready for rank up") : QString();
    m_rankupProgress = GetRankProgressNormalized(*kid);

    const auto& looks = Common::Config::RankConfig::Default();
    m_currentRankColor = looks.GetRankColorForRank(kid->GetRankAndLevel().rank).value_or(Qt::gray);
    // Falls back to the current rank's colour, so that one has to be set first.
    m_nextRankColor = looks.GetRankColorForRank(nextRank).value_or(*m_currentRankColor);
}

void LevelBarItem::Init(int level, float progress)
{
    m_txtLevelVal = Format("Level {0}", level);
    m_fillAmount = progress;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ProgressMeterCard.cpp"
