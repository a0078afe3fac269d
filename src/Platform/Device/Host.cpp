/*
 * Chooses the system that the app talks to, and gives the base's answers: requests fail or do
 * nothing, though the internet counts as reachable.
 */
#include "Platform/Device/Host.h"

#include "Platform/Core/AppStatic.h"

#include <QPointer>

namespace Velmora::Device {
namespace {

AppStatic<Host> bareHost;
/// No `AppStatic`: the system is there before a run of the app and outlasts it.
QPointer<Host> installedHost;

} // namespace

Host& Host::Current()
{
    // The `QPointer` turns null when the installed host is destroyed, so calls then fall back to
    // the bare one, as after `Install(nullptr)`. A reference taken earlier does not follow a
    // change.
    return installedHost ? *installedHost : *bareHost;
}

void Host::Install(Host* host)
{
    installedHost = host;
}

bool Host::OpenUrl(const QUrl&)
{
    return false;
}

bool Host::ShareFile(const QString&)
{
    return false;
}

Task<QStringList> Host::PickFiles(QString, QString, bool)
{
    co_return QStringList();
}

bool Host::IsInternetReachable()
{
    return true;
}

bool Host::HasAudioOutput()
{
    return false;
}

void Host::ShowBusy(bool) {}

void Host::Quit() {}

Task<std::optional<QString>> Host::ReadSecret(QString)
{
    co_return std::nullopt;
}

Task<bool> Host::WriteSecret(QString, QString)
{
    co_return false;
}

Task<> Host::DeleteSecret(QString)
{
    co_return;
}

} // namespace Velmora::Device
