#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Data/EnumTable.h"
#include "Platform/Data/FieldTable.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

/// A kid's trophies, and the definitions that say how each looks and what earns it.
namespace Velmora::QEV::Model {

enum class LogicalConnective { And, Or };
EnumTable Describe(LogicalConnective);

/// The measured quantity, of which the app keeps nothing.
struct TrophyMetric {
    static FieldTable Fields() { return {}; }
};

struct CriterionOperator {
    static FieldTable Fields();

    QString Id;
};

struct TrophyCriterion {
    static FieldTable Fields();

    std::optional<TrophyMetric> Metric;
    std::optional<QDateTime> Begin;
    std::optional<QDateTime> End;
    std::optional<CriterionOperator> Operator;
    int EvaluatedValue = 0;
    /// The threshold.
    int ConstantValue = 0;
};

struct TrophyCriteria {
    static FieldTable Fields();

    std::vector<TrophyCriterion> Criteria;
    LogicalConnective Connective = LogicalConnective::And;
};

struct TrophyAppearance : std::enable_shared_from_this<TrophyAppearance> {
    static FieldTable Fields();

    /// Fills `Texture`, unless there is no address.
    Task<> GetTexture();

    QString DisplayName;
    QString DetailText;
    QString ImageUrl;
    /// An HTML colour.
    QString BackgroundColor;
    QImage Texture;
};

struct TrophyDefinition {
    static FieldTable Fields();

    QString Id;
    QString GroupId;
    QStringList Tags;
    std::optional<TrophyCriteria> TrackCriteria;
    std::optional<TrophyCriteria> UnlockCriteria;
    std::shared_ptr<TrophyAppearance> Appearance;
};

struct TrophyDefinitionManifestResponse {
    static FieldTable Fields();

    std::optional<std::vector<std::shared_ptr<TrophyDefinition>>> TrophyDefinitions;
};

struct Trophy {
    static FieldTable Fields();

    /// Null until the manifest has loaded, and when it lacks this definition.
    std::shared_ptr<TrophyDefinition> FullDefinition() const;

    QString Id;
    /// Holds only the id.
    std::shared_ptr<TrophyDefinition> Definition;
    std::optional<QDateTime> UnlockedAt;
    bool Unlocked = false;
};

} // namespace Velmora::QEV::Model
