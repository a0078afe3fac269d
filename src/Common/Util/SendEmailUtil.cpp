/*
 * Builds a `mailto:` link and hands it to the device to open. `EmailSupport` picks the recipient
 * and passes on to `SendEmail`, which percent-encodes each part.
 */
#include "Common/Util/SendEmailUtil.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/Links.h"

#include <QUrl>

namespace Velmora::Common::Util::SendEmailUtil {

void EmailSupport(const QString& subject, const QString& body, const std::optional<QString>& overrideSupportEmail)
{
    // An override is used as given, even when it is an empty string.
    SendEmail({overrideSupportEmail ? *overrideSupportEmail : GetSupportEmails(), subject, body});
}

QString GetSupportEmails()
{
    const auto* backend = Manager::CommonNetworkManager::CommonInstance();
    return backend && !backend->AppSupportEmails().trimmed().isEmpty() ? backend->AppSupportEmails()
                                                                       : DefaultSupportEmail;
}

void SendEmail(const EmailData& data)
{
    // Blank text drops its field but not the separators: subject "Hi there" without a body ends in
    // `?subject=Hi%20there&`. Encoding turns an `&` in the text into `%26`, so it cannot start
    // another field.
    const auto part = [](const char* key, const QString& text) {
        return text.trimmed().isEmpty() ? QString() : key + URLString(text);
    };
    Device::OpenUrl(
        Format("mailto:{0}?{1}&{2}", URLString(data.SendTo), part("subject=", data.Subject), part("body=", data.Body)));
}

QString URLString(const QString& text)
{
    return text.isNull() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace Velmora::Common::Util::SendEmailUtil
