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

struct FetchAssessmentResponse {
    bool operator==(const FetchAssessmentResponse&) const = default;

    std::optional<OrderedMap<std::shared_ptr<Common::Model::AssessmentResults>>> assessmentResults;
    std::optional<FocusById> focusMap;
};

struct SubmitAssessmentResponse {
    bool operator==(const SubmitAssessmentResponse&) const = default;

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
    Common::Model::ChallengeInfo CurrentChallenge;
    std::vector<Common::Model::ChallengeInfo> ParticipatedChallenges;
};

} // namespace Velmora::QEV::Manager
