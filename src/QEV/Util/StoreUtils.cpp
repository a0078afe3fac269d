/*
 * Loads the shop's information and picture, keeps both in `shop` and opens the shop's page with
 * campaign parameters. `SetGetInfoCallback` hands over the download and starts it; `GetStoreInfo`
 * then awaits that early result or starts another, loads the picture and stores the information.
 * `StoreImage` and `OpenStoreUrl` read that state without loading anything, so they depend on an
 * earlier `GetStoreInfo`.
 */
#include "QEV/Util/StoreUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Links.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"

#include <QUrl>

namespace Velmora::QEV::Util::StoreUtils {

using Manager::NetworkManager;
using Model::StoreInfo;

namespace {

struct Shop {
    std::optional<StoreInfo> info;
    QImage image;
    Download download;
    /// A download that nobody has awaited yet.
    Task<std::optional<QString>> prefetch;
};

AppStatic<Shop> shop;

Task<StoreInfo> FetchInfo(bool forceRefresh)
{
    // Emptied before the wait, so the early download serves one reader at most. A forced refresh
    // drops it and downloads again.
    const auto prefetch = std::exchange(shop->prefetch, {});
    const std::optional<QString> text = co_await (forceRefresh || !prefetch.IsValid() ? shop->download() : prefetch);
    const auto info = FromYamlText<std::optional<StoreInfo>>(text.value_or(QString()));
    if (!info)
        throw DataError("The shop information is missing or empty");
    co_return *info;
}

Task<> LoadImage(QString path)
{
    NetworkManager* backend = NetworkManager::Instance();
    if (!backend || path.trimmed().isEmpty())
        co_return;
    // A path that resolves to no address leaves the earlier picture in place.
    if (const std::optional<QUrl> url = co_await backend->GetFileUriFromPath(path))
        shop->image = co_await Common::Util::TextureCache::LoadFromCacheOrDownload(*url, Clock::Now());
}

} // namespace

void SetGetInfoCallback(Download download)
{
    shop->download = std::move(download);
    shop->prefetch = shop->download ? shop->download() : Task<std::optional<QString>>();
}

Task<std::optional<StoreInfo>> GetStoreInfo(bool forceRefresh)
{
    if (shop->info && !forceRefresh)
        co_return shop->info;

    co_await WaitUntil([] { return NetworkManager::Instance() != nullptr; });
    if (!NetworkManager::Instance()->GetConfigValue(Model::Config::StoreEnabled).BooleanValue() || !shop->download)
        co_return std::nullopt;

    const StoreInfo info = co_await FetchInfo(forceRefresh);
    co_await LoadImage(info.ImageUrl);
    // Stored last: when the download or the picture throws, `info` keeps its former value.
    shop->info = info;
    co_return info;
}

QImage StoreImage()
{
    return shop->image;
}

void OpenStoreUrl(const QString& medium, const QString& campaign)
{
    const QString shopUrl = shop->info ? shop->info->StoreUrl.trimmed() : QString();
    if (shopUrl.isEmpty())
        Log::Error("Store URL is empty. Check Remote Config value");
    // An empty address never reaches the device, but ends in the same dialog as an address that
    // would not open.
    if (shopUrl.isEmpty() || !Device::OpenUrl(WithCampaign(shopUrl, medium, campaign)))
        Common::UI::Dialog::ErrorDialog::Queue("Unable to open Shop Velmora at this time. Please try again later.");
}

QString WithCampaign(const QString& url, const QString& medium, const QString& campaign)
{
    // A fragment has to stay at the end, so `shop?x=1#top` becomes `shop?x=1&utm_source=...#top`.
    const QString address = url.section('#', 0, 0);
    const QString parameters = Format("utm_source=velmoraparentapp&utm_medium={0}&utm_campaign={1}",
                                      QUrl::toPercentEncoding(medium), QUrl::toPercentEncoding(campaign));
    // `shop` gets `?`, `shop?x=1` gets `&`, and `shop?` or `shop?x=1&` needs nothing more.
    const char* separator = !address.contains('?') ? "?" : address.endsWith('?') || address.endsWith('&') ? "" : "&";
    return address + separator + parameters + url.mid(address.size());
}

} // namespace Velmora::QEV::Util::StoreUtils
