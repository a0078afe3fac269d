#pragma once

#include <QString>

#include <optional>

/// Opens the user's mail program with a prepared message.
namespace Velmora::Common::Util::SendEmailUtil {

struct EmailData {
    QString SendTo;
    QString Subject;
    QString Body;
};

inline constexpr auto DefaultSupportEmail = "support@velmora.example";

void EmailSupport(const QString& subject, const QString& body, const std::optional<QString>& overrideSupportEmail = {});
/// The addresses that remote configuration names, else the default one.
QString GetSupportEmails();
void SendEmail(const EmailData& data);
QString URLString(const QString& text);

} // namespace Velmora::Common::Util::SendEmailUtil
