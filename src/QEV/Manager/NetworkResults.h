#pragma once

#include "Common/Model/Assessment.h"
#include "Common/Model/Challenge.h"
#include "QEV/Model/Card/Card.h"

#include <memory>
#include <optional>
#include <vector>

/// What the typed operations of `NetworkManager` give.
namespace Velmora::QEV::Manager {

using FocusById = OrderedMap<std::shared_ptr<Common::Model::Focus>>;

struct HomeScreenFeedResult {
    std::vector<std::shared_ptr<Model::Card>> Cards;
    std::optional<Model::SharedCardData> SharedData;
};

/// The assessment results and challenge responses are values: equal field by field (records behind pointers by
/// identity), with a hash to match and a text form that names each field.
struct FetchAssessmentResponse {
    bool operator==(const FetchAssessmentResponse&) const = default;
    /// "FetchAssessmentResponse { assessmentResults = [id, ...], focusMap = [key, ...] }"; a map shows its keys, an
    /// absent one nothing.
    QString ToString() const;

    std::optional<OrderedMap<std::shared_ptr<Common::Model::AssessmentResults>>> assessmentResults;
    std::optional<FocusById> focusMap;
};

struct SubmitAssessmentResponse {
    bool operator==(const SubmitAssessmentResponse&) const = default;
    /// The result shows its id.
    QString ToString() const;

    std::shared_ptr<Common::Model::AssessmentResults> AssessmentResult;
    std::optional<FocusById> FocusMap;
    QString AssessmentId;
    std::optional<qint64> Timestamp;
};

struct GrantKidAccessResult {
    bool Success = false;
    QString GranteeUserId;
};

struct FetchChallengeResponse {
    bool operator==(const FetchChallengeResponse&) const = default;
    /// The challenges show as JSON.
    QString ToString() const;

    Common::Model::ChallengeInfo CurrentChallenge;
    std::vector<Common::Model::ChallengeInfo> ParticipatedChallenges;
};

size_t qHash(const FetchAssessmentResponse& response, size_t seed = 0);
size_t qHash(const SubmitAssessmentResponse& response, size_t seed = 0);
size_t qHash(const FetchChallengeResponse& response, size_t seed = 0);

} // namespace Velmora::QEV::Manager
