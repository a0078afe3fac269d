/*
 * Declares plain records for a challenge, its tasks and medals, and one kid's progress through it.
 * ChallengeInfo wraps the challenge together with the progress, and the card's texts stand apart
 * from both.
 */
#pragma once

#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Timestamp.h"

#include <QStringList>

#include <vector>

/// The monthly challenge and a kid's state in it.
namespace Velmora::Common::Model {

struct ChallengeTask {
    static FieldTable Fields();
    bool operator==(const ChallengeTask&) const = default;

    // Empty means that no value is known, which stays distinct from zero points.
    std::optional<qint64> Points;
    QString Requirement;
    QString UniqueKey;
};

struct ChallengeMedal {
    static FieldTable Fields();
    bool operator==(const ChallengeMedal&) const = default;

    std::optional<qint64> PointsRequirement;
    std::optional<qint64> Tier;
    QString CeremonyScript;
    QString TrophyId;
};

struct Challenge {
    static FieldTable Fields();
    // Compares member by member, so two challenges with the same tasks in another order are
    // unequal. A new member needs an equality operator too, or this one is deleted.
    bool operator==(const Challenge&) const = default;

    QString Id;
    QString Name;
    std::optional<Timestamp> Month;
    QString Summary;
    QString FullDescription;
    QString ImageUrl;
    std::vector<ChallengeTask> Tasks;
    std::vector<ChallengeMedal> Medals;
    QString TrophyMetricId;
};

struct ChallengeInfo {
    static FieldTable Fields();
    bool operator==(const ChallengeInfo&) const = default;

    // The type is qualified because the member takes the same name.
    std::optional<Model::Challenge> Challenge;
    QStringList CompletedChallengeTaskIds;
    std::optional<qint64> AchievedPoints;
    std::optional<qint64> AchievedTier;
};

/// The texts of the challenge card.
struct ChallengeInfoContent {
    static FieldTable Fields();

    QString VideoTitle;
    QString VideoUrl;
    QString NoItemsMessage;
};

} // namespace Velmora::Common::Model
