/*
 * Holds a class session with its coaches, attendances, photos and close-out errors, along with the
 * texts used for their states. Part of each session or attendance is described by a field table,
 * and the rest is held in memory beside it. States and roles are plain strings, so the compiler
 * does not catch a wrong one; the constants here are the spellings to use.
 */
#pragma once

#include "Common/Model/ReviewedAttendance.h"
#include "Platform/Data/Timestamp.h"

#include <memory>
#include <vector>

/// A class session and its attendances as the coach's side stores them.
namespace Velmora::Common::Model {

// A declaration is enough for the shared pointers below. Code that looks inside a kid or a photo
// must include the full type.
struct Child;
struct ClassPhoto;

namespace ClassReviewStatus {
inline constexpr auto NotClosed = "not_closed";
inline constexpr auto Closed = "closed";
inline constexpr auto PendingClose = "pending_close";
} // namespace ClassReviewStatus

namespace CoachRole {
inline constexpr auto Primary = "primary";
inline constexpr auto Rover = "rover";

/// A text that is none of the gateway's roles stays as it is.
QString FromGraphQLValue(const QString& value);
} // namespace CoachRole

namespace AttendanceStatus {
inline constexpr auto Attended = "attended";
inline constexpr auto Reserved = "reserved";
inline constexpr auto Cancelled = "cancelled";
inline constexpr auto NoShow = "no_show";
} // namespace AttendanceStatus

struct Daxko {
    static FieldTable Fields();

    QString ProgramId;
    QString ProgramName;
};

struct CoachInfo {
    static FieldTable Fields();

    QString CoachId;
    // Holds a text such as CoachRole::Primary; a value from the gateway has to pass through
    // FromGraphQLValue first.
    QString CoachRole;
    std::optional<QString> DisplayName;
};

struct LimitedKid {
    static FieldTable Fields();

    QString Name;
};

enum class CloseOutErrorType { Attendance, Kid_Record };

struct CloseOutError {
    CloseOutErrorType Type = CloseOutErrorType::Attendance;
    QString Message;
};

struct CheckInError {
    static FieldTable Fields();

    Timestamp TimeStamp;
    QString Message;
};

struct Attendance {
    static FieldTable Fields();

    QString ClassSessionId;
    QString KidId;
    QString CenterId;
    QString Status;
    QString DocId;
    // Null until other code sets it, since the field table does not list it.
    std::shared_ptr<Child> Kid;
    bool CheckInPending = false;
    std::optional<Model::CheckInError> CheckInError;
};

struct ClassSession {
    static FieldTable Fields();

    // Returns a reference into this session, so it must not outlive the session.
    const QString& CacheId() const { return DocId; }

    QString Name;
    Timestamp BeginDateTime;
    qint64 DurationMins = 0;
    bool Reviewed = false;
    QString ClassReviewStatus;
    std::optional<QString> ReviewedBy;
    QString CenterId;
    QString DaxkoClassSeriesId;
    QString DocId;
    std::vector<CoachInfo> AssignedCoaches;
    std::vector<LimitedKid> PotentialKidsWithMissingData;
    // The type is qualified because the member bears its name.
    std::optional<Model::Daxko> Daxko;
    // This list and those after it are outside the field table and start empty.
    std::vector<ReviewedAttendance> ReviewedAttendances;
    std::vector<CloseOutError> CloseOutErrors;
    std::vector<std::shared_ptr<ClassPhoto>> ClassPhotos;
    std::vector<Attendance> Attendances;
};

} // namespace Velmora::Common::Model
