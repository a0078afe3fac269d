#pragma once

#include "Platform/Device/Host.h"

#include <QMap>

namespace Velmora::Testing {

/// A device that notes what the app asks of it and answers as the test says.
class FakeHost : public Device::Host {
public:
    FakeHost() { Install(this); }

    bool OpenUrl(const QUrl& url) override;
    bool ShareFile(const QString& path) override;
    Task<QStringList> PickFiles(QString title, QString mimeFilter, bool multiple) override;
    bool IsInternetReachable() override { return reachable; }
    void Quit() override { quitRequested = true; }

    Task<std::optional<QString>> ReadSecret(QString key) override;
    Task<bool> WriteSecret(QString key, QString secret) override;
    Task<> DeleteSecret(QString key) override;

    /// Fully encoded, in order.
    QStringList openedLinks;
    QStringList sharedFiles;
    bool quitRequested = false;
    /// Whether some app on the device takes links and shared files.
    bool opensLinks = true;
    bool takesFiles = true;

    /// What the user picks from the gallery; none is a cancelled pick.
    QStringList filesToPick;
    bool reachable = true;
    /// Without a keychain, secrets go to files in the test's home.
    std::optional<QMap<QString, QString>> keychain;
};

} // namespace Velmora::Testing
