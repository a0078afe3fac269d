#pragma once

#include "Platform/Data/FieldTable.h"

#include <QStringList>

#include <concepts>
#include <optional>

namespace Velmora::Common::Model {

struct ReviewedAttendanceAdvancement {
    static FieldTable Fields();

    QString Rank;
    qint64 Level = 0;
    QString AdvanceType;
};

/// A coach's review of one kid's attendance.
struct ReviewedAttendance {
    static FieldTable Fields();

    bool IsEditable() const { return !Confirmed && !QueuedForCloseOut; }
    /// While the review can still change, a granted advancement shows only with the jersey on or when it is overdue.
    /// `isOverdue` is asked last, and only for a granted advancement.
    template <std::predicate IsOverdue>
    bool ShowsAdvancement(IsOverdue&& isOverdue) const
    {
        return GrantedAdvancement && (!IsEditable() || WoreJersey || std::forward<IsOverdue>(isOverdue)());
    }

    QString PersonId;
    QString AttendanceId;
    bool WoreJersey = false;
    // These three are superseded by `Milestones`.
    bool AwardedMental = false;
    bool AwardedCharacter = false;
    bool AwardedPhysical = false;
    QStringList CoachAwards;
    QStringList Milestones;
    QStringList ParentAwards;
    bool Confirmed = false;
    bool GrantedAdvancement = false;
    std::optional<ReviewedAttendanceAdvancement> Advancement;
    bool QueuedForCloseOut = false;
};

} // namespace Velmora::Common::Model
