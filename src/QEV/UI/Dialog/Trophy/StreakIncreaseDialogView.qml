import QtQuick
import Velmora.QEV

StreakIncreaseDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        spacing: Theme.space4

        onDismissed: root.OnClose()

        Item {
            height: Theme.artLarge

            VIconBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.warningSoft
                size: Theme.artLarge - Theme.space16

                VIconBadge {
                    anchors.centerIn: parent
                    color: Theme.activeOrange
                    iconColor: Theme.white
                    name: "fire"
                    scale: popup.reveal
                    size: Theme.artMedium
                }
            }
        }
        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.subtitle
            variant: VLabel.Overline
        }
        VLabel {
            bottomPadding: Theme.space16
            color: Theme.activeOrange
            horizontalAlignment: Text.AlignHCenter
            text: root.streakIncrease
            variant: VLabel.Hero
        }
        VButton {
            text: qsTr("Keep It Going")

            onClicked: root.OnClose()
        }
    }
}
