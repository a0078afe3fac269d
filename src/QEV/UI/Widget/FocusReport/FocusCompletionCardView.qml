import QtQuick
import Velmora.QEV

FocusCompletionCard {
    id: root

    capture: TextureCapture { target: card }
    content: column
    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        width: root.width

        VCard {
            id: card

            color: root.color
            padding: Theme.space20

            Item {
                height: Theme.artHuge

                VIconBadge {
                    anchors.centerIn: parent
                    color: Theme.white
                    iconColor: root.color
                    name: "trophy-award"
                    size: Theme.artLarge
                }

                TextOnCircleView {
                    anchors.fill: parent
                    arcDegrees: 130
                    color: Theme.textOn(root.color)
                    font.pixelSize: Theme.fontSubtitle
                    radius: Theme.artLarge / 2 + Theme.space12
                    text: qsTr("FOCUS COMPLETE")
                }
            }

            VLabel {
                color: Theme.textOn(root.color)
                horizontalAlignment: Text.AlignHCenter
                text: root.focusTitle
                variant: VLabel.Display
            }

            Item {
                height: Theme.space32

                VTag {
                    anchors.centerIn: parent
                    iconName: "star"
                    text: root.rankingText
                    textColor: Qt.darker(root.color)
                    tone: VTag.Light
                }
            }
        }

        VButton {
            iconName: "share-variant"
            size: VButton.Large
            text: qsTr("Share badge")

            onClicked: root.ShareBadge()
        }
    }
}
