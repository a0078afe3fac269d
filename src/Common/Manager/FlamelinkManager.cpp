#include "Common/Manager/FlamelinkManager.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"

namespace Velmora::Common::Manager {

namespace {
AppStatic<std::vector<Model::LoadingMessage>> loadingMessageItems;
} // namespace

std::vector<Model::LoadingMessage>& FlamelinkManager::LoadingMessageItems()
{
    return *loadingMessageItems;
}

Firebase::Query FlamelinkManager::QueryFor(const QString& schema)
{
    return Firebase::Query::Collection("fl_content").WhereEqualTo("_fl_meta_.schema", schema);
}

void FlamelinkManager::OnStarted()
{
    StartLoading();
}

Task<> FlamelinkManager::StartLoading()
{
    co_await EndOfFrame();
    const auto* backend = CommonNetworkManager::CommonInstance();
    if (!backend)
        co_return;
    // The messages come from the document store, so they need the app but not the remote config.
    if (!backend->App()) {
        // Firebase may never come up, so this wait must not keep frames running.
        const TaskSource<> created;
        connect(backend, &CommonNetworkManager::appCreated, this, [created] { created.SetResult(); });
        co_await created.GetTask();
    }
    CacheLoadingMessages();
}

Task<> FlamelinkManager::CacheLoadingMessages()
{
    Firebase::Firestore* firestore = CommonNetworkManager::CommonInstance()->RequireApp().GetFirestore();

    std::vector<Model::LoadingMessage> messages;
    for (const auto& document : co_await firestore->GetDocuments(QueryFor("loadingMessages")))
        messages.emplace_back(document.Id(), document.fields);
    std::ranges::stable_sort(messages, std::greater(), &Model::LoadingMessage::Weight);
    std::ranges::move(messages, std::back_inserter(LoadingMessageItems()));
}

} // namespace Velmora::Common::Manager

#include "moc_FlamelinkManager.cpp"
