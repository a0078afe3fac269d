#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// A kid's gender, as the member records state it.
enum class Gender { Male, Female, Unknown };
EnumTable Describe(Gender);

} // namespace Velmora::Common::Model
