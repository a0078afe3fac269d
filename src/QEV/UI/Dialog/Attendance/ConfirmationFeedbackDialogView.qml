import QtQuick
import Velmora.QEV

ConfirmationFeedbackDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        visible: root.messageLayout

        DialogHeading {
            iconColor: root.isFailure ? Theme.danger : Theme.success
            iconFill: root.isFailure ? Theme.dangerSoft : Theme.successSoft
            iconName: root.isFailure ? "alert-circle" : "check"
            text: root.messageText
            title: root.titleText
        }

        VButton {
            enabled: !root.tapsBlocked
            text: qsTr("OK")

            onClicked: root.Button_Ok()
        }
    }
}
