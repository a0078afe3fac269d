#pragma once

#include "Platform/Data/Value.h"

#include <functional>
#include <optional>

/// The envelope in which every cloud function is called and answers.
namespace Velmora::Common::Manager {

struct CloudFunctionError {
    /// Needs both "errorType" and "errorMessage" as texts.
    static std::optional<CloudFunctionError> FromDictionary(const Value& map);

    /// The form for the log.
    QString ToString(const QString& context = {}) const;

    bool operator==(const CloudFunctionError&) const = default;

    /// Such as "invalid_pin".
    std::optional<QString> errorType;
    std::optional<QString> errorMessage;
};

using CloudFunctionErrorHandler = std::function<void(const CloudFunctionError&)>;

/// The handler for callers that show their own text.
void IgnoreError(const CloudFunctionError& error);

/// Tells the backend which app is calling.
struct ClientAppInfo {
    static constexpr auto CLIENT_INFO_NAME = "_cl";

    Value AsDictionary() const;

    QString appType;
    QString appVersion;
};

/// What became of a call. Many failures carry no error and some successes no data: only `succeeded` tells them apart.
struct CloudFunctionReply {
    static CloudFunctionReply FromEnvelope(const Value& envelope);
    static CloudFunctionReply Failure(const QString& message);

    /// An entry of the data; null without data.
    Value operator[](QAnyStringView key) const;
    bool HasErrorType(const QString& type) const { return error && error->errorType == type; }

    /// A map.
    std::optional<Value> data;
    std::optional<CloudFunctionError> error;
    bool succeeded = false;
};

/// What a typed operation gives: `auto [value, error] = co_await ...`.
template <class T>
struct CloudResult {
    T value{};
    std::optional<CloudFunctionError> error;
};

} // namespace Velmora::Common::Manager
