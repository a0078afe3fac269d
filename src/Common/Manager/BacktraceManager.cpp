/*
 * Forwards attributes, breadcrumbs and reports to a crash-report client that is found in the scene
 * by its tag and held in a guarded pointer, which turns null by itself when the client is
 * destroyed.
 */
#include "Common/Manager/BacktraceManager.h"

#include "Platform/Scene/Stage.h"
#include "Platform/Telemetry/CrashReportClient.h"

namespace Velmora::Common::Manager {

void BacktraceManager::Setup()
{
    if (auto* client = qobject_cast<CrashReportClient*>(Stage::Instance()->FindByTag(m_clientObjectName)))
        m_backtraceClient = client;
}

void BacktraceManager::SetAttribute(const QString& key, const QString& value)
{
    SetAttributes({{key, value}});
}

void BacktraceManager::SetAttributes(const Attributes& attributes)
{
    if (m_backtraceClient)
        m_backtraceClient->SetAttributes(attributes);
}

void BacktraceManager::AddBreadcrumb(const QString& message)
{
    if (m_backtraceClient)
        m_backtraceClient->AddBreadcrumb(message);
}

void BacktraceManager::SendReport(const QString& message, const QStringList& attachmentPaths,
                                  const Attributes& attributes)
{
    // Looks again for a client that came after creation or replaced a destroyed one. Attributes
    // and breadcrumbs don't retry, so those given meanwhile are dropped.
    if (!m_backtraceClient)
        Setup();
    if (m_backtraceClient)
        m_backtraceClient->Send(message, attachmentPaths, attributes);
}

} // namespace Velmora::Common::Manager

#include "moc_BacktraceManager.cpp"
