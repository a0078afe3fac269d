pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

LatestTrophiesWidget {
    id: root

    readonly property real medalSize: Theme.artMedium - Theme.space16

    implicitHeight: card.implicitHeight
    trophyContainer: medals
    trophyWidget: Component {
        TrophyWidgetView {
            size: root.medalSize
            width: medals.width / 3
        }
    }

    VCard {
        id: card

        anchors.fill: parent
        spacing: Theme.space12
        tapName: qsTr("Open the trophy case")

        onClicked: root.OnTrophyCaseButton()

        Item {
            height: chevron.height

            VLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Trophies")
                variant: VLabel.Subtitle
            }
            VIcon {
                id: chevron

                anchors.right: parent.right
                color: Theme.iconMuted
                name: "chevron-right"
            }
        }
        Item {
            height: root.medalSize

            Row {
                id: medals

                width: parent.width
            }
        }
    }
}
