#pragma once

#include "QEV/Model/GraphQL/Center.h"
#include "QEV/Model/GraphQL/ClassSession.h"

#include <QStringList>

#include <memory>

/// A kid's booking of a class, and the parent's rating of it.
namespace Velmora::QEV::Model {

struct Kid;

enum class AttendanceStatus { Attended, Canceled, NoShow, Reserved };
EnumTable Describe(AttendanceStatus);

namespace GraphQL {

/// The rating as the gateway gives it back.
struct ParentFeedback {
    static FieldTable Fields();

    QString Id;
    QDateTime SubmittedAt;
    int OverallScore = 0;
    std::optional<QString> Message;
    QStringList Tags;
};

} // namespace GraphQL

struct Attendance {
    static FieldTable Fields();

    bool WasMissed() const { return Status == AttendanceStatus::Canceled || Status == AttendanceStatus::NoShow; }

    QString Id;
    std::shared_ptr<Model::Kid> Kid;
    std::optional<Model::ClassSession> ClassSession;
    std::optional<PublicCenterInfo> Center;
    QDateTime BeginAt;
    AttendanceStatus Status = AttendanceStatus::Attended;
    std::optional<bool> WoreJersey;
    std::optional<int> Streak;
    std::optional<GraphQL::ParentFeedback> ParentFeedback;
};

struct AttendanceStreak {
    static FieldTable Fields();

    int Current = 0;
    int Highest = 0;
    /// The next class must be attended by then; absent without a running streak.
    std::optional<QDateTime> Deadline;
};

struct ClassFeedbackInput {
    static FieldTable Fields();

    QString ParentEmail;
    QString KidId;
    QString KidName;
    QString ClassSessionId;
    int OverallScore = 0;
    std::optional<QString> Message;
    QStringList FeedbackTags;
};

struct ClassFeedbackRequest {
    static FieldTable Fields();

    ClassFeedbackInput FeedbackInput;
};

struct ClassFeedbackResponse {
    static FieldTable Fields();

    bool SubmitClassFeedback = false;
};

} // namespace Velmora::QEV::Model
