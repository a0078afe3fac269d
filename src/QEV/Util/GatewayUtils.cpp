/*
 * Sends GraphQL requests as the signed-in parent and turns each failure into a dialog, a sign-out
 * or a quiet end. Send notes who is asking, fetches a token through GetAuthToken, puts it on the
 * shared client and hands the reply's data to the caller's function. After each wait the parent
 * may have changed, so the noted caller is compared again before anything is sent, shown or signed
 * out. The client is built on first use and lives until ClearAuthedUser drops it.
 */
#include "QEV/Util/GatewayUtils.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/FirebaseAccess.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/GraphQLClient.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Screen/Preload/PreloadScreen.h"

using namespace Velmora::Common::Manager;

namespace Velmora::QEV::Util::GatewayUtils {

namespace {

// Empty until the first request. The gateway address is read only when the client is built, so a
// change of environment takes effect here only after a ClearAuthedUser.
AppStatic<std::optional<GraphQLClient>> graphQlClient;

std::shared_ptr<Firebase::User> SignedInUser()
{
    const auto* backend = CommonNetworkManager::CommonInstance();
    return backend ? backend->CurrentUser() : nullptr;
}

const GraphQLClient& AuthorizedClient(const QString& token)
{
    auto& client = *graphQlClient;
    if (!client)
        client.emplace(GatewayUri()).Headers().Set("Accept", "application/json");
    // Set anew for each request, since the client outlives the token it was last given.
    client->Headers().Set("Authorization", AuthValue(token).toUtf8());
    return *client;
}

/// Whether the parent is told here: a profile load tells them itself, on the screen that waits for it.
bool ShowsItsOwnErrors(const Manager::NetworkManager* backend, const std::shared_ptr<Firebase::User>& caller)
{
    return backend && !backend->HasReplaced(caller) && !backend->IsLoadingProfile();
}

SendOutcome ReportFailure(const std::exception& failure, const std::shared_ptr<Firebase::User>& caller)
{
    const QString message = failure.what();
    Log::Error("gateway error: " + message);

    // A message about unreadable data may well hold "401", as a position or in an id.
    const bool refused
        = dynamic_cast<const GraphQLException*>(&failure)
          && (message.contains("401") || message.contains("Unauthorized") || message.contains("Authentication failed"));
    auto* backend = Manager::NetworkManager::Instance();
    // A late refusal of a former parent's request must not sign out the one who has signed in
    // since.
    if (refused && backend && !backend->HasReplaced(caller))
        backend->KickUserToLogin(true);
    else if (!refused && ShowsItsOwnErrors(backend, caller))
        ShowGenericError(message);
    // A refusal is an answer from the gateway, so only the other failures count as unreachable.
    return {{message}, !refused};
}

/// Nothing was sent. Only the token service's refusal, which has signed the parent out already, ends the sign-in.
SendOutcome ReportTokenFailure(const Firebase::FirebaseException& failure,
                               const std::shared_ptr<Firebase::User>& caller)
{
    auto* backend = Manager::NetworkManager::Instance();
    // Any other code, such as Cancelled or Internal, leaves the sign-in alone and is reported as a
    // connection problem.
    if (failure.Code() == Firebase::ErrorCode::Unauthenticated) {
        if (backend && !backend->HasReplaced(caller))
            backend->KickUserToLogin(true);
        return {{failure.what()}, false};
    }
    if (ShowsItsOwnErrors(backend, caller))
        Common::UI::Dialog::ErrorDialog::Force(FirebaseAccess::ConnectivityMessage);
    return {{FirebaseAccess::ConnectivityMessage}, true};
}

} // namespace

Task<std::optional<SendOutcome>> Send(QString query, Value variables, int retryCount,
                                      std::function<void(const Value&)> bindData)
{
    // Noted before the first wait, as afterwards the current user may already be somebody else.
    const auto caller = SignedInUser();
    // The count is of repeats, not of sends: with 3, rounds run at 3, 2, 1 and 0, so a gateway
    // that never gives data is asked four times. Each round fetches its token again.
    for (;; --retryCount) {
        std::optional<QString> token;
        try {
            token = co_await GetAuthToken();
        } catch (const Firebase::FirebaseException& failure) {
            co_return ReportTokenFailure(failure, caller);
        }
        if (!token) {
            // While the preload screen awaits a login itself, no switch of state is made from
            // here.
            if (!UI::Screen::PreloadScreen::AwaitingLogin())
                co_await AppStateManager::SwitchToState<AppState::LoginScreenState>();
            co_return std::nullopt;
        }
        // One parent's request is never repeated in the name of the next.
        if (CommonNetworkManager::CommonInstance()->HasReplaced(caller))
            co_return std::nullopt;

        try {
            const double start = Clock::RealTime();
            const GraphQLReply reply = co_await AuthorizedClient(*token).Send(query, variables);
            Common::Util::AnalyticUtils::GatewayResponseTime(query, float((Clock::RealTime() - start) * 1000));

            // If this throws, the handler below ends the request, so data that cannot be read is
            // not asked for again.
            if (!reply.data.IsNull())
                bindData(reply.data);
            // Data ends the loop even when errors came with it. Without data, the errors of the
            // last round are the ones returned.
            if (!reply.data.IsNull() || retryCount < 1)
                co_return SendOutcome{reply.errors, false};
            Log::Info(Format("GraphQL Request Failed. Will try {0} more times", retryCount));
        } catch (const std::exception& failure) {
            co_return ReportFailure(failure, caller);
        }
    }
}

Task<std::optional<QString>> GetAuthToken()
{
    const auto user = SignedInUser();
    if (!user)
        co_return std::nullopt;

    std::optional<QString> token;
    try {
        token = co_await Outlive(user->Token());
    } catch (const Firebase::FirebaseException& failure) {
        Log::Error(QString("TokenAsync encountered an error: ") + failure.what());
        // Rethrown as it is, because Send tells a refused sign-in from a connection problem by the
        // exception's code.
        throw;
    } catch (const std::exception& failure) {
        Log::Error(QString("TokenAsync encountered an error: ") + failure.what());
        // Send catches only FirebaseException around the token request, so other failures are
        // converted or they would escape it.
        throw Firebase::FirebaseException(Firebase::ErrorCode::Internal, failure.what());
    }
    // An empty bearer token would be taken for a refused sign-in.
    if (!token || token->isEmpty()) {
        Log::Error("TokenAsync was cancelled");
        throw Firebase::FirebaseException(Firebase::ErrorCode::Cancelled, "The token request was cancelled");
    }
    co_return token;
}

QString AuthValue(const QString& token)
{
    return "Bearer " + token;
}

QUrl GatewayUri()
{
    const auto* backend = CommonNetworkManager::CommonInstance();
    // The URL is empty while there is no backend or no environment.
    return backend && backend->CurrentEnvironment() ? QUrl(backend->CurrentEnvironment()->gatewayUrl) : QUrl();
}

void ShowGenericError(const std::optional<QString>& error)
{
    Manager::NetworkManager::ShowGenericError({std::nullopt, error});
}

void ClearAuthedUser()
{
    // Destroys the client together with the authorization header it holds. The next request builds
    // a new one.
    graphQlClient->reset();
}

} // namespace Velmora::QEV::Util::GatewayUtils
