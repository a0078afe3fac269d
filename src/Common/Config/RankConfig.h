#pragma once

#include "Common/Model/Rank/Rank.h"
#include "Platform/Data/EnumTable.h"
#include "Platform/Data/OrderedMap.h"

#include <QColor>
#include <QUrl>

#include <map>

namespace Velmora::Common::Config {

/// The look of each rank, as RankConfig.json gives it.
class RankConfig {
public:
    enum class Status { Setup, Trial, New };
    enum class BackgroundColorStyle { RankColor, Black, White };

    /// Vector art and the colour it is drawn in. For a badge, give `VRankShield` the tint.
    struct Sprite {
        QUrl source;
        QColor tint;
    };

    struct RankEntry {
        QString rankName;
        Sprite rankBadge;
        Sprite rankSash;
        QColor rankColor;
        QColor rankColorSecondary;
        BackgroundColorStyle backgroundColorStyle = BackgroundColorStyle::RankColor;
    };

    struct StatusEntry {
        Sprite statusSashSprite;
        QColor statusBannerColor;
        QColor statusTextColor;
    };

    /// The bundled configuration.
    static const RankConfig& Default();

    const RankEntry* GetRankEntryFromString(const QString& rankName) const;
    /// These give nothing for a null rank and for a rank without an entry.
    std::optional<QString> GetNameOfRank(const Model::RankPtr& rank) const;
    std::optional<Sprite> GetBadgeSpriteForRank(const Model::RankPtr& rank) const;
    std::optional<Sprite> GetSashSpriteForRank(const Model::RankPtr& rank) const;
    std::optional<QColor> GetRankColorForRank(const Model::RankPtr& rank) const;
    std::optional<QColor> GetSecondaryRankColorForRank(const Model::RankPtr& rank) const;

    /// The ranks that have a look. The live order is that of `RankUtils`.
    QStringList RankOrder() const { return entries.Keys(); }

    /// By lower-case name.
    OrderedMap<RankEntry> entries;
    std::map<Status, StatusEntry> statusEntries;
    /// The display names of the ranks whose colour needs white text.
    QStringList whiteTextRanks;

private:
    template <typename T>
    std::optional<T> Lookup(const Model::RankPtr& rank, T RankEntry::* member) const;
};

EnumTable Describe(RankConfig::Status);
EnumTable Describe(RankConfig::BackgroundColorStyle);

} // namespace Velmora::Common::Config
