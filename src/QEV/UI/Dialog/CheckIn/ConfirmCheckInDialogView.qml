import QtQuick
import Velmora.QEV

ConfirmCheckInDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.CloseDialogFromButton()

        DialogHeading {
            iconName: "map-marker"
            text: root.messageText
            title: qsTr("Ready for class?")
        }

        VButton {
            text: qsTr("Yes, Check In")

            onClicked: root.OnConfirm()
        }

        VButton {
            text: qsTr("Not Yet")
            variant: VButton.Ghost

            onClicked: root.CloseDialogFromButton()
        }
    }
}
