#pragma once

#include "Common/Model/Challenge.h"
#include "Common/Model/Timeline/ClassPhoto.h"
#include "QEV/Model/Breakpoint.h"
#include "QEV/Model/Card/Card.h"

/// The cards that carry data of their own. A key of the wrong kind leaves its member empty.
namespace Velmora::QEV::Model {

struct LatestVideoCard : Card {
    LatestVideoCard(CardTypes cardType, const Value& fields);

    QString VideoUrl;
};

struct ManagedContentCard : Card {
    ManagedContentCard(CardTypes cardType, const Value& fields);

    QString Title;
    QString Message;
    QString Headline;
    QString AuthorsDetails;
    QString VideoUrl;
    QString ImageUrl;
    std::optional<bool> Icon;
};

/// Asks the parent to rate a class.
struct FeedbackCard : Card {
    struct FeedbackClassSessionView {
        static FieldTable Fields();

        QString name;
        Timestamp timestamp;
    };

    struct FeedbackTag {
        static FieldTable Fields();

        QString DisplayName;
        QString Identifier;
        QString UniqueKey;
    };

    /// Throws DataError for a value of the wrong kind inside the class view or a tag.
    FeedbackCard(CardTypes cardType, const Value& fields);

    QString ClassSessionId;
    std::optional<FeedbackClassSessionView> ClassSessionView;
    std::vector<FeedbackTag> Tags;
};

struct TimelineCard : Card {
    TimelineCard(CardTypes cardType, const Value& fields);

    std::shared_ptr<Common::Model::ClassPhoto> ClassPhoto;
};

struct ChallengeInfoCard : Card {
    ChallengeInfoCard(CardTypes cardType, const Value& fields);

    QString Date;
    QString Title;
    /// No reply can carry a picture; it is for code to set.
    QImage Image;
    QString ShortDescription;
    QString LongDescription;
};

struct ChallengeTaskCard : Card {
    ChallengeTaskCard(CardTypes cardType, const Value& fields);

    // No reply can carry these three; they are for code to set.
    QImage Image;
    std::vector<Breakpoint> Breakpoints;
    std::vector<Common::Model::ChallengeTask> ChallengeTasks;
    QStringList CompletedTasks;
    QString ChallengeId;
};

struct Vector2d {
    static FieldTable Fields();

    double x = 0;
    double y = 0;
};

/// Serves the check-in and the jersey card, whose widgets take their data from the kid.
struct CheckinCard : Card {
    struct ClassSessionView {
        static FieldTable Fields();

        ClassSessionView();

        QString ClassSessionId;
        QDateTime ClassStartTime;
        bool CheckedIn = false;
        Vector2d CenterLocation;
    };

    using Card::Card;

    ClassSessionView classSessionView;
};

struct StoreCard : Card {
    using Card::Card;

    QString Label;
    QString Title;
    QString PromoTitle;
    QString PromoOfferTimeframe;
    QString ImageUrl;
};

struct TrophyCard : Card {
    using Card::Card;
};

} // namespace Velmora::QEV::Model
