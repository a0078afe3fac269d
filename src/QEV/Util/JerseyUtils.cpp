/*
 * Fetches the jersey sizes, remembers the latest list for JerseySizes, and saves a kid's choice. A
 * save goes to the gateway first. Only an accepted one is written into the account's kids and
 * announced by an event, while a failed one leaves the kid's record as it was.
 */
#include "QEV/Util/JerseyUtils.h"

#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"
#include "QEV/Event/Events.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::JerseyUtils {

using Common::UI::Dialog::ErrorDialog;

namespace {

constexpr char NavComponent[] = "jersey_selection_dialog";

// Without a value until a fetch has brought one.
AppStatic<SizeList> jerseySizes;

void StoreSize(const QString& kidId, Model::JerseySize size)
{
    // The time comes from this device's clock, not from the server's reply.
    size.UpdatedAt = Clock::UtcNow();
    // The kid is looked up by id after the request, in the list as it is by then. If it is no
    // longer there nothing is written, but the event still goes out.
    for (const auto& kid : Manager::DataManager::Instance()->AccountKidsOrEmpty()) {
        if (kid->Id == kidId)
            kid->JerseySize = size;
    }
    // Published after the loop, so that a listener reading the kid finds the new size.
    Common::Manager::EventManager::Publish(Event::KidJerseySizeUpdatedEvent());
}

/// The page stays open after a failure, so the error must come in front of it rather than wait behind it.
void ReportFailure(const QString& errors)
{
    // Reachability is tested after the failure, so it reflects the connection at this moment, not
    // at the time of sending.
    if (Device::IsInternetReachable()) {
        Log::Error(errors);
        QevAnalyticUtils::LogDialogEvent("error_dialog", NavComponent);
        ErrorDialog::Force("Something went wrong submitting to the server. Please try again later. If the problem "
                           "persists, contact your center director.");
    } else {
        Log::Error("Connection error: " + errors);
        QevAnalyticUtils::LogErrorEvent("connectivity", NavComponent);
        ErrorDialog::Force("There was an issue communicating with the server. Please check your internet connection "
                           "and try again.");
    }
}

} // namespace

Task<SizeList> GetJerseySizes()
{
    const auto reply
        = co_await GatewayUtils::GraphQLRequest<Model::JerseySizesResponse>(GraphQlQueries::GetJerseySizes);
    // With nobody signed in the remembered list stays untouched. A reply without data, by
    // contrast, replaces it with nothing.
    if (!reply)
        co_return std::nullopt;
    if (!reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(";\n "));
    co_return * jerseySizes = reply->Data ? reply->Data->JerseySizes : std::nullopt;
}

SizeList JerseySizes()
{
    return *jerseySizes;
}

Task<bool> SaveJerseySize(QString kidId, Model::JerseySize size)
{
    Log::Info("Saving jersey size: " + size.DisplayName);
    try {
        const auto reply = co_await GatewayUtils::GraphQLRequest<Model::JerseySizeUpdateResponse>(
            GraphQlQueries::UpdateJerseySize, ToValue(Model::JerseySizeUpdateRequest{kidId, size.Id}));
        // Three things must hold: a reply came, it has data without errors, and the server's own
        // flag says the size was changed.
        if (reply && reply->Succeeded() && reply->Data->updateJerseySize) {
            StoreSize(kidId, size);
            co_return true;
        }
        // No reply means that no outcome was obtained for this parent, so the result is false
        // without a dialog.
        if (reply)
            ReportFailure(reply->Errors.join(";\n "));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        QevAnalyticUtils::LogErrorEvent("connectivity", NavComponent);
        ErrorDialog::Force("Something went wrong when trying to update the profile. Please try again later.");
    }
    co_return false;
}

} // namespace Velmora::QEV::Util::JerseyUtils
