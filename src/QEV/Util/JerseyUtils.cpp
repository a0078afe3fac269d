#include "QEV/Util/JerseyUtils.h"

#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/GraphQLClient.h"
#include "QEV/Event/Events.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::JerseyUtils {
namespace {

using Common::UI::Dialog::ErrorDialog;

constexpr char NavComponent[] = "jersey_selection_dialog";

AppStatic<SizeList> jerseySizes;

void ReportRequestFailure(const GraphQLException& failure)
{
    const bool noConnection = failure.HttpStatus() == 0;
    QevAnalyticUtils::LogErrorEvent("connectivity", NavComponent);
    Log::Error(QString(noConnection ? "Connection error: " : "") + failure.what());
    ErrorDialog::Force(
        noConnection
            ? "There was an issue communicating with the server. Please check your internet connection and try again."
            : "Something went wrong when trying to update the profile. Please try again later.");
}

} // namespace

const SizeList& JerseySizes()
{
    return *jerseySizes;
}

Task<SizeList> GetJerseySizes()
{
    const auto reply
        = co_await GatewayUtils::GraphQLRequest<Model::JerseySizesResponse>(GraphQlQueries::GetJerseySizes);
    if (!reply)
        co_return std::nullopt;
    if (!reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(";\n "));
    *jerseySizes = reply->Data ? reply->Data->JerseySizes : std::nullopt;
    co_return JerseySizes();
}

Task<bool> SaveJerseySize(std::shared_ptr<Model::Kid> kid, Model::JerseySize size)
{
    Log::Info("Saving jersey size: " + size.DisplayName);
    const Value variables{{"kidId", kid->Id}, {"jerseySizeId", size.Id}};
    try {
        const auto reply = co_await GatewayUtils::GraphQLRequest<Model::JerseySizeUpdateResponse>(
            GraphQlQueries::UpdateJerseySize, variables);
        if (!reply)
            co_return false;
        if (reply->Succeeded() && reply->Data->updateJerseySize) {
            size.UpdatedAt = Clock::Now();
            kid->JerseySize = size;
            Common::Manager::EventManager::Instance()->QueueEvent(Event::KidJerseySizeUpdatedEvent());
            co_return true;
        }
        Log::Error(reply->Errors.join(";\n "));
        QevAnalyticUtils::LogDialogEvent("error_dialog", NavComponent);
        // Forced, because a queued alert would wait unseen behind the page, which stays open.
        ErrorDialog::Force("Something went wrong submitting to the server. Please try again later. If the problem "
                           "persists, contact your center director.");
    } catch (const GraphQLException& failure) {
        ReportRequestFailure(failure);
    }
    co_return false;
}

} // namespace Velmora::QEV::Util::JerseyUtils
