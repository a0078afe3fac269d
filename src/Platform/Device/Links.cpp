#include "Platform/Device/Links.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Host.h"

namespace Velmora::Device {
namespace {

bool IsAdmitted(const QUrl& url)
{
    static const QStringList webSchemes{"http", "https"};
    static const QStringList appSchemes{"mailto", "market", "itms-apps", "itms-appss"};
    return url.isValid()
           && (appSchemes.contains(url.scheme()) || (webSchemes.contains(url.scheme()) && !url.host().isEmpty()));
}

/// A mail link may name its recipients, subject and body. Anything more (an attachment, copies to others, headers of
/// the mail's own) would let a link send what the user did not write, or to whom the user does not see.
QUrl WithOnlyRecipientSubjectAndBody(QUrl url)
{
    if (url.scheme() != "mailto" || !url.hasQuery())
        return url;
    const QStringList fields = url.query(QUrl::FullyEncoded).split('&');
    QStringList kept;
    for (const QString& field : fields) {
        const QString name = QUrl::fromPercentEncoding(field.section('=', 0, 0).toUtf8()).trimmed().toLower();
        if (field.isEmpty() || name == "subject" || name == "body")
            kept << field;
    }
    if (kept.size() != fields.size()) {
        Log::Warning("[Links] Left out the fields of a mail link other than its subject and body");
        url.setQuery(kept.join('&'), QUrl::StrictMode);
    }
    return url;
}

} // namespace

LinkOutcome OpenLink(const QString& link)
{
    const QString text = link.trimmed();
    const QUrl url = WithOnlyRecipientSubjectAndBody(
        QUrl(text.startsWith("www.", Qt::CaseInsensitive) ? "https://" + text : text));
    const bool admitted = IsAdmitted(url);
    if (admitted && Host::Current().OpenUrl(url))
        return LinkOutcome::Opened;
    Log::Warning(QString(admitted ? "[Links] No app opened '" : "[Links] Refused to open '")
                 + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment) + "'");
    return admitted ? LinkOutcome::NoApp : LinkOutcome::Refused;
}

} // namespace Velmora::Device
