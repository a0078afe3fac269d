/*
 * Reads the look of ranks and statuses from the bundled JSON and answers questions about single
 * ranks. Default parses the file on first use through Read and keeps the result. The getters for a
 * rank all go through Lookup, which finds the entry by the rank's name and picks out one member.
 */
#include "Common/Config/RankConfig.h"

#include "Platform/Data/Record.h"

#include <QFile>

namespace Velmora::Common::Config {

using Model::RankPtr;

namespace {

constexpr auto ConfigFile = ":/qt/qml/Velmora/Common/RankConfig.json";

// The document names one badge and one sash image for all ranks; entries differ in the tint. A
// rank whose "color" is "#ff0000" gets that badge and that sash, both tinted red, and red as its
// rank colour.
RankConfig Read(const Value& document)
{
    const QUrl badge(document["badge"].AsString());
    const QUrl sash(document["sash"].AsString());

    RankConfig config;
    for (const auto& [key, rank] : document["ranks"].AsMap()) {
        const QColor color(rank["color"].AsString());
        config.entries.Set(key, {rank["name"].AsString(),
                                 {badge, color},
                                 {sash, color},
                                 color,
                                 QColor(rank["secondary"].AsString()),
                                 FromValue<RankConfig::BackgroundColorStyle>(rank["background"])});
    }
    // Statuses have a sash but no badge, and their banner colour doubles as the sash's tint.
    for (const auto& [key, status] : document["statuses"].AsMap()) {
        const QColor banner(status["banner"].AsString());
        config.statusEntries[FromValue<RankConfig::Status>(key)]
            = {{sash, banner}, banner, QColor(status["text"].AsString())};
    }
    config.whiteTextRanks = document["whiteTextRanks"].AsStringList();
    return config;
}

} // namespace

ENUM_TABLE(RankConfig::Status, ENUM_ENTRY(Setup), ENUM_ENTRY(Trial), ENUM_ENTRY(New))
ENUM_TABLE(RankConfig::BackgroundColorStyle, ENUM_ENTRY(RankColor), ENUM_ENTRY(Black), ENUM_ENTRY(White))

const RankConfig& RankConfig::Default()
{
    // A local static is initialised once, even when several threads call at the same time, and the
    // reference stays valid until the program ends.
    static const RankConfig config = [] {
        QFile file(ConfigFile);
        return Read(ParseJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
    }();
    return config;
}

// The pointer leads into `entries`, so it must not outlive this configuration or the entry.
const RankConfig::RankEntry* RankConfig::GetRankEntryFromString(const QString& rankName) const
{
    return entries.Find(rankName);
}

template <typename T>
std::optional<T> RankConfig::Lookup(const RankPtr& rank, T RankEntry::* member) const
{
    // A null rank and an unknown name both end as a null entry, which is why callers cannot tell
    // the two apart.
    const RankEntry* entry = rank ? GetRankEntryFromString(rank->Name) : nullptr;
    return entry ? std::optional(entry->*member) : std::nullopt;
}

std::optional<QString> RankConfig::GetNameOfRank(const RankPtr& rank) const
{
    return Lookup(rank, &RankEntry::rankName);
}

std::optional<RankConfig::Sprite> RankConfig::GetBadgeSpriteForRank(const RankPtr& rank) const
{
    return Lookup(rank, &RankEntry::rankBadge);
}

std::optional<RankConfig::Sprite> RankConfig::GetSashSpriteForRank(const RankPtr& rank) const
{
    return Lookup(rank, &RankEntry::rankSash);
}

std::optional<QColor> RankConfig::GetRankColorForRank(const RankPtr& rank) const
{
    return Lookup(rank, &RankEntry::rankColor);
}

std::optional<QColor> RankConfig::GetSecondaryRankColorForRank(const RankPtr& rank) const
{
    return Lookup(rank, &RankEntry::rankColorSecondary);
}

} // namespace Velmora::Common::Config
