#include "Platform/Firebase/FirebaseException.h"

namespace Velmora::Firebase {
namespace {

struct Status {
    const char* name;
    int http;
    /// The status that a reply without one stands for, among those that share an HTTP status.
    bool isDefault;
};

// In the order of ErrorCode.
constexpr Status Statuses[] = {
    {"OK", 200, false},
    {"CANCELLED", 499, true},
    {"UNKNOWN", 500, false},
    {"INVALID_ARGUMENT", 400, true},
    {"DEADLINE_EXCEEDED", 504, true},
    {"NOT_FOUND", 404, true},
    {"ALREADY_EXISTS", 409, false},
    {"PERMISSION_DENIED", 403, true},
    {"RESOURCE_EXHAUSTED", 429, true},
    {"FAILED_PRECONDITION", 400, false},
    {"ABORTED", 409, true},
    {"OUT_OF_RANGE", 400, false},
    {"UNIMPLEMENTED", 501, true},
    {"INTERNAL", 500, true},
    {"UNAVAILABLE", 503, true},
    {"DATA_LOSS", 500, false},
    {"UNAUTHENTICATED", 401, true},
};

template <typename Matches>
std::optional<ErrorCode> FindCode(Matches matches)
{
    const Status* status = std::ranges::find_if(Statuses, matches);
    if (status == std::end(Statuses))
        return std::nullopt;
    return static_cast<ErrorCode>(status - std::begin(Statuses));
}

ErrorCode CodeOfReason(const QString& reason)
{
    static const QStringList endOfSignIn{"INVALID_REFRESH_TOKEN", "INVALID_ID_TOKEN", "TOKEN_EXPIRED", "USER_DISABLED",
                                         "USER_NOT_FOUND"};
    return endOfSignIn.contains(reason) ? ErrorCode::Unauthenticated : ErrorCode::InvalidArgument;
}

} // namespace

QString StatusName(ErrorCode code)
{
    return Statuses[static_cast<size_t>(code)].name;
}

std::optional<ErrorCode> ParseStatusName(const QString& name)
{
    return FindCode([&](const Status& status) { return name == status.name; });
}

int HttpStatusOf(ErrorCode code)
{
    return Statuses[static_cast<size_t>(code)].http;
}

FirebaseException::FirebaseException(ErrorCode code, const QString& message, Value details)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_details(std::move(details))
{
}

FirebaseException FirebaseException::FromResponse(const HttpResponse& response)
{
    if (response.result == HttpResponse::Result::TimedOut)
        return {ErrorCode::DeadlineExceeded, response.error};
    if (response.IsConnectionFailure())
        return {ErrorCode::Internal, response.error};

    const Value body = response.Json();
    const Value error = (body.IsList() ? body.AsList().value(0) : body)["error"];
    const QString fallback = response.Succeeded() ? "The server's reply could not be read" : response.error;
    const QString message = error["message"].AsString(fallback);
    if (const auto name = error["status"].TryString())
        return {ParseStatusName(*name).value_or(ErrorCode::Internal), message, error["details"]};
    if (response.Succeeded())
        return {ErrorCode::Internal, message};
    const auto code
        = FindCode([&](const Status& status) { return status.isDefault && status.http == response.status; });
    return {code.value_or(ErrorCode::Unknown), message};
}

AuthException::AuthException(const QString& reason)
    : FirebaseException(CodeOfReason(reason), reason)
{
}

} // namespace Velmora::Firebase
