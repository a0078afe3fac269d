#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/ScreenName.h"

#include <QString>

namespace Velmora::Firebase {
struct Message;
} // namespace Velmora::Firebase

/// Push messages: the permission, the device's token, and what a tapped notification opens.
namespace Velmora::QEV::Util::MessagingUtilities {

/// The screen of a message that was tapped before the app was ready, kept for the first screen.
Model::ScreenName StoredScreenName();
void SetStoredScreenName(Model::ScreenName name);

/// Asks for the permission, registers the channels and listens to messages for the rest of the run.
void InitMessages();
bool HasMessagingPermission();
Task<> RequestMessagingPermission();
void RegisterChannels();

/// Uploads the device's token when it has changed, and otherwise once a day.
Task<> GetMessagingToken();
Task<bool> SetMessagingToken(QString token);

void OnMessageReceived(const Firebase::Message& message);
bool ReadyForRedirect();
/// The first web address inside a text; empty when there is none.
QString ParseURL(const QString& rawUrl);

} // namespace Velmora::QEV::Util::MessagingUtilities
