#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QDateTime>
#include <QObject>

namespace Velmora::Firebase {

class App;

/// This copy of the app as the installations service knows it; remote config asks for its id and token.
class Installation : public QObject {
public:
    static constexpr auto SdkVersion = "w:1.0.0";

    explicit Installation(App* app);

    /// Known once `Token` has succeeded.
    QString Id() const { return m_record["fid"].AsString(); }
    /// Registers on first use. Fails with `FirebaseException`.
    Task<QString> Token(double timeoutSeconds);

private:
    Task<HttpResponse> Post(const QString& path, const Value& body, double timeoutSeconds) const;
    QString SecretKey() const;

    App* m_app;
    /// {fid, refreshToken, token, expiresAt}.
    Value m_record;
};

} // namespace Velmora::Firebase
