/*
 * Ties the members of the challenge records to their Firestore keys. The tables mirror the nesting
 * of the types: ChallengeInfo holds a Challenge, which holds tasks and medals, and each of these
 * has its own table.
 */
#include "Common/Model/Challenge.h"

#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

// The quoted key is the stored name and need not match the member: CompletedChallengeTaskIds
// stands under "completedTasks". Renaming a member leaves stored data readable, whereas changing a
// key does not.
FIELD_TABLE(ChallengeTask, FIRESTORE_FIELD(Points, "points"), FIRESTORE_FIELD(Requirement, "requirement"),
            FIRESTORE_FIELD(UniqueKey, "uniqueKey"))
FIELD_TABLE(ChallengeMedal, FIRESTORE_FIELD(PointsRequirement, "pointsRequirement"), FIRESTORE_FIELD(Tier, "tier"),
            FIRESTORE_FIELD(CeremonyScript, "ceremonyScript"), FIRESTORE_FIELD(TrophyId, "trophyId"))
FIELD_TABLE(Challenge, FIRESTORE_FIELD(Id, "id"), FIRESTORE_FIELD(Name, "name"), FIRESTORE_FIELD(Month, "month"),
            FIRESTORE_FIELD(Summary, "summary"), FIRESTORE_FIELD(FullDescription, "fullDescription"),
            FIRESTORE_FIELD(ImageUrl, "imageUrl"), FIRESTORE_FIELD(Tasks, "tasks"), FIRESTORE_FIELD(Medals, "medals"),
            FIRESTORE_FIELD(TrophyMetricId, "trophyMetricId"))
FIELD_TABLE(ChallengeInfo, FIRESTORE_FIELD(Challenge, "challenge"),
            FIRESTORE_FIELD(CompletedChallengeTaskIds, "completedTasks"),
            FIRESTORE_FIELD(AchievedPoints, "achievedPoints"), FIRESTORE_FIELD(AchievedTier, "achievedTier"))
FIELD_TABLE(ChallengeInfoContent, FIRESTORE_FIELD(VideoTitle, "videoTitle"), FIRESTORE_FIELD(VideoUrl, "videoUrl"),
            FIRESTORE_FIELD(NoItemsMessage, "noItemsMessage"))

} // namespace Velmora::Common::Model
