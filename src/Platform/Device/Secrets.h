#pragma once

#include "Platform/Async/Task.h"

#include <QString>

#include <optional>

/// Keeps secrets in the system keychain or, where there is none, in files that only the user can read.
/// Failures are logged, never thrown.
namespace Velmora::Secrets {

Task<std::optional<QString>> Read(QString key);
Task<> Write(QString key, QString secret);
Task<> Delete(QString key);

} // namespace Velmora::Secrets
