#include "QEV/Util/KidUtils.h"

#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Core/Log.h"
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

Task<QImage> GetKidAvatarImageFromKid(std::shared_ptr<Model::Kid> kid, int maxSize)
{
    if (!kid || kid->AvatarUrl.isEmpty())
        co_return QImage();
    const QUrl url(kid->AvatarUrl);
    Log::Info("Loading child profile image via url: " + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    co_return co_await Common::Util::TextureCache::LoadFromCacheOrDownload(url, {}, maxSize);
}

} // namespace Velmora::QEV::Util::KidUtils
