#include "QEV/UI/Widget/Rank/ProgressMeterCard.h"

#include "Common/Config/RankConfig.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Core/Format.h"
#include "QEV/Util/KidUtils.h"

namespace Velmora::QEV::UI::Widget {

namespace {

QString ClassesText(int classes, const QString& whenReady)
{
    return classes <= 0 ? whenReady : Format(classes == 1 ? "{0} class" : "{0} classes", classes);
}

} // namespace

void ProgressMeterCard::Init(const std::shared_ptr<Model::Kid>& kid)
{
    using namespace Util::KidUtils;
    if (!kid)
        return;

    const auto levelUp = GetClassesUntilLevelUpAllowOverdue(*kid);
    m_txtNumClassesLevelUpLabel = Format("Next Level: {0}", levelUp ? levelUp->nextLevel : 1);
    m_txtNumClassesLevelUpValue = ClassesText(levelUp ? levelUp->classes : -1, "Ready for level up");
    m_levelupProgress = GetLevelProgressNormalized(*kid);

    const auto rankUp = GetClassesUntilRankUp(*kid);
    const auto nextRank = rankUp ? rankUp->nextRank : nullptr;
    m_txtNumClassesRankUpLabel = "Next Rank: " + (nextRank ? nextRank->DisplayName : "Unknown");
    m_txtNumClassesRankUpValue = ClassesText(rankUp ? rankUp->classes : -1, "Ready for rank up");
    m_rankupProgress = GetRankProgressNormalized(*kid);

    const auto& looks = Common::Config::RankConfig::Default();
    m_currentRankColor = looks.GetRankColorForRank(kid->GetRankAndLevel().rank).value_or(Qt::gray);
    m_nextRankColor = looks.GetRankColorForRank(nextRank).value_or(*m_currentRankColor);
}

void LevelBarItem::Init(int level, float progress)
{
    m_txtLevelVal = Format("Level {0}", level);
    m_fillAmount = progress;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ProgressMeterCard.cpp"
