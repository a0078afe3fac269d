/*
 * Turns the envelope of a cloud function into a reply, and its error into text for the log. An
 * error may come as plain text or as a map, and ReadError brings both into one form.
 */
#include "Common/Manager/CloudFunction.h"

namespace Velmora::Common::Manager {

namespace {

std::optional<CloudFunctionError> ReadError(const Value& envelope)
{
    std::optional<CloudFunctionError> error;
    // Plain text counts as the error's type and leaves the message unset.
    if (const Value reported = envelope["error"]; reported.IsString())
        error = CloudFunctionError{reported.AsString(), std::nullopt};
    else
        error = CloudFunctionError::FromDictionary(reported);

    // A message beside the error replaces the one within it but keeps the type: "invalid_pin" with
    // the message "Wrong PIN" gives both.
    if (const Value message = envelope["errorMessage"]; !message.IsNull())
        error = CloudFunctionError{error ? error->errorType : std::nullopt, message.ToText()};
    return error;
}

} // namespace

std::optional<CloudFunctionError> CloudFunctionError::FromDictionary(const Value& map)
{
    const CloudFunctionError error{map["errorType"].TryString(), map["errorMessage"].TryString()};
    return error.errorType && error.errorMessage ? std::optional(error) : std::nullopt;
}

QString CloudFunctionError::ToString(const QString& context) const
{
    QString text;
    // With the context "fetch" this gives "fetch - invalid_pin: Wrong PIN".
    if (!context.isEmpty())
        text += context + " - ";
    if (errorType)
        text += *errorType + ": ";
    return text + errorMessage.value_or("<no message>");
}

void IgnoreError(const CloudFunctionError&) {}

Value ClientAppInfo::AsDictionary() const
{
    return {{"type", appType}, {"version", appVersion}};
}

CloudFunctionReply CloudFunctionReply::FromEnvelope(const Value& envelope)
{
    const std::optional<bool> success = envelope["success"].TryBool();
    // Without a boolean "success" the reply is a failure with neither error nor data.
    if (!success)
        return {};

    CloudFunctionReply reply;
    reply.succeeded = *success;
    // An error is read only from a failure, and data that is not a map is left out.
    if (!reply.succeeded)
        reply.error = ReadError(envelope);
    else if (envelope["data"].IsMap())
        reply.data.emplace(envelope["data"]);
    return reply;
}

CloudFunctionReply CloudFunctionReply::Failure(const QString& message)
{
    CloudFunctionReply reply;
    reply.error = CloudFunctionError{std::nullopt, message};
    return reply;
}

Value CloudFunctionReply::operator[](QAnyStringView key) const
{
    return data ? (*data)[key] : Value();
}

} // namespace Velmora::Common::Manager
