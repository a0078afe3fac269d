import QtQuick
import Velmora.QEV

CardPrefabMap {
    data: ({
        RankInfo: "RankInfoCardWidget",
        Progress: "ProgressCardWidget",
        Mail: "MailCardWidget",
        Assessment: "AssessmentCardWidget",
        RankUp: "RankUpCardWidget",
        Timeline: "TimelineCardWidget",
        LatestVideo: "LatestVideoCardWidget",
        ManagedContent: "ManagedContentCardWidget",
        Feedback: "FeedbackCardWidget",
        NoKidsNotice: "NoKidsNoticeWidget",
        CheckIn: "CheckInWidget",
        AttendanceStreak: "StreakFeedCard",
        Store: "StoreCardWidget",
        Trophy: "TrophyCardWidget",
        Jersey: "JerseyCardWidget"
    })
}
