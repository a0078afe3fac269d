/*
 * Gives the app its way to start HTTP requests, with helpers for addresses and status names.
 * `Start` creates an `HttpExchange` on the shared network manager and wraps it in an
 * `HttpTransfer`; `Send` keeps just the response task of that handle.
 */
#include "Platform/Net/Http.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Net/HttpExchange.h"

#include <QHostAddress>
#include <QNetworkAccessManager>

namespace Velmora {
namespace {

struct Network {
    QNetworkAccessManager manager;
    // Declared last, so that the exchanges go before the replies they hold.
    QObject exchanges;
};

AppStatic<Network> network;

} // namespace

// Takes the task right away, as the exchange deletes itself after finishing while the handle may
// live on.
HttpTransfer::HttpTransfer(HttpExchange* exchange)
    : m_exchange(exchange)
    , m_response(exchange->Response())
{
}

Task<HttpResponse> HttpTransfer::Response() const
{
    return m_response;
}

bool HttpTransfer::IsDone() const
{
    return m_response.IsDone();
}

float HttpTransfer::Progress() const
{
    // The exchange schedules its deletion after its task is done, so the pointer is followed only
    // before that. A transfer that failed also reads 1.
    return IsDone() ? 1 : static_cast<HttpExchange*>(m_exchange.data())->Progress();
}

void HttpTransfer::Abort()
{
    if (!IsDone())
        static_cast<HttpExchange*>(m_exchange.data())->Fail(HttpResponse::Result::Aborted, "Request aborted");
}

HttpTransfer Http::Start(HttpRequest request)
{
    // The exchange belongs to `exchanges`, not to the returned handle, so dropping the handle does
    // not cancel the request.
    return HttpTransfer(new HttpExchange(&network->manager, std::move(request), &network->exchanges));
}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    return Start(std::move(request)).Response();
}

bool Http::IsAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // A name that is no IP address makes a null `QHostAddress`, which is not loopback. Of host
    // names, only "localhost" may therefore use http.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

// The text "a/b" becomes "a%2Fb". The text ".." becomes "%252E%252E", which is still "%2E%2E"
// after one decoding.
QString Http::Encode(const QString& text)
{
    // Servers take these two for steps in the path even when encoded, so they are encoded twice.
    if (text == "." || text == "..")
        return QString("%252E").repeated(text.size());
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Http::ForLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString Http::StatusText(int status)
{
    static const QHash<int, QString> texts{
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "No Content"},
        {206, "Partial Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {412, "Precondition Failed"},
        {413, "Content Too Large"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {422, "Unprocessable Content"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    // An unlisted status gives an empty text. `HttpExchange` trims the blank this leaves, so 599
    // reads "HTTP 599".
    return texts.value(status);
}

} // namespace Velmora
