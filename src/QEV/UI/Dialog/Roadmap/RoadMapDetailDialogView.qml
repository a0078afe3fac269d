import QtQuick
import Velmora.QEV

RoadMapDetailDialog {
    id: root

    readonly property PillarLook look: PillarLook { pillar: root.pillar }

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.OnBackPressed()

        DialogHeading {
            iconColor: Theme.white
            iconFill: root.look.fill
            iconName: root.look.iconName
            title: root.txtTitle
        }
        Item {
            height: tags.height

            Row {
                id: tags

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space8

                VTag {
                    color: root.look.soft
                    text: root.txtCategory
                    textColor: root.look.ink
                    visible: text !== ""
                }
                VTag {
                    iconName: ["map-marker", "check-circle", "clock"][root.status]
                    text: root.txtMonth
                    tone: VTag.Neutral
                }
            }
        }
        DialogHeading { text: root.txtDescription }
        VButton {
            enabled: !root.tapsBlocked
            text: qsTr("Close")

            onClicked: root.OnBackPressed()
        }
    }
}
