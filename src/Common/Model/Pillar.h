#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// The three sides of a kid's development.
enum class Pillar { Mental, Physical, Character, None };
EnumTable Describe(Pillar);

namespace PillarMethods {
/// Throws `std::invalid_argument` for a value outside the enumeration.
QString Label(Pillar pillar);
/// Reads the lower-case keys of the CMS and of assessment results.
Pillar Parse(const QString& text);
} // namespace PillarMethods

} // namespace Velmora::Common::Model
