/*
 * Keeps centre names by id in memory and one studio name in the preferences. The map is handed out
 * by reference, so what a caller puts in it is what UpdateCachedStudioName can find. The
 * remembered name is read from the preferences and needs no map.
 */
#include "QEV/Util/CenterUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/AppConstants.h"

namespace Velmora::QEV::Util::CenterUtils {

namespace {

AppStatic<QHash<QString, QString>> displayNames;

void StoreStudioName(const QString& name)
{
    Preferences::SetString(AppConstants::PrefsKey_LastUsedStudioName, name);
    Preferences::Save();
}

} // namespace

QHash<QString, QString>& CenterDisplayNameMap()
{
    return *displayNames;
}

void UpdateCachedStudioName(const std::optional<QString>& centerId)
{
    if (centerId && displayNames->contains(*centerId))
        StoreStudioName(displayNames->value(*centerId));
}

QString GetCachedStudioName()
{
    return Preferences::GetString(AppConstants::PrefsKey_LastUsedStudioName);
}

void ClearCachedStudioName()
{
    // Writes an empty name under the same key; the key itself is not removed.
    StoreStudioName({});
}

QString GetCenterNameForKid(const std::shared_ptr<Model::Kid>& kid)
{
    return kid && kid->Center ? kid->Center->DisplayName : QString();
}

QString GetCenterNameForCurrentKid()
{
    return GetCenterNameForKid(Manager::DataManager::SelectedKid());
}

} // namespace Velmora::QEV::Util::CenterUtils
