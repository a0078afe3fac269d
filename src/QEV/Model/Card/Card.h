#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Data/Value.h"

#include <memory>

namespace Velmora::QEV::Model {

struct Kid;

enum class CardTypes {
    RankInfo,
    Progress,
    Mail,
    Assessment,
    RankUp,
    Timeline,
    OnBoarding,
    LatestVideo,
    ManagedContent,
    Feedback,
    ChallengeInfo,
    ChallengeTask,
    NoKidsNotice,
    CheckIn,
    AttendanceStreak,
    Store,
    Trophy,
    Jersey
};
EnumTable Describe(CardTypes);

/// One card of the home feed. The kinds that carry more than their type are in Cards.h.
struct Card {
    explicit Card(CardTypes cardType)
        : CardType(cardType)
    {
    }
    virtual ~Card() = default;

    CardTypes CardType;
};

/// What all the cards of one load share.
struct SharedCardData {
    /// Takes the session's current kid, who may be null; the map holds nothing that the app needs.
    static SharedCardData FromMap(const Value& fields);

    std::shared_ptr<Kid> KidRecord;
};

} // namespace Velmora::QEV::Model
