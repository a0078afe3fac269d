#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Velmora::Firebase {

class App;
class Auth;

/// One sign-in. The same object is handed out until the next sign-in or sign-out, so users compare by identity.
class User : public std::enable_shared_from_this<User> {
public:
    explicit User(Auth* auth);

    const QString& UserId() const { return m_userId; }
    const QString& Email() const { return m_email; }
    const QString& DisplayName() const { return m_displayName; }

    /// The identity token, renewed shortly before it expires. When the service refuses the sign-in, the user is signed
    /// out and the task fails with `Unauthenticated`; when the renewal fails for any other reason, the sign-in stays
    /// and the task fails with `Internal`, a connection problem.
    Task<QString> Token(bool forceRefresh = false);
    Task<> UpdateDisplayName(QString displayName);
    Task<> UpdatePassword(QString password);

private:
    friend class Auth;

    Task<QString> Refresh();
    Task<> UpdateAccount(QString field, QString value);
    void TakeTokens(const QString& idToken, const QString& refreshToken, const QString& lifetimeSeconds);
    Auth& Service() const;

    QPointer<Auth> m_auth;
    QString m_userId;
    QString m_email;
    QString m_displayName;
    QString m_idToken;
    QString m_refreshToken;
    QDateTime m_expiresAt;
    Task<QString> m_refresh;
};

/// Signs users in and out, and keeps the sign-in across launches. Tasks fail with `FirebaseException`.
class Auth : public QObject {
    Q_OBJECT

public:
    explicit Auth(App* app);

    /// Null when nobody is signed in, and until a kept sign-in has been restored.
    std::shared_ptr<User> CurrentUser() const { return m_user; }
    /// Ends once the kept sign-in, if any, is the current user. Needs no connection.
    Task<> Restored() const { return m_restored; }

    Task<std::shared_ptr<User>> SignInWithCustomToken(QString token);
    Task<std::shared_ptr<User>> SignInWithEmailAndPassword(QString email, QString password);
    /// Also signs the new user in.
    Task<std::shared_ptr<User>> CreateUserWithEmailAndPassword(QString email, QString password);
    Task<> SendPasswordResetEmail(QString email);
    void SignOut();

    /// Sends the request with "Authorization: `scheme` token" when a user is signed in.
    Task<HttpResponse> SendAuthorized(HttpRequest request, QByteArray scheme = "Bearer");

    /// The secret store's key for the kept sign-in, a JSON object {userId, email, displayName, refreshToken}.
    static QString SecretKey(const QString& projectId);

signals:
    /// Once after the kept sign-in was looked for (never within the constructor), then within every sign-in and
    /// sign-out.
    void stateChanged();
    /// With `stateChanged`, and when the current user's token was renewed.
    void idTokenChanged();

private:
    friend class User;

    Task<> Restore();
    Task<std::shared_ptr<User>> SignIn(QString method, Value body);
    Task<Value> CallAccounts(const QString& method, const Value& body) const;
    Task<Value> ExchangeRefreshToken(const QString& refreshToken) const;
    void SetUser(std::shared_ptr<User> user);
    void Keep();

    App* m_app;
    std::shared_ptr<User> m_user;
    bool m_decided = false;
    Task<> m_restored;
};

} // namespace Velmora::Firebase
