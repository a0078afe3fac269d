import QtQuick
import Velmora.QEV

PosterShield {
    id: root

    // Where the line from the rank before comes from: -1 the left, 1 the right, 0 above.
    property int comesFrom: -1
    property bool hasLine: true

    unachievedShieldAlpha: Theme.disabledOpacity

    Accessible.name: achieved ? qsTr("%1, reached").arg(rankName)
                              : qsTr("%1, %2 classes to go").arg(rankName).arg(txtClassCountdown)
    Accessible.role: Accessible.StaticText

    PosterLine {
        id: line

        readonly property real length: root.comesFrom === 0 ? root.height - label.y - label.height - Theme.space8
                                                            : Math.max(0, root.width - badge.width - Theme.space8)

        achievedColor: Theme.brand
        height: root.comesFrom === 0 ? length : Theme.space4
        unachievedColor: Theme.track
        visible: root.hasLine
        width: root.comesFrom === 0 ? Theme.space4 : length
        x: (root.width * (1 + root.comesFrom) - width) / 2
        y: root.comesFrom === 0 ? -length - Theme.space4 : (badge.height - height) / 2

        Rectangle {
            anchors.fill: parent
            color: line.color
            radius: Theme.space2
        }
    }
    VRankShield {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.tint(Theme.surface, Qt.alpha(root.shieldColor, root.shieldAlpha))
        markColor: root.achieved ? Theme.white : Theme.transparent
        rimColor: root.achieved ? Qt.darker(root.shieldColor, 1.3) : root.shieldColor

        VLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.space2
            text: root.txtClassCountdown
            variant: VLabel.CaptionStrong
            visible: !root.achieved

            Accessible.ignored: true
        }
    }
    VTag {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        color: root.isNextRank ? Theme.accent : Theme.transparent
        text: root.isNextRank ? qsTr("Next") : root.rankName
        textColor: root.achieved || root.isNextRank ? Theme.ink : Theme.textSecondary
        y: badge.height + Theme.space2
    }
}
