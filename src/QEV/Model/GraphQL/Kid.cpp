/*
 * Works out what the app shows of a kid from the fields the gateway sent, afresh on each call.
 * SetDefaultProgressValuesIfNull is the one method here that changes the kid, and NextClass the
 * one that goes back to the gateway.
 */
#include "QEV/Model/GraphQL/Kid.h"

#include "Common/Util/RankUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/TimeText.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::Model {

using namespace Common::Util;

FIELD_TABLE(Progression, FIELD(Rank), FIELD(Level), FIELD(Progress))
FIELD_TABLE(AssessmentResult, FIELD(Id), FIELD(CompletionTime))
FIELD_TABLE(Kid, FIELD(Id), FIELD(Center), FIELD(FirstName), FIELD(LastName), FIELD(BirthDate), FIELD(StartDate),
            FIELD(AvatarUrl), FIELD(NumCoachAwards), FIELD(NumParentAwards), FIELD(NumMilestoneAwards),
            FIELD(Progression), FIELD(LastClassPhoto), FIELD(LastAssessmentResult), FIELD(AttendanceStreak),
            FIELD(Trophies), FIELD(Attendances), FIELD(Permissions), FIELD(JerseySize))

int Kid::AgeInYears() const
{
    // Measured against UTC, unlike the membership length, which counts local days.
    return WholeYears(BirthDate, Clock::UtcNow());
}

int Kid::MembershipLengthInDays() const
{
    // A kid without a start date counts 0 days.
    return StartDate ? WholeLocalDays(*StartDate, Clock::Now()) : 0;
}

QString Kid::JerseySizeDisplayText() const
{
    return JerseySize ? JerseySize->DisplayName : "Unknown";
}

void Kid::SetDefaultProgressValuesIfNull()
{
    // A rank that is present is never overwritten, and a kid without a progression is not given
    // one. Level and Progress stay too: a rankless progression at level 2 gets the starting rank
    // at level 2.
    if (!Progression || Progression->Rank)
        return;
    // Without a starting rank the progression stays rankless, so a later call can still fill it.
    if (const auto start = RankUtils::GetStartingRank())
        Progression->Rank = start->Name;
}

Common::Model::RankAndLevel Kid::GetRankAndLevel() const
{
    // Both cases go through RankUtils, so the meaning of a missing rank is settled there. A
    // progression without a rank still passes on its level.
    return Progression ? RankUtils::GetRankAndLevel(Progression->Rank, Progression->Level)
                       : RankUtils::GetRankAndLevel(std::nullopt, std::nullopt);
}

std::optional<std::vector<Trophy>> Kid::GetUnlockedTrophies() const
{
    // Tests all trophies, not just the unlocked: no trophies give nullopt, while three locked ones
    // give an empty list.
    if (Trophies.empty())
        return std::nullopt;
    std::vector<Trophy> unlocked;
    std::ranges::copy_if(Trophies, std::back_inserter(unlocked), &Trophy::Unlocked);
    // Sorts the copy, so Trophies keeps its order. Being stable, the sort leaves trophies with
    // equal times in the order they came.
    std::ranges::stable_sort(
        unlocked, [](const Trophy& left, const Trophy& right) { return left.UnlockedAt > right.UnlockedAt; });
    return unlocked;
}

std::vector<std::shared_ptr<Attendance>> Kid::GetAttendanceHistory() const
{
    // Copies the pointers only; the attendances in the result are the kid's own, so a change to
    // one shows in both.
    auto history = Attendances;
    // Canceled and NoShow stay in the history. Each entry is dereferenced, so the list must hold
    // no null pointers.
    std::erase_if(history, [](const auto& attendance) { return attendance->Status == AttendanceStatus::Reserved; });
    return history;
}

Task<std::optional<ClassSession>> Kid::NextClass() const
{
    // The kid must live until the task ends, as its members are read again after the wait.
    const auto response = co_await Util::GatewayUtils::GraphQLRequest<ClassSessionResponse>(
        Util::GraphQlQueries::GetFutureClassInformation, {{"kidId", Id}});
    if (!response)
        co_return std::nullopt;
    // A GraphQL answer may carry data beside errors; here one error is enough to discard the data.
    if (!response->Errors.isEmpty()) {
        Log::Error(response->Errors.join(";\n "));
        co_return std::nullopt;
    }

    const auto next = response->Data ? response->Data->FutureClassInformation : std::nullopt;
    if (next)
        Log::Info("Next class: " + FormatTime(next->BeginDateTimeLocal(), TimePattern::General));
    else
        Log::Info(Format("No upcoming class schedule found for {0} (ID: {1})", FirstName, Id));
    co_return next;
}

} // namespace Velmora::QEV::Model
