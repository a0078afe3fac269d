/*
 * Runs one HTTP request from a queued start to a single response. `Send` checks and transmits it,
 * `Receive` gathers the bytes in memory or in the download file, and `OnFinished` either builds
 * the response or follows a redirect, which leads back to `Send`. Success, failure, timeout and
 * abort all end in `Finish`, which acts only the first time: it drops the reply, settles the task
 * and schedules the deletion of the exchange. After a call that may fail, look at `m_outcome`
 * before using `m_reply`, which is null by then.
 */
#include "Platform/Net/HttpExchange.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Net/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Velmora {
namespace {

using Result = HttpResponse::Result;

// The tenth redirect is still followed, and the eleventh fails the request.
constexpr int MaxRedirects = 10;

/// A body that cannot be rewound, which keeps Qt from sending it again when the connection closes without a reply.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        // Unbuffered, so that `m_read` counts exactly the bytes Qt has taken; `reset` and
        // `bytesAvailable` rely on it.
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // An untouched body may be rewound, but once a byte has been read this refuses, and Qt cannot
    // send the body again.
    bool reset() override { return m_read == 0; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read; }

protected:
    qint64 readData(char* data, qint64 limit) override
    {
        const qint64 count = std::min(limit, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_read, count, data);
        m_read += count;
        // For a sequential device 0 would mean that more may come later; -1 marks the end.
        return count > 0 ? count : -1;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

QNetworkRequest ToQt(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers.Fields())
        result.setRawHeader(name, value);
    // Qt must not follow redirects itself, as `Redirect` has to check the target and strip the
    // headers first.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Cookies that a reply sets stay out of the jar of the shared manager.
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return result;
}

QNetworkReply* Transmit(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest head = ToQt(request);
    if (request.method == "GET")
        return network.get(head);
    if (request.body.isEmpty())
        return network.sendCustomRequest(head, request.method);

    // A sequential body has no size that Qt could ask for, so the length is given here. Without
    // the next attribute Qt would first copy the body into a buffer of its own, which it could
    // rewind.
    head.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneShotBody(request.body);
    QNetworkReply* reply = network.sendCustomRequest(head, request.method, body);
    // Qt reads the body while the upload runs, so it must live as long as the reply.
    body->setParent(reply);
    return reply;
}

// Qt's own texts hold the address, with whatever token or number is in it.
std::optional<QString> TransportError(QNetworkReply::NetworkError error, int status)
{
    // An empty result means that the server's answer counts as a reply, whatever its status. Qt
    // reports a 404 as an error too, but with a code above `ContentAccessDenied`, so it falls
    // through to the end.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "Cannot connect to the server";
    case QNetworkReply::HostNotFoundError:
        return "Cannot find the server";
    case QNetworkReply::SslHandshakeFailedError:
        return "Cannot establish a secure connection";
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
        // With a 401 the server's answer is known even if the connection then closed or the body
        // could not be sent again.
        return status == 401 ? std::nullopt
                             : std::optional<QString>("The connection closed before the reply was complete");
    default:
        const bool belowHttp = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        if (belowHttp || error == QNetworkReply::ProtocolFailure || status == 0)
            return "The connection failed";
        return std::nullopt;
    }
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

auto Origin(const QUrl& url)
{
    // The default port is filled in, so https without a port and https with port 443 are the same
    // origin.
    return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

/// Only these go on to another origin. Any other field may be a credential (a bearer token, an API key, a cookie, a
/// signature), and a server that names its own keys is not to be trusted to tell which.
HttpHeaders WithoutCredentials(const HttpHeaders& headers)
{
    // Keep these in lower case, as each name is lowered before the lookup.
    static const QByteArrayList harmless{"accept",       "accept-encoding", "accept-language",   "cache-control",
                                         "content-type", "if-match",        "if-modified-since", "if-none-match",
                                         "range",        "user-agent"};
    HttpHeaders kept;
    for (const auto& [name, value] : headers.Fields()) {
        if (harmless.contains(name.toLower()))
            kept.Set(name, value);
    }
    return kept;
}

} // namespace

HttpExchange::HttpExchange(QNetworkAccessManager* network, HttpRequest request, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_request(std::move(request))
    , m_file(m_request.downloadPath)
{
    if (!m_request.isLongPoll)
        m_pending.emplace();
    // Set before the watch starts, which would otherwise measure the silence from 0.
    m_lastActivity = Clock::RealTime();
    WatchForSilence();
    // Queued, so that not even a refusal arrives within the call that asked.
    QMetaObject::invokeMethod(this, &HttpExchange::Send, Qt::QueuedConnection);
}

HttpExchange::~HttpExchange()
{
    // The reply goes first, so that no signal of it reaches a dying object. `Finish` closes the
    // file, so one still open here is an incomplete download.
    DropReply();
    if (m_file.isOpen())
        m_file.remove();
}

void HttpExchange::Send()
{
    // An abort may have come between the constructor and this queued call.
    if (m_outcome.IsDone())
        return;
    // Redirect targets pass through this check as well, since `Redirect` comes back here.
    if (!Http::IsAllowed(m_request.url))
        return Fail(Result::ConnectionError, "The address is missing or not a secure web address");
    // A line break inside a value would start another header line.
    if (!std::ranges::all_of(m_request.headers.Fields(), HttpHeaders::IsValidValue, &HttpHeaders::Field::second))
        return Fail(Result::ConnectionError, "The request has an invalid header");

    // Drops what the body of a redirect left behind.
    m_body.clear();
    m_reply = Transmit(*m_network, m_request);
    // Connected to the headers too, so an announced length that is too large ends the request
    // before its body arrives.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::Receive);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::Receive);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::OnFinished);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this] { m_lastActivity = Clock::RealTime(); });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The total is -1 while unknown, and the body of a redirect is not the one the caller
        // waits for.
        if (total > 0 && !IsRedirect(Status()))
            m_progress = static_cast<float>(received) / static_cast<float>(total);
    });
}

