pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

// The ranks wind down the card in rows that alternate their direction.
ProgressPoster {
    id: root

    readonly property int columns: 4
    readonly property real rowHeight: Theme.artMedium + Theme.space16

    implicitHeight: card.implicitHeight
    posterContainer: poster

    VCard {
        id: card

        anchors.fill: parent
        spacing: Theme.space4

        VLabel {
            text: qsTr("The road ahead")
            variant: VLabel.Subtitle
        }
        VLabel {
            bottomPadding: Theme.space12
            text: root.topRankReached ? qsTr("Every rank is reached. No classes to go.")
                                      : qsTr("Each shield counts the classes still to go.")
            variant: VLabel.Caption
        }
        Item {
            id: poster

            height: Math.max(0, Math.ceil(root.rankNames.length / root.columns) * root.rowHeight - Theme.space24)

            Repeater {
                model: root.rankNames

                PosterShieldView {
                    required property int index
                    required property string modelData
                    readonly property int row: index / root.columns
                    readonly property int place: index % root.columns
                    readonly property bool backwards: row % 2 === 1

                    comesFrom: place === 0 ? 0 : backwards ? 1 : -1
                    hasLine: index > 0
                    height: root.rowHeight
                    rankString: modelData
                    width: poster.width / root.columns
                    x: (backwards ? root.columns - 1 - place : place) * width
                    y: row * height
                }
            }
        }
    }
}
