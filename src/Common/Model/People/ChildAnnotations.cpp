#include "Common/Model/People/ChildAnnotations.h"

#include "Common/Util/FirebaseUtils.h"

namespace Velmora::Common::Model {

FIELD_TABLE(ChildNote, FIRESTORE_FIELD(Id, "id"), FIRESTORE_FIELD(Title, "title"),
            FIRESTORE_FIELD(TextBody, "textBody"), FIRESTORE_FIELD(CreatorUserId, "creatorUserId"),
            FIRESTORE_FIELD(LastEditedUserId, "lastEditedUserId"), FIRESTORE_FIELD(Archived, "archived"))
FIELD_TABLE(ChildTag, FIRESTORE_FIELD(Id, "id"), FIRESTORE_FIELD(Tag, "tag"),
            FIRESTORE_FIELD(Description, "description"), FIRESTORE_FIELD(PrimaryView, "primaryView"),
            FIRESTORE_FIELD(Order, "order"))
FIELD_TABLE(ZenplannerMembershipAlert, FIRESTORE_FIELD(Id, "id"), FIRESTORE_FIELD(IsBlocking, "isBlocking"),
            FIRESTORE_FIELD(IsViewed, "isViewed"), FIRESTORE_FIELD(Message, "message"))

ChildNote::ChildNote(QString id, const Value& fields)
    : Id(std::move(id))
    , Title(fields["title"].TryString())
    , TextBody(fields["textBody"].TryString())
    , CreatorUserId(fields["creatorUserId"].TryString())
    , LastEditedUserId(fields["lastEditedUserId"].TryString())
    , Archived(fields["archived"].AsBool())
{
}

ValueMap ChildNote::AsDictionary() const
{
    ValueMap map = Util::FirebaseUtils::ToFirebaseObject(*this);
    map.Remove("id");
    return map;
}

} // namespace Velmora::Common::Model
