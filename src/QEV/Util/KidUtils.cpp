#include "QEV/Util/KidUtils.h"

namespace Velmora::QEV::Util::KidUtils {

using namespace Common::Util;
using Model::Kid;

namespace {

RankProgress PositionOf(Kid& kid)
{
    if (!kid.Progression)
        return {std::nullopt, std::nullopt, std::nullopt};
    kid.SetDefaultProgressValuesIfNull();
    return {kid.Progression->Rank, kid.Progression->Level, kid.Progression->Progress};
}

} // namespace

std::optional<ClassesUntilRankUp> GetClassesUntilRankUp(Kid& kid)
{
    return PositionOf(kid).UntilRankUp();
}

std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAllowOverdue(Kid& kid)
{
    return PositionOf(kid).UntilLevelUpAllowOverdue();
}

std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAddOverdue(Kid& kid)
{
    return PositionOf(kid).UntilLevelUpAddOverdue();
}

bool IsOverdueAdvancement(Kid& kid)
{
    return PositionOf(kid).IsOverdue();
}

bool ShouldShowGrantedAdvancement(Kid& kid, const Common::Model::ReviewedAttendance& review)
{
    return review.ShowsAdvancement(IsOverdueAdvancement(kid));
}

bool IsHalfwayThroughCurrentLevel(Kid& kid)
{
    return PositionOf(kid).IsHalfwayThroughLevel();
}

float GetLevelProgressNormalized(Kid& kid)
{
    return PositionOf(kid).LevelFraction();
}

float GetRankProgressNormalized(Kid& kid)
{
    return PositionOf(kid).RankFraction();
}

} // namespace Velmora::QEV::Util::KidUtils
