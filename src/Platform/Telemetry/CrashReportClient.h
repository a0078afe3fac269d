#pragma once

#include "Platform/Telemetry/Outbox.h"

#include <QMap>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// Sends reports to the crash-report service; does nothing unless the environment file has "crashReportUrl".
class CrashReportClient : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using Attributes = QMap<QString, QString>;

    explicit CrashReportClient(QObject* parent = nullptr);

    void SetAttribute(const QString& key, const QString& value) { m_attributes.insert(key, value); }
    void SetAttributes(const Attributes& attributes) { m_attributes.insert(attributes); }
    const Attributes& GetAttributes() const { return m_attributes; }
    /// The latest breadcrumbs go out with every report.
    void AddBreadcrumb(const QString& message, const QString& kind = "log");
    void Send(const QString& message, const QStringList& attachmentPaths = {}, const Attributes& attributes = {});

private:
    Task<> Submit(Value report, QStringList attachmentPaths);

    Attributes m_attributes;
    ValueList m_breadcrumbs;
    Outbox m_outbox;
};

} // namespace Velmora
