#pragma once

#include "Platform/Async/Task.h"

#include <QString>

#include <memory>

namespace Velmora::QEV::Model {
struct TrophyDefinition;
} // namespace Velmora::QEV::Model

/// The manifest of all trophies, which completes the trophies of a kid. It is loaded again with each account.
namespace Velmora::QEV::Util::TrophyUtils {

/// True only while a complete manifest is in place, so not during a fetch.
bool ManifestLoaded();
/// Also starts the downloads of the trophies' pictures. A failure is logged.
Task<> FetchTrophyDefinitionManifest();
/// Null for an unknown id, and unless `ManifestLoaded`.
std::shared_ptr<Model::TrophyDefinition> GetTrophyDefinition(const QString& id);

} // namespace Velmora::QEV::Util::TrophyUtils
