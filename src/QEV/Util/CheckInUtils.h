#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/ClassSession.h"

/// Checks a kid in to a class.
namespace Velmora::QEV::Util::CheckInUtils {

inline constexpr char NavComponent[] = "check_in_widget";

/// Always ends with a `KidCheckInResponseEvent` for the request's own kid and class.
Task<> CheckInKid(Model::ParentCheckInRequest variables);

} // namespace Velmora::QEV::Util::CheckInUtils
