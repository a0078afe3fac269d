#pragma once

#include "Platform/Data/FieldTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Common::Model {

/// One level of a rank.
struct Level {
    static FieldTable Fields();
    bool operator==(const Level&) const = default;

    /// The classes that lead from this level to the next.
    int ProgressToNext = 0;
    /// The level's number within its rank.
    int Value = 0;
};

/// One rank of the programme with its levels in order. Its identity is its lower-case name.
struct Rank {
    static FieldTable Fields();

    Rank() = default;
    explicit Rank(const QString& text);

    void AddLevel(Level level) { Levels.push_back(level); }
    std::optional<Level> GetMinLevel() const;
    std::optional<Level> GetMaxLevel() const;
    /// (1, 1), with an error in the log, for a rank without levels.
    std::pair<int, int> GetMinAndMaxLevelValues() const;
    /// No value asks for the default level.
    std::optional<Level> GetLevel(std::optional<qint64> value) const;

    QString ToString() const { return DisplayName; }
    bool operator==(const Rank& other) const { return Name == other.Name; }
    bool operator==(const QString& text) const { return Name == text.toLower(); }

    QString Name;
    QString DisplayName;
    std::vector<Level> Levels;
};

size_t qHash(const Rank& rank, size_t seed = 0);

using RankPtr = std::shared_ptr<Rank>;
using RankList = std::vector<RankPtr>;

struct RankAndLevel {
    RankPtr rank;
    std::optional<Level> level;
};

} // namespace Velmora::Common::Model
