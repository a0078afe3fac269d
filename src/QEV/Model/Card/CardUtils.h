#pragma once

#include "QEV/Model/Card/Card.h"

/// Makes the cards of the home feed from reply maps.
namespace Velmora::QEV::Model::CardUtils {

/// Null, with a line in the log, for a missing or unknown type. Throws what the card's constructor throws.
std::shared_ptr<Card> CreateModel(const Value& fields);
std::optional<CardTypes> ConvertStringToCardType(const QString& value);

} // namespace Velmora::QEV::Model::CardUtils
