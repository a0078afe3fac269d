#pragma once

#include "Common/Model/People/Child.h"
#include "Common/Model/ReviewedAttendance.h"
#include "Common/Util/RankProgress.h"

/// Rank and level arithmetic for a `Child`. Those functions that take it as changeable first fill in its defaults.
namespace Velmora::Common::Util::ChildUtils {

std::optional<ClassesUntilRankUp> GetClassesUntilRankUp(Model::Child& child);
std::optional<ClassesUntilRankUp> GetClassesUntilRankUp(const QString& rankName, int level, int progress);
std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAddOverdue(Model::Child& child);
std::optional<ClassesUntilLevelUp> GetClassesUntilLevelUpAllowOverdue(Model::Child& child);

bool IsOverdueAdvancement(Model::Child& child);
bool ShouldShowGrantedAdvancement(Model::Child& child, const Model::ReviewedAttendance& attendance);
bool IsMaxLevel(const Model::Child& child);
bool IsNewStudent(Model::Child* child);
bool IsHalfwayThroughCurrentLevel(const Model::Child& child);

float GetLevelProgressNormalized(Model::Child& child);
float GetRankProgressNormalized(Model::Child& child);

/// No longer known: logs an error and gives 0.
int GetTotalClassCount(const Model::Child& child);

} // namespace Velmora::Common::Util::ChildUtils
