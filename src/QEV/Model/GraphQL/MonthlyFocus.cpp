/*
 * Lists the fields of the monthly focus and its queries, and reads two values out of answers that
 * may have gaps. Where a step is missing the result is nullopt, so callers need not check each
 * level.
 */
#include "QEV/Model/GraphQL/MonthlyFocus.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(FocusWeeklyContent, FIELD(HomeActivities), FIELD(ClassActivities), FIELD(WeekIndex))
FIELD_TABLE(MonthlyFocus, FIELD(Id), FIELD(Title), FIELD(Description), FIELD(Pillar), FIELD(TemporalDescription),
            FIELD(Programs), FIELD(WeeklyContent), FIELD(ActiveWeekIndex))
FIELD_TABLE(MonthlyFocusRequest, FIELD(accountId), FIELD(kidId))
FIELD_TABLE(FocusKid, FIELD(Id), FIELD(MonthlyFoci))
FIELD_TABLE(FocusAccount, FIELD(Kid))
FIELD_TABLE(MonthlyFocusResponse, FIELD(Account))
FIELD_TABLE(FocusPreviewRequest, FIELD(programNamePattern), FIELD(date))
FIELD_TABLE(FocusPreviewResponse, FIELD(MonthlyFocusByProgram))

std::optional<QString> MonthlyFocus::ProgramDisplayName() const
{
    return Programs.empty() ? std::nullopt : std::optional(Programs.front().DisplayName);
}

std::optional<MonthlyFocusList> MonthlyFocusResponse::MonthlyFociForKid() const
{
    // A list that is present but empty comes back as an empty list, not as nullopt. The copied
    // list shares its MonthlyFocus objects with the response.
    return Account && Account->Kid ? Account->Kid->MonthlyFoci : std::nullopt;
}

} // namespace Velmora::QEV::Model
