#pragma once

#include "Common/Util/ChildUtils.h"
#include "QEV/Model/GraphQL/Kid.h"

/// Rank and level arithmetic for a `Kid`, and the kid's avatar.
/// A kid without a progression is at the start of the programme; see `RankProgress` for what cannot be worked out.
namespace Velmora::QEV::Util::KidUtils {

/// Where a rank would show while the rank list has not arrived.
inline constexpr char RankNotKnownYet[] = "Rank not known yet";

std::optional<Common::Util::ClassesUntilRankUp> GetClassesUntilRankUp(Model::Kid& kid);
std::optional<Common::Util::ClassesUntilLevelUp> GetClassesUntilLevelUpAllowOverdue(Model::Kid& kid);
std::optional<Common::Util::ClassesUntilLevelUp> GetClassesUntilLevelUpAddOverdue(Model::Kid& kid);

bool IsOverdueAdvancement(Model::Kid& kid);
bool ShouldShowGrantedAdvancement(Model::Kid& kid, const Common::Model::ReviewedAttendance& review);
bool IsHalfwayThroughCurrentLevel(Model::Kid& kid);

float GetLevelProgressNormalized(Model::Kid& kid);
float GetRankProgressNormalized(Model::Kid& kid);

// The questions about the shared library's kid record are the same in this app.
using Common::Util::ChildUtils::GetTotalClassCount;
using Common::Util::ChildUtils::IsMaxLevel;
using Common::Util::ChildUtils::IsNewStudent;

/// A null picture for no kid, no usable address or a failed download.
Task<QImage> GetKidAvatarImageFromKid(std::shared_ptr<Model::Kid> kid, int maxSize = 0);
bool IsValidUrl(const QString& url);

} // namespace Velmora::QEV::Util::KidUtils
