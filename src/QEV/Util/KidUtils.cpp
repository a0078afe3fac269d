/*
 * Answers questions about a kid's rank and level, and loads the avatar. Each progress question
 * goes through PositionOf, which copies the kid's progression into a RankProgress that does the
 * arithmetic. Asking can change the kid, because missing values are filled in on the way.
 */
#include "QEV/Util/KidUtils.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Core/Log.h"

namespace Velmora::QEV::Util::KidUtils {

using namespace Common::Util;
using Common::Manager::CommonNetworkManager;
using Model::Kid;

namespace {

// Writes defaults into the kid itself, which is why the functions below take it as non-const. A
// kid without any progression is left alone and gives a position of three empty values.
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
    // Like every question about a kid here, this one fills in the kid's defaults first, whatever the review.
    const RankProgress position = PositionOf(kid);
    // The overdue test is passed as a function, so the review can decide whether it is run.
    return review.ShowsAdvancement([&] { return position.IsOverdue(); });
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

// Shares ownership of the kid, so the record outlives the wait for the picture.
Task<QImage> GetKidAvatarImageFromKid(std::shared_ptr<Kid> kid, int maxSize)
{
    // A missing kid or an unusable address gives a null image and no request.
    if (!kid || !IsValidUrl(kid->AvatarUrl))
        co_return {};
    // The query may hold a download token.
    Log::Info("Loading child profile image via url: "
              + QUrl(kid->AvatarUrl).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    co_return co_await CommonNetworkManager::GetChildAvatarImageFromUrl(kid->AvatarUrl, maxSize);
}

bool IsValidUrl(const QString& url)
{
    return CommonNetworkManager::IsValidUrl(url);
}

} // namespace Velmora::QEV::Util::KidUtils
