/*
 * Reads parts of an HTTP request and builds the backend's replies: JSON, errors in the Firebase
 * form, and files. Response::File first sees whether the client's copy is still current, and
 * otherwise fills in the whole body before CutToRange narrows it.
 */
#include "LocalBackend/Core/Exchange.h"

#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Data/TimeText.h"

#include <QCryptographicHash>
#include <QUrlQuery>

namespace Velmora::LocalBackend {
namespace {

void CutToRange(Response& response, const QByteArray& range)
{
    // The lookahead demands a digit somewhere, so "bytes=-" is not taken as a range.
    static const QRegularExpression form(R"(^bytes=(?=.*\d)(\d*)-(\d*)$)");
    const auto match = form.match(QString::fromLatin1(range));
    if (!match.hasMatch())
        return;
    const qint64 size = response.body.size();
    const bool isSuffix = match.captured(1).isEmpty();
    const qint64 second = match.captured(2).toLongLong();
    const qint64 first = isSuffix ? std::max<qint64>(0, size - second) : match.captured(1).toLongLong();
    const qint64 last = isSuffix || match.captured(2).isEmpty() ? size - 1 : std::min(second, size - 1);
    const bool fits = first <= last;
    response.status = fits ? 206 : 416;
    response.headers.Set("Content-Range",
                         Format("bytes {0}/{1}", fits ? Format("{0}-{1}", first, last) : "*", size).toLatin1());
    response.body = fits ? response.body.mid(first, last - first + 1) : QByteArray();
}

} // namespace

QString Request::Query(const QString& name) const
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

QString Request::Form(const QString& name) const
{
    // A plus stands for a space in a form. It is replaced before the percent decoding, so that an
    // encoded plus, %2B, survives.
    return QUrlQuery(QString::fromUtf8(body).replace('+', ' ')).queryItemValue(name, QUrl::FullyDecoded);
}

Value Request::JsonObject() const
{
    const std::optional<Value> object = TryParseJson(body);
    if (!object || !object->IsMap())
        throw StatusError(ErrorCode::InvalidArgument, "The body must be a JSON object.");
    return *object;
}

QString Request::Credential() const
{
    return QString::fromLatin1(headers.Get("Authorization")).section(' ', -1);
}

Response Response::Json(const Value& body, int status)
{
    Response response{status, {}, ToJson(body)};
    response.headers.Set("Content-Type", "application/json");
    return response;
}

Response Response::Error(const StatusError& error)
{
    const int status = Firebase::HttpStatusOf(error.Code());
    return Json({{"error", WithoutNulls({{"code", status},
                                         {"status", Firebase::StatusName(error.Code())},
                                         {"message", error.what()},
                                         {"details", error.Details()}})}},
                status);
}

Response Response::File(const Request& request, const QByteArray& contentType, const QByteArray& content,
                        const QDateTime& modified)
{
    Response response;
    response.headers.Set("Last-Modified", ToHttpText(modified).toLatin1());
    const auto since = ParseHttpTime(QString::fromLatin1(request.headers.Get("If-Modified-Since")));
    // HTTP dates carry whole seconds, so comparing milliseconds would make a file changed at 10.5
    // s look newer than its own date of 10 s.
    if (since && since->toSecsSinceEpoch() >= modified.toSecsSinceEpoch()) {
        response.status = 304;
        return response;
    }
    response.headers.Set("Content-Type", contentType);
    response.headers.Set("Accept-Ranges", "bytes");
    response.headers.Set("x-goog-hash", "md5=" + QCryptographicHash::hash(content, QCryptographicHash::Md5).toBase64());
    response.body = content;
    // Comes after the hash, which therefore covers the whole content even when a part is sent.
    CutToRange(response, request.headers.Get("Range"));
    return response;
}

} // namespace Velmora::LocalBackend
