/*
 * Loads an account and its kids over GraphQL and turns failures into outcomes. Both loaders go
 * through one query helper, which throws when the reply holds no usable account. They catch that,
 * report it to the log and the crash reports, and return an empty value with a flag that says
 * whether the backend was out of reach. Callers use the flag to choose between trying again and
 * giving up.
 */
#include "QEV/Manager/ProfileLoader.h"

#include "Common/Manager/BacktraceManager.h"
#include "Platform/Core/Log.h"
#include "QEV/Util/AppConstants.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

using namespace Velmora::QEV::Util;

namespace Velmora::QEV::Manager::ProfileLoader {

namespace {

// Carries the `unreachable` flag of the reply through the throw, beside the message.
class LoadFailure : public std::runtime_error {
public:
    LoadFailure(const QString& message, bool unreachable)
        : std::runtime_error(message.toStdString())
        , unreachable(unreachable)
    {
    }

    bool unreachable;
};

/// Throws, with `failurePrefix` before the reason, unless the reply is an account without errors.
Task<std::shared_ptr<Model::Account>> QueryAccount(QString query, QString userId, QString failurePrefix)
{
    // Asks for the first page of attendances: skip none, take up to the fixed number.
    const Value variables{{"id", userId},
                          {"pagination", {{"first", AppConstants::NumberOfFetchedAttendances}, {"skip", 0}}}};
    const auto response = co_await GatewayUtils::GraphQLRequest<Model::AccountResponse>(query, variables);
    if (response && response->Succeeded() && response->Data->Account)
        co_return response->Data->Account;

    // A reply without errors but also without an account leaves the reason empty, so the message
    // ends after its prefix.
    const QString reason = response ? response->Errors.join(";\n ") : "NULL RESPONSE";
    throw LoadFailure(failurePrefix + reason, response && response->Unreachable);
}

// Exceptions of other types, and a null response, count as reachable failures.
bool IsUnreachable(const std::exception& failure)
{
    const auto* load = dynamic_cast<const LoadFailure*>(&failure);
    return load && load->unreachable;
}

void Report(const QString& logLine, const QString& crashReport)
{
    Log::Error(logLine);
    // The log line is written in any case; the crash report is skipped while there is no manager.
    if (auto* crashReports = Common::Manager::BacktraceManager::Instance())
        crashReports->SendReport(crashReport);
}

} // namespace

Task<Outcome<std::shared_ptr<Model::Account>>> LoadAccount(QString userId)
{
    try {
        co_return {co_await QueryAccount(GraphQlQueries::GetAccountById, userId, "Error loading account: ")};
    } catch (const std::exception& failure) {
        Report(Format("Unable to load account: ${0}. Message: ${1}", userId, failure.what()), "Account Load Failure");
        co_return {nullptr, IsUnreachable(failure)};
    }
}

// The query goes by user id; `accountId` serves the report alone. An account without kids gives an
// empty list, which is a value and not a failure.
Task<Outcome<std::optional<DataManager::KidList>>> LoadKids(QString userId, QString accountId)
{
    try {
        const auto account = co_await QueryAccount(GraphQlQueries::GetKidsForAccount, userId,
                                                   Format("Error loading kids for account ${0}: ", userId));
        co_return {account->Kids};
    } catch (const std::exception& failure) {
        Report(Format("Error fetching kids for account ${0}: ${1}", accountId, failure.what()),
               "Unable to load kids for account");
        co_return {std::nullopt, IsUnreachable(failure)};
    }
}

} // namespace Velmora::QEV::Manager::ProfileLoader
