/*
 * Builds the card object that fits the "cardType" of a reply map. The text is first converted to
 * an enumerator, and the switch then picks the class, whose constructor reads its own fields from
 * the same map.
 */
#include "QEV/Model/Card/CardUtils.h"

#include "Platform/Core/Log.h"
#include "QEV/Model/Card/Cards.h"

namespace Velmora::QEV::Model::CardUtils {

std::shared_ptr<Card> CreateModel(const Value& fields)
{
    if (!fields.Contains("cardType")) {
        Log::Info("cardType field missing from model dictionary");
        return nullptr;
    }
    const std::optional<CardTypes> type = ConvertStringToCardType(fields["cardType"].AsString());
    if (!type)
        return nullptr;

    switch (*type) {
    case CardTypes::Timeline:
        return std::make_shared<TimelineCard>(*type, fields);
    case CardTypes::LatestVideo:
        return std::make_shared<LatestVideoCard>(*type, fields);
    case CardTypes::ManagedContent:
        return std::make_shared<ManagedContentCard>(*type, fields);
    case CardTypes::Feedback:
        return std::make_shared<FeedbackCard>(*type, fields);
    case CardTypes::ChallengeInfo:
        return std::make_shared<ChallengeInfoCard>(*type, fields);
    case CardTypes::ChallengeTask:
        return std::make_shared<ChallengeTaskCard>(*type, fields);
    case CardTypes::CheckIn:
    // Both types share a class that is constructed from the type alone, so the map is not read any
    // further.
    case CardTypes::Jersey:
        return std::make_shared<CheckinCard>(*type);
    // Other types, such as Mail, become a plain Card that carries just its type. A new card class
    // that reads fields needs its own case above.
    default:
        return std::make_shared<Card>(*type);
    }
}

std::optional<CardTypes> ConvertStringToCardType(const QString& value)
{
    const std::optional<CardTypes> type = FromWire<CardTypes>(value);
    if (!type)
        Log::Warning("String cannot be converted to card type: " + value);
    return type;
}

} // namespace Velmora::QEV::Model::CardUtils
