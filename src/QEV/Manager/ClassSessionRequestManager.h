#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <map>

namespace Velmora::QEV::Model {
struct ClassSessionParentView;
} // namespace Velmora::QEV::Model

namespace Velmora::QEV::Manager {

/// Keeps the class sessions that were fetched, and lets requests for the same one share a fetch.
class ClassSessionRequestManager : public Behaviour, public Singleton<ClassSessionRequestManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Request = Task<std::shared_ptr<Model::ClassSessionParentView>>;

    using Behaviour::Behaviour;

    static QString CreateCacheKey(const QString& classSessionId, const QString& kidId);

    /// Null after a failure, which is not kept.
    Request RequestClassSessionView(const QString& classSessionId, const QString& kidId);
    /// Requests under way are left alone.
    void ClearCache();

private:
    Request Fetch(QString classSessionId, QString kidId);

    /// A request that has ended with a view is its cache entry.
    std::map<QString, Request> m_requests;
};

} // namespace Velmora::QEV::Manager
