/*
 * Sends a check-in request and publishes its outcome as an event. CheckInKid leaves the work to
 * Send, which gives back either nothing, meaning success, or the text to show to the parent.
 * NameOfNextClass supplies a class name for the analytics entry only, so the request goes out
 * without one too.
 */
#include "QEV/Util/CheckInUtils.h"

#include "Common/Manager/EventManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/System.h"
#include "QEV/Event/Events.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::CheckInUtils {
namespace {

constexpr char RefusedText[] = "Unable to check-in, please try again or check in with your coach instead.";
constexpr char FailedText[]
    = "Something went wrong when trying to check in, please try again or check in with your coach instead.";
constexpr char OfflineText[]
    = "There was an issue communicating with the server, please check your internet connection and try again.";

/// Nothing unless that class is still the current kid's next one.
Task<std::optional<QString>> NameOfNextClass(QString classSessionId)
{
    const auto kid = Manager::DataManager::SelectedKid();
    if (!kid)
        co_return std::nullopt;
    const auto nextClass = co_await kid->NextClass();
    // If the request is for class A but the kid's next class is already B, no name is given, since
    // B's would be wrong.
    co_return nextClass && nextClass->Id == classSessionId ? std::optional(nextClass->Name) : std::nullopt;
}

/// Gives the text of the failure, if there is one.
Task<std::optional<QString>> Send(Model::ParentCheckInRequest variables)
{
    // Looked up before the request, while the class can still be the kid's next one.
    const auto className = co_await NameOfNextClass(variables.classSessionId);
    const auto response = co_await GatewayUtils::GraphQLRequest<Model::ParentCheckInResponse>(
        GraphQlQueries::ParentCheckIn, ToValue(variables));
    // Errors are looked at before the data, so a response with both counts as failed.
    if (response && !response->Errors.isEmpty()) {
        // Reachability is asked after the failure and chooses both the log prefix and the text for
        // the parent.
        const bool isOffline = !Device::IsInternetReachable();
        Log::Error((isOffline ? "Connection error: " : "") + response->Errors.join(";\n "));
        QevAnalyticUtils::LogErrorEvent("check_in", NavComponent);
        co_return isOffline ? OfflineText : FailedText;
    }

    // Nobody is signed in any more, so nothing was sent: there is no result to report.
    if (!response)
        co_return RefusedText;

    // A response without data counts as refused, just like one that says false.
    const bool checkedIn = response->Data && response->Data->ParentCheckIn;
    QevAnalyticUtils::LogParentCheckin(variables.classSessionId, className, checkedIn);
    co_return checkedIn ? std::nullopt : std::optional<QString>(RefusedText);
}

} // namespace

Task<> CheckInKid(Model::ParentCheckInRequest variables)
{
    // Send gets its own copy of the request, because the ids are needed again for the event.
    const auto failure = co_await Send(variables);
    Common::Manager::EventManager::Publish(
        Event::KidCheckInResponseEvent(!failure, variables.classSessionId, variables.kidId, failure));
}

} // namespace Velmora::QEV::Util::CheckInUtils
