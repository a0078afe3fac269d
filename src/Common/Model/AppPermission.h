#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// What an adult may do for a kid. `Owner` stands for every permission.
enum class AppPermission { Undefined, Owner, Invite, View, SubmitAssessment, RateClass };
EnumTable Describe(AppPermission);

namespace AppPermissionConverter {
std::optional<QString> AppPermissionToFirebaseString(AppPermission permission);
AppPermission FirebaseStringToAppPermission(const QString& text);
} // namespace AppPermissionConverter

} // namespace Velmora::Common::Model