void HttpExchange::Receive()
{
    m_lastActivity = Clock::RealTime();
    const QByteArray bytes = m_reply->isReadable() ? m_reply->readAll() : QByteArray();
    // An error page is kept in memory even for a download, so the file receives only the body of a
    // 2xx reply. The size limit applies to the memory path alone.
    if (m_request.downloadPath.isEmpty() || Status() / 100 != 2) {
        // Reads 0 when the header is missing, so the bytes received so far are checked as well.
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (m_body.size() + bytes.size() > m_request.maxBodyBytes || announced > m_request.maxBodyBytes) {
            Log::Error(Format("{0} {1}: the reply is larger than {2} bytes, and is dropped",
                              QString::fromLatin1(m_request.method), Http::ForLog(m_request.url),
                              m_request.maxBodyBytes));
            return Fail(Result::TooLarge, "The reply is too large");
        }
        m_body += bytes;
        return;
    }
    // Reached even when no bytes came, so an empty 2xx reply still opens the file.
    if (!m_file.isOpen() && !Files::OpenForWriting(m_file, QIODevice::Unbuffered))
        return Fail(Result::FileError, Files::Error(m_file.fileName(), m_file.errorString()).what());
    try {
        // The exception must be caught here, as it may not pass through Qt's signal delivery.
        Files::WriteAll(m_file, bytes);
    } catch (const Files::Error& error) {
        Fail(Result::FileError, error.what());
    }
}

void HttpExchange::OnFinished()
{
    if (m_outcome.IsDone())
        return;
    // Fetches the bytes that are left. This can fail the request, which nulls `m_reply`, hence the
    // second check.
    Receive();
    if (m_outcome.IsDone())
        return;
    const int status = Status();
    if (const auto error = TransportError(m_reply->error(), status)) {
        HttpResponse response;
        response.error = *error;
        // Kept apart from `status`, so that a 200 whose body broke off can be told from a complete
        // one.
        response.statusBeforeCut = status;
        return Finish(std::move(response));
    }
    // A redirect of any other method is not followed and ends below as a `ProtocolError` with its
    // 3xx status. A relative location is resolved against the current address.
    if (IsRedirect(status) && m_request.method == "GET" && m_reply->hasRawHeader("Location"))
        return Redirect(m_request.url.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location"))));

    HttpResponse response;
    response.status = status;
    response.body = std::move(m_body);
    for (const auto& [name, value] : m_reply->rawHeaderPairs())
        response.headers.Set(name, value);
    response.result = status / 100 == 2 || status == 304 ? Result::Success : Result::ProtocolError;
    if (!response.Succeeded())
        response.error = Format("HTTP {0} {1}", status, Http::StatusText(status)).trimmed();
    Finish(std::move(response));
}

void HttpExchange::Redirect(const QUrl& target)
{
    if (++m_redirects > MaxRedirects)
        return Fail(Result::ConnectionError, "The server redirected too often");
    if (m_request.url.scheme() == "https" && target.scheme() != "https")
        return Fail(Result::ConnectionError, "The server redirected to an insecure address");
    // Compared before the address is replaced. The stripped fields stay gone, even if a later
    // redirect leads back to the first origin.
    if (Origin(target) != Origin(m_request.url))
        m_request.headers = WithoutCredentials(m_request.headers);
    m_request.url = target;
    // `Send` overwrites `m_reply`, so the old reply has to be let go first.
    DropReply();
    Send();
}

void HttpExchange::Fail(Result result, const QString& error)
{
    HttpResponse response;
    response.result = result;
    response.error = error;
    Finish(std::move(response));
}

void HttpExchange::Finish(HttpResponse response)
{
    // The first outcome wins; a later timeout or abort changes nothing.
    if (m_outcome.IsDone())
        return;
    DropReply();
    // A failed download leaves no partial file. The file is removed or closed before the result is
    // set, as the awaiter may open it at once.
    if (m_file.isOpen() && !response.Succeeded())
        m_file.remove();
    m_file.close();
    m_outcome.SetResult(std::move(response));
    // Queued behind the awaiter, whose next request then starts before this one stops counting as pending.
    QMetaObject::invokeMethod(this, [this] { m_pending.reset(); }, Qt::QueuedConnection);
    // Not deleted directly, as `Receive` or another method of this object may still be on the
    // stack.
    deleteLater();
}

void HttpExchange::DropReply()
{
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        // Disconnected first, because `abort()` emits `finished` at once, and `OnFinished` would
        // then run with a null `m_reply`.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
}

int HttpExchange::Status() const
{
    // Reads 0 until a status has arrived, which `TransportError` takes as a failed connection.
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

Task<> HttpExchange::WatchForSilence()
{
    // A server that sends a byte now and then must not hold a request for ever.
    const double deadline = Clock::RealTime() + m_request.timeoutSeconds;
    // With a timeout of 60 and a stall limit of 10, bytes last seen at second 30 allow until 40,
    // and at second 55 until 60. A stall limit of 0 leaves only the deadline, which runs on across
    // redirects.
    const auto secondsLeft = [this, deadline] {
        const double stalled = m_request.stallSeconds > 0 ? m_lastActivity + m_request.stallSeconds : deadline;
        return std::min(deadline, stalled) - Clock::RealTime();
    };
    // Activity during the wait moves the stall limit, so the time left is worked out again after
    // each one.
    while (secondsLeft() > 0.001)
        co_await WaitRealSeconds(secondsLeft());
    Fail(Result::TimedOut, "The server did not answer in time");
}

} // namespace Velmora
