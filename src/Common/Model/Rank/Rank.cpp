#include "Common/Model/Rank/Rank.h"

#include "Common/Util/RankUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

#include <QRegularExpression>

namespace Velmora::Common::Model {

namespace {

/// A word written wholly in capitals stays as it is.
QString ToTitleCase(QString text)
{
    static const QRegularExpression wordPattern(R"(\p{L}[\p{L}\p{N}']*)");
    const QString original = text;
    for (const QRegularExpressionMatch& match : wordPattern.globalMatch(original)) {
        if (match.captured().isUpper())
            continue;
        for (qsizetype index = match.capturedStart(); index < match.capturedEnd(); ++index)
            text[index] = index == match.capturedStart() ? text[index].toUpper() : text[index].toLower();
    }
    return text;
}

} // namespace

FIELD_TABLE(Level, FIELD(ProgressToNext), FIELD(Value))
FIELD_TABLE(Rank, FIELD(Name), FIELD(DisplayName), FIELD(Levels))

Rank::Rank(const QString& text)
    : Name(text.toLower())
    , DisplayName(ToTitleCase(text))
{
}

std::optional<Level> Rank::GetMinLevel() const
{
    return Levels.empty() ? std::nullopt : std::optional(Levels.front());
}

std::optional<Level> Rank::GetMaxLevel() const
{
    return Levels.empty() ? std::nullopt : std::optional(Levels.back());
}

std::pair<int, int> Rank::GetMinAndMaxLevelValues() const
{
    if (Levels.empty()) {
        Log::Error("Invalid rank detected, has no levels.");
        return {1, 1};
    }
    return {Levels.front().Value, Levels.back().Value};
}

std::optional<Level> Rank::GetLevel(std::optional<qint64> value) const
{
    const auto found = std::ranges::find(Levels, int(value.value_or(Util::RankUtils::DefaultLevel)), &Level::Value);
    return found == Levels.end() ? std::nullopt : std::optional(*found);
}

size_t qHash(const Rank& rank, size_t seed)
{
    return qHash(rank.Name, seed);
}

} // namespace Velmora::Common::Model
