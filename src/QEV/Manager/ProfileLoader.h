#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Manager/DataManager.h"

/// The two gateway queries of a sign-in. Each logs its failure and sends a crash report for it.
namespace Velmora::QEV::Manager::ProfileLoader {

template <class T>
struct Outcome {
    T value;
    /// The query failed without an answer from the backend (see `GraphQlResponse::Unreachable`).
    bool unreachable = false;
};

/// The account without its kids; null after a failure.
Task<Outcome<std::shared_ptr<Model::Account>>> LoadAccount(QString userId);
/// Nothing after a failure.
Task<Outcome<std::optional<DataManager::KidList>>> LoadKids(QString userId, QString accountId);

} // namespace Velmora::QEV::Manager::ProfileLoader
