#include "Common/Model/People/MemberAccount.h"

#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

FIELD_TABLE(Account, FIRESTORE_FIELD(Access, "access"), FIRESTORE_FIELD(CurrentPeriodEnd, "current_period_end"),
            FIRESTORE_FIELD(FamilyKey, "family_key"), FIRESTORE_FIELD(GymMember, "gym_member"),
            FIRESTORE_FIELD(Renews, "renews"), FIRESTORE_FIELD(StripeId, "stripe_id"),
            FIRESTORE_FIELD(StudioCode, "studio_code"), FIRESTORE_FIELD(SubId, "sub_id"),
            FIRESTORE_FIELD(KidIds, "kids"), FIRESTORE_FIELD(Email, "email"))
FIELD_TABLE(UserInfo, FIRESTORE_FIELD(Id, "userId"), FIRESTORE_FIELD(Email, "email"),
            FIRESTORE_FIELD(Name, "displayName"))

ValueMap Profile::AsDictionary() const
{
    return {{"email", Email}, {"given_name", GivenName}, {"family_name", FamilyName}};
}

} // namespace Velmora::Common::Model
