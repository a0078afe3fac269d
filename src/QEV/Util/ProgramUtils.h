#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Program.h"

/// The programmes on offer, loaded again with each account.
namespace Velmora::QEV::Util::ProgramUtils {

/// Empty until the first successful load.
const std::vector<Model::ZenProgram>& Programs();
/// A failure is logged, and keeps the earlier list.
Task<> GetPrograms();

} // namespace Velmora::QEV::Util::ProgramUtils
