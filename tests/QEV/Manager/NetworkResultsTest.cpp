/*
 * Pins down how two groups of response records compare, hash and print. Fetched and submitted
 * assessment results are compared by pointer, while challenge responses are compared by their
 * nested content. Equality is checked together with qHash, and then through a QSet, which needs
 * the two to agree.
 */
#include "QEV/Manager/NetworkResults.h"

#include "Support/Printers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace Velmora::Testing {
namespace {

using namespace QEV::Manager;
using Common::Model::AssessmentResults;
using ResultsById = OrderedMap<std::shared_ptr<AssessmentResults>>;

TEST(NetworkResultsTest, AssessmentResponsesAreEqualByTheirFieldsAndTheirResultsByIdentity)
{
    auto results = std::make_shared<AssessmentResults>();
    results->Id = "r1";
    const FetchAssessmentResponse fetched{ResultsById{{"r1", results}}, std::nullopt};
    const SubmitAssessmentResponse submitted{results, FocusById(), "a", 90};

    EXPECT_EQ(fetched.ToString(), "FetchAssessmentResponse { assessmentResults = [r1], focusMap =  }");
    EXPECT_EQ(submitted.ToString(),
              "SubmitAssessmentResponse { AssessmentResult = r1, FocusMap = [], AssessmentId = a, Timestamp = 90 }");
    EXPECT_EQ(SubmitAssessmentResponse().ToString(),
              "SubmitAssessmentResponse { AssessmentResult = , FocusMap = , AssessmentId = , Timestamp =  }");

    const FetchAssessmentResponse same = fetched;
    EXPECT_TRUE(same == fetched && qHash(same) == qHash(fetched));
    // Copies the result object under the same id, so the two responses print alike. They still
    // differ, because the map values are shared pointers.
    const FetchAssessmentResponse lookalike{ResultsById{{"r1", std::make_shared<AssessmentResults>(*results)}},
                                            std::nullopt};
    EXPECT_NE(lookalike, fetched);
    // An absent map and a map that is present but empty are different states.
    EXPECT_NE(FetchAssessmentResponse(), FetchAssessmentResponse{ResultsById()});

    SubmitAssessmentResponse later = submitted;
    EXPECT_TRUE(later == submitted && qHash(later) == qHash(submitted));
    later.Timestamp = 91;
    EXPECT_NE(later, submitted);
    // Two equal entries collapse into one, leaving that one and the later timestamp.
    EXPECT_EQ((QSet<SubmitAssessmentResponse>{submitted, submitted, later}).size(), 2);
}

TEST(NetworkResultsTest, ChallengeResponsesAreEqualByContent)
{
    FetchChallengeResponse response;
    response.CurrentChallenge.AchievedPoints = 10;
    response.ParticipatedChallenges.emplace_back().Challenge.emplace().Id = "balance";

    FetchChallengeResponse copy = response;
    EXPECT_TRUE(copy == response && qHash(copy) == qHash(response));
    // The copy must own its nested tasks. Had it shared them with the response, the two would
    // still be equal here.
    copy.ParticipatedChallenges[0].Challenge->Tasks.emplace_back().Points = 5;
    EXPECT_NE(copy, response);
    EXPECT_NE(response, FetchChallengeResponse());
    EXPECT_EQ((QSet<FetchChallengeResponse>{response, response, copy}).size(), 2);

    EXPECT_TRUE(FetchChallengeResponse().ToString().startsWith(
        R"(FetchChallengeResponse { CurrentChallenge = {"Challenge":null,)"));
    EXPECT_TRUE(response.ToString().endsWith(R"("AchievedTier":null}] })"));
}

} // namespace
} // namespace Velmora::Testing
