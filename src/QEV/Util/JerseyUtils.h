#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Kid.h"

/// The jersey sizes that the gateway offers, and saving one for a kid.
namespace Velmora::QEV::Util::JerseyUtils {

using SizeList = std::optional<std::vector<Model::JerseySize>>;

/// Nothing when they could not be had.
Task<SizeList> GetJerseySizes();
/// What the last fetch that got a reply gave.
SizeList JerseySizes();

/// Saves the size for that kid, whoever is current by the time of the reply, or shows why it could not.
Task<bool> SaveJerseySize(QString kidId, Model::JerseySize size);

} // namespace Velmora::QEV::Util::JerseyUtils
