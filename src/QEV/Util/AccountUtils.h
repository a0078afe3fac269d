#pragma once

#include "QEV/Model/GraphQL/Account.h"

/// The signed-in account's settings and its access to the developer options.
namespace Velmora::QEV::Util::AccountUtils {

/// Null when there is no such setting or no account. The pointer keeps its account alive.
std::shared_ptr<Model::AccountSetting> GetAccountSettingByInternalId(const QString& internalId);
/// Changes the setting in memory only. False, with an error in the log, when there is no such setting.
bool UpdateAccountSettingBool(const QString& internalId, bool value);

/// False also when nobody is signed in, and when the list of developers cannot be read.
bool HasDevAccess();

/// Signs the parent out and tells the session. The backend manager then leads to the login screen.
void SignOut();

} // namespace Velmora::QEV::Util::AccountUtils
