/*
 * Reads the published version record from remote config, compares it with the version of the
 * running app, and drives the update notice and the release notes from the result. IsClientCurrent
 * fills the version members that ShowUpdateAlert and LogUpdateNotification report, so it has to
 * run before them. TryOpenReleaseNotes loads its own versions from the device and the preferences
 * and needs no earlier call. Both paths write m_currentVersion from the same device value.
 */
#include "QEV/Manager/VersionManager.h"

#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/NotificationDialog.h"
#include "Common/UI/Dialog/ReleaseNotesDialog.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/System.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Util/AppConstants.h"
#include "QEV/Util/AppUpdateUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

using namespace Velmora::Common::UI::Dialog;
using namespace Velmora::QEV::Util;
using Velmora::Common::Manager::DialogManager;

namespace Velmora::QEV::Manager {

namespace {

QString VersionText(const std::optional<Model::VersionInfoItem>& item)
{
    // An absent item and a blank text both come out as an empty string, so callers have one case
    // to test.
    return item ? item->Android.trimmed() : QString();
}

// The current version must parse, while the minimum may be left out. A minimum that is present but
// does not parse rejects the whole record, even when the current version is fine.
bool HasReadableVersions(const Model::VersionInfo& info)
{
    const QString minimum = VersionText(info.MinVersion);
    return Version::TryParse(VersionText(info.CurrentVersion)) && (minimum.isEmpty() || Version::TryParse(minimum));
}

} // namespace

void VersionManager::OnCreated()
{
    m_versionManagerShared.emplace(Common::Manager::BuildNumberInfo::OfThisBuild());
}

std::optional<QString> VersionManager::BuildNumber() const
{
    return m_versionManagerShared ? m_versionManagerShared->BuildNumber : std::nullopt;
}

bool VersionManager::IsCorrectAppForCenterVendor()
{
    const auto kid = DataManager::SelectedKid();
    // The tests run from left to right, so a missing kid or centre answers true before anything
    // behind it is read.
    return !kid || !kid->Center || kid->Center->VendorExtension != Common::Model::VendorExtension::Glofox;
}

std::optional<Model::VersionInfo> VersionManager::PublishedVersionInfo()
{
    const QString text = NetworkManager::Instance()->GetConfigValue(Model::Config::QevVersionInfo).StringValue();
    if (text.trimmed().isEmpty()) {
        Log::Error("Unable to fetch version info from config");
        return std::nullopt;
    }
    if (const auto info = TryFromJsonText<Model::VersionInfo>(text); info && HasReadableVersions(*info))
        return info;
    Log::Error("Unable to parse config value to object. Value: " + text);
    return std::nullopt;
}

VersionManager::ClientStatus VersionManager::IsClientCurrent()
{
    Log::Info("[[IsClientCurrent]]");
    const auto info = PublishedVersionInfo();
    // The defaults say current and supported, and the version members keep the values they had
    // before the call.
    if (!info)
        return {};

    // Parse needs no check here, since PublishedVersionInfo hands out a record only after this
    // same text has parsed. The minimum goes through TryParse because it may be empty.
    m_latestVersion = Version::Parse(VersionText(info->CurrentVersion));
    m_minVersion = Version::TryParse(VersionText(info->MinVersion));
    m_currentVersion = Version::Parse(Device::AppVersion());
    // With 2.3.0 running, 2.5.0 published and a minimum of 2.0.0, this gives not current but
    // supported. Without a minimum, any version is supported.
    return {m_currentVersion >= m_latestVersion, !m_minVersion || m_currentVersion >= *m_minVersion};
}

QString VersionManager::MinVersionText() const
{
    return m_minVersion ? m_minVersion->ToString() : QString();
}

Task<> VersionManager::ShowUpdateAlert(bool isClientVersionSupported)
{
    QevAnalyticUtils::LogEvent("update_notification_shown", {{"user_version", m_currentVersion.ToString()},
                                                             {"available_version", m_latestVersion.ToString()},
                                                             {"min_version", MinVersionText()}});
    // Set before the wait for the dialog, so the view state already fits when the notice appears.
    m_updateRequired = !isClientVersionSupported;

    auto* notice = co_await DialogManager::ForceDialog<NotificationDialog>();
    if (!notice)
        co_return;
    if (isClientVersionSupported)
        notice->Init(
            m_updateMessage, m_outdatedVersionNotificationTemplate, [] { AppUpdateUtils::LoadAppFirstScreen(); }, true);
    else
        notice->Init(m_versionNotSupportedMessage, m_outdatedVersionNotificationTemplate, Device::Quit, true);
}

void VersionManager::LogUpdateNotification(bool didUpdate) const
{
    QevAnalyticUtils::LogUpdateNotificationResponse(m_currentVersion.ToString(), m_latestVersion.ToString(),
                                                    MinVersionText(), didUpdate);
}

Task<> VersionManager::TryOpenReleaseNotes(DocumentLoader getDocumentCallback, bool ignoreSeen)
{
    GetVersionInformation(ignoreSeen);
    // The local copy keeps the value of this call for the dialog, even if another call changes the
    // member during the waits below.
    const Version lastSeen = m_lastSeenVersion;
    if (m_currentVersion <= lastSeen)
        co_return;

    QevAnalyticUtils::LogDialogEvent("release_notes_dialog", "version_manager");
    QPointer<ReleaseNotesDialog> dialog;
    if (ignoreSeen)
        dialog = co_await DialogManager::ForceDialog<ReleaseNotesDialog>();
    else
        dialog = DialogManager::QueueDialog<ReleaseNotesDialog>();
    if (!dialog)
        co_return;

    dialog->SetLoading(true);
    const auto notes = co_await getDocumentCallback();
    // The dialog can go away while the document loads, so it is tested again before use. The
    // version is marked as seen by the callback given to the dialog, not by opening it.
    if (IsAlive(dialog))
        dialog->Init(m_currentVersion, lastSeen, notes, [this] { UpdateLastSeen(); });
}

void VersionManager::GetVersionInformation(bool ignoreSeen)
{
    m_currentVersion = Version::Parse(Device::AppVersion());
    const auto seen = Version::TryParse(Preferences::GetString(AppConstants::PrefsKey_LastSeenReleaseNotes));
    // A missing or unreadable preference and ignoreSeen lead to the same default Version.
    m_lastSeenVersion = ignoreSeen ? Version() : seen.value_or(Version());
}

// Stores m_currentVersion, which must have been set by then. The next TryOpenReleaseNotes without
// ignoreSeen then finds equal versions and stops early.
void VersionManager::UpdateLastSeen() const
{
    Preferences::SetString(AppConstants::PrefsKey_LastSeenReleaseNotes, m_currentVersion.ToString());
    Preferences::Save();
}

} // namespace Velmora::QEV::Manager

#include "moc_VersionManager.cpp"
