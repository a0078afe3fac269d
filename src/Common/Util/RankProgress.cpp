/*
 * Works out how far a kid is from the next level or rank. The constructor looks up the rank, the
 * entry for the kid's level and the last level; the queries test these, since an unknown rank
 * leaves both entries unset and a level that the rank lacks leaves the current one unset.
 * IsOverdue and the fractions build on the two Until functions they call, so a change there
 * reaches them too.
 */
#include "Common/Util/RankProgress.h"

#include "Common/Util/RankUtils.h"
#include "Platform/Core/Log.h"

#include <climits>

namespace Velmora::Common::Util {

namespace {

// A count outside the int range becomes the nearest limit and does not wrap.
int Saturate(qint64 number)
{
    return int(std::clamp<qint64>(number, INT_MIN, INT_MAX));
}

// Nothing remaining counts as done, and more remaining than the total as 0. A total of 20 with 5
// remaining gives 0.75.
float FractionDone(qint64 total, qint64 remaining)
{
    return remaining <= 0 || total <= 0 ? 1 : std::max(0.0F, float(total - remaining) / float(total));
}

} // namespace

RankProgress::RankProgress(const std::optional<QString>& rankText, std::optional<qint64> level,
                           std::optional<qint64> progress)
    : m_rank(RankUtils::GetRankFromString(rankText))
    , m_level(int(level.value_or(RankUtils::DefaultLevel)))
    , m_progress(int(progress.value_or(RankUtils::DefaultProgress)))
{
    if (m_rank) {
        m_currentLevel = m_rank->GetLevel(m_level);
        m_lastLevel = m_rank->GetMaxLevel();
    }
}

std::optional<ClassesUntilRankUp> RankProgress::UntilRankUp() const
{
    if (!m_rank) {
        Log::Info("Current rank not found, unable to determine classes until rankup!");
        return std::nullopt;
    }
    const Model::RankPtr next = RankUtils::GetNextRank(m_rank);
    if (!next)
        return std::nullopt;

    // Past the last level the loop finds nothing to add, so that level's classes are counted here.
    // With levels 1 to 3 of 10 classes and progress 4, level 2 needs 6 + 10 = 16 and level 4 needs
    // 10 - 4 = 6.
    qint64 classes = IsPastLastLevel() ? m_lastLevel->ProgressToNext - m_progress : 0;
    for (const Model::Level& level : m_rank->Levels) {
        if (level.Value >= m_level)
            classes += level.ProgressToNext - (level.Value == m_level ? m_progress : 0);
    }
    return ClassesUntilRankUp{Saturate(classes), next};
}

std::optional<ClassesUntilLevelUp> RankProgress::UntilLevelUpAllowOverdue() const
{
    if (!m_lastLevel || (IsAtMaxLevel() && RankUtils::IsMaxRank(m_rank)))
        return std::nullopt;
    // The level after the last wraps to 1: with 4 levels, 2 gives 3 and 4 gives 1. Progress is not
    // wrapped, so 12 of 10 classes gives -2, which IsOverdue relies on. The test for 0 guards the
    // remainder.
    if (m_currentLevel && m_lastLevel->Value != 0)
        return ClassesUntilLevelUp{Saturate(m_currentLevel->ProgressToNext - m_progress),
                                   Saturate(m_level % m_lastLevel->Value + 1)};

    const Model::RankPtr next = RankUtils::GetNextRank(m_rank);
    if (!IsPastLastLevel() || !next)
        return std::nullopt;
    return ClassesUntilLevelUp{Saturate(m_lastLevel->ProgressToNext - m_progress),
                               next->GetMinAndMaxLevelValues().first};
}

std::optional<ClassesUntilLevelUp> RankProgress::UntilLevelUpAddOverdue() const
{
    // Both zero tests guard the divisions below.
    if (!m_currentLevel || m_currentLevel->ProgressToNext == 0 || m_lastLevel->Value == 0)
        return std::nullopt;
    if (m_level == m_lastLevel->Value && RankUtils::IsMaxRank(m_rank))
        return std::nullopt;

    const qint64 perLevel = m_currentLevel->ProgressToNext;
    // Surplus progress is carried into further levels, each taken to be as long as the current
    // one. With 10 classes a level, 4 levels, level 2 and progress 23, 7 classes remain and the
    // next level is (2 + 2) % 4 + 1 = 1.
    return ClassesUntilLevelUp{Saturate(perLevel - m_progress % perLevel),
                               Saturate((m_level + m_progress / perLevel) % m_lastLevel->Value + 1)};
}

bool RankProgress::IsOverdue() const
{
    const auto until = UntilLevelUpAllowOverdue();
    // Having 0 classes left already counts: 10 of 10 is overdue.
    return until && until->classes <= 0;
}

bool RankProgress::IsHalfwayThroughLevel() const
{
    // Exactly half is not enough: of 10 classes, 5 gives false and 6 gives true.
    return m_currentLevel && m_progress > m_currentLevel->ProgressToNext / 2;
}

bool RankProgress::IsAtMaxLevel() const
{
    return m_lastLevel && m_level >= m_lastLevel->Value;
}

bool RankProgress::IsNew(qint64 classesUntilNotNew) const
{
    return m_rank && RankUtils::IsFirstRank(m_rank) && m_level == RankUtils::DefaultLevel
           && m_progress < classesUntilNotNew;
}

float RankProgress::LevelFraction() const
{
    const auto until = UntilLevelUpAllowOverdue();
    // The last level stands in when no entry matches, because the remaining classes were then
    // counted against it.
    return until ? FractionDone(m_currentLevel.value_or(*m_lastLevel).ProgressToNext, until->classes) : 1;
}

float RankProgress::RankFraction() const
{
    const auto until = UntilRankUp();
    // An unknown rank and one with no next rank both count as full.
    if (!until)
        return 1;
    // A kid past the last level goes through that level once more.
    const qint64 extra = !m_currentLevel && IsPastLastLevel() ? m_lastLevel->ProgressToNext : 0;
    // The extra must match what UntilRankUp counted. In a rank of 30 classes whose last level has
    // 10, a kid past it with progress 4 has 6 of 40 left, which gives 0.85.
    return FractionDone(RankUtils::GetTotalClassesInRank(m_rank) + extra, until->classes);
}

bool RankProgress::IsPastLastLevel() const
{
    return m_lastLevel && m_level > m_lastLevel->Value;
}

} // namespace Velmora::Common::Util
