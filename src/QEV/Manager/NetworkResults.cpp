/*
 * Gives the backend's result values their text forms and hashes. The hashes follow the defaulted
 * equality: maps are hashed entry by entry, records behind pointers by address, and challenges
 * through their JSON. Each hash starts from the type's name and passes its seed from one field to
 * the next, so a new field in a struct should be added to its hash and text as well.
 */
#include "QEV/Manager/NetworkResults.h"

#include "Platform/Data/Json.h"
#include "Platform/Data/Record.h"

#include <QHash>

namespace Velmora::QEV::Manager {
namespace {

// An empty map gives "[]" and so differs from an absent one; the keys a and b give "[a, b]".
template <class T>
QString KeysText(const std::optional<OrderedMap<T>>& map)
{
    return map ? '[' + map->Keys().join(", ") + ']' : QString();
}

// Hashes the pointer, not the record, because equality compares pointers too. The closing true or
// false keeps an empty map apart from an absent one.
template <class T>
size_t HashMap(const std::optional<OrderedMap<std::shared_ptr<T>>>& map, size_t seed)
{
    if (!map)
        return qHashMulti(seed, false);
    for (const auto& [key, value] : *map)
        seed = qHashMulti(seed, key, value.get());
    return qHashMulti(seed, true);
}

} // namespace

QString FetchAssessmentResponse::ToString() const
{
    return "FetchAssessmentResponse { assessmentResults = " + KeysText(assessmentResults)
           + ", focusMap = " + KeysText(focusMap) + " }";
}

QString SubmitAssessmentResponse::ToString() const
{
    // A null result shows as empty text instead of being dereferenced.
    return "SubmitAssessmentResponse { AssessmentResult = " + (AssessmentResult ? AssessmentResult->Id : QString())
           + ", FocusMap = " + KeysText(FocusMap) + ", AssessmentId = " + AssessmentId
           + ", Timestamp = " + (Timestamp ? QString::number(*Timestamp) : QString()) + " }";
}

QString FetchChallengeResponse::ToString() const
{
    return "FetchChallengeResponse { CurrentChallenge = " + ToJsonText(ToValue(CurrentChallenge))
           + ", ParticipatedChallenges = " + ToJsonText(ToValue(ParticipatedChallenges)) + " }";
}

size_t qHash(const FetchAssessmentResponse& response, size_t seed)
{
    seed = qHashMulti(seed, QLatin1StringView("FetchAssessmentResponse"));
    // The inner call runs first and its hash seeds the outer one.
    return HashMap(response.focusMap, HashMap(response.assessmentResults, seed));
}

size_t qHash(const SubmitAssessmentResponse& response, size_t seed)
{
    // `has_value` is hashed beside the number, so an absent timestamp and a timestamp of 0 do not
    // look alike.
    seed = qHashMulti(seed, QLatin1StringView("SubmitAssessmentResponse"), response.AssessmentResult.get(),
                      response.AssessmentId, response.Timestamp.has_value(), response.Timestamp.value_or(0));
    return HashMap(response.FocusMap, seed);
}

size_t qHash(const FetchChallengeResponse& response, size_t seed)
{
    // Equal challenges write the same JSON.
    return qHashMulti(seed, QLatin1StringView("FetchChallengeResponse"), ToJsonText(ToValue(response.CurrentChallenge)),
                      ToJsonText(ToValue(response.ParticipatedChallenges)));
}

} // namespace Velmora::QEV::Manager
