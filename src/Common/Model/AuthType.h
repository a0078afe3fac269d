#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// The providers that a user can sign in with.
enum class AuthType { email, google, apple };
EnumTable Describe(AuthType);

} // namespace Velmora::Common::Model
