#pragma once

#include "Platform/Data/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace Velmora {

/// The header fields of a request or a response, in order; names match without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<QByteArray, QByteArray>;

    void Set(const QByteArray& name, const QByteArray& value);
    void Remove(const QByteArray& name);
    bool Contains(const QByteArray& name) const;
    /// Empty when there is no such field.
    QByteArray Get(const QByteArray& name) const;
    const QList<Field>& Fields() const { return m_fields; }

    /// False for a value with a control character, which could start a header of its own.
    static bool IsValidValue(const QByteArray& value);

private:
    QList<Field> m_fields;
};

using FormFields = QList<std::pair<QString, QString>>;

struct HttpRequest {
    static HttpRequest Get(const QUrl& url);
    static HttpRequest Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body);
    static HttpRequest PostJson(const QUrl& url, const Value& body);
    static HttpRequest PostForm(const QUrl& url, const FormFields& fields);

    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    /// The whole exchange, from the first byte sent to the last byte read, fails when it takes longer than this.
    double timeoutSeconds = 30;
    /// When above 0, it also fails when nothing has been sent or received for this long, as a long download may.
    double stallSeconds = 0;
    /// A body held in memory that grows beyond this fails the request. A download to `downloadPath` is not bounded.
    qsizetype maxBodyBytes = DefaultMaxBodyBytes;
    static constexpr qsizetype DefaultMaxBodyBytes = 2 << 20;
    /// When set, the body of a 2xx response goes to this file, which is removed again if the transfer fails.
    QString downloadPath;
    /// The server answers only when it has news, so the app does not count as waiting for it (see `PendingWork`).
    bool isLongPoll = false;
};

struct HttpResponse {
    enum class Result {
        Success, ///< Status 2xx, or 304.
        ProtocolError, ///< Any other status; the body is kept.
        ConnectionError, ///< No complete response, or an address that is not allowed.
        TimedOut,
        Aborted,
        FileError, ///< `HttpRequest::downloadPath` could not be written.
        TooLarge, ///< The body would have exceeded `HttpRequest::maxBodyBytes`.
    };

    bool Succeeded() const { return result == Result::Success; }
    bool IsConnectionFailure() const;
    QString Text() const { return QString::fromUtf8(body); }
    /// Null when the body is not JSON.
    Value Json() const;

    Result result = Result::ConnectionError;
    /// 0 without a complete response.
    int status = 0;
    /// The status of a response whose body was then cut off, so the server did take the request; 0 otherwise.
    int statusBeforeCut = 0;
    HttpHeaders headers;
    QByteArray body;
    /// Such as "HTTP 401 Unauthorized". Holds nothing of the address or of the server's own words, so it is safe to
    /// log, and names a status only when that was the response's.
    QString error;
};

} // namespace Velmora
