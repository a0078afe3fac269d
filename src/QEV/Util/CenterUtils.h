#pragma once

#include "QEV/Model/GraphQL/Kid.h"

#include <QHash>

/// The names of centres, and the one remembered for the next launch.
namespace Velmora::QEV::Util::CenterUtils {

/// By centre id.
QHash<QString, QString>& CenterDisplayNameMap();

/// Does nothing for a centre that the map lacks.
void UpdateCachedStudioName(const std::optional<QString>& centerId);
QString GetCachedStudioName();
void ClearCachedStudioName();

/// Empty for no kid, and for a kid without a centre.
QString GetCenterNameForKid(const std::shared_ptr<Model::Kid>& kid);
QString GetCenterNameForCurrentKid();

} // namespace Velmora::QEV::Util::CenterUtils
