/*
 * Converts the vendor enum to and from its stored text.
 */
#include "Common/Model/VendorExtension.h"

namespace Velmora::Common::Model {

// The quoted texts are the stored ones and need not resemble the enumerators.
ENUM_TABLE(VendorExtension, ENUM_ENTRY(Undefined), ENUM_ENTRY(ZenPlanner, "DAXKO_EXTENSION"),
           ENUM_ENTRY(Glofox, "GLOFOX_EXTENSION"))

std::optional<QString> VendorExtensionConverter::VendorExtensionToFirebaseString(VendorExtension vendor)
{
    return ToWire(vendor);
}

VendorExtension VendorExtensionConverter::FirebaseStringToVendorExtension(const QString& text)
{
    // Text that matches no entry becomes Undefined, so callers need no error path.
    return FromWire<VendorExtension>(text).value_or(VendorExtension::Undefined);
}

} // namespace Velmora::Common::Model
