#pragma once

#include "Common/Manager/VersionManagerShared.h"
#include "Platform/Async/Task.h"
#include "Platform/Data/Version.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"
#include "QEV/Model/SettingsDocuments.h"
#include <QQmlComponent>

namespace Velmora::QEV::Manager {

/// Compares the running version with the published one, and opens the release notes once for each new version.
class VersionManager : public Behaviour, public Singleton<VersionManager> {
    Q_OBJECT
    QML_ELEMENT
    /// The body of the update notice, an `AlertMessageWidget`.
    TEMPLATE_SETTING(QQmlComponent*, outdatedVersionNotificationTemplate)
    TEMPLATE_SETTING(QString, updateMessage, "A new version of Velmora Parent is available for download.")
    TEMPLATE_SETTING(
        QString, versionNotSupportedMessage,
        "In order to preserve the integrity of your data and our service to you, we no longer support the current "
        "Velmora Parent App version that you are running. Please update and try again.")
    /// Whether closing the update notice ends the app.
    VIEW_STATE(bool, updateRequired)

public:
    struct ClientStatus {
        bool isCurrent = true;
        bool isSupported = true;
    };
    using DocumentLoader = std::function<Task<std::optional<QString>>()>;

    using Behaviour::Behaviour;

    /// What remote config says; nothing, with a logged error, when that is missing or unreadable.
    static std::optional<Model::VersionInfo> PublishedVersionInfo();
    /// False for the families of centres that have moved to another app.
    static bool IsCorrectAppForCenterVendor();

    std::optional<QString> BuildNumber() const;

    /// Without readable version information the client counts as current.
    ClientStatus IsClientCurrent();
    /// When the notice closes, a supported version goes on to the first screen and an unsupported one quits.
    Task<> ShowUpdateAlert(bool isClientVersionSupported);
    void LogUpdateNotification(bool didUpdate) const;

    Task<> TryOpenReleaseNotes(DocumentLoader getDocumentCallback, bool ignoreSeen);
    void UpdateLastSeen() const;

protected:
    void OnCreated() override;

private:
    void GetVersionInformation(bool ignoreSeen);
    QString MinVersionText() const;

    std::optional<Common::Manager::VersionManagerShared> m_versionManagerShared;
    Version m_currentVersion;
    Version m_lastSeenVersion;
    Version m_latestVersion;
    std::optional<Version> m_minVersion;
};

} // namespace Velmora::QEV::Manager
