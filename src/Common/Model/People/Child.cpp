#include "Common/Model/People/Child.h"

#include "Common/Util/ChildUtils.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/TimeUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Data/TimeText.h"

namespace Velmora::Common::Model {

using namespace Util;

Gender Child::GetGenderFromString(const QString& text)
{
    return FromWire<Model::Gender>(text).value_or(Model::Gender::Unknown);
}

int Child::AgeInYears() const
{
    return WholeYears(BirthDate, Clock::UtcNow());
}

void Child::SetDefaultProgressValuesIfNull()
{
    if (const RankPtr start = Rank ? nullptr : RankUtils::GetStartingRank())
        Rank = start->Name;
    Level = Level.value_or(RankUtils::DefaultLevel);
    Progress = Progress.value_or(RankUtils::DefaultProgress);
}

RankAndLevel Child::GetRankAndLevel() const
{
    return RankUtils::GetRankAndLevel(Rank, Level);
}

QString Child::GetJerseySizeWithFallback() const
{
    return JerseySizeDisplayName.trimmed().isEmpty() ? JerseySizeUnknownText : JerseySizeDisplayName;
}

QString Child::GetJerseySizeLastUpdatedAsString() const
{
    if (!JerseySizeLastUpdated)
        return JerseySizeDisplayName.trimmed().isEmpty() ? JerseySizeNotSetText : JerseySizeUnknownText;
    const QString relative = TimeUtils::GetHowLongAgoPretty(JerseySizeLastUpdated);
    return relative.isEmpty() ? FormatTime(*JerseySizeLastUpdated, TimePattern::ShortDate) : relative;
}

bool Child::ShouldLevelNextClass()
{
    const auto until = ChildUtils::GetClassesUntilLevelUpAllowOverdue(*this);
    return until && until->nextLevel != 1 && until->classes < 2;
}

bool Child::ShouldRankNextClass()
{
    const auto until = ChildUtils::IsMaxLevel(*this) ? ChildUtils::GetClassesUntilRankUp(*this) : std::nullopt;
    return until && until->classes < 2;
}

} // namespace Velmora::Common::Model
