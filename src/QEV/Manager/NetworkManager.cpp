#include "QEV/Manager/NetworkManager.h"

#include "Common/Manager/UserAliasManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/RanksRetriever.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/CrashAttributes.h"
#include "QEV/Model/Config.h"
#include "QEV/Util/MessagingUtilities.h"

using namespace Velmora::Common::Manager;

namespace Velmora::QEV::Manager {

void NetworkManager::OnCreated()
{
    CommonNetworkManager::OnCreated();
    SetErrorHandler(ShowGenericError);
    SetKickToLoginCallback([this] { KickUserToLogin(true); });
    Util::MessagingUtilities::InitMessages();
}

Task<> NetworkManager::InitManager()
{
    co_await CommonNetworkManager::InitManager();
    // The app starts without the rank list when it cannot be had, and asks for it again meanwhile.
    if (!co_await LoadRanks())
        KeepAskingForRanks();
}

Task<bool> NetworkManager::LoadRanks()
{
    try {
        Common::Util::RanksRetriever retriever(
            [this](const QString& key) { return GetConfigValue(key).StringValue(); });
        const auto [ranks, errors] = co_await retriever.GetRanks();
        if (!errors.isEmpty()) {
            Log::Error("Couldn't load ranks due to " + errors.join(','));
            co_return false;
        }
        // A chain without a start is no failure of the connection: asking again would give the same.
        Common::Util::RankUtils::SetRankList(ranks);
    } catch (const std::exception& failure) {
        Log::Error(QString("Couldn't load ranks due to ") + failure.what());
        co_return false;
    }
    if (Common::Util::RankUtils::HasRankList()) {
        if (const auto account = DataManager::Instance() ? DataManager::Instance()->CurrentUserAccount() : nullptr)
            CrashAttributes::SetKids(account->Kids);
        emit rankListLoaded();
    }
    co_return true;
}

Task<> NetworkManager::KeepAskingForRanks()
{
    constexpr double FirstPauseSeconds = 2;
    constexpr double LongestPauseSeconds = 300;
    for (double pause = FirstPauseSeconds;; pause = std::min(2 * pause, LongestPauseSeconds)) {
        const TaskSource<> pauseEnded;
        m_ranksPause = pauseEnded;
        [](double seconds, TaskSource<> ended) -> Task<> {
            co_await WaitRealSeconds(seconds);
            ended.SetResult();
        }(pause, pauseEnded);
        co_await pauseEnded.GetTask();
        m_ranksPause.reset();
        if (co_await LoadRanks())
            co_return;
    }
}

void NetworkManager::RefreshWhenRanksArrive(const QObject* context, std::function<void()> refresh)
{
    if (!Common::Util::RankUtils::HasRankList() && Instance())
        connect(Instance(), &NetworkManager::rankListLoaded, context, std::move(refresh), Qt::SingleShotConnection);
}

void NetworkManager::AskForRanksSoon()
{
    if (m_ranksPause)
        m_ranksPause->SetResult();
}

Value NetworkManager::GetRemoteConfigDefaults() const
{
    ValueMap defaults = CommonNetworkManager::GetRemoteConfigDefaults().AsMap();
    defaults.Merge(Model::Config::CreateDefault());
    return defaults;
}

void NetworkManager::AfterRemoteConfigLoaded()
{
    SetAppSupportEmails(GetConfigValue(Model::Config::QEVSupportEmails).StringValue());
}

void NetworkManager::OnApplicationPause(bool paused)
{
    if (auto* staff = UserAliasManager::Instance(); paused && staff)
        staff->MaxPauseTimeSecs = int(GetConfigValue(Model::Config::MaxBackgroundTimeTillLock).LongValue());
}

Task<CloudFunctionReply> NetworkManager::CallCloudFunction(QString endpointName, Value requestBody,
                                                           CloudFunctionErrorHandler handleErrorsAction)
{
    if (!requestBody.IsMap() || requestBody.Contains(ClientAppInfo::CLIENT_INFO_NAME))
        throw std::invalid_argument("A cloud function's request must be a map without a client record of its own.");

    const ClientAppInfo client{ConvertAppTypeToString(AppType::Parent), Device::AppVersion()};
    requestBody.Set(ClientAppInfo::CLIENT_INFO_NAME, client.AsDictionary());
    co_return co_await CommonNetworkManager::CallCloudFunction(endpointName, requestBody, handleErrorsAction);
}

void NetworkManager::ShowGenericError(const CloudFunctionError& error)
{
    const QString detail
        = error.errorMessage ? " Error message: " + Labels::Isolate(Labels::Escape(*error.errorMessage)) : QString();
    Common::UI::Dialog::ErrorDialog::Force("Encountered an unexpected error." + detail);
}

void NetworkManager::DebugLog(const QString& message)
{
    Log::Info(message);
}

} // namespace Velmora::QEV::Manager

#include "moc_NetworkManager.cpp"
