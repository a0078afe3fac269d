#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Data/Record.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace Velmora::QEV::Util {

/// The outcome of a gateway request. Data and errors can arrive together.
template <class T>
struct GraphQlResponse {
    /// Data, and no error.
    bool Succeeded() const { return Data && Errors.isEmpty(); }

    std::optional<T> Data;
    /// The reply's error messages, or the one message of a failed request. Empty when there were none.
    QStringList Errors;
    /// No reply could be had: no connection, a time-out, a server fault, an unreadable or cut reply, or no identity
    /// token. The sign-in is not in question, and trying again later may well work.
    bool Unreachable = false;
};

/// The client of the member backend's GraphQL gateway, which it calls as the signed-in parent.
namespace GatewayUtils {

inline constexpr int MAX_RETRIES = 3;

/// Nothing when nobody is signed in. Fails with `Firebase::FirebaseException` when the token could not be had: with
/// `Unauthenticated` when the token service refused the sign-in, which has then ended.
Task<std::optional<QString>> GetAuthToken();
QString AuthValue(const QString& token);
QUrl GatewayUri();
void ShowGenericError(const std::optional<QString>& error);
void ClearAuthedUser();

struct SendOutcome {
    QStringList errors;
    bool unreachable = false;
};

/// `GraphQLRequest` without the types: `bindData` is given the reply's data, and may throw.
Task<std::optional<SendOutcome>> Send(QString query, Value variables, int retryCount,
                                      std::function<void(const Value&)> bindData);

/// Gives nothing when nobody is signed in. A reply without data is asked for again `retryCount` times. A request that
/// fails is not: it shows the error dialog, or signs the parent out when the gateway refuses the token that was sent.
/// Without a token nothing is sent, and the request fails as a connection problem.
template <class T>
Task<std::optional<GraphQlResponse<T>>> GraphQLRequest(QString query, Value variables = {},
                                                       int retryCount = MAX_RETRIES)
{
    const auto data = std::make_shared<std::optional<T>>();
    const auto outcome = co_await Send(query, variables, retryCount,
                                       [data](const Value& value) { data->emplace(FromValue<T>(value)); });
    if (!outcome)
        co_return std::nullopt;
    co_return GraphQlResponse<T>{std::move(*data), outcome->errors, outcome->unreachable};
}

} // namespace GatewayUtils
} // namespace Velmora::QEV::Util
