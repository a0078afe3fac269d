#include "Common/Model/People/Child.h"

#include "Common/Util/FirebaseUtils.h"
#include "Platform/Data/TimeText.h"

namespace Velmora::Common::Model {

// A kid's three forms: the reply that is read, the Firestore map that is written, and the cache form.
using namespace Util::FirebaseUtils;

namespace {

/// Calls `visit(member, replyKey, cacheKey)` for the members that every form treats by their type alone.
/// A member without a cache key is not cached.
template <typename ChildType, typename Visitor>
void VisitPlainMembers(ChildType& child, Visitor visit)
{
    visit(child.Id, "id", "Id");
    visit(child.FirstName, "firstName", "FirstName");
    visit(child.LastName, "lastName", "LastName");
    visit(child.Email, "email", "Email");
    visit(child.AvatarName, "avatar", "AvatarName");
    visit(child.AvatarUrl, "avatarUrl", "AvatarUrl");
    visit(child.LatestAssessmentId, "latestResult", "LatestAssessmentID");
    visit(child.LatestAssessmentCompletionTime, "latestResultTimeStamp", "LatestResultTimeStamp");
    visit(child.LatestAssessmentLastViewedTime, "latestViewedTimeStamp", "LatestViewedTimeStamp");
    visit(child.Rank, "rank", "Rank");
    visit(child.Level, "level", "Level");
    visit(child.Progress, "progress", "Progress");
    visit(child.CurrentAttendanceStreak, "currentAttendanceStreak", "CurrentAttendanceStreak");
    visit(child.HighestAttendanceStreak, "highestAttendanceStreak", "HighestAttendanceStreak");
    visit(child.NumCoachAwards, "numCoachAwards", "NumCoachAwards");
    visit(child.NumParentAwards, "numParentAwards", "NumParentAwards");
    visit(child.NumMilestoneAwards, "numMilestoneAwards", nullptr);
    visit(child.LatestCoachAwardTime, "latestCoachAwardTimestamp", "LatestCoachAwardTimestamp");
    visit(child.LatestParentAwardTime, "latestParentAwardTimestamp", "LatestParentAwardTimestamp");
    visit(child.ClassesSinceLastCoachAward, "classesSinceLastCoachAward", "ClassesSinceLastCoachAward");
    visit(child.ClassesSinceLastParentAward, "classesSinceLastParentAward", "ClassesSinceLastParentAward");
    visit(child.ClassesSinceLastPhoto, "classesSinceLastPhoto", "ClassesSinceLastPhoto");
    visit(child.ZenplannerId, "zenplannerId", "ZenplannerId");
    visit(child.StudioCode, "studioCode", "StudioCode");
    visit(child.LatestAlertsCheckTimestamp, "latestAlertsCheckTimestamp", "LatestAlertsCheckTimestamp");
    visit(child.LastAccessedQev, "lastAccessedQev", nullptr);
    visit(child.LastTaggedPhotoTimestamp, "lastTaggedPhotoTimestamp", nullptr);
    visit(child.AttendanceStreakDeadline, "attendanceStreakDeadline", nullptr);
    visit(child.OwnerId, "ownerId", nullptr);
    visit(child.JerseySizeId, "jerseySizeId", nullptr);
}

struct FromReply {
    static void Read(const Value& value, std::optional<QString>& text) { text = value.TryString(); }
    static void Read(const Value& value, std::optional<qint64>& number) { number = value.TryInt(); }
    static void Read(const Value& value, qint64& number) { number = value.AsInt(); }
    static void Read(const Value& value, std::optional<Timestamp>& time) { time = Timestamp::FromMap(value); }
};

/// In the cache form every plain member is a text; times carry their zone.
struct Cached {
    static Value Write(const std::optional<QString>& text) { return text; }
    static Value Write(std::optional<qint64> number) { return Value(number).ToText(); }
    static Value Write(const std::optional<Timestamp>& time) { return time ? time->ToText() : QString(); }

    static void Read(const Value& value, std::optional<QString>& text) { text = value.TryString(); }

    static void Read(const Value& value, std::optional<Timestamp>& time)
    {
        if (const auto parsed = Timestamp::FromText(value.AsString()))
            time = parsed;
    }

