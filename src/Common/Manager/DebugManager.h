#pragma once

#include "Common/Config/AppInfo.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <deque>
#include <optional>

namespace Velmora::Common::Manager {

/// Keeps the tail of the log, Qt's and QML's lines on the main thread included, for an error report that the user
/// e-mails to support.
class DebugManager : public Behaviour, public Singleton<DebugManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::Common::Config::AppInfo*, appInfo)

public:
    static constexpr size_t MAX_LOG_LENGTH = 20;
    static constexpr qsizetype MAX_EMAIL_BODY_LENGTH = 5000;

    void SaveLog(const QString& logString, const QString& stackTrace, Log::Level logType);
    void SendErrorReport(const std::optional<QString>& errorMessage) const;
    QString CreateErrorReportBody(const std::optional<QString>& errorMessage) const;

protected:
    void OnCreated() override;

private:
    struct LogObject {
        QString Message;
        QString StackTrace;
        Log::Level Type;
    };

    /// Newest first.
    std::deque<LogObject> m_logs;
};

} // namespace Velmora::Common::Manager
