/*
 * Small stateless conversions and checks for dates, image hosts and web addresses.
 */
#include "Common/DataLayer/DataManagerUtils.h"

#include "Platform/Environment/Environment.h"

#include <QRegularExpression>

namespace Velmora::Common::DataLayer::DataManagerUtils {

QDateTime UnixEpoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

double GetMillisecondsSinceUnixEpoch(const QDateTime& dateTime)
{
    // Dates before 1970 give negative numbers; one second after the epoch gives 1000.
    return double(UnixEpoch().msecsTo(dateTime));
}

QString ZenAvatarHost()
{
    const QString host = Environment::Text("avatarHost");
    return host.isEmpty() ? host : QString("//" + host + '/');
}

bool IsValidUrl(const QString& url)
{
    // Not anchored, so surrounding text is allowed, but a scheme and a dotted host are required.
    static const QRegularExpression URLValidationRegex(
        R"(https?:\/\/(www\.)?[-a-zA-Z0-9@:%._\+~#=]{1,256}\.[a-zA-Z0-9()]{1,6}\b([-a-zA-Z0-9()@:%_\+.~#?&//=]*))");
    return url.contains(URLValidationRegex);
}

} // namespace Velmora::Common::DataLayer::DataManagerUtils
