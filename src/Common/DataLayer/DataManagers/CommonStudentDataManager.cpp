/*
 * Serves avatars and the rank list, each backed by a cache that `Init` registers. Avatars are
 * looked up in the cache first and fetched when absent or old. Ranks go the other way: the
 * retriever is asked first, and the cache steps in only when its answer is incomplete. Failures
 * end up in the log rather than as exceptions from the two fetching methods.
 */
#include "Common/DataLayer/DataManagers/CommonStudentDataManager.h"

#include "Common/DataLayer/CommonDataAccessor.h"
#include "Common/Manager/CacheManager.h"
#include "Common/Model/Rank/RankLevels.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Net/Http.h"

namespace Velmora::Common::DataLayer {
namespace {

// The whole list is a single entry, so one fixed key is enough.
constexpr auto RankListKey = "default";
constexpr std::chrono::days AvatarLifetime(1);

} // namespace

void CommonStudentDataManager::Init()
{
    AbstractDataManager::Init();
    auto& caches = Manager::CacheManager::Require();
    caches.InitCache(m_rankListCache, true, DefaultCacheSize);
    caches.InitCache(m_avatarCache, true, AvatarCacheSize);
}

Task<QImage> CommonStudentDataManager::GetChildAvatarImageFromId(QString personId, int maxSize)
{
    const auto cached = m_avatarCache->GetCachedItem(personId);
    if (!cached)
        co_return co_await FetchAndCacheAvatarImage(personId, maxSize);
    // Not awaited: the caller gets the old picture at once, and a later call finds the new one. An
    // avatar cached 30 hours ago is returned and refreshed; one cached 5 hours ago is only
    // returned.
    if (cached->FetchedLongerThan(AvatarLifetime))
        FetchAndCacheAvatarImage(personId, maxSize);
    co_return cached->Item->ToTexture2D();
}

Task<QImage> CommonStudentDataManager::FetchAndCacheAvatarImage(QString personId, int)
{
    // Every standard exception becomes a null image here, since a background refresh has no caller
    // to catch it. The cache is written last, so a failed refresh leaves the old avatar in place.
    try {
        const QString address
            = CommonDataAccessor::LegacyGatewayUrl() + "/fetchPersonImage?personId=" + Http::Encode(personId);
        const auto result = co_await m_http->GetDataAsByteArray(address);
        if (result.Error)
            throw DataError(result.Error->ToString());
        const QImage avatar = co_await Textures::Decode(*result.Data);
        // Checked before caching, so that a reply that is not an image cannot replace a good
        // avatar.
        if (avatar.isNull())
            throw DataError("The reply is no picture.");
        // Encoded again because the cache holds PNG bytes, whatever format the server sent.
        const PngByteArray png{co_await Textures::EncodePng(avatar)};
        m_avatarCache->Update(personId, std::make_shared<PngByteArray>(png), true);
        co_return avatar;
    } catch (const std::exception& failure) {
        Log::Error(Format("Could not fetch the avatar of {0}: {1}", personId, failure.what()));
        co_return {};
    }
}

auto CommonStudentDataManager::GetRanks() -> Task<Ranks>
{
    Ranks fetched;
    try {
        Util::RanksRetriever retriever(
            [firebase = m_firebase](const QString& key) { return firebase->GetConfigValue(key).StringValue(); });
        fetched = co_await retriever.GetRanks();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return {CachedRanks()};
    }
    // Only a list without errors is cached, so the fallback copy is never a partly failed one.
    if (fetched.value && fetched.errors.isEmpty()) {
        UpdateRanksListCache(*fetched.value);
        co_return fetched;
    }

    const auto cached = CachedRanks();
    // With nothing cached, the caller gets the fetched result itself, including its errors and any
    // partial list.
    if (!cached)
        co_return fetched;
    if (fetched.errors.isEmpty())
        Log::Error("The rank list could not be loaded. Falling back to cached copy.");
    else
        Log::Error(Format(
            "The rank list could not be loaded due to the following error(s):\n{0}\n Falling back to cached copy.",
            fetched.errors.join(',')));
    // Passes on the value alone; the errors of the failed load are only in the log.
    co_return {cached};
}

std::optional<Model::RankList> CommonStudentDataManager::GetRanksLocal(const QString& path)
{
    auto response = FromJsonText<std::optional<Model::RankLevelsResponse>>(Files::Read(path));
    return response ? response->ConvertToRankList(QString(response->StartingNodeId)) : std::nullopt;
}

void CommonStudentDataManager::UpdateRanksListCache(const Model::RankList& ranksList)
{
    // Stores a copy, so later changes to the caller's list do not reach the cache.
    m_rankListCache->Update(RankListKey, std::make_shared<Model::RankList>(ranksList), false);
}

std::optional<Model::RankList> CommonStudentDataManager::CachedRanks()
{
    const auto ranks = m_rankListCache->Get(RankListKey);
    return ranks ? std::optional(*ranks) : std::nullopt;
}

void CommonStudentDataManager::ClearCache()
{
    m_avatarCache->Clear();
    m_rankListCache->Clear();
}

} // namespace Velmora::Common::DataLayer
