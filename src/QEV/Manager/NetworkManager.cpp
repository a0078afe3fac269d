#include "QEV/Manager/NetworkManager.h"

#include "Common/Manager/UserAliasManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/RanksRetriever.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"
#include "Platform/Scene/Text/Labels.h"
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
    // Ends, one way or another, with this step.
    const TaskSource<> ranksSettled;
    m_ranksSettled = ranksSettled.GetTask();
    co_await CommonNetworkManager::InitManager();
    co_await LoadRanks();
}

Task<> NetworkManager::LoadRanks()
{
    Common::Util::RanksRetriever retriever([this](const QString& key) { return GetConfigValue(key).StringValue(); });
    const auto [ranks, errors] = co_await retriever.GetRanks();
    m_ranksLoaded = errors.isEmpty();
    if (m_ranksLoaded)
        Common::Util::RankUtils::SetRankList(ranks);
    else
        Log::Error("Couldn't load ranks due to " + errors.join(','));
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
    const QString detail = error.errorMessage ? " Error message: " + Labels::Escape(*error.errorMessage) : QString();
    Common::UI::Dialog::ErrorDialog::Force("Encountered an unexpected error." + detail);
}

void NetworkManager::DebugLog(const QString& message)
{
    Log::Info(message);
}

} // namespace Velmora::QEV::Manager

#include "moc_NetworkManager.cpp"
