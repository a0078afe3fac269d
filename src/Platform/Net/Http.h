#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QPointer>

namespace Velmora {

class HttpExchange;

/// A request under way. It runs to its end whether or not this handle is kept.
class HttpTransfer {
public:
    /// Never fails: the response says what went wrong.
    Task<HttpResponse> Response() const;
    bool IsDone() const;
    /// The share of the body received, 0 to 1; 0 while its length is unknown.
    float Progress() const;
    void Abort();

    explicit HttpTransfer(HttpExchange* exchange);

private:
    QPointer<QObject> m_exchange;
    Task<HttpResponse> m_response;
};

/// The one door to the network: https, or http on loopback only. A POST is never sent twice, and credentials do not
/// follow a redirect to another origin.
namespace Http {

HttpTransfer Start(HttpRequest request);
/// Never fails: the response says what went wrong.
Task<HttpResponse> Send(HttpRequest request);

bool IsAllowed(const QUrl& url);
/// Percent-encodes a text as one path segment or query value; ordinary ids come out unchanged.
QString Encode(const QString& text);
/// The address without user, query and fragment, which may hold tokens.
QString ForLog(const QUrl& url);
/// "Not Found" for 404; empty for a status without a name.
QString StatusText(int status);

} // namespace Http

} // namespace Velmora
