#pragma once

#include "Common/Model/Rank/Rank.h"

namespace Velmora::Common::Util {

struct ClassesUntilRankUp {
    int classes = 0;
    Model::RankPtr nextRank;
};

struct ClassesUntilLevelUp {
    bool operator==(const ClassesUntilLevelUp&) const = default;

    int classes = 0;
    int nextLevel = 0;
};

/// The arithmetic of one position in the programme, shared by both kinds of kid record.
/// What cannot be worked out is nothing for a count, false for a question and 1 for a fraction.
class RankProgress {
public:
    /// An absent part counts as the starting rank, level 1 or no classes.
    RankProgress(const std::optional<QString>& rankText, std::optional<qint64> level, std::optional<qint64> progress);

    std::optional<ClassesUntilRankUp> UntilRankUp() const;
    /// Zero or less when the advancement is overdue.
    std::optional<ClassesUntilLevelUp> UntilLevelUpAllowOverdue() const;
    /// Surplus classes count towards the levels that follow.
    std::optional<ClassesUntilLevelUp> UntilLevelUpAddOverdue() const;

    bool IsOverdue() const;
    bool IsHalfwayThroughLevel() const;
    bool IsAtMaxLevel() const;
    bool IsNew(qint64 classesUntilNotNew) const;

    float LevelFraction() const;
    float RankFraction() const;

private:
    bool IsPastLastLevel() const;

    Model::RankPtr m_rank;
    // 32-bit values held in 64 bits, so that no sum of them overflows.
    qint64 m_level;
    qint64 m_progress;
    std::optional<Model::Level> m_currentLevel;
    std::optional<Model::Level> m_lastLevel;
};

} // namespace Velmora::Common::Util
