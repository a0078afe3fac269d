import QtQuick
import Velmora.QEV

TimelineConfig {
    function look(from: color, to: color, shield: color, icon: string): var {
        return { sprite: { color: shield, icon: icon }, backgroundColor1: from, backgroundColor2: to, textColor: Theme.white };
    }

    awardSettings: ({
        CoachAward: look(Theme.activeOrange, Theme.danger, Theme.challengeGold, "trophy"),
        ParentAward: look(Theme.characterRed, Theme.purplePower, Theme.activeOrange, "human-male-female"),
        MilestoneMental: look(Theme.mental, Theme.brandDeep, Theme.mental, "lightbulb"),
        MilestonePhysical: look(Theme.success, Theme.physicalInk, Theme.physical, "run"),
        MilestoneCharacter: look(Theme.characterRed, Theme.characterInk, Theme.character, "heart")
    })
    encouragementTexts: [
        qsTr("Great effort today, {kidName}!"),
        qsTr("Look at you go, {kidName}!"),
        qsTr("Stronger with every class."),
        qsTr("{kidName} gave it everything today."),
        qsTr("Practice makes progress!"),
        qsTr("Way to keep trying, {kidName}!")
    ]
    filterSettings: [
        FilterSetting { buttonText: qsTr("Photos"); eventFilters: ["Attendance", "Challenge"]; filterName: "TimelineFilterPhotos" },
        FilterSetting { buttonText: qsTr("Levels"); eventFilters: ["Advancement"]; filterName: "TimelineFilterLevels" },
        FilterSetting { buttonText: qsTr("Awards"); eventFilters: ["CoachAward", "ParentAward"]; filterName: "TimelineFilterAwards" },
        FilterSetting { buttonText: qsTr("Milestones"); eventFilters: ["Milestone"]; filterName: "TimelineFilterMilestones" }
    ]
    ranksSettings: ({
        default: look(Theme.purplePower, Theme.brand, Theme.mental, ""),
        purple: look(Theme.mental, Theme.brandDeep, Theme.purplePower, "")
    })
    timelineItemPrefab: Component { TimelineItemContentView {} }
}
