#pragma once

#include "Platform/Async/Task.h"

#include <QList>
#include <QString>

namespace Velmora::Device {

/// The numbers are Android's.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

/// A kind of notification that the user can switch off by itself.
struct NotificationChannel {
    QString Id;
    QString Name;
    QString Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// The permission to post notifications, and their channels. A desktop only holds the state.
class Notifications : public QObject {
public:
    static Notifications& Instance();

    bool HasPermission() const;
    /// After a permanent refusal the user is not asked again.
    Task<PermissionAnswer> RequestPermission();
    /// What the user will answer; a desktop grants without asking.
    void SetUserAnswer(PermissionAnswer answer) { m_userAnswer = answer; }

    /// Replaces a channel of the same id.
    void RegisterChannel(const NotificationChannel& channel);
    const QList<NotificationChannel>& Channels() const { return m_channels; }

private:
    PermissionAnswer m_userAnswer = PermissionAnswer::Granted;
    QList<NotificationChannel> m_channels;
};

} // namespace Velmora::Device
