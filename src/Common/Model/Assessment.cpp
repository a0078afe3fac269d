/*
 * Builds assessment results and focuses from the loosely typed values of a stored document. Most
 * fields are simply converted, while the constructor of the results also checks the kind of two of
 * them and throws when it is wrong.
 */
#include "Common/Model/Assessment.h"

#include "Platform/Data/DataError.h"

namespace Velmora::Common::Model {

namespace {

// Reads Scores directly and also serves as the element reader for Focuses, so each inner map
// follows the same rule.
std::optional<OrderedMap<double>> ReadScores(const Value& value)
{
    return TryMapOf<double>(value, &Value::TryDouble);
}

} // namespace

AssessmentResults::AssessmentResults(QString id, const Value& fields)
    : Id(std::move(id))
    , AssessmentId(fields["assessment"].AsString())
    , ChildId(fields["kid"].AsString())
    , Timestamp(fields["timestamp"].AsInt())
    , UserId(fields["userId"].AsString())
    , Viewed(fields["viewed"].TryBool())
    , ScoreMap(TryMapOf<qint64>(fields["scoreMap"], &Value::TryInt))
    , Scores(ReadScores(fields["scores"]))
    , Focuses(TryMapOf<OrderedMap<double>>(fields["focuses"], ReadScores))
{
    // The initialisers have already run, but a throw here still means that no object is made. A
    // missing timestamp passes.
    if (fields.Contains("timestamp") && !fields["timestamp"].IsInt())
        throw DataError("The time of an assessment result is not an integer");
    if (fields.Contains("answers") && !fields["answers"].IsList())
        throw DataError("The answers of an assessment result are not a list");

    // The remaining members of each answer keep their defaults.
    for (const Value& answer : fields["answers"].MapElements())
        Answers.push_back({.QuestionId = answer["qId"].AsString(), .AnswerKey = answer["answerKey"].AsString()});
}

Focus::Focus(const Value& fields)
    : Label(fields["label"].AsString())
    , Order(fields["order"].AsInt32())
    , ParentId(fields["parentId"].AsString())
    , Pillar(fields["pillar"].AsString())
    , Description(fields["description"].AsString())
{
}

} // namespace Velmora::Common::Model
