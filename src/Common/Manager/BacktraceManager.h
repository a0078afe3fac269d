#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QMap>
#include <QPointer>

namespace Velmora {
class CrashReportClient;
} // namespace Velmora

namespace Velmora::Common::Manager {

/// The app's side of crash reporting. Every call does nothing while the scene holds no crash-report client.
class BacktraceManager : public Behaviour, public Singleton<BacktraceManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Attributes = QMap<QString, QString>;

    void Setup();
    void SetAttribute(const QString& key, const QString& value);
    void SetAttributes(const Attributes& attributes);
    void AddBreadcrumb(const QString& message);
    void SendReport(const QString& message, const QStringList& attachmentPaths = {}, const Attributes& attributes = {});

protected:
    void OnCreated() override { Setup(); }

private:
    TEMPLATE_SETTING(QString, clientObjectName, "Backtrace")

    QPointer<CrashReportClient> m_backtraceClient;
};

} // namespace Velmora::Common::Manager
