pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

ProgressScreen {
    id: root

    component Count: VColumn {
        property alias count: count.text
        property alias label: label.text

        spacing: 0
        width: parent.width / 3

        VLabel {
            id: count

            horizontalAlignment: Text.AlignHCenter
            variant: VLabel.Display
        }
        VLabel {
            id: label

            horizontalAlignment: Text.AlignHCenter
            variant: VLabel.Caption
        }
    }

    contentCg: scroll
    headerTitle: qsTr("Progress")
    levelBarContainer: levelBars
    levelBarItemPrefab: Component {
        LevelBarItemView {
            inverted: root.whiteHeaderText
            width: (levelBars.width + levelBars.spacing) / Math.max(1, levelBars.children.length) - levelBars.spacing
        }
    }
    progressMeterCard: meters
    progressPoster: poster
    showHide: ScreenFade { canvasGroup: root }
    streakCard: streak
    trophyCard: trophies

    VPage {
        id: page

        // It scrolls away with the badge, but stays behind the header bar.
        RankBackdrop {
            // Pale ranks glow on charcoal, as a darker yellow or white would only look soiled.
            readonly property bool pale: Theme.textOn(root.colorCenter) === Theme.ink

            centerColor: Qt.tint(edgeColor, Qt.alpha(root.colorCenter, root.whiteHeaderText && !pale ? 1 : Theme.mutedOpacity))
            edgeColor: !root.whiteHeaderText ? root.colorBackground : pale ? Theme.surfaceDark : Qt.darker(root.colorCenter, 1.8)
            glowY: page.body.y + badge.height / 2 - scroll.contentY
            height: page.body.y + Math.max(0, hero.height + Theme.space40 - scroll.contentY)
            visible: root.mainLayoutShown
            width: page.width
            y: -page.body.y
        }
        VScrollView {
            id: scroll

            anchors.fill: parent
            topPadding: 0
            visible: root.mainLayoutShown

            VColumn {
                id: hero

                bottomPadding: Theme.space4
                leftPadding: Theme.cardPadding
                rightPadding: Theme.cardPadding

                Item {
                    height: badge.height

                    VRankShield {
                        id: badge

                        anchors.horizontalCenter: parent.horizontalCenter
                        color: root.rankImageColor
                        size: Theme.artLarge
                    }
                }
                VLabel {
                    horizontalAlignment: Text.AlignHCenter
                    inverted: root.whiteHeaderText
                    text: qsTr("%1 Rank").arg(Labels.Isolate(root.rankName))
                    variant: VLabel.Title
                }
                Row {
                    id: levelBars

                    spacing: Theme.space4
                }
            }
            ProgressMeterCardView { id: meters }
            StreakCardWidgetView { id: streak }
            LatestTrophiesWidgetView {
                id: trophies

                visible: root.trophyCardShown
            }
            VCard {
                Row {
                    Count {
                        count: root.milestonesCount
                        label: qsTr("Milestones")
                    }
                    Count {
                        count: root.coachAwardsCount
                        label: qsTr("Coach awards")
                    }
                    Count {
                        count: root.parentAwardsCount
                        label: qsTr("Parent awards")
                    }
                }
            }
            ProgressPosterView { id: poster }
        }
        VEmptyState {
            anchors.fill: parent
            iconName: "shield-outline"
            text: root.hasKid ? qsTr("The rank, levels and trophies show here once the ranks have loaded.")
                              : qsTr("Ranks, levels and trophies appear here once a kid is linked to your account.")
            title: root.hasKid ? qsTr("Rank not known yet") : qsTr("No progress to show")
            visible: !root.mainLayoutShown
        }
    }
}
