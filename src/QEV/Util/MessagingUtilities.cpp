/*
 * Takes push messages from the permission request to the action a tap leads to. `InitMessages`
 * subscribes `OnMessageReceived`, which looks up each `DataKeys` row in a tapped message and
 * passes the value to that row's handler. What cannot be used yet is set aside: a screen goes to
 * `storedScreenName` until `ReadyForRedirect` holds, and a kid's id goes to the preferences while
 * there is no kid list. The device token has its own path: `GetMessagingToken` compares it with
 * the preferences and uploads it through `SetMessagingToken` when needed.
 */
#include "QEV/Util/MessagingUtilities.h"

#include "Common/App/GameInit.h"
#include "Common/Manager/AppStateManager.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Links.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Firebase/Messaging.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/NotificationChannels.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/StateUtils.h"

#include <QRegularExpression>

namespace Velmora::QEV::Util::MessagingUtilities {

using Common::Manager::AppStateManager;
using Manager::DataManager;
using Manager::NetworkManager;
using Model::ScreenName;

namespace {

constexpr auto TokenKey = "FcmToken";
constexpr auto LastUploadKey = "FcmTokenLastUpload";
constexpr qint64 SecondsPerDay = 86'400;

AppStatic<ScreenName> storedScreenName;

void OpenLink(const QString& text)
{
    if (!Device::OpenUrl(ParseURL(text)))
        Log::Error(Format("Failed to open push notification url {0}: it holds no link that can be opened", text));
}

void OpenScreen(const QString& text)
{
    const ScreenName name = StateUtils::StringToScreenName(text);
    // A ready app gets even `None`, which the switch logs and refuses. Before that, `None` is
    // dropped, so an unknown name cannot overwrite a screen stored earlier.
    if (ReadyForRedirect())
        StateUtils::TrySwitchStateFromScreenName(name, "notification");
    else if (name != ScreenName::None)
        SetStoredScreenName(name);
}

void SelectKid(const QString& id)
{
    auto* session = DataManager::Instance();
    const auto kids = session ? session->AccountKids() : std::nullopt;
    if (!kids) {
        // Without the list the id cannot be resolved to a record, so only its text is kept, and it
        // is saved at once.
        Preferences::SetString("SelectedKidId", id);
        Preferences::Save();
    } else if (!session->CurrentKid() || session->CurrentKid()->Id != id) {
        // The list is searched only when the id differs from the current kid's. An id that belongs
        // to none of the account's kids passes null on.
        const auto kid = std::ranges::find(*kids, id, &Model::Kid::Id);
        session->SetCurrentKid(kid == kids->end() ? nullptr : *kid);
    }
}

struct DataKey {
    const char* key;
    void (*act)(const QString& value);
    const char* analyticsProperty;
};

// The handlers run in the order of these rows, not in the order of the message's data: address,
// then screen, then kid.
constexpr DataKey DataKeys[] = {
    {"url", OpenLink, "message_url"},
    {"linkScreen", OpenScreen, "message_linkscreen"},
    {"linkKidId", SelectKid, "message_kid_id"},
};

} // namespace

// Reading does not clear the value; it stays until `SetStoredScreenName` replaces it.
ScreenName StoredScreenName()
{
    return *storedScreenName;
}

void SetStoredScreenName(ScreenName name)
{
    *storedScreenName = name;
}

void InitMessages()
{
    if (HasMessagingPermission()) {
        Log::Info("Messaging permission already granted.");
    } else {
        Log::Info("Messaging permission not yet granted. Requesting user input.");
        // The task is not awaited, so the channels and the subscription below do not depend on the
        // parent's answer.
        RequestMessagingPermission();
    }
    RegisterChannels();
    auto& messaging = Firebase::Messaging::Instance();
    messaging.Subscribe(&messaging, OnMessageReceived);
}

bool HasMessagingPermission()
{
    return Device::Notifications::Instance().HasPermission();
}

// The answer is only logged. Code that needs it has to ask `HasMessagingPermission` afterwards.
Task<> RequestMessagingPermission()
{
    switch (co_await Device::Notifications::Instance().RequestPermission()) {
    case Device::PermissionAnswer::Granted:
        Log::Info("Messaging permission granted");
        break;
    case Device::PermissionAnswer::Denied:
        Log::Info("Messaging permission denied");
        break;
    case Device::PermissionAnswer::DeniedAndDontAskAgain:
        Log::Info("Messaging permission denied permanently!");
        break;
    }
}

void RegisterChannels()
{
    for (const auto& channel : Model::NotificationChannels::GetAllChannels())
        Device::Notifications::Instance().RegisterChannel(channel);
}

Task<> GetMessagingToken()
{
    const QString token = co_await Firebase::Messaging::Instance().GetToken();
    Log::Info("Obtained the messaging token.");

    const qint64 now = Clock::UtcNow().toSecsSinceEpoch();
    // Stored in 32 bits; read without a sign, they last beyond 2038.
    const qint64 lastUpload = static_cast<quint32>(Preferences::GetInt(LastUploadKey));
    // Both conditions must hold to skip the upload. The same token is skipped at exactly 86,400
    // seconds and sent again at 86,401; a changed token is sent whatever its age.
    if (token == Preferences::GetString(TokenKey) && now - lastUpload <= SecondsPerDay)
        co_return;

    // Token and time are stored only after the backend accepted the token. A failed upload leaves
    // the old values, so the next call compares against them again.
    if (co_await SetMessagingToken(token)) {
        Preferences::SetString(TokenKey, token);
        // From 2038 the cast gives negative numbers: 2,147,483,648 is stored as -2,147,483,648,
        // and the unsigned read above turns it back into 2,147,483,648.
        Preferences::SetInt(LastUploadKey, static_cast<int>(now));
        Preferences::Save();
    }
}

Task<bool> SetMessagingToken(QString token)
{
    auto* backend = NetworkManager::Instance();
    co_return IsAlive(backend)
        && (co_await backend->CallAndLogError("apiSetMessagingTokenForUser", {{"token", token}})).succeeded;
}

void OnMessageReceived(const Firebase::Message& message)
{
    Log::Info("Message data: " + message.ToJson());
    // A message that arrives without being tapped is logged and has no other effect here.
    if (!message.notificationOpened)
        return;
    for (const auto& [key, act, analyticsProperty] : DataKeys) {
        if (!message.data.contains(key))
            continue;
        act(message.data[key]);
        // Reported after the handler ran, whatever the handler could do with the value. A message
        // with several keys gives one event for each.
        QevAnalyticUtils::LogEvent("message_notification", {{analyticsProperty, message.data[key]}});
    }
}

bool ReadyForRedirect()
{
    const auto* backend = NetworkManager::Instance();
    const auto* session = DataManager::Instance();
    // The order guards the pointers: each manager is checked before it is asked for anything. The
    // login and preload screens count as not ready even when the account's data is already there.
    return Common::App::GameInit::InitComplete() && backend && backend->CurrentUser() && session
           && session->AccountKids() && AppStateManager::GetCurrentState()
           && !AppStateManager::IsCurrentState<AppState::LoginScreenState>()
           && !AppStateManager::IsCurrentState<AppState::PreloadScreenState>();
}

QString ParseURL(const QString& rawUrl)
{
    // The match runs to the next white space, and the closing word boundary then gives back
    // trailing punctuation, so a full stop or bracket after the address is left out.
    static const QRegularExpression address(R"(\b(?:https?://|www\.)\S+\b)",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    return address.match(rawUrl).captured();
}

} // namespace Velmora::QEV::Util::MessagingUtilities
