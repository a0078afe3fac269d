/*
 * Carries class times and check-in states between the gateway and the app. A session keeps its
 * begin time as received and turns it local only on reading, while the state has its own pair of
 * text converters.
 */
#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Data/FieldTable.h"

#include <QDateTime>

/// A scheduled class, and checking a kid in to it.
namespace Velmora::QEV::Model {

enum class CheckInStatus { CheckedIn, CanCheckIn, CannotCheckIn };
EnumTable Describe(CheckInStatus);

namespace CheckInStatusConverter {
std::optional<QString> CheckInStatusToFirebaseString(CheckInStatus status);
// Needs no check by the caller: text outside the enum's table becomes CannotCheckIn.
CheckInStatus FirebaseStringToCheckInStatus(const QString& text);
} // namespace CheckInStatusConverter

struct ClassSession {
    static FieldTable Fields();

    // Converts a copy on each call, so BeginDateTime itself stays as it was read.
    QDateTime BeginDateTimeLocal() const { return BeginDateTime.toLocalTime(); }

    QString Id;
    QString Name;
    QDateTime BeginDateTime;
    /// Only the next-class query asks for it.
    CheckInStatus CheckInAvailable = CheckInStatus::CheckedIn;
};

struct ClassSessionResponse {
    static FieldTable Fields();

    std::optional<ClassSession> FutureClassInformation;
};

struct Location {
    static FieldTable Fields();

    float Latitude = 0;
    float Longitude = 0;
};

struct ParentCheckInRequest {
    static FieldTable Fields();

    QString kidId;
    QString classSessionId;
    QString centerId;
    // Absent when no position is given, which keeps that case apart from the valid position 0, 0.
    std::optional<Location> location;
};

struct ParentCheckInResponse {
    static FieldTable Fields();

    bool ParentCheckIn = false;
};

} // namespace Velmora::QEV::Model
