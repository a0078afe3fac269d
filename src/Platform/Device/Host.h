#pragma once

#include "Platform/Async/Task.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Velmora::Device {

/// Everything that reaches beyond the process and the app's own folders.
///
/// This base is a system that offers nothing, and serves until `Install` names another: `main` installs the
/// desktop and tests a fake, so no test can open a browser or touch a keychain by accident.
class Host : public QObject {
public:
    static Host& Current();
    /// The caller keeps ownership.
    static void Install(Host* host);

    virtual bool OpenUrl(const QUrl& url);
    virtual bool ShareFile(const QString& path);
    /// The chosen paths; none when the user cancels.
    virtual Task<QStringList> PickFiles(QString title, QString mimeFilter, bool multiple);
    virtual bool IsInternetReachable();
    virtual bool HasAudioOutput();
    virtual void ShowBusy(bool busy);
    virtual void Quit();

    /// Keychain requests are answered in the order they were made.
    virtual Task<std::optional<QString>> ReadSecret(QString key);
    virtual Task<bool> WriteSecret(QString key, QString secret);
    virtual Task<> DeleteSecret(QString key);
};

} // namespace Velmora::Device
