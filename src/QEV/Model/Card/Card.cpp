/*
 * Ties the card types to the texts that stand for them in replies, and takes the shared card data
 * from the session rather than from the reply.
 */
#include "QEV/Model/Card/Card.h"

#include "QEV/Manager/DataManager.h"

namespace Velmora::QEV::Model {

// The wire text can differ from the enumerator, as with Progress and "class_info", so renaming one
// does not change the other.
ENUM_TABLE(CardTypes, ENUM_ENTRY(RankInfo, "rank_info"), ENUM_ENTRY(Progress, "class_info"), ENUM_ENTRY(Mail, "mail"),
           ENUM_ENTRY(Assessment, "assessment"), ENUM_ENTRY(RankUp, "rank_up"), ENUM_ENTRY(Timeline, "timeline"),
           ENUM_ENTRY(OnBoarding, "on_boarding"), ENUM_ENTRY(LatestVideo, "latest_video"),
           ENUM_ENTRY(ManagedContent, "managed_content"), ENUM_ENTRY(Feedback, "feedback"),
           ENUM_ENTRY(ChallengeInfo, "challenge_info"), ENUM_ENTRY(ChallengeTask), ENUM_ENTRY(NoKidsNotice),
           ENUM_ENTRY(CheckIn, "checkin"), ENUM_ENTRY(AttendanceStreak, "attendance_streak"),
           ENUM_ENTRY(Store, "store"), ENUM_ENTRY(Trophy, "trophy"), ENUM_ENTRY(Jersey, "jersey"))

SharedCardData SharedCardData::FromMap(const Value&)
{
    return {Manager::DataManager::SelectedKid()};
}

} // namespace Velmora::QEV::Model
