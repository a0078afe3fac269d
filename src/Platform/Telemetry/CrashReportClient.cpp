/*
 * Assembles crash reports and posts them one at a time. Send combines the stored attributes and
 * breadcrumbs with those of the call, and Submit adds the content of attached files and puts the
 * result into the outbox. The outbox calls Pack for each attempt, which builds plain JSON or, with
 * attachments, a multipart form.
 */
#include "Platform/Telemetry/CrashReportClient.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Worker.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/System.h"
#include "Platform/Environment/Environment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

namespace Velmora {
namespace {

constexpr auto UrlSetting = "crashReportUrl";
constexpr qsizetype MaxBreadcrumbs = 100;
constexpr qint64 MaxAttachmentBytes = 10LL * 1024 * 1024;

/// The base64 content of each readable file, by file name.
ValueMap ReadAttachments(const QStringList& paths)
{
    // Files that cannot be opened are left out, and longer ones are cut to their first 10 MiB.
    // Base64 lets the bytes travel as text inside a Value; Pack turns them back.
    ValueMap attachments;
    for (const QString& path : paths) {
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            attachments.Set(QFileInfo(path).fileName(), QString::fromLatin1(file.read(MaxAttachmentBytes).toBase64()));
    }
    return attachments;
}

HttpRequest Pack(const Value&, const ValueList& items)
{
    // The outbox is made with a batch size of 1, so the first item is the whole batch.
    const Value& item = items.first();
    const QUrl url = Environment::Url(UrlSetting);
    if (item["attachments"].Size() == 0)
        return HttpRequest::PostJson(url, item["report"]);

    // The boundary must not occur in any part, which a fresh random id makes practically certain.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    const auto addPart = [&](const QByteArray& field, const QByteArray& fileName, const QByteArray& content) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName
                + "\"\r\n\r\n" + content + "\r\n";
    };
    addPart("upload_file", "report.json", ToJson(item["report"]));
    for (const auto& [name, content] : item["attachments"].AsMap()) {
        // Encoding keeps quotes, line breaks and non-ASCII letters out of the part's header: a
        // space becomes %20 and a quote %22.
        const QByteArray safeName = QUrl::toPercentEncoding(name);
        addPart("attachment_" + safeName, safeName, QByteArray::fromBase64(content.AsString().toLatin1()));
    }
    // The two dashes after the last boundary close the form.
    return HttpRequest::Post(url, "multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n");
}

} // namespace

// No storage is passed, so reports wait in memory only, and one whose 2xx reply was cut off counts
// as delivered.
CrashReportClient::CrashReportClient(QObject* parent)
    : QObject(parent)
    , m_outbox(1, Pack)
{
}

void CrashReportClient::AddBreadcrumb(const QString& message, const QString& kind)
{
    // Milliseconds here, whereas the report's own timestamp is in seconds. The 101st breadcrumb
    // pushes out the oldest.
    m_breadcrumbs << Value{{"timestamp", Clock::UtcNow().toMSecsSinceEpoch()}, {"type", kind}, {"message", message}};
    if (m_breadcrumbs.size() > MaxBreadcrumbs)
        m_breadcrumbs.removeFirst();
}

void CrashReportClient::Send(const QString& message, const QStringList& attachmentPaths, const Attributes& attributes)
{
    if (Environment::Text(UrlSetting).isEmpty())
        return;
    ValueMap all{{"application", QCoreApplication::applicationName()},
                 {"application.version", Device::AppVersion()},
                 {"guid", Device::UniqueIdentifier()},
                 {"error.type", "Message"},
                 {"error.message", message}};
    // The call's attributes come last, so they win over the client's for the same key, and both
    // can replace the built-in ones above.
    for (const Attributes& source : {m_attributes, attributes}) {
        for (const auto& [key, value] : source.asKeyValueRange())
            all.Set(key, value);
    }
    // The task is not awaited, so Send returns while files are still being read.
    Submit({{"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {"timestamp", Clock::UtcNow().toSecsSinceEpoch()},
            {"lang", "c++"},
            {"langVersion", "20"},
            {"agent", "velmora"},
            {"agentVersion", Device::AppVersion()},
            {"classifiers", ValueList()},
            {"mainThread", "main"},
            {"threads", {{"main", {{"name", "main"}, {"fault", true}, {"stack", ValueList()}}}}},
            {"attributes", all},
            {"annotations", {{"breadcrumbs", m_breadcrumbs}}}},
           attachmentPaths);
}

// The parameters are taken by value because the coroutine outlives the caller's variables.
Task<> CrashReportClient::Submit(Value report, QStringList attachmentPaths)
{
    ValueMap attachments;
    if (!attachmentPaths.isEmpty())
        attachments = co_await RunOnWorker([attachmentPaths] { return ReadAttachments(attachmentPaths); });
    m_outbox.Add({{"report", report}, {"attachments", attachments}});
    // Sends now instead of after the delay that Add starts. If a send is already under way, its
    // loop also picks up this report.
    co_await m_outbox.Flush();
}

} // namespace Velmora

#include "moc_CrashReportClient.cpp"
