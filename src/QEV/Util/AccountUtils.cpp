/*
 * Reads and changes the signed-in account's settings, ends the session and decides who gets the
 * developer options. UpdateAccountSettingBool builds on GetAccountSettingByInternalId and changes
 * the object that it finds. A manager, account or user that is missing leads to null, false or no
 * action.
 */
#include "QEV/Util/AccountUtils.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/EventManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Event/Events.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Model/Config.h"

namespace Velmora::QEV::Util::AccountUtils {

std::shared_ptr<Model::AccountSetting> GetAccountSettingByInternalId(const QString& internalId)
{
    const auto* session = Manager::DataManager::Instance();
    const auto account = session ? session->CurrentUserAccount() : nullptr;
    if (!account)
        return nullptr;
    const auto setting = std::ranges::find(account->Settings, internalId, &Model::AccountSetting::InternalId);
    if (setting == account->Settings.end())
        return nullptr;
    // The pointer aims at the setting but shares ownership of the account. No copy is made, so a
    // write through it reaches the account itself.
    return {account, &*setting};
}

bool UpdateAccountSettingBool(const QString& internalId, bool value)
{
    const auto setting = GetAccountSettingByInternalId(internalId);
    if (!setting) {
        Log::Error(Format("Unable to store value '{0}' for setting '{1}'", value, internalId));
        return false;
    }
    setting->DefaultValue.BooleanValue = value;
    return true;
}

void SignOut()
{
    if (auto* backend = Common::Manager::CommonNetworkManager::CommonInstance()) {
        backend->SignOut();
        // Queued after the backend's sign-out call, so listeners hear of it only once that call
        // has been made.
        Common::Manager::EventManager::Instance()->QueueEvent(Event::UserLogoutEvent(true));
    }
}

bool HasDevAccess()
{
    const auto* backend = Common::Manager::CommonNetworkManager::CommonInstance();
    const auto user = backend ? backend->CurrentUser() : nullptr;
    // Without the test for an empty email, an empty entry in the list would match.
    if (!user || user->Email().isEmpty())
        return false;
    const QString list = backend->GetConfigValue(Model::Config::QEVDevDateSetterWhitelist).StringValue();
    // The match is on the whole address and is case-sensitive.
    return TryFromJsonText<QStringList>(list).value_or(QStringList()).contains(user->Email());
}

} // namespace Velmora::QEV::Util::AccountUtils
