#pragma once

#include "Platform/Net/HttpMessage.h"

#include <optional>
#include <stdexcept>

namespace Velmora::Firebase {

/// The status codes shared by the services; `Internal` (13) also stands for a connection failure.
enum class ErrorCode {
    Ok,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
};

/// "NOT_FOUND" for `NotFound`.
QString StatusName(ErrorCode code);
std::optional<ErrorCode> ParseStatusName(const QString& name);
int HttpStatusOf(ErrorCode code);

/// What a task of any Firebase service fails with.
class FirebaseException : public std::runtime_error {
public:
    FirebaseException(ErrorCode code, const QString& message, Value details = {});
    /// Reads {"error": {status, message, details}}; without it, goes by the HTTP status.
    static FirebaseException FromResponse(const HttpResponse& response);

    ErrorCode Code() const { return m_code; }
    const Value& Details() const { return m_details; }

private:
    ErrorCode m_code;
    Value m_details;
};

/// A refusal by the authentication service; the message is its reason, such as "EMAIL_EXISTS".
class AuthException : public FirebaseException {
public:
    explicit AuthException(const QString& reason);
    QString Reason() const { return QString::fromUtf8(what()); }
};

} // namespace Velmora::Firebase
