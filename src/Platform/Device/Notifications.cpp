/*
 * Keeps the permission's answer in the preferences, so it outlasts the run, and the channels in
 * memory only.
 */
#include "Platform/Device/Notifications.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Preferences.h"

namespace Velmora::Device {
namespace {

// The answer is stored as its enum number, so reordering `PermissionAnswer` would change the
// meaning of saved ones.
constexpr auto AnswerKey = "device.notification_permission";

AppStatic<Notifications> notifications;

PermissionAnswer LastAnswer()
{
    return static_cast<PermissionAnswer>(Preferences::GetInt(AnswerKey, static_cast<int>(PermissionAnswer::Denied)));
}

} // namespace

Notifications& Notifications::Instance()
{
    return *notifications;
}

bool Notifications::HasPermission() const
{
    return LastAnswer() == PermissionAnswer::Granted;
}

Task<PermissionAnswer> Notifications::RequestPermission()
{
    co_await NextFrame();
    // With nothing stored, the answer reads as `Denied`, so a first request passes here too. The
    // other two answers are final.
    if (LastAnswer() == PermissionAnswer::Denied) {
        Preferences::SetInt(AnswerKey, static_cast<int>(m_userAnswer));
        Preferences::Save();
    }
    co_return LastAnswer();
}

void Notifications::RegisterChannel(const NotificationChannel& channel)
{
    // A channel registered again moves to the end of the list.
    m_channels.removeIf([&](const NotificationChannel& known) { return known.Id == channel.Id; });
    m_channels.append(channel);
}

} // namespace Velmora::Device
