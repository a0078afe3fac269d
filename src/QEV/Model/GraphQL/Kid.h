#pragma once

#include "Common/Model/AppPermission.h"
#include "Common/Model/Rank/Rank.h"
#include "QEV/Model/GraphQL/Attendance.h"
#include "QEV/Model/GraphQL/JerseySize.h"
#include "QEV/Model/GraphQL/Photo.h"
#include "QEV/Model/GraphQL/Trophy.h"

#include <set>

namespace Velmora::QEV::Model {

struct Progression {
    static FieldTable Fields();

    std::optional<QString> Rank;
    int Level = 0;
    /// The classes already made towards the next level.
    int Progress = 0;
};

struct AssessmentResult {
    static FieldTable Fields();

    QString Id;
    QDateTime CompletionTime;
};

/// One child of the account, as the gateway gives it.
struct Kid : std::enable_shared_from_this<Kid> {
    static FieldTable Fields();

    QString FullName() const { return FirstName + ' ' + LastName; }
    int AgeInYears() const;
    int MembershipLengthInDays() const;
    QString JerseySizeDisplayText() const;

    /// Gives a progression without a rank the starting rank.
    void SetDefaultProgressValuesIfNull();
    Common::Model::RankAndLevel GetRankAndLevel() const;

    /// Latest first. Nothing, rather than an empty list, for a kid without any trophy, locked or not.
    std::optional<std::vector<Trophy>> GetUnlockedTrophies() const;
    /// Every attendance that is no longer a mere reservation.
    std::vector<std::shared_ptr<Attendance>> GetAttendanceHistory() const;
    /// Asks the gateway each time. Nothing when there is no such class, and for errors, which it logs.
    Task<std::optional<ClassSession>> NextClass() const;

    QString Id;
    std::optional<PublicCenterInfo> Center;
    QString FirstName;
    QString LastName;
    QDateTime BirthDate;
    std::optional<QDateTime> StartDate;
    QString AvatarUrl;
    int NumCoachAwards = 0;
    int NumParentAwards = 0;
    int NumMilestoneAwards = 0;
    std::optional<Model::Progression> Progression;
    std::shared_ptr<Photo> LastClassPhoto;
    std::optional<AssessmentResult> LastAssessmentResult;
    std::optional<Model::AttendanceStreak> AttendanceStreak;
    std::vector<Trophy> Trophies;
    std::vector<std::shared_ptr<Attendance>> Attendances;
    /// What the signed-in user may do for this kid.
    std::set<Common::Model::AppPermission> Permissions;
    std::optional<Model::JerseySize> JerseySize;
};

} // namespace Velmora::QEV::Model
