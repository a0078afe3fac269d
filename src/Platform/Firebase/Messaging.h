#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace Velmora::Firebase {

/// A push message, in JSON {"data": {…}, "notification": {"title", "body"}, "opened": bool} or just the data.
struct Message {
    static Message FromValue(const Value& value, bool openedByDefault);
    QString ToJson() const;

    QMap<QString, QString> data;
    QString title;
    QString body;
    /// The user tapped the notification, as opposed to the message arriving while the app is in front.
    bool notificationOpened = false;
};

/// The device's push token and its incoming messages.
///
/// A desktop has no push receiver: messages come from `Deliver`, and from the stream at "firebase.endpoints.push"
/// where the environment file names one.
class Messaging : public QObject {
public:
    using Handler = std::function<void(const Message&)>;

    static Messaging& Instance();

    /// Stays the same across launches.
    Task<QString> GetToken();
    /// Runs `handler` for each message while `receiver` lives. Messages wait for the first subscriber.
    void Subscribe(QObject* receiver, Handler handler);
    /// Hands a message to the subscribers in a later frame.
    void Deliver(Message message);

private:
    struct Subscriber {
        QPointer<QObject> receiver;
        Handler handler;
    };

    Task<> Dispatch();
    Task<> Listen();

    std::vector<Subscriber> m_subscribers;
    std::vector<Message> m_waiting;
    Task<> m_listening;
};

} // namespace Velmora::Firebase
