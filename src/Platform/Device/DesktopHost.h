/*
 * Declares the desktop's implementation of Host, which keeps no state of its own between calls.
 */
#pragma once

#include "Platform/Device/Host.h"

namespace Velmora::Device {

/// The services of a Linux desktop.
class DesktopHost : public Host {
public:
    bool OpenUrl(const QUrl& url) override;
    bool ShareFile(const QString& path) override;
    // An empty list also stands for a dialog that could not be shown, so callers cannot tell the
    // two apart.
    Task<QStringList> PickFiles(QString title, QString mimeFilter, bool multiple) override;
    bool IsInternetReachable() override;
    bool HasAudioOutput() override;
    void ShowBusy(bool busy) override;
    void Quit() override;

    Task<std::optional<QString>> ReadSecret(QString key) override;
    Task<bool> WriteSecret(QString key, QString secret) override;
    Task<> DeleteSecret(QString key) override;
};

} // namespace Velmora::Device