    template <typename Number>
    static void Read(const Value& value, Number& number)
    {
        bool ok = false;
        if (const qint64 parsed = value.ToText().toLongLong(&ok); ok)
            number = parsed;
    }
};

/// From `prefix` + "Date", else the first day of `prefix` + "Month" and "Year".
QDateTime ReadDate(const Value& fields, const QString& prefix)
{
    const auto part = [&](const char* name) { return fields[QString(prefix + name)]; };
    if (const auto time = Timestamp::FromMap(part("Date")))
        return time->ToDateTime();
    const int year = part("Year").ConvertToInt32().value_or(0);
    const int month = part("Month").ConvertToInt32().value_or(0);
    return year >= 1 && year <= 9999 ? QDate(year, month, 1).startOfDay() : QDateTime();
}

std::vector<ZenplannerMembershipAlert> ReadAlerts(const Value& list)
{
    if (list.MapElements().size() != list.Size())
        throw DataError("An alert of a kid is not a map");
    return FromValue<std::vector<ZenplannerMembershipAlert>>(list, Binding::Firestore);
}

QDate DateOrFirst(const QDateTime& time)
{
    return time.isValid() ? time.date() : QDate(1, 1, 1);
}

} // namespace

Child::Child(const QString& id, const Value& fields)
    : Id(id)
    , Gender(GetGenderFromString(fields["gender"].AsString()))
    , BirthDate(ReadDate(fields, "birth"))
    , StartDate(ReadDate(fields, "start"))
    , LastClassPhoto(ClassPhoto::FromMap(fields["lastClassPhoto"]))
{
    VisitPlainMembers(*this, [&](auto& member, const char* key, const char*) {
        if (fields.Contains(key))
            FromReply::Read(fields[key], member);
    });
    if (fields["activeTags"].IsList())
        ActiveTags = FromValue<QStringList>(fields["activeTags"], Binding::Firestore);
    if (fields["alerts"].IsList())
        Alerts = ReadAlerts(fields["alerts"]);
    if (const auto confirmed = Timestamp::FromMap(fields["jerseySizeLastConfirmed"]))
        JerseySizeLastUpdated = confirmed->ToLocalTime();
}

ValueMap Child::AsDictionary() const
{
    return {
        {"firstName", FirstName},
        {"lastName", LastName},
        {"email", Email},
        {"gender", ToWire(Gender)},
        {"birthMonth", DateOrFirst(BirthDate).month()},
        {"birthYear", DateOrFirst(BirthDate).year()},
        {"birthDate", Timestamp::FromDateTime(BirthDate).ToMap()},
        {"startMonth", DateOrFirst(StartDate).month()},
        {"startYear", DateOrFirst(StartDate).year()},
        {"avatar", AvatarName},
        {"avatarUrl", AvatarUrl},
        {"latestResult", LatestAssessmentId},
        {"latestResultTimeStamp", LatestAssessmentCompletionTime},
        {"latestViewedTimeStamp", LatestAssessmentLastViewedTime},
        {"rank", Rank},
        {"level", Level},
        {"progress", Progress},
        {"currentAttendanceStreak", CurrentAttendanceStreak},
        {"highestAttendanceStreak", HighestAttendanceStreak},
        {"numCoachAwards", NumCoachAwards},
        {"latestCoachAwardTimestamp", CreateDictionaryFromTimestamp(LatestCoachAwardTime)},
        {"classesSinceLastCoachAward", ClassesSinceLastCoachAward},
        {"numParentAwards", NumParentAwards},
        {"latestParentAwardTimestamp", CreateDictionaryFromTimestamp(LatestParentAwardTime)},
        {"classesSinceLastParentAward", ClassesSinceLastParentAward},
        {"classesSinceLastPhoto", ClassesSinceLastPhoto},
        {"zenplannerId", ZenplannerId},
        {"activeTags", ActiveTags},
        {"studioCode", StudioCode},
        {"latestAlertsCheckTimestamp", LatestAlertsCheckTimestamp},
        {"alerts", ToValue(Alerts, Binding::Firestore)},
        {"lastAccessedQev", LastAccessedQev},
        {"lastClassPhoto", LastClassPhoto ? Value(ToFirebaseObject(*LastClassPhoto)) : Value()},
        {"lastTaggedPhotoTimestamp", LastTaggedPhotoTimestamp},
        {"attendanceStreakDeadline", AttendanceStreakDeadline},
    };
}

Value Child::ToJsonNode() const
{
    ValueMap node;
    VisitPlainMembers(*this, [&](const auto& member, const char*, const char* key) {
        if (key)
            node.Set(key, Cached::Write(member));
    });
    node.Merge({
        {"Gender", EnumName(Gender)},
        {"BirthDate", ToIsoText(BirthDate)},
        {"StartDate", ToIsoText(StartDate)},
        {"ActiveTags", ActiveTags},
        {"Alerts", Alerts ? ToValue(*Alerts, Binding::Firestore) : ValueList()},
    });
    return WithoutNulls(node);
}

void Child::FromJsonNode(const Value& node)
{
    VisitPlainMembers(*this, [&](auto& member, const char*, const char* key) {
        if (key)
            Cached::Read(node[key], member);
    });
    Gender = ParseEnum<Model::Gender>(node["Gender"].AsString()).value_or(Gender);
    BirthDate = ParseIsoTime(node["BirthDate"].AsString()).value_or(BirthDate);
    StartDate = ParseIsoTime(node["StartDate"].AsString()).value_or(StartDate);
    if (node["ActiveTags"].IsList())
        ActiveTags = node["ActiveTags"].AsStringList();
    if (node["Alerts"].IsList()) {
        Alerts.emplace();
        for (const Value& alert : node["Alerts"].AsList())
            Alerts->push_back({alert["id"].AsString(), alert["isBlocking"].AsBool(), alert["isViewed"].AsBool(),
                               alert["message"].AsString()});
    }
}

} // namespace Velmora::Common::Model
