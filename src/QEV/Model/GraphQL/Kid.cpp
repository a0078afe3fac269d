#include "QEV/Model/GraphQL/Kid.h"

#include "Common/Util/RankUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/TimeText.h"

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
    return WholeYears(BirthDate, Clock::UtcNow());
}

int Kid::MembershipLengthInDays() const
{
    return StartDate ? WholeLocalDays(*StartDate, Clock::Now()) : 0;
}

QString Kid::JerseySizeDisplayText() const
{
    return JerseySize ? JerseySize->DisplayName : "Unknown";
}

void Kid::SetDefaultProgressValuesIfNull()
{
    if (!Progression || Progression->Rank)
        return;
    if (const auto start = RankUtils::GetStartingRank())
        Progression->Rank = start->Name;
}

Common::Model::RankAndLevel Kid::GetRankAndLevel() const
{
    return Progression ? RankUtils::GetRankAndLevel(Progression->Rank, Progression->Level)
                       : RankUtils::GetRankAndLevel(std::nullopt, std::nullopt);
}

std::optional<std::vector<Trophy>> Kid::GetUnlockedTrophies() const
{
    if (Trophies.empty())
        return std::nullopt;
    std::vector<Trophy> unlocked;
    std::ranges::copy_if(Trophies, std::back_inserter(unlocked), &Trophy::Unlocked);
    std::ranges::stable_sort(
        unlocked, [](const Trophy& left, const Trophy& right) { return left.UnlockedAt > right.UnlockedAt; });
    return unlocked;
}

std::vector<std::shared_ptr<Attendance>> Kid::GetAttendanceHistory() const
{
    auto history = Attendances;
    std::erase_if(history, [](const auto& attendance) { return attendance->Status == AttendanceStatus::Reserved; });
    return history;
}

} // namespace Velmora::QEV::Model
