#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// The gym-management system that a centre runs.
enum class VendorExtension { Undefined, ZenPlanner, Glofox };
EnumTable Describe(VendorExtension);

namespace VendorExtensionConverter {
std::optional<QString> VendorExtensionToFirebaseString(VendorExtension vendor);
VendorExtension FirebaseStringToVendorExtension(const QString& text);
} // namespace VendorExtensionConverter

} // namespace Velmora::Common::Model
