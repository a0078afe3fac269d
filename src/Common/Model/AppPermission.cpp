/*
 * Converts permissions to the texts used in Firebase and back, with one table serving both
 * directions.
 */
#include "Common/Model/AppPermission.h"

namespace Velmora::Common::Model {

// Undefined is entered without a text of its own.
ENUM_TABLE(AppPermission, ENUM_ENTRY(Undefined), ENUM_ENTRY(Owner, "OWNER"), ENUM_ENTRY(Invite, "INVITE"),
           ENUM_ENTRY(View, "VIEW"), ENUM_ENTRY(SubmitAssessment, "SUBMIT_ASSESSMENT", "Submit Assessment"),
           ENUM_ENTRY(RateClass, "RATE_CLASS", "Rate Class"))

std::optional<QString> AppPermissionConverter::AppPermissionToFirebaseString(AppPermission permission)
{
    return ToWire(permission);
}

AppPermission AppPermissionConverter::FirebaseStringToAppPermission(const QString& text)
{
    // A text that the table does not know becomes Undefined instead of an error.
    return FromWire<AppPermission>(text).value_or(AppPermission::Undefined);
}

} // namespace Velmora::Common::Model
