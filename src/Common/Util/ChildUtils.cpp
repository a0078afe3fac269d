/*
 * Answers questions about a kid's rank and level by building a short-lived RankProgress from the
 * child and asking it. Functions that take a changeable child go through FilledPositionOf, which
 * writes defaults into the child before reading it, so a mere question can alter the child. The
 * const ones read the fields as they stand. Nothing is kept between calls.
 */
#include "Common/Util/ChildUtils.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Model/CommonConfig.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::Util::ChildUtils {

using Model::Child;

namespace {

RankProgress PositionOf(const Child& child)
{
    return {child.Rank, child.Level, child.Progress};
}

RankProgress FilledPositionOf(Child& child)
{
    child.SetDefaultProgressValuesIfNull();
    return PositionOf(child);
}

} // namespace

std::optional<ClassesUntilRankUp> GetClassesUntilRankUp(Child& child)
{
    return FilledPositionOf(child).UntilRankUp();
}

// Needs no child, so nothing is filled in; a rank name that is not found gives nothing.
std::optional<ClassesUntilRankUp> GetClassesUntilRankUp(const QString& rankName, int level, int progress)
{
    return RankProgress(rankName, level, progress).UntilRankUp();
}

std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAddOverdue(Child& child)
{
    return FilledPositionOf(child).UntilLevelUpAddOverdue();
}

std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAllowOverdue(Child& child)
{
    return FilledPositionOf(child).UntilLevelUpAllowOverdue();
}

bool IsOverdueAdvancement(Child& child)
{
    return FilledPositionOf(child).IsOverdue();
}

bool ShouldShowGrantedAdvancement(Child& child, const Model::ReviewedAttendance& attendance)
{
    // Asking about an attendance without an advancement leaves the kid's rank and level as they are.
    return attendance.ShowsAdvancement([&] { return IsOverdueAdvancement(child); });
}

bool IsMaxLevel(const Child& child)
{
    return PositionOf(child).IsAtMaxLevel();
}

bool IsNewStudent(Child* child)
{
    const auto* backend = Manager::CommonNetworkManager::CommonInstance();
    // Without a child or a network manager the answer is false, and the child's defaults are not
    // filled in.
    if (!child || !backend)
        return false;
    return FilledPositionOf(*child).IsNew(
        backend->GetConfigValue(Model::CommonConfig::ClassesUntilNotNewStudent).LongValue());
}

bool IsHalfwayThroughCurrentLevel(const Child& child)
{
    return PositionOf(child).IsHalfwayThroughLevel();
}

// Gives 1 when no next level can be told, as at the last level of the highest rank.
float GetLevelProgressNormalized(Child& child)
{
    return FilledPositionOf(child).LevelFraction();
}

float GetRankProgressNormalized(Child& child)
{
    return FilledPositionOf(child).RankFraction();
}

int GetTotalClassCount(const Child&)
{
    Log::Error("GetTotalClassCount has been deprecated!");
    return 0;
}

} // namespace Velmora::Common::Util::ChildUtils
