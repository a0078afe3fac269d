#include "QEV/Manager/ClassSessionRequestManager.h"

#include "Platform/Core/Log.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::Manager {

QString ClassSessionRequestManager::CreateCacheKey(const QString& classSessionId, const QString& kidId)
{
    // No id holds a slash, so two different pairs never share a key.
    return classSessionId + '/' + kidId;
}

auto ClassSessionRequestManager::RequestClassSessionView(const QString& classSessionId, const QString& kidId) -> Request
{
    Request& request = m_requests[CreateCacheKey(classSessionId, kidId)];
    const bool cached = request.HasSucceeded() && request.Result();
    if (!cached && !request.IsRunning())
        request = Fetch(classSessionId, kidId);
    return request;
}

void ClassSessionRequestManager::ClearCache()
{
    std::erase_if(m_requests, [](const auto& entry) { return entry.second.IsDone(); });
}

auto ClassSessionRequestManager::Fetch(QString classSessionId, QString kidId) -> Request
{
    auto* backend = NetworkManager::Instance();
    const auto view = backend ? co_await backend->FetchClassSessionView(classSessionId, kidId) : nullptr;
    if (!view)
        Log::Error(Format("Failed to retrieve class session {0} for kid {1}", classSessionId, kidId));
    co_return view;
}

} // namespace Velmora::QEV::Manager

#include "moc_ClassSessionRequestManager.cpp"
