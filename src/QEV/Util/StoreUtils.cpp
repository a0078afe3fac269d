#include "QEV/Util/StoreUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

#include <QUrl>

namespace Velmora::QEV::Util::StoreUtils {

namespace {

struct Shop {
    std::optional<Model::StoreInfo> info;
    QImage image;
    Download download;
    /// A download that nobody has awaited yet.
    Task<std::optional<QString>> prefetch;
};

AppStatic<Shop> shop;

} // namespace

void SetGetInfoCallback(Download download)
{
    shop->download = std::move(download);
    shop->prefetch = shop->download ? shop->download() : Task<std::optional<QString>>();
}

QImage StoreImage()
{
    return shop->image;
}

QString WithCampaign(const QString& url, const QString& medium, const QString& campaign)
{
    const QString address = url.section('#', 0, 0);
    const QString parameters = Format("utm_source=velmoraparentapp&utm_medium={0}&utm_campaign={1}",
                                      QUrl::toPercentEncoding(medium), QUrl::toPercentEncoding(campaign));
    const char* separator = !address.contains('?') ? "?" : address.endsWith('?') || address.endsWith('&') ? "" : "&";
    return address + separator + parameters + url.mid(address.size());
}

} // namespace Velmora::QEV::Util::StoreUtils
