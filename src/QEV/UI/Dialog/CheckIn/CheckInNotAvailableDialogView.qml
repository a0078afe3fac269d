import QtQuick
import Velmora.QEV

CheckInNotAvailableDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.CloseDialogFromButton()

        DialogHeading {
            iconName: "calendar-clock"
            title: qsTr("A little early")
        }

        VRichLabel {
            bottomPadding: Theme.space8
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            taggedText: root.messageText
        }

        VButton {
            text: qsTr("OK")

            onClicked: root.CloseDialogFromButton()
        }
    }
}
