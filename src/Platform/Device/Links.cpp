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

} // namespace

bool OpenUrl(const QString& link)
{
    const QString text = link.trimmed();
    const QUrl url(text.startsWith("www.", Qt::CaseInsensitive) ? "https://" + text : text);
    if (IsAdmitted(url) && Host::Current().OpenUrl(url))
        return true;
    Log::Warning("[Links] Did not open '"
                 + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment) + "'");
    return false;
}

} // namespace Velmora::Device
