/*
 * Queues push messages and hands them to subscribers in a later frame. They enter through Deliver,
 * called from outside or by Listen, the endless long poll that a subscription starts when an
 * endpoint is configured. Dispatch empties the queue once a living subscriber exists; until then
 * messages stay in it. The token is computed locally, without asking a server.
 */
#include "Platform/Firebase/Messaging.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/System.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Net/Http.h"

#include <QCryptographicHash>

namespace Velmora::Firebase {
namespace {

constexpr auto PushSetting = "firebase.endpoints.push";
constexpr double PollTimeoutSeconds = 24 * 3600;
constexpr double ReconnectSeconds = 10;

AppStatic<Messaging> instance;

} // namespace

Message Message::FromValue(const Value& value, bool openedByDefault)
{
    Message message;
    // An object with neither key is itself the data: {"level": 3} gives the entry "level" with the
    // text "3" and an empty title and body.
    const bool isBare = !value.Contains("data") && !value.Contains("notification");
    for (const auto& [key, entry] : (isBare ? value : value["data"]).AsMap())
        message.data.insert(key, entry.ToText());
    message.title = value["notification"]["title"].AsString();
    message.body = value["notification"]["body"].AsString();
    message.notificationOpened = value["opened"].AsBool(openedByDefault);
    return message;
}

QString Message::ToJson() const
{
    ValueMap entries;
    for (const auto& [key, text] : data.asKeyValueRange())
        entries.Set(key, text);
    return ToJsonText(
        {{"data", entries}, {"notification", {{"title", title}, {"body", body}}}, {"opened", notificationOpened}});
}

Messaging& Messaging::Instance()
{
    return *instance;
}

Task<QString> Messaging::GetToken()
{
    co_await NextFrame();
    // The same device and sender id hash to the same 64 hex digits, so nothing has to be stored.
    const QString seed = Device::UniqueIdentifier() + Environment::Text("firebase.messageSenderId");
    co_return QString::fromLatin1(QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void Messaging::Subscribe(QObject* receiver, Handler handler)
{
    m_subscribers.push_back({receiver, std::move(handler)});
    // Listen loops without end, so this check keeps later subscribers from opening a second poll.
    if (m_listening.IsDone() && !Environment::Text(PushSetting).isEmpty())
        m_listening = Listen();
    if (!m_waiting.empty())
        Dispatch();
}

void Messaging::Deliver(Message message)
{
    m_waiting.push_back(std::move(message));
    Dispatch();
}

Task<> Messaging::Dispatch()
{
    // Several deliveries in one frame each start a Dispatch; the first to resume takes the whole
    // queue and the others find it empty.
    co_await NextFrame();
    std::erase_if(m_subscribers, [](const Subscriber& subscriber) { return !subscriber.receiver; });
    // Returning before the queue is taken keeps the messages for the next Subscribe.
    if (m_subscribers.empty())
        co_return;
    // The queue is emptied before any handler runs, so a message delivered by a handler lands in
    // the new queue and waits for its own Dispatch.
    for (const Message& message : std::exchange(m_waiting, {})) {
        // A handler may subscribe and so reallocate the list, hence the copy. It may also destroy
        // a later receiver, hence the second check of the pointer.
        for (const Subscriber& subscriber : std::vector(m_subscribers)) {
            if (subscriber.receiver)
                subscriber.handler(message);
        }
    }
}

Task<> Messaging::Listen()
{
    HttpRequest poll = HttpRequest::Get(Environment::Url(PushSetting));
    poll.isLongPoll = true;
    poll.timeoutSeconds = PollTimeoutSeconds;
    while (true) {
        const ValueList messages = (co_await Http::Send(poll)).Json()["messages"].AsList();
        for (const Value& message : messages)
            Deliver(Message::FromValue(message, true));
        // Without this pause, a server that answers at once with nothing would be polled in a
        // tight loop. After real messages the next poll starts immediately.
        if (messages.isEmpty())
            co_await WaitRealSeconds(ReconnectSeconds);
    }
}

} // namespace Velmora::Firebase
