#pragma once

#include "Common/Model/ICacheableModel.h"
#include "Common/Model/People/ChildAnnotations.h"
#include "Common/Model/People/Gender.h"
#include "Common/Model/Rank/Rank.h"
#include "Common/Model/Timeline/ClassPhoto.h"

namespace Velmora::Common::Model {

/// The shared library's record of a kid, as the kid-fetch function gives it. The parent's screens use `Kid`.
struct Child final : ICacheableModel {
    static constexpr auto JerseySizeUnknownText = "Unknown";
    static constexpr auto JerseySizeNotSetText = "Not Completed";

    Child() = default;
    /// Throws DataError for a broken timestamp, tag or alert; any other bad value leaves its default.
    Child(const QString& id, const Value& fields);
    explicit Child(const Value& jsonNode) { FromJsonNode(jsonNode); }

    static Model::Gender GetGenderFromString(const QString& text);

    /// The form for Firestore.
    ValueMap AsDictionary() const;
    Value ToJsonNode() const override;
    /// Never fails: a number, time or list that cannot be read keeps what it had.
    void FromJsonNode(const Value& node) override;

    int AgeInYears() const;
    void SetDefaultProgressValuesIfNull();
    RankAndLevel GetRankAndLevel() const;
    QString GetJerseySizeWithFallback() const;
    QString GetJerseySizeLastUpdatedAsString() const;
    bool ShouldLevelNextClass();
    bool ShouldRankNextClass();

    std::optional<QString> Id;
    std::optional<QString> FirstName;
    std::optional<QString> LastName;
    std::optional<QString> Email;
    Model::Gender Gender = Model::Gender::Unknown;
    QDateTime BirthDate;
    QDateTime StartDate;
    std::optional<QString> AvatarName;
    std::optional<QString> AvatarUrl;
    std::optional<QString> LatestAssessmentId;
    std::optional<qint64> LatestAssessmentCompletionTime;
    std::optional<qint64> LatestAssessmentLastViewedTime;
    std::optional<QString> Rank;
    std::optional<qint64> Level;
    std::optional<qint64> Progress;
    std::optional<qint64> CurrentAttendanceStreak;
    std::optional<qint64> HighestAttendanceStreak;
    qint64 NumCoachAwards = 0;
    qint64 NumParentAwards = 0;
    qint64 NumMilestoneAwards = 0;
    std::optional<Timestamp> LatestCoachAwardTime;
    std::optional<Timestamp> LatestParentAwardTime;
    std::optional<qint64> ClassesSinceLastCoachAward;
    std::optional<qint64> ClassesSinceLastParentAward;
    std::optional<qint64> ClassesSinceLastPhoto;
    std::optional<QString> ZenplannerId;
    std::optional<QStringList> ActiveTags;
    std::optional<QString> StudioCode;
    std::optional<Timestamp> LatestAlertsCheckTimestamp;
    std::optional<std::vector<ZenplannerMembershipAlert>> Alerts;
    std::optional<Timestamp> LastAccessedQev;
    std::shared_ptr<ClassPhoto> LastClassPhoto;
    std::optional<Timestamp> LastTaggedPhotoTimestamp;
    std::optional<Timestamp> AttendanceStreakDeadline;
    std::optional<QString> OwnerId;
    std::optional<QString> JerseySizeId;
    QString JerseySizeDisplayName;
    /// Local time.
    std::optional<QDateTime> JerseySizeLastUpdated;
};

} // namespace Velmora::Common::Model
