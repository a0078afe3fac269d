#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Kid.h"

/// The jersey sizes on offer, and saving a kid's.
namespace Velmora::QEV::Util::JerseyUtils {

using SizeList = std::optional<std::vector<Model::JerseySize>>;

/// What the last fetch that got a reply gave.
const SizeList& JerseySizes();
Task<SizeList> GetJerseySizes();
/// Writes an accepted size into the kid's record and announces it; shows a failure.
Task<bool> SaveJerseySize(std::shared_ptr<Model::Kid> kid, Model::JerseySize size);

} // namespace Velmora::QEV::Util::JerseyUtils
