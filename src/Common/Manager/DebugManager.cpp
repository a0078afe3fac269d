/*
 * Collects log lines from the moment the object is created and mails them on request. The listener
 * feeds `SaveLog`, which keeps a bounded list, and `SendErrorReport` turns that list into the body
 * of a support mail. Building a report leaves the list as it is.
 */
#include "Common/Manager/DebugManager.h"

#include "Common/Util/SendEmailUtil.h"

namespace Velmora::Common::Manager {
namespace {

QString KindName(Log::Level level)
{
    switch (level) {
    case Log::Level::Info:
        return "Log";
    case Log::Level::Warning:
        return "Warning";
    case Log::Level::Error:
        return "Error";
    case Log::Level::Exception:
        return "Exception";
    case Log::Level::Assert:
        return "Assert";
    }
    return {};
}

} // namespace

void DebugManager::OnCreated()
{
    Log::Listen(this, [this](Log::Level level, const QString& text, const QString& stackTrace) {
        SaveLog(text, stackTrace, level);
    });
}

void DebugManager::SaveLog(const QString& logString, const QString& stackTrace, Log::Level logType)
{
    // New lines enter in front, so with 20 stored the 21st pushes out the oldest at the back.
    m_logs.push_front({logString, stackTrace, logType});
    if (m_logs.size() > MAX_LOG_LENGTH)
        m_logs.pop_back();
}

void DebugManager::SendErrorReport(const std::optional<QString>& errorMessage) const
{
    // A missing app info and a name of blanks alone both lead to the fallback name.
    const bool named = m_appInfo && !m_appInfo->AppDisplayName().trimmed().isEmpty();
    const QString appName = named ? m_appInfo->AppDisplayName() : "Velmora App";
    Util::SendEmailUtil::EmailSupport(appName + " Error Report", CreateErrorReportBody(errorMessage));
}

QString DebugManager::CreateErrorReportBody(const std::optional<QString>& errorMessage) const
{
    QString body = Format("\n\nError message:\n{0}\n\nLogs:", errorMessage.value_or("No error message given."));
    for (const LogObject& log : m_logs) {
        const QString entry = Format("\n({0}) {1}\nStack trace:\n{2}", KindName(log.Type), log.Message, log.StackTrace);
        // Stops at the first entry that does not fit, so the report holds an unbroken run of the
        // newest lines. With 4900 characters so far, an entry of 150 would make 5050 and ends the
        // loop, even if an older one were shorter.
        if (body.size() + entry.size() > MAX_EMAIL_BODY_LENGTH)
            break;
        body += entry;
    }
    return body;
}

} // namespace Velmora::Common::Manager

#include "moc_DebugManager.cpp"
