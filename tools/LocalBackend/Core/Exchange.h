#pragma once

#include "LocalBackend/Core/World.h"
#include "Platform/Firebase/FirebaseException.h"
#include "Platform/Net/HttpMessage.h"

namespace Velmora::LocalBackend {

using Firebase::ErrorCode;
/// Thrown by a handler, it becomes {"error": {code, status, message}} with the code's HTTP status.
using StatusError = Firebase::FirebaseException;

/// An HTTP request as a route's handler sees it.
struct Request {
    QString Query(const QString& name) const;
    QString Form(const QString& name) const;
    /// The body's JSON object; refuses any other body.
    Value JsonObject() const;
    /// What follows the scheme word in "Authorization", or all of it when there is none.
    QString Credential() const;

    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    /// The groups of the route's pattern, decoded.
    QStringList captures;
};

struct Response {
    static Response Json(const Value& body, int status = 200);
    static Response Error(const StatusError& error);
    /// Honours "If-Modified-Since" and "Range", and adds "x-goog-hash".
    static Response File(const Request& request, const QByteArray& contentType, const QByteArray& content,
                         const QDateTime& modified);

    int status = 200;
    HttpHeaders headers;
    QByteArray body;
};

} // namespace Velmora::LocalBackend
