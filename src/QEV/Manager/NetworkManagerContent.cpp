// The backend manager's content: the collections of the content management system, and files in cloud storage.

#include "QEV/Manager/NetworkManager.h"

#include "Common/Manager/FlamelinkManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Common/Util/Cache/CloudStorageTextCache.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/DataError.h"
#include "Platform/Device/Links.h"
#include "Platform/Firebase/Storage.h"
#include "QEV/Manager/VersionManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Util/StoreUtils.h"

using Velmora::Common::Model::VideoContent;

namespace Velmora::QEV::Manager {

// Differs from `FetchAllVideoContents` in the query alone: this one lets `FlamelinkManager` build
// it for a schema, the other reads a plain collection. Reading and sorting are shared in
// `FetchVideos`.
auto NetworkManager::FetchQevVideoContent() -> Task<OptionalList<std::shared_ptr<VideoContent>>>
{
    return FetchVideos(Common::Manager::FlamelinkManager::QueryFor("qevVideoContent"));
}

auto NetworkManager::FetchAllVideoContents() -> Task<OptionalList<std::shared_ptr<VideoContent>>>
{
    return FetchVideos(Firebase::Query::Collection("video_content"));
}

auto NetworkManager::FetchVideos(Firebase::Query query) -> Task<OptionalList<std::shared_ptr<VideoContent>>>
{
    // Stands outside the try, so an exception from the fetch reaches the caller. A `DataError`
    // from reading a document is caught below and gives nullopt for the whole list.
    const auto documents = co_await RequireApp().GetFirestore()->GetDocuments(query);
    try {
        std::vector<std::shared_ptr<VideoContent>> videos;
        for (const auto& document : documents)
            videos.push_back(std::make_shared<VideoContent>(document.Id(), document.fields));
        // Sorts by ascending weight, and equal weights keep the order of the query: 2, 1, 2
        // becomes 1, then the first 2, then the second.
        std::ranges::stable_sort(videos, {}, &VideoContent::Weight);
        co_return videos;
    } catch (const DataError& failure) {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

// Any standard exception, such as one for a missing file, becomes nullopt without a log entry.
Task<std::optional<QUrl>> NetworkManager::GetFileUriFromPath(QString path)
{
    try {
        co_return co_await Outlive(RequireApp().GetStorage()->GetDownloadUrl(path));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

Task<std::optional<QString>> NetworkManager::LoadStorageText(QString pathConfigKey)
{
    // After a kept sign-in this can be asked for while the path is still on its way from the server.
    co_await Common::Util::AwaitUtils::WaitUntilOrTimeout([this] { return FirebaseInitAttempted(); });
    // The outcome of the wait is not looked at: after a timeout the path is taken from the config
    // as it stands then. The key leads to a storage path, the path to a download address, and the
    // address to the text.
    const auto address = co_await GetFileUriFromPath(GetConfigValue(pathConfigKey).StringValue());
    if (!address)
        co_return std::nullopt;
    co_return co_await Common::Util::CloudStorageTextCache::LoadFromCacheOrDownload(*address);
}

Task<> NetworkManager::TryOpenQevReleaseNotes(bool ignoreLastSeen)
{
    // If the version manager does not appear in time, nothing is opened. Otherwise it receives a
    // loader instead of the text, so it decides whether the notes are fetched.
    if (co_await Common::Util::AwaitUtils::WaitUntilOrTimeout([] { return VersionManager::Instance() != nullptr; })) {
        co_await VersionManager::Instance()->TryOpenReleaseNotes(
            [this] { return LoadStorageText(Model::Config::QEVReleaseNotesStoragePath); }, ignoreLastSeen);
    }
}

Task<std::optional<QString>> NetworkManager::GetStoreInfo()
{
    return LoadStorageText(Model::Config::StoreLinkInfoPath);
}

// Fetches nothing by itself. It registers a callback that holds `this`, and `GetStoreInfo` runs
// when `StoreUtils` calls it.
void NetworkManager::TryGetStoreInfo()
{
    Util::StoreUtils::SetGetInfoCallback([this] { return GetStoreInfo(); });
}

void NetworkManager::TryOpenTermsOfService()
{
    // Trimming makes a link of mere spaces count as empty in the first test.
    const QString link = GetConfigValue(Model::Config::TermsOfServiceUrlLink).StringValue().trimmed();
    const QString scheme = QUrl(link).scheme();
    if (link.isEmpty())
        Log::Error("The URL for Terms of Service is null or whitespace.");
    else if (scheme != "http" && scheme != "https" && !link.startsWith("www."))
        Log::Error("The URL for Terms of Service is not a web address.");
    else
        Device::OpenUrl(link);
}

} // namespace Velmora::QEV::Manager
