/*
 * Fills the cards that carry data from the maps of a reply. Simple fields are read directly in the
 * constructors, while nested records such as feedback tags are converted through the field tables
 * and FromFirebaseObject.
 */
#include "QEV/Model/Card/Cards.h"

#include "Common/Util/FirebaseUtils.h"
#include "Platform/Async/Clock.h"

namespace Velmora::QEV::Model {

using Common::Util::FirebaseUtils::FromFirebaseObject;

// The tables pair members with the keys of nested maps. CenterLocation is itself a record, so it
// relies on the table of Vector2d.
FIELD_TABLE(FeedbackCard::FeedbackClassSessionView, FIRESTORE_FIELD(name, "name"),
            FIRESTORE_FIELD(timestamp, "timestamp"))
FIELD_TABLE(FeedbackCard::FeedbackTag, FIRESTORE_FIELD(DisplayName, "displayName"),
            FIRESTORE_FIELD(Identifier, "identifier"), FIRESTORE_FIELD(UniqueKey, "uniqueKey"))
FIELD_TABLE(CheckinCard::ClassSessionView, FIRESTORE_FIELD(ClassSessionId, "classSessionId"),
            FIRESTORE_FIELD(ClassStartTime, "classStartTime"), FIRESTORE_FIELD(CheckedIn, "checkedInStatus"),
            FIRESTORE_FIELD(CenterLocation, "centerLocation"))
FIELD_TABLE(Vector2d, FIRESTORE_FIELD(x, "x"), FIRESTORE_FIELD(y, "y"))

LatestVideoCard::LatestVideoCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , VideoUrl(fields["videoUrl"].AsString())
{
}

// Icon is optional, which keeps an absent flag apart from one that is false.
ManagedContentCard::ManagedContentCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , Title(fields["title"].AsString())
    , Message(fields["message"].AsString())
    , Headline(fields["headline"].AsString())
    , AuthorsDetails(fields["authorsDetails"].AsString())
    , VideoUrl(fields["videoUrl"].AsString())
    , ImageUrl(fields["imageUrl"].AsString())
    , Icon(fields["icon"].TryBool())
{
}

FeedbackCard::FeedbackCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , ClassSessionId(fields["classSessionId"].AsString())
{
    // A value that is no map leaves the optional empty and is never converted, so only a real map
    // with wrong contents can throw.
    if (const Value view = fields["classSessionView"]; view.IsMap())
        ClassSessionView = FromFirebaseObject<FeedbackClassSessionView>(view);
    // An error in one tag ends the constructor, so no card is made with just part of its tags.
    for (const Value& tag : fields["tags"].MapElements())
        Tags.push_back(FromFirebaseObject<FeedbackTag>(tag));
}

TimelineCard::TimelineCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , ClassPhoto(Common::Model::ClassPhoto::FromMap(fields["photo"]))
{
}

ChallengeInfoCard::ChallengeInfoCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , Date(fields["date"].AsString())
    , Title(fields["title"].AsString())
    , ShortDescription(fields["shortDescription"].AsString())
    , LongDescription(fields["longDescription"].AsString())
{
}

ChallengeTaskCard::ChallengeTaskCard(CardTypes cardType, const Value& fields)
    : Card(cardType)
    , ChallengeId(fields["challengeId"].AsString())
{
    // The list is taken whole or not at all: "a", "b" is copied, while "a", 3 leaves
    // CompletedTasks empty.
    if (const Value completed = fields["completedTasks"]; std::ranges::all_of(completed.AsList(), &Value::IsString))
        CompletedTasks = completed.AsStringList();
}

// Starting at the present time gives a new view a valid date, where a default QDateTime would be
// null.
CheckinCard::ClassSessionView::ClassSessionView()
    : ClassStartTime(Clock::Now())
{
}

} // namespace Velmora::QEV::Model
